"""Instruments and the mixing desk. A sound is a sequence of samples between -1 and 1; a pitch is a MIDI number."""

import random
import re
from functools import cache
from math import cos, exp, pi, sin, tau
from operator import add

RATE = 44100
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """The pitch of a name such as "F#4" or "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def faded(sound, attack, release):
    """Eases both ends to silence, so that no sound starts or stops with a click."""
    sound = list(sound)
    for seconds, direction, first in ((attack, 1, 0), (release, -1, -1)):
        count = min(round(seconds * RATE), len(sound))
        for index in range(count):
            sound[first + direction * index] *= 0.5 - 0.5 * cos(pi * index / count)
    return sound


def _struck(partials, attack, release):
    """An instrument whose partials, each (frequency ratio, level, decay a second), die away on their own."""

    @cache
    def play(pitch, seconds):
        times = _times(seconds + release)
        sound = [0.0] * len(times)
        for ratio, level, decay in partials:
            speed = tau * hertz(pitch) * ratio
            if speed < tau * 11000:
                sound = [value + level * exp(-decay * t) * sin(speed * t) for value, t in zip(sound, times)]
        return faded(sound, attack, release)

    return play


def _string(pluck_point, decay, damping):
    return [(n, sin(pi * n * pluck_point) / n**1.5, decay + damping * (n - 1)) for n in range(1, 9)]


vibes = _struck([(1, 1, 1.5), (1.006, 0.22, 1.5), (4, 0.2, 6), (10, 0.025, 22)], 0.003, 0.25)
marimba = _struck([(1, 1, 11), (4, 0.22, 38), (9.2, 0.04, 80)], 0.002, 0.06)
chime = _struck([(1, 1, 5), (2, 0.25, 8), (3, 0.08, 13), (5.4, 0.04, 26)], 0.002, 0.2)
clink = _struck([(1, 1, 24), (2.76, 0.22, 45), (5.4, 0.05, 80)], 0.001, 0.05)
piano = _struck([(1, 1, 1.8), (2, 0.38, 2.8), (3, 0.12, 4.5), (4, 0.06, 7), (7, 0.02, 16)], 0.005, 0.12)
bass = _struck([(1, 1, 2.4), (2, 0.6, 3.6), (3, 0.28, 6), (4, 0.12, 10), (5, 0.05, 16)], 0.008, 0.07)
ukulele = _struck(_string(0.28, 5, 3.2), 0.002, 0.06)
guitar = _struck(_string(0.19, 2.4, 1.5), 0.003, 0.2)


def _held(harmonics, attack, release, decay, vibrato, glide):
    """An instrument that sustains, with a vibrato that grows; it can slide in from `bend` semitones away."""
    size = 4096
    cycle = [sum(level * sin(tau * n * i / size) for n, level in enumerate(harmonics, 1)) for i in range(size)]

    @cache
    def play(pitch, seconds, bend=0):
        sound, phase = [], 0.0
        for t in _times(seconds + release):
            offset = bend * exp(-((t / glide) ** 2)) + vibrato * min(1, t * 2) * sin(tau * 5.2 * t)
            phase += hertz(pitch + offset) * size / RATE
            sound.append(cycle[int(phase) % size] * exp(-decay * t))
        return faded(sound, attack, release)

    return play


steel = _held((1, 0.5, 0.3, 0.12, 0.07, 0.03), 0.025, 0.16, 0.9, 0.2, 0.11)
flute = _held((1, 0.2, 0.09, 0.02), 0.045, 0.09, 0.35, 0.11, 0.04)
reed = _held((1, 0.1, 0.4, 0.06, 0.16, 0.02, 0.05), 0.04, 0.08, 0.5, 0.07, 0.06)
pad = _held((1, 0.35, 0.16, 0.07), 0.4, 0.45, 0.15, 0.05, 1)


@cache
def noise(seconds, brightness, attack, decay):
    """A band of hiss: brushes, shakers, paper. `brightness` runs from 0 (a rumble) to 1."""
    chance = random.Random(1)
    sound, first, second, floor = [], 0.0, 0.0, 0.0
    for t in _times(seconds):
        first += brightness * (chance.random() * 2 - 1 - first)
        second += brightness * (first - second)
        floor += brightness * 0.3 * (second - floor)
        sound.append((second - floor) * exp(-decay * t))
    return scaled(faded(sound, attack, seconds / 3), 1)


def blip(start, end, seconds):
    """A sine that sweeps between two frequencies: bubbles, pops and thumps."""
    sound, phase = [], 0.0
    for t in _times(seconds):
        phase += tau * start * (end / start) ** (t / seconds) / RATE
        sound.append(sin(phase) * exp(-3 * t / seconds))
    return faded(sound, 0.003, seconds / 3)


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [value * gain for value in sound]


def mix_into(track, sound, seconds, gain):
    """Adds a sound at a time, lengthening the track as needed."""
    start = round(seconds * RATE)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [old + new * gain for old, new in zip(track[start:end], sound)]


def _echoes(sound, delay, feedback):
    """The sound's repeats without the sound itself, each duller than the last."""
    result, block = [], [0.0] * delay
    for start in range(0, len(sound), delay):
        result += block
        earlier = block[:1] + block
        block = [new + feedback * 0.5 * (a + b) for new, a, b in zip(sound[start : start + delay], block, earlier)]
    return result[: len(sound)]


def reverberated(sound, amount, seconds, spread=0):
    """Schroeder's reverb, which rings for `seconds`. A different `spread` on each channel widens it."""
    dry = sound + [0.0] * round(seconds * RATE)
    wet = [0.0] * len(dry)
    for delay in (1153, 1327, 1493, 1637, 1811, 1973):
        wet = list(map(add, wet, _echoes(dry, delay + spread, 0.001 ** (delay / RATE / seconds))))
    for delay in (241, 557):
        wet = [0.75 * echo - 0.5 * value for value, echo in zip(wet, _echoes(wet, delay + spread, 0.5))]
    return [value + echo * amount / 4 for value, echo in zip(dry, wet)]
