"""Headgear. Each hat is a function of the view; it sits above y = 80 and inside the canvas."""

from anatomy import BACK, FRONT, SIDE
from svg import *


def _dome(color, top=34):
    bulge = 76 - (76 - top) * 4 / 3
    return path(f"M-45 76C-47 {bulge:.0f} 47 {bulge:.0f} 45 76Q0 68-45 76Z", color) + shine(
        f"M-31 {top + 22}Q-25 {top + 12}-14 {top + 9}", 4, 0.45
    )


def _band(color):
    return path("M-46 65Q0 56 46 65L47 78Q0 69-47 78Z", color, line=4.5)


def _peak(view, color):
    return {
        FRONT: path("M-40 73Q0 60 40 73Q38 84 0 83Q-38 84-40 73Z", color, line=4.5),
        BACK: "",
        SIDE: path("M14 70Q52 62 68 78Q40 84 14 76Z", color, line=4.5),
    }[view]


def _badge(view, shapes):
    return {FRONT: shapes, BACK: "", SIDE: place(shapes, 20)}[view]


def _bloom(x, y, radius, color, heart=GOLD):
    petals = [(*polar(x, y, radius * 0.6, angle), radius * 0.5) for angle in range(0, 360, 72)]
    return cloud(petals, color, 3.5) + dot(x, y, radius * 0.33, heart)


def fixed(shapes):
    return lambda view: shapes


def stacked(*parts):
    """Hats and plain shapes worn one over another."""
    return lambda view: "".join(part(view) if callable(part) else part for part in parts)


def toque(band=WHITE):
    return fixed(
        cloud([(-28, 36, 18), (0, 27, 22), (28, 36, 18), (-14, 46, 18), (14, 46, 18)], WHITE)
        + stroke("M-14 38V50M14 38V50", STEEL, 3.5)
        + path("M-34 52Q0 46 34 52L36 70Q0 63-36 70Z", band)
    )


def cap(color, peak, badge=circle(0, 52, 7, CREAM, line=3)):
    return lambda view: (circle(0, 34, 5, peak, line=4) + _dome(color, 36) + _peak(view, peak) + _badge(view, badge))


def peaked(color, band):
    return lambda view: (
        path("M-40 66L-52 46Q0 18 52 46L40 66Z", color)
        + path("M-42 60Q0 52 42 60V75Q0 67-42 75Z", band)
        + _peak(view, COAL)
        + _badge(view, star(0, 48, 10, GOLD, line=3))
    )


def brimmed(color, band, reach=64, top=32, taper=26):
    return fixed(
        ellipse(0, 68, reach, 13, color)
        + path(f"M-34 64L{-taper} {top + 6}Q0 {top - 8} {taper} {top + 6}L34 64Q0 75-34 64Z", color)
        + path("M-32 54Q0 63 32 54L34 64Q0 75-34 64Z", band, line=3.5)
        + shine(f"M{9 - taper} {top + 10}L-21 49", 4, 0.3)
    )


def top_hat(color, band):
    return brimmed(color, band, 52, 10, 35)


def beanie(color, cuff):
    return fixed(circle(0, 27, 11, cuff) + _dome(color) + _band(cuff))


def beret(color):
    return fixed(
        tube("M2 36L5 28", color, 3, 4)
        + path("M-36 68C-74 52-26 28 10 34C56 38 60 62 36 66Q0 58-36 68Z", color)
        + shine("M-34 51Q-24 43-10 42", 4, 0.35)
    )


def bow(color):
    loop = (
        path("M0 0C14-24 34-18 32 0C32 16 12 14 0 0Z", color, line=4.5) + dot(21, -7, 3, WHITE) + dot(20, 4, 2.5, WHITE)
    )
    return fixed(place(pair(loop) + circle(0, 0, 7, color, line=4), 10, 43, angle=12))


def flower(view):
    x = {FRONT: 32, BACK: -32, SIDE: -8}[view]
    return ellipse(x - 14, 54, 11, 6, GREEN, line=3.5) + _bloom(x, 62, 17, RED)


def headband(color):
    return lambda view: _band(color) + stroke("M-43 71Q0 62 43 71", WHITE, 3)


def bandana(color):
    return fixed(
        path("M-42 70L-64 64-56 78-60 92Z", color, line=4)
        + _dome(color, 40)
        + "".join(dot(x, y, 3, WHITE) for x, y in ((-26, 64), (-4, 60), (8, 48), (24, 62)))
    )


def shako(color, plume):
    return lambda view: (
        ellipse(0, 19, 9, 14, plume, line=4)
        + path("M-36 73L-40 32Q0 22 40 32L36 73Q0 66-36 73Z", color)
        + stroke("M-35 42Q0 70 35 42", GOLD, 4)
        + _peak(view, COAL)
        + _badge(view, circle(0, 40, 7, GOLD, line=3))
    )


def helmet(color, badge=""):
    return lambda view: (
        _dome(color, 30)
        + rect(-7, 25, 14, 42, 6, dark(color, 0.12), line=4)
        + path("M-58 79Q-40 60 0 62Q40 60 58 79Q0 70-58 79Z", color)
        + _badge(view, badge)
    )


def fire_helmet(color, shield):
    return helmet(
        color,
        path("M-13 38L0 33 13 38C14 54 8 60 0 63C-8 60-14 54-13 38Z", shield, line=3.5)
        + path("M0 40C10 52 4 56 0 56C-5 56-8 51 0 40Z", WHITE, line=0),
    )


def hood(color, ears="", marks=""):
    def draw(view):
        opening = {
            FRONT: "M-36 96C-38 56 38 56 36 96C34 132-34 132-36 96Z",
            BACK: "",
            SIDE: "M-2 96C-4 60 44 62 44 88C48 128 0 134-2 96Z",
        }[view]
        # The outside winds against the opening, which leaves a hole for the face.
        outside = "M49 92C50 22-50 22-49 92C-48 142 48 142 49 92Z"
        return ears + path(outside + opening, color) + _badge(view, marks)

    return draw


def goggles(color, rim):
    lenses = pair(circle(16, 58, 13, rim, line=4) + dot(16, 58, 7.5, GLASS))
    return lambda view: _dome(color, 38) + stroke("M-40 62Q0 54 40 62", width=6) + _badge(view, lenses)


def headphones(view):
    if view == SIDE:
        return tube("M-8 84V42", WHITE, 7, 4) + circle(-8, 96, 17, RED) + dot(-8, 96, 7, WHITE)
    return tube("M-48 88C-54 22 54 22 48 88", WHITE, 6, 4) + pair(rect(39, 78, 19, 35, 9, RED))


def snorkel(view):
    mask = {
        FRONT: rect(-34, 82, 68, 25, 12, None, line=10) + rect(-34, 82, 68, 25, 12, None, line=4, ink=GOLD),
        BACK: "",
        SIDE: rect(10, 82, 34, 25, 10, None, line=10) + rect(10, 82, 34, 25, 10, None, line=4, ink=GOLD),
    }[view]
    pipe = tube("M-26 118Q-52 118-52 92V44Q-52 34-60 34", ORANGE, 6, 4)
    return (flip(pipe) + stroke("M-44 92H44", GOLD, 6) if view == BACK else pipe) + mask


def monocle(view):
    return "" if view == BACK else circle(17 if view == FRONT else 25, 96, 11, None, line=3.5, ink="#d99a1c")


def eye_mask(view):
    mask = path("M-42 86Q-18 78 0 87Q18 78 42 86Q38 112 0 101Q-38 112-42 86Z", GOLD, line=3)
    return {FRONT: mask, BACK: "", SIDE: path("M0 86Q24 80 42 86L41 102Q16 110 0 94Z", GOLD, line=3)}[view]


def _seeds(color, *places):
    return "".join(ellipse(x, y, 2, 3.2, color, line=0) for x, y in places)


CUPCAKE = fixed(
    circle(2, 14, 8, RED, line=4)
    + path("M-32 68L-39 44H39L32 68Q0 62-32 68Z", BLUE)
    + stroke("M-18 50L-16 62M0 50V61M18 50L16 62", dark(BLUE), 3)
    + cloud([(-29, 42, 12), (-10, 42, 12), (10, 42, 12), (29, 42, 12), (-12, 32, 12), (12, 32, 12)], "#ffd3e2")
    + _seeds(RED, (-24, 42), (8, 32))
    + _seeds(TEAL, (-8, 38), (24, 43))
)
TOAST = fixed(
    path("M-32 68V38C-54 10 54 10 32 38V68Q0 62-32 68Z", WOOD)
    + path("M-24 60V35C-38 18 38 18 24 35V60Q0 56-24 60Z", "#ffe2a8", line=0)
    + rect(-9, 35, 18, 14, 4, GOLD, line=3)
)
TEAPOT = fixed(
    tube("M-28 38C-60 28-56 62-30 58", WHITE, 4, 4)
    + path("M28 44Q42 46 46 30L58 28Q54 62 28 62Z", WHITE, line=4.5)
    + circle(0, 19, 6, GOLD, line=4)
    + path("M-28 69C-54 10 54 10 28 69Q0 63-28 69Z", WHITE)
    + stroke("M-22 35H22", TEAL, 4)
    + _bloom(0, 50, 9, BLUE)
)
TIARA = fixed(
    path("M-26 58L-32 32-14 43 0 20 14 43 32 32 26 58Q0 51-26 58Z", GOLD, line=4.5) + circle(0, 43, 5, BLUE, line=3)
)
PLUME = path("M18 56C14 20 44 4 70 14C60 22 62 44 18 56Z", WHITE, line=4) + stroke("M22 52Q36 26 56 18", STEEL, 3)
PROPELLER = stroke("M0 32V18") + pair(ellipse(17, 17, 17, 5.5, RED, line=4)) + circle(0, 17, 4, GOLD, line=3)
WREATH = fixed(
    "".join(
        _bloom(*polar(0, 92, 44, angle), 14, color, heart)
        for angle, color, heart in (
            (-62, PINK, WHITE),
            (62, PINK, WHITE),
            (-32, WHITE, GOLD),
            (32, WHITE, GOLD),
            (0, ORANGE, BROWN),
        )
    )
)
FASCINATOR = fixed(place(PLUME, 4, 10, 0.9) + circle(22, 58, 9, PURPLE, line=4))
CHILI = fixed(
    tube("M-36 50Q-54 48-54 32", GREEN, 5, 4)
    + path("M-40 68C-52 34-10 28 14 34Q44 40 56 14C72 52 36 74-40 68Z", RED)
    + shine("M-18 42Q0 39 14 44")
    + path("M-42 70C-54 54-44 38-30 37L-34 48-25 54-34 60-28 69Z", GREEN, line=4)
)
ANTENNAE = pair(stroke("M14 46Q16 26 28 20", width=4) + circle(30, 18, 7, GOLD, line=4))
BEEHIVE = fixed(
    "".join(rect(-half, y, 2 * half, 19, 10, GOLD, line=4.5) for half, y in ((16, 12), (30, 25), (40, 39), (45, 53)))
    + path("M-8 70C-8 52 8 52 8 70Z", INK, line=0)
)
VEIL = path("M-54 72L-50 118Q0 142 50 118L54 72Z", WHITE, line=0, opacity=0.18) + stroke(
    "M-54 72L-50 118Q0 142 50 118L54 72", width=3
)
RAIN_CLOUD = fixed(
    cloud(
        [(-36, 58, 16), (-16, 42, 21), (14, 38, 23), (37, 57, 17), (-14, 58, 18), (14, 58, 18), (0, 50, 18)], "#dbe6f3"
    )
    + pair(path("M60 76C70 90 64 95 60 95C56 95 50 90 60 76Z", BLUE, line=3))
)
SUNBURST = hood(
    GOLD, "".join(turn(path("M-14 48L0 18 14 48Z", ORANGE), angle, 0, 88) for angle in range(-112, 113, 32))
)
RAINBOW = fixed(
    "".join(
        stroke(f"M{-r} 62A{r} {r} 0 0 1 {r} 62", color, width)
        for r, color, width in ((39, INK, 30), (46, RED, 7.5), (39, GOLD, 7.5), (32, BLUE, 7.5))
    )
    + pair(cloud([(32, 66, 10), (44, 60, 12), (54, 68, 9)], WHITE, 4))
)
ACORN = fixed(
    tube("M0 34Q0 22 9 18", BROWN, 5, 4)
    + _dome(WOOD, 32)
    + _band(BROWN)
    + stroke("M-24 52q6 7 12 0q6 7 12 0q6 7 12 0q6 7 12 0M-12 42q6 7 12 0q6 7 12 0", BROWN, 3)
)
OCTOPUS = stacked(
    pair(tube("M32 62C58 66 42 98 62 96", PURPLE, 9, 4) + tube("M30 56Q60 66 62 46", PURPLE, 9, 4))
    + path("M-38 70C-56-2 56-2 38 70Q26 80 14 70Q0 80-14 70Q-26 80-38 70Z", PURPLE)
    + shine("M-24 36Q-18 26-8 25"),
    lambda view: _badge(view, pair(dot(11, 52, 7, WHITE) + dot(10, 53, 3.5))),
)
JESTER = fixed(
    path("M0 66C-4 24-50 14-64 54Q-46 44-42 72Z", RED)
    + path("M0 66C4 24 50 14 64 54Q46 44 42 72Z", TEAL)
    + pair(circle(65, 59, 7, GOLD, line=4))
    + _band(GOLD)
)
TURBAN = fixed(
    path("M-44 80C-72 14 72 14 44 80Q20 78 0 66Q-20 78-44 80Z", ORANGE)
    + stroke("M0 66Q18 46 38 44M0 66Q-24 58-44 58M8 54Q-8 42-28 40", dark(ORANGE, 0.3), 3.5)
    + ellipse(0, 58, 7, 9, TEAL, line=3.5)
)
FEZ = fixed(
    path("M-30 62L-23 24Q0 18 23 24L30 62Q0 56-30 62Z", RED)
    + shine("M-16 31L-19 50", 4, 0.4)
    + stroke("M0 21Q32 14 36 38", width=3.5)
    + path("M36 36L43 54H29Z", GOLD, line=3)
)
MELON = fixed(
    _dome(GREEN, 28) + stroke("M0 33V62M-16 37Q-26 48-25 64M16 37Q26 48 25 64", "#2c7a48", 6) + _band("#ff7d85")
)
PINEAPPLE = fixed(
    path("M-12 42L-30 18-12 24-12 8 0 18 10 5 13 24 30 16 14 42Z", GREEN, line=4)
    + _dome(GOLD, 36)
    + stroke("M-30 54L-16 68M-14 43L10 67M6 41L32 67M30 54L16 68M14 43L-10 67M-6 41L-32 67", "#dd9026", 3)
)
STRAWBERRY = hood(
    RED,
    pair(path("M0 46L6 18 16 34 38 28 28 50Z", GREEN, line=4)),
    _seeds(CREAM, (-24, 58), (-8, 50), (8, 58), (20, 52)),
)
FOX = hood(
    ORANGE,
    pair(path("M14 46L44 16Q54 42 44 64Z", ORANGE) + path("M28 44L42 30 43 52Z", CREAM, line=0)),
    pair(stroke("M10 53q5-5 10 0", width=3)) + dot(0, 59, 4),
)
RABBIT = hood(
    "#ffd3e2",
    pair(turn(ellipse(20, 30, 12, 25, "#ffd3e2") + ellipse(20, 28, 5, 15, PINK, line=0), 14, 20, 50)),
    pair(dot(14, 53, 3)) + dot(0, 58, 4, PINK),
)
PANDA = hood(
    WHITE,
    pair(circle(35, 46, 15, COAL)),
    pair(ellipse(15, 54, 7, 6, COAL, line=0) + dot(14, 53, 2, WHITE)) + dot(0, 59, 3.5),
)
DIVING_BELL = hood(
    "#e3a648",
    rect(-12, 28, 24, 16, 4, WOOD) + pair(rect(44, 80, 14, 28, 5, WOOD)),
    "".join(circle(x, y, 3, CREAM, line=2) for x, y in ((-20, 59), (0, 53), (20, 59))),
)
