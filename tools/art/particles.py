"""Particles, 64 px square. The white ones are there to be tinted."""

from interface import glow
from svg import *
from world import bolt, coin, gem

PARTICLES = {
    "coin": coin(32, 32, 28),
    "gem": gem(32, 30, 1.1),
    "star": star(32, 34, 29, GOLD, inner=0.55, line=4),
    "bolt": bolt(31, 32, 1.1),
    "sparkle": path("M32 2Q36 28 62 32Q36 36 32 62Q28 36 2 32Q28 28 32 2Z", WHITE, line=0),
    "puff": "".join(
        dot(x, y, radius, WHITE) for x, y, radius in ((17, 36, 15), (30, 22, 17), (47, 32, 15), (34, 42, 16))
    ),
    "confetti": path("M14 20Q32 10 50 22V44Q32 32 14 42Z", WHITE, line=0),
    "steam": stroke("M32 57C12 40 52 26 32 7", WHITE, 11, 0.85),
    "glow": glow(32),
    "ring": circle(32, 32, 28, None, ink=WHITE),
}


def generate():
    for name, shapes in PARTICLES.items():
        save(f"particles/{name}", 64, 64, shapes)
