"""What heroes hold. The hand grips the origin; a prop reaches at most 26 px to either side."""

from foods import dish, leaf
from svg import *
from world import bolt, coin


def _stick(length, color=WOOD):
    return tube(f"M0 12V{-length}", color, 4, 3)


def _shape(data, color):
    return path(data, color, line=4)


def _blossom(petal, heart):
    return (
        _stick(30, GREEN)
        + leaf(0, -10, 20, 55)
        + cloud([(*polar(0, -42, 15, angle), 8) for angle in range(0, 360, 45)], petal, 3.5)
        + circle(0, -42, 10, heart, line=3)
    )


def _ring(y, radius, color, width):
    return circle(0, y, radius, None, line=width + 7) + circle(0, y, radius, None, line=width, ink=color)


def _sheet(color, marks):
    return turn(rect(-21, -34, 42, 32, 4, color, line=4) + marks, -10, 0, -18)


def snack(food, scale=0.44):
    return dish(food, 0, -20, scale)


LOLLIPOP = (
    _stick(26, WHITE)
    + circle(0, -40, 20, PINK, line=4)
    + stroke("M0-40a4 4 0 0 1 7 2a8 8 0 0 1-15 2a12 12 0 0 1 20-13", WHITE, 4)
)
LIFEBUOY = _ring(-16, 17, WHITE, 10) + stroke("M0-35v4M0-1v4M-19-16h4M15-16h4", RED, 8)
ROLLING_PIN = _stick(60) + rect(-10, -50, 20, 42, 6, TAN, line=4)
WAND = _stick(34, WHITE) + star(0, -44, 20, GOLD, line=4)
MEGAPHONE = _stick(10, COAL) + _shape("M-18-26L16-44V-2L-18-14Z", WHITE) + ellipse(16, -23, 7, 21, RED, line=4)
MARACA = _stick(20) + ellipse(0, -34, 16, 20, GOLD, line=4) + stroke("M-12-34l6-5 6 7 6-7 6 5", RED, 4)
ROSE = _stick(30, GREEN) + leaf(0, -12, 20, 55) + _shape("M-14-52L-6-47 0-55 6-47 14-52C20-20-20-20-14-52Z", RED)
BALLOON = stroke("M0 0Q8-22 6-46", width=2.5) + ellipse(6, -66, 17, 21, RED, line=4) + shine("M-3-68q0-9 6-11", 3.5)
FAN = _shape("M0 0L-24-30Q0-54 24-30Z", PINK) + stroke("M0-2L-11-36M0-2V-39M0-2L11-36", WHITE, 2.5)
LADLE = _stick(36, STEEL) + ellipse(0, -46, 14, 16, STEEL, line=4) + ellipse(0, -46, 7, 9, GREY, line=0)
FISHING_ROD = tube("M-2 12Q-4-50 14-80", WOOD, 3, 3) + stroke("M14-80V-44", width=2) + coin(13, -32, 12)
PITCHFORK = _stick(44) + tube("M-13-70V-54Q0-38 13-54V-70M0-46V-72", STEEL, 3, 3)
SUNFLOWER = _blossom(GOLD, BROWN)
DAISY = _blossom(WHITE, GOLD)
CORN = (
    ellipse(0, -30, 12, 26, GOLD, line=4)
    + stroke("M-6-42H6M-8-32H8M0-50V-14", "#dd9026", 2.5)
    + leaf(0, 2, 32, -28)
    + leaf(0, 2, 32, 28)
)
LIGHTNING = bolt(2, -26, 1.1)
TRUMPET = (
    _stick(30, GOLD)
    + tube("M0-6H12V-24H0", GOLD, 2, 3)
    + _shape("M-4-28Q-4-44-18-52H18Q4-44 4-28Z", GOLD)
    + ellipse(0, -52, 18, 5, ORANGE, line=3.5)
)
DRUM = (
    _shape("M-23-26V0C-23 12 23 12 23 0V-26Z", BLUE)
    + stroke("M-19-16L-10 3 0-16 10 3 19-16", WHITE, 3)
    + ellipse(0, -26, 23, 9, CREAM, line=4)
    + tube("M2-28L16-50", WOOD, 2, 3)
)
TRIANGLE = tube("M-6-8H21L0-46-19-14", STEEL, 4, 3) + stroke("M14-48l6-6M20-38l5-2", GOLD, 3.5)
LETTER = _sheet(WHITE, stroke("M-19-31L0-16 19-31", width=3) + dot(0, -16, 5, RED))
PARCEL = rect(-22, -40, 44, 40, 5, TAN, line=4) + stroke("M0-37V-3M-19-20H19", RED, 4)
PAPER_PLANE = _shape("M-22-22L24-46 10-4 0-14-8-6-9-18Z", WHITE) + stroke("M0-14L22-44", width=2.5)
VASE = _shape("M-11-48H11Q4-38 14-30C28-16 16-2 10 0H-10C-16-2-28-16-14-30Q-4-38-11-48Z", "#d9835a") + stroke(
    "M-15-19l7-4 8 5 8-5 7 4", CREAM, 3.5
)
PALETTE = ellipse(0, -20, 24, 20, CREAM, line=4) + "".join(
    dot(*polar(0, -18, 13, a), 5, c) for a, c in ((-80, RED), (-28, GOLD), (28, GREEN), (80, BLUE))
)
PENCIL = (
    rect(-9, 4, 18, 16, 5, PINK, line=4)
    + rect(-9, -46, 18, 56, 0, GOLD, line=4)
    + _shape("M-9-46L0-66 9-46Z", CREAM)
    + dot(0, -61, 3.5)
)
CANDLE = (
    rect(-7, -36, 14, 30, 3, CREAM, line=4)
    + ellipse(0, -6, 19, 6, GOLD, line=4)
    + _shape("M0-60C16-42 6-38 0-38C-6-38-16-42 0-60Z", ORANGE)
)
PILLOW = _shape("M-22-44Q0-37 22-44Q17-20 22 2Q0-5-22 2Q-17-20-22-44Z", BLUE) + star(0, -20, 11, CREAM, line=0)
HONEY_POT = ellipse(0, -18, 22, 20, WOOD, line=4) + _shape("M-16-42H16V-30Q12-18 6-28Q0-12-6-28Q-16-22-16-30Z", GOLD)
DIPPER = _stick(30) + "".join(
    rect(-half, y, 2 * half, 10, 5, GOLD, line=3) for half, y in ((10, -34), (10, -54), (14, -44))
)
UMBRELLA = _stick(60, COAL) + _shape("M-24-42C-24-76 24-76 24-42Q16-48 8-42Q0-48-8-42Q-16-48-24-42Z", BLUE)
ICE_LOLLY = _stick(14, TAN) + rect(-13, -54, 26, 42, 11, RED, line=4) + rect(-11, -32, 22, 9, 0, WHITE, line=0)
KITE = (
    stroke("M0 0Q12-14 4-30", width=2.5)
    + _shape("M6-78L24-56 4-28-12-58Z", PINK)
    + stroke("M6-75L4-32M-9-58L21-56", WHITE, 3)
)
LANTERN = (
    _ring(-40, 7, GREY, 2)
    + rect(-13, -34, 26, 30, 6, "#ffe98a", line=4)
    + ellipse(0, -19, 4, 7, ORANGE, line=0)
    + rect(-16, -39, 32, 8, 4, RED, line=3.5)
    + rect(-16, -7, 32, 8, 4, RED, line=3.5)
)
MARSHMALLOW = _stick(62) + rect(-11, -56, 22, 24, 7, WHITE, line=4) + stroke("M-5-50H5", TAN, 5)
MAP = _sheet(CREAM, stroke("M-14-10Q-10-30 0-16", TEAL, 3) + stroke("M6-28l8 8m0-8l-8 8", RED, 3.5))
STARFISH = star(0, -22, 25, "#ff8f70", line=4) + "".join(
    dot(*polar(0, -22, 10, angle), 2, CREAM) for angle in range(0, 360, 72)
)
ANCHOR = tube("M0-42V6M-11-32H11M-19-10Q0 22 19-10", STEEL, 4, 3.5) + _ring(-48, 6, STEEL, 3)
FISH = (
    _shape("M0-12L-12 8H12Z", RED)
    + ellipse(0, -30, 15, 24, ORANGE, line=4)
    + stroke("M-11-26H11", WHITE, 5)
    + dot(4, -42, 3)
)
HOOP = _ring(-24, 21, GOLD, 4)
DUMBBELL = tube("M-12-10H12", STEEL, 5, 3) + pair(rect(10, -28, 14, 36, 6, GREY, line=4) + shine("M17-20v8", 3))
JUGGLING_BALLS = "".join(
    circle(x, y, 9, color, line=3.5) for x, y, color in ((0, -16, RED), (14, -38, GOLD), (6, -62, BLUE))
)
SPICE_BOWL = _shape("M-18-18Q-6-44 0-44T18-18Z", RED) + _shape("M-24-20H24C22 6-22 6-24-20Z", TEAL)
TEAPOT = (
    _shape("M12-22L25-36 20-10Z", STEEL)
    + tube("M-12-28C-28-32-26-10-14-12", STEEL, 2, 2.5)
    + circle(0, -42, 4, GOLD, line=3)
    + _shape("M-12-2C-26-24-6-38 0-38S26-24 12-2Z", STEEL)
)
PEPPER_MILL = (
    _shape("M-12 6Q-4-18-10-38H10Q4-18 12 6Z", WOOD)
    + circle(0, -47, 11, WOOD, line=4)
    + circle(0, -60, 3.5, STEEL, line=2.5)
)
MICROPHONE = (
    _stick(20, COAL) + circle(0, -32, 14, STEEL, line=4) + stroke("M-9-36H9M-9-28H9M-4-41V-23M4-41V-23", GREY, 2)
)
RECORD = (
    circle(0, -22, 23, COAL, line=4) + dot(0, -22, 9, GOLD) + dot(0, -22, 2.5) + shine("M-16-26q3-10 12-12", 3, 0.4)
)
MIRROR_BALL = (
    circle(0, -24, 21, GLASS, line=4)
    + stroke("M-17-31H17M-17-17H17M-4-42Q-14-24-4-6M4-42Q14-24 4-6", PURPLE, 2.5)
    + star(15, -44, 10, WHITE, 4, 0.35, line=2)
)
BELL = _stick(16) + dot(0, -54, 6) + _shape("M-20-50Q-12-42-12-30C-12-12 12-12 12-30Q12-42 20-50Z", GOLD)
EXTINGUISHER = (
    stroke("M-10-48H6Q22-46 20-24", width=5)
    + rect(-12, -42, 24, 52, 10, RED, line=4)
    + rect(-10, -28, 20, 12, 0, WHITE, line=0)
)
BUCKET = (
    _shape("M-20-28H20L14 4H-14Z", STEEL)
    + ellipse(0, -28, 20, 7, BLUE, line=4)
    + _shape("M6-56C16-44 10-40 6-40S-4-44 6-56Z", BLUE)
)
CHERRIES = (
    stroke("M-11-18Q-6-40 4-48Q12-34 12-16", LEAF, 3.5)
    + leaf(4, -46, 20, 70)
    + circle(-11, -14, 11, RED, line=4)
    + circle(12, -12, 11, RED, line=4)
)
