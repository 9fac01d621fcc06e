#!/usr/bin/env python3
"""Renders assets/sound, then decodes each file and checks it for clipping and clicks. Needs oggenc and oggdec."""

import argparse
import math
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
from music import MUSIC
from synth import RATE

SOUND_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
FULL_SCALE = 32767
HIGHEST_PEAK = 0.9
LARGEST_EDGE = 0.003


def _file(name):
    return SOUND_FOLDER / f"{name}.ogg"


def _write(name):
    channels = MUSIC[name]() if name in MUSIC else effects.render(name)
    samples = array("h", (round(value * FULL_SCALE) for frame in zip(*channels) for value in frame))
    # A fixed serial number makes the same samples give the same file.
    options = f"--quiet --raw --raw-chan {len(channels)} --raw-rate {RATE} --quality 5 --serial 1".split()
    subprocess.run(["oggenc", *options, "--output", _file(name), "-"], input=samples.tobytes(), check=True)


def _read(name):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", _file(name)], capture_output=True, check=True)
    samples = [value / FULL_SCALE for value in array("h", raw.stdout)]
    return [samples[0::2], samples[1::2]] if name in MUSIC else [samples]


def _seam(channel):
    """The step from the last sample to the first, and the largest ordinary step within 10 ms of it."""
    reach = RATE // 100
    ordinary = max(abs(a - b) for side in (channel[-reach:], channel[:reach]) for a, b in zip(side, side[1:]))
    return abs(channel[0] - channel[-1]), ordinary


def _check(name):
    """Whether the decoded file is sound, and a line of figures."""
    channels = _read(name)
    length = len(channels[0])
    peak = max(max(map(abs, channel)) for channel in channels)
    power = sum(value * value for channel in channels for value in channel) / length / len(channels)
    if name in MUSIC:
        step, limit = max(map(_seam, channels), key=lambda seam: seam[0] - seam[1])
    else:
        step, limit = max(abs(channels[0][0]), abs(channels[0][-1])), LARGEST_EDGE
    faults = " CLIPS" * (peak > HIGHEST_PEAK) + " CLICKS" * (step > limit)
    return not faults, (
        f"{name:20} {length / RATE:5.2f} s  peak {20 * math.log10(peak):5.1f} dB  "
        f"mean {10 * math.log10(power):5.1f} dB  step at the ends {step:.4f} (limit {limit:.4f}){faults}"
    )


def main():
    names = [*MUSIC, *effects.EFFECTS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sounds", nargs="*", metavar="sound", help=", ".join(names))
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    options = parser.parse_args()
    chosen = options.sounds or names
    for name in chosen:
        if name not in names:
            parser.error(f"no sound is named '{name}'")
    SOUND_FOLDER.mkdir(exist_ok=True)
    with ProcessPoolExecutor(len(MUSIC)) as pool:
        if not options.check:
            list(pool.map(_write, chosen))
        verdicts, lines = zip(*pool.map(_check, chosen))
    print("\n".join(lines))
    return 0 if all(verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())
