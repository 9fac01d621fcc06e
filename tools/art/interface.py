"""Panels, buttons, bars and the other pieces that screens are built from. Most stretch as nine-slices."""

from svg import *

EDGE = 6
SLATE = "#7f8bb8"
SAND = "#efdcbc"
COLORS = {
    "green": GREEN,
    "gold": GOLD,
    "blue": BLUE,
    "red": RED,
    "purple": PURPLE,
    "pink": PINK,
    "slate": SLATE,
    "grey": "#b4b0b2",
}
RARITIES = {"common": BLUE, "rare": ORANGE, "epic": PURPLE}


def _slab(width, height, radius, color, lip=0):
    box = 3, 3, width - 6, height - 6, radius
    return (
        rect(*box, dark(color, 0.25 if color not in (WHITE, CREAM) else 0.12), line=0)
        + rect(3, 3, width - 6, height - 6 - lip, radius, color, line=0)
        + rect(*box, None, line=EDGE)
    )


def _sliced(name, width, height, shapes, side, top=None, bottom=None):
    top = side if top is None else top
    save(f"ui/{name}", width, height, shapes, slices=(side, top, side, top if bottom is None else bottom))


def _panels():
    _sliced("panel", 192, 192, _slab(192, 192, 52, CREAM, 14), 64, 64, 72)
    _sliced(
        "inset", 96, 96, rect(0, 0, 96, 96, 28, dark(SAND, 0.12), line=0) + rect(0, 6, 96, 90, 28, SAND, line=0), 36
    )
    _sliced("card", 112, 112, _slab(112, 112, 30, WHITE, 10), 40, 40, 44)
    _sliced("pill", 112, 80, _slab(112, 80, 37, WHITE), 40, 39)
    _sliced("pill_dark", 80, 56, _slab(80, 56, 25, NAVY), 28, 27)
    _sliced("toast", 112, 96, rect(0, 0, 112, 96, 40, INK, line=0), 44)
    _sliced(
        "input",
        96,
        96,
        rect(3, 3, 90, 90, 24, SAND, line=0)
        + rect(3, 14, 90, 79, 22, WHITE, line=0)
        + rect(3, 3, 90, 90, 24, None, line=EDGE),
        38,
    )
    _sliced("footer", 192, 128, rect(3, 3, 186, 200, 56, CREAM, line=EDGE) + shine("M60 16H132", 8, 0.9), 72, 72, 8)
    _sliced("bubble", 128, 128, _slab(128, 128, 40, CREAM), 48)
    save(
        "ui/bubble_tail",
        72,
        48,
        path("M6 0H66V8L36 43 6 8Z", CREAM, line=0) + stroke("M3 7H7L36 43 65 7H69", width=EDGE),
        pivot=(0.5, 38 / 48),
    )
    _sliced("rounded", 80, 80, rect(0, 0, 80, 80, 28, WHITE, line=0), 32)
    tail = path("M76 34H6L26 72 6 112H76Z", dark(RED), line=EDGE) + path("M48 92L76 112V92Z", dark(RED, 0.6), line=EDGE)
    _sliced(
        "ribbon",
        320,
        120,
        pair(tail, 160) + place(_slab(230, 98, 18, RED, 10), 45) + shine("M72 17H248", 7, 0.4),
        96,
        0,
    )


def _controls():
    for name, color in COLORS.items():
        _sliced(f"button_{name}", 128, 104, _slab(128, 104, 30, color, 14) + shine("M30 17H98", 8, 0.45), 40, 36, 48)
    for name, color in (("tab_on", CREAM), ("tab_off", dark(SAND, 0.15))):
        _sliced(name, 112, 88, rect(3, 3, 106, 140, 32, color, line=EDGE) + shine("M34 16H78", 7), 40, 40, 8)
    _sliced("bar_track", 72, 44, _slab(72, 44, 19, SAND), 22, 21)
    for name in ("green", "gold", "blue", "red", "purple"):
        _sliced(
            f"bar_fill_{name}",
            56,
            32,
            rect(0, 0, 56, 32, 16, COLORS[name], line=0) + shine("M14 9H42", 5, 0.45),
            16,
            15,
        )
    save("ui/badge", 56, 56, circle(28, 28, 24, RED, line=EDGE) + shine("M15 25Q17 16 26 14", 4, 0.5), slices=(27,) * 4)
    for name, color, knob in (("toggle_on", GREEN, 112), ("toggle_off", COLORS["grey"], 40)):
        save(f"ui/{name}", 152, 80, _slab(152, 80, 37, color) + circle(knob, 40, 27, WHITE))


def _cards():
    for name, color in {**RARITIES, "none": COLORS["grey"]}.items():
        _sliced(
            f"card_{name}",
            200,
            260,
            _slab(200, 260, 30, color, 12)
            + rect(16, 16, 168, 218, 18, light(color, 0.6), line=0)
            + shine("M28 52V40Q28 28 42 28", 6, 0.8),
            56,
            60,
        )
    for name in ("blue", "gold", "green", "pink", "purple"):
        color = COLORS[name]
        face = rect(16, 16, 128, 118, 18, light(color, 0.62), line=0) + shine("M28 52V40Q28 28 42 28", 6, 0.8)
        _sliced(f"tile_{name}", 160, 160, _slab(160, 160, 32, color, 12) + face, 56, 60)
    save(
        "ui/card_back",
        200,
        260,
        _slab(200, 260, 30, NAVY, 12)
        + rect(20, 20, 160, 210, 16, None, line=4, ink=GOLD)
        + circle(100, 125, 52, SLATE, line=4, ink=GOLD)
        + star(100, 127, 38, GOLD)
        + pair(star(46, 50, 13, CREAM, 4, 0.4, line=0) + star(46, 200, 13, CREAM, 4, 0.4, line=0), 100),
    )


def glow(radius):
    return (
        '<defs><radialGradient id="glow" gradientUnits="userSpaceOnUse" '
        f'cx="{radius}" cy="{radius}" r="{radius}"><stop offset="0" stop-color="{WHITE}"/>'
        f'<stop offset="0.5" stop-color="{WHITE}" stop-opacity="0.5"/>'
        f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0"/></radialGradient></defs>\n'
        + dot(radius, radius, radius, "url(#glow)")
    )


def _pointers():
    save("ui/circle", 128, 128, dot(64, 64, 63, WHITE))
    save("ui/glow", 256, 256, glow(128), largest=128)
    rays = "".join(
        polygon([(256, 256), polar(256, 256, 256, angle - 8), polar(256, 256, 256, angle + 8)], "url(#glow)", line=0)
        for angle in range(0, 360, 30)
    )
    save("ui/sunburst", 512, 512, glow(256).partition("\n")[0] + rays, largest=512)
    save(
        "ui/hand",
        150,
        190,
        path(
            "M44 106V24C44 2 74 2 74 24V70C80 56 98 60 98 76C106 64 121 70 121 86C132 76 143 84 143 98"
            "C144 130 136 144 126 158H58C40 142 22 126 10 104C4 86 28 80 44 106Z",
            WHITE,
            line=EDGE,
        )
        + stroke("M74 70V94M98 76V97M121 86V101")
        + rect(50, 154, 84, 30, 10, BLUE, line=EDGE),
        pivot=(59 / 150, 184 / 190),
    )
    save(
        "ui/arrow",
        128,
        150,
        path("M40 8H88V72H120L64 142 8 72H40Z", GOLD, line=EDGE) + shine("M53 22V76", 7),
        pivot=(0.5, 0.04),
    )


def generate():
    _panels()
    _controls()
    _cards()
    _pointers()
