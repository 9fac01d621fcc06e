"""Reads tunes and chord charts, and mixes them into a seamless stereo loop.

A tune is bars separated by "|". A note is `pitch:eighths` (one eighth when left out) and "-" is a rest.
A chart has one word a bar; two chords that share a bar are joined by a comma.
"""

import random
import re
from collections import namedtuple

from synth import RATE, mix_into, pitch_of, reverberated

QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
}
# The loop is cut a moment before the first beat, where little is sounding.
LEAD_IN = 0.04
LOUDNESS = 0.1


class Chord(namedtuple("Chord", "beat beats root intervals")):
    def voiced(self, lowest):
        """The chord's notes within the octave that starts at `lowest`, which keeps the voices moving by small steps."""
        return sorted(lowest + (self.root + interval - lowest) % 12 for interval in self.intervals)

    def bass(self, degree=0):
        """The root (0), third (1) or fifth (2) in the bass's range."""
        return 38 + (self.root + self.intervals[degree] - 38) % 12


class Score:
    def __init__(self, tempo, beats_a_bar, chart, swing=0.5):
        self.beat_seconds = 60 / tempo
        self.beats_a_bar = beats_a_bar
        self.swing = swing
        self.beats = len(chart.split()) * beats_a_bar
        self.chords = []
        for bar, word in enumerate(chart.split()):
            names = word.split(",")
            beats = beats_a_bar // len(names)
            for index, name in enumerate(names):
                root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
                self.chords.append(
                    Chord(bar * beats_a_bar + index * beats, beats, pitch_of(root + "2"), QUALITIES[quality])
                )
        self._channels = [], []
        self._chance = random.Random(tempo)

    def _seconds(self, beat):
        whole, part = divmod(beat, 1)
        swung = part * 2 * self.swing if part <= 0.5 else 1 - (1 - part) * 2 * (1 - self.swing)
        return (whole + swung) * self.beat_seconds

    def hit(self, sound, beat, gain, pan=0, delay=0):
        """Places a sound as a player would: never quite on time, never twice at the same strength."""
        start = LEAD_IN + self._seconds(beat) + delay + self._chance.random() * 0.008
        gain *= 0.88 + self._chance.random() * 0.24
        for channel, share in zip(self._channels, (1 - pan, 1 + pan)):
            mix_into(channel, sound, start, gain * share**0.5)

    def play(self, instrument, pitches, beat, beats, gain, pan=0, strum=0, **manner):
        seconds = round(self._seconds(beat + beats) - self._seconds(beat), 2)
        for index, pitch in enumerate(pitches):
            self.hit(instrument(pitch, seconds, **manner), beat, gain, pan, index * strum)

    def notes(self, first_bar, tune):
        """Yields the beat, the length in beats and the pitch of each note."""
        for bar, text in enumerate(tune.split("|"), first_bar):
            beat = bar * self.beats_a_bar
            for word in text.split():
                name, _, eighths = word.partition(":")
                beats = int(eighths or 1) / 2
                if name != "-":
                    yield beat, beats, pitch_of(name)
                beat += beats
            if beat != (bar + 1) * self.beats_a_bar:
                raise ValueError(f"the bar '{text.strip()}' has the wrong length")

    def tune(self, instrument, first_bar, tune, gain, pan=0, transpose=0):
        for beat, beats, pitch in self.notes(first_bar, tune):
            self.play(instrument, [pitch + transpose], beat, beats, gain, pan)

    def harmony(self, beat, pitch):
        """The note of the sounding chord that lies a third or a little more under the melody."""
        chord = next(chord for chord in reversed(self.chords) if chord.beat <= beat)
        return chord.voiced(pitch - 14)[-1]

    def loop(self, reverb):
        """Both channels, with everything that rings past the end folded back onto the start."""
        length = round(self.beats * self.beat_seconds * RATE)
        channels = []
        for channel, spread in zip(self._channels, (0, 31)):
            wet = reverberated(channel, reverb, 1.5, spread)
            channels.append(wet[:length])
            mix_into(channels[-1], wet[length:], 0, 1)
        level = (sum(value * value for channel in channels for value in channel) / (2 * length)) ** 0.5
        return [[value * LOUDNESS / level for value in channel] for channel in channels]
