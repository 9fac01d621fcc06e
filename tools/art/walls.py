"""Walls and fences, which repeat sideways, the beams that run down a room's sides, and what hangs on them."""

from counters import TIMBER
from foods import dish
from scenery import *
from svg import *

WIDTH = 200
HEIGHT = 230
BRICK = "#c9644a"


def _wall(face, cap, height=HEIGHT):
    top = band(WIDTH, 3, 26, cap) + band(WIDTH, 29, 10, INK, 0.14) + rule(WIDTH, 10, light(cap), 4)
    return face + top + rule(WIDTH, 3) + rule(WIDTH, 29, INK, 4) + rule(WIDTH, height - 3)


def _plain(color, height=HEIGHT):
    return band(WIDTH, 4, height - 6, color)


def _panelling(color, y):
    panels = each(lambda x: rect(x, y + 20, 76, HEIGHT - y - 38, 5, dark(color, 0.1), line=0), (12, 112))
    rail = band(WIDTH, y, 10, light(color, 0.25)) + rule(WIDTH, y, INK, 4)
    return band(WIDTH, y, HEIGHT - y - 2, color) + panels + rail


def _bricks(color, height=HEIGHT):
    return _plain(light(color, 0.22), height) + "".join(
        patch(x + row % 2 * 25 + 2, y, 46, 20, dark(color, (x // 50 % 4 * 2 + row) % 3 * 0.05), 4)
        for row, y in enumerate(range(30, height - 20, 24))
        for x in range(-50, WIDTH, 50)
    )


def _chequer(y):
    squares = each(lambda i: patch(i * 20, y + i % 2 * 20, 20, 20, NAVY), range(10))
    return band(WIDTH, y, 40, WHITE) + squares + rule(WIDTH, y, INK, 3) + rule(WIDTH, y + 40, INK, 3)


def _slats(color, height):
    return _plain(color, height) + stroke(
        each(lambda x: f"M{x} 30V{height - 4}", range(20, WIDTH, 40)), dark(color, 0.15), 4
    )


def _canes(height):
    return each(
        lambda x: rect(x, 4 + x % 3 * 5, 25, height - 7 - x % 3 * 5, 9, BAMBOO, line=4)
        + stroke(f"M{x + 6} {height * 0.45 + x % 4 * 9}h13", WOOD, 3),
        range(0, WIDTH, 25),
    ) + tube(f"M-10 {height - 30}H210", BROWN, 7, 3.5)


def _fringe(y, height):
    teeth = [(x, y + height - x // 10 % 2 * 12) for x in range(210, -11, -10)]
    straws = stroke(
        each(lambda x: f"M{x} {y + 12 + x % 3 * 6}v{height * 0.35}", range(12, WIDTH, 25)), dark(STRAW, 0.2), 3.5
    )
    return polygon([(-10, y), (210, y), *teeth], STRAW, line=4) + straws


def _front_window(color):
    return window(40, 78, 120, 62, color) + stroke("M100 80v58", width=4)


def _pickets(color):
    picket = lambda x: path(f"M{x} 86V22l13-16 13 16V86Z", color, line=4)
    return tube("M-10 38H210M-10 66H210", dark(color, 0.12), 8, 3.5) + each(picket, range(7, WIDTH, 40))


def _rails():
    post = rect(88, 6, 24, 82, 8, WOOD) + dot(100, 32, 3) + dot(100, 62, 3)
    return tube("M-10 32H210M-10 62H210", TAN, 11, 4) + post


def _ropes():
    post = rect(86, 8, 28, 80, 9, BROWN) + ellipse(100, 14, 14, 8, TAN, line=4) + stroke("M88 36h24M88 44h24", CREAM, 5)
    return tube("M-100 38Q0 84 100 38Q200 84 300 38", STRAW, 6, 3) + post


def _hedge(color, flowers):
    leaves = cloud([(x, 46 + x // 50 % 2 * 6, 40) for x in range(-50, 251, 50)], color)
    marks = stroke("M34 30q12-10 26-2M134 30q12-10 26-2", light(color, 0.25), 5)
    return leaves + marks + each(lambda x, y, tint: blossom(x, y, 13, tint), (22, 92, 156), (58, 40, 62), flowers)


def _stilts():
    piles = ellipse(100, 104, 34, 10, None, line=4, ink="#6f9dbd") + rect(84, 20, 32, 86, 10, TIMBER)
    return band(WIDTH, 30, 44, INK, 0.2) + piles + band(WIDTH, 3, 32, BROWN) + rule(WIDTH, 3) + rule(WIDTH, 35)


def _beam(color, face):
    top = rect(3, 3, 30, 72, 7, color) + stroke("M12 14V64", light(color), 4)
    return rect(3, 50, 30, 67, 6, face) + top


def _frame(width, height, color, canvas):
    return rect(-width / 2, -height / 2, width, height, 8, color) + rect(
        9 - width / 2, 9 - height / 2, width - 18, height - 18, 4, canvas, line=3
    )


def _window(trim, sky, curtain):
    drape = path("M74-62H26Q34-6 62 8L58 46H74Z", curtain, line=4) + stroke("M58-52Q58-20 66-2", dark(curtain), 3)
    panes = (
        _frame(132, 108, trim, sky) + stroke("M0-44V44M-56 0H56", trim, 6) + shine("M-28 30l16-16M12-16l14-14", 4, 0.8)
    )
    return panes + pair(drape) + tube("M-78-62H78", BROWN, 5, 3) + rect(-76, 48, 152, 13, 5, trim, line=4)


def _menu(*foods):
    line = (
        lambda food, y: dish(food, -38, y, 0.3)
        + stroke(f"M-10 {y - 5}h40M-10 {y + 7}h24", WHITE, 4, 0.85)
        + dot(48, y, 6, GOLD)
    )
    return _frame(146, 116, WOOD, "#47585a") + each(line, foods, (-22, 22))


def _shelf():
    jar = (
        lambda x, color: rect(x - 14, -22, 28, 40, 8, GLASS, line=4)
        + patch(x - 10, -4, 20, 18, color, 4)
        + rect(x - 12, -30, 24, 11, 4, WOOD, line=3)
    )
    return (
        each(jar, (-44, -8), (BROWN, PINK))
        + fern(38, -4, 34)
        + rect(24, -6, 28, 24, 6, WHITE, line=4)
        + rect(-68, 18, 136, 12, 5, WOOD, line=4)
    )


def _clock(color):
    return circle(0, 0, 36, color) + circle(0, 0, 26, WHITE, line=3) + stroke("M0-17V0L12 8", width=4)


def _record():
    return (
        circle(0, 0, 30, COAL, line=4) + circle(0, 0, 20, None, line=2, ink=GREY) + dot(0, 0, 11, GOLD) + dot(0, 0, 3)
    )


def _diner_sign():
    bulbs = "".join(circle(x, y, 5.5, LAMPLIGHT, line=2) for x in range(-120, 121, 30) for y in (-71, 71))
    fins = pair(each(lambda y, length: rect(140, y, length, 18, 9, TEAL, line=4), (-36, -9, 18), (56, 72, 56)))
    board = rect(-160, -86, 320, 172, 50, RED) + rect(-142, -57, 284, 114, 32, CREAM, line=4)
    return (
        fins
        + board
        + bulbs
        + dish("fries", -92, 2, 0.66, -10)
        + dish("soda", 92, 2, 0.66, 10)
        + dish("chicken", 0, 0, 0.95)
    )


def _horns():
    horn = path("M14-10Q60 6 92-42Q92 26 14 14Z", CREAM, line=4)
    return path("M-30-30H30V14Q0 52-30 14Z", TIMBER) + pair(horn) + rect(-20, -14, 40, 30, 10, WOOD, line=4)


def _landscape():
    hills = path("M-50 32V12L-26-12-8 8 18-20 50 14V32Z", "#a8586a", line=0)
    return _frame(122, 86, GOLD, "#ffc98a") + dot(-6, -14, 11, CREAM) + hills


def _sconce():
    return (
        glow(0, 0, 58)
        + tube("M0-24V-38", COAL, 4, 2)
        + path("M-12-18H12L16 18H-16Z", LAMPLIGHT, line=4)
        + rect(-17, -27, 34, 10, 4, COAL, line=3)
        + ellipse(0, 3, 5, 9, ORANGE, line=0)
    )


def _wheel():
    spokes = each(lambda angle: turn(tube("M0-36V36", TAN, 4, 2.5), angle, 0, 0), range(0, 180, 45))
    return (
        spokes
        + circle(0, 0, 38, None, line=15)
        + circle(0, 0, 38, None, line=7, ink=WOOD)
        + circle(0, 0, 9, BROWN, line=3)
    )


def _doorway(color, canopy):
    posts = pair(rect(80, -226, 22, 228, 5, color))
    return posts + rect(-106, -244, 212, 34, 8, color) + canopy


def _lights(colors):
    heights = [20 + 160 * t * (1 - t) for t in (0.1, 0.3, 0.5, 0.7, 0.9)]
    lantern = (
        lambda x, y, color: glow(x, y + 22, 38, color)
        + ellipse(x, y + 22, 17, 19, color, line=4)
        + ellipse(x, y + 22, 7, 15, light(color, 0.55), line=0)
    )
    return stroke("M0 20Q200 100 400 20", width=4) + each(lantern, range(40, 400, 80), heights, colors)


STRIPS = {
    "cafe": (
        HEIGHT,
        _wall(
            _plain(CREAM)
            + each(lambda x: patch(x, 30, 20, 130, "#fbe6c4"), range(10, WIDTH, 40))
            + _panelling(TEAL, 160),
            BROWN,
        ),
    ),
    "diner": (
        HEIGHT,
        _wall(_plain("#ffe9dc") + band(WIDTH, 186, 42, RED) + _chequer(150) + rule(WIDTH, 52, TEAL, 7), STEEL),
    ),
    "steakhouse": (HEIGHT, _wall(_bricks(BRICK) + _panelling(TIMBER, 166), NAVY)),
    "stand_front": (110, _wall(_slats(PINK, 110), WHITE, 110) + place(awning(125, 29, 4, 10, TEAL, taper=1), 125)),
    "cafe_front": (
        170,
        _wall(_plain(CREAM, 170) + band(WIDTH, 146, 22, TAN) + _front_window(LAMPLIGHT), BROWN, 170)
        + place(awning(150, 29, 18, 6, TEAL, taper=1), 100),
    ),
    "diner_front": (
        170,
        _wall(_plain(WHITE, 170) + band(WIDTH, 30, 22, RED) + _chequer(126) + window(20, 62, 160, 52), STEEL, 170),
    ),
    "steakhouse_front": (
        170,
        _wall(
            _bricks(BRICK, 170)
            + path("M60 144V96C60 48 140 48 140 96V144Z", LAMPLIGHT)
            + stroke("M100 62v82M62 102h76", width=4)
            + rect(52, 140, 96, 12, 4, CREAM, line=4),
            NAVY,
            170,
        ),
    ),
    "shack_front": (130, _wall(_slats("#6fd0dd", 130), WHITE, 130) + _fringe(3, 58)),
    "bamboo": (110, _canes(110)),
    "pickets": (90, _pickets(WHITE)),
    "rails": (90, _rails()),
    "ropes": (90, _ropes()),
    "stilts": (120, _stilts()),
    "hedge": (96, _hedge(GREEN, (WHITE, PINK, WHITE))),
    "hibiscus": (96, _hedge(LEAF, (RED, GOLD, PINK))),
}

BEAMS = {
    "pink": (WHITE, PINK),
    "brown": (BROWN, CREAM),
    "steel": (STEEL, RED),
    "navy": (NAVY, BRICK),
    "white": (WHITE, "#6fd0dd"),
    "bamboo": (BAMBOO, WOOD),
    "stone": ("#8d7f92", dark("#8d7f92")),
}

HANGINGS = {
    "window": (170, 140, _window(WHITE, GLASS, "#f58f7c")),
    "night_window": (170, 140, _window(TAN, "#5a66a8", "#4f9a72")),
    "menu": (156, 126, _menu("coffee", "crossan")),
    "shelf": (144, 90, _shelf()),
    "clock": (80, 80, _clock(TEAL)),
    "record": (68, 68, _record()),
    "diner_sign": (436, 182, _diner_sign()),
    "horns": (196, 96, _horns()),
    "landscape": (130, 94, _landscape()),
    "sconce": (120, 120, _sconce()),
    "wheel": (96, 96, _wheel()),
}


def generate():
    for name, (height, shapes) in STRIPS.items():
        save(f"walls/{name}", WIDTH, height, shapes)
    for name, colors in BEAMS.items():
        save(f"walls/beam_{name}", 36, 120, _beam(*colors), (0.5, 0), (16, 20, 16, 60))
    for name, (width, height, shapes) in HANGINGS.items():
        save_centred(f"walls/{name}", width, height, shapes)
    save("walls/lanterns", 400, 124, _lights((GOLD, PINK, ORANGE, LIME, RED)))
    save("walls/bunting", 400, 100, bunting(0, 400, 8, 36, 10, 15))
    emblem = circle(0, -284, 58, TEAL) + dot(0, -284, 47, CREAM) + dish("coffee", 0, -287, 0.7)
    save_standing("walls/cafe_door", 250, 350, _doorway(TEAL, emblem + awning(118, -240, 26, 7, TEAL)))
    save_standing("walls/diner_door", 220, 250, _doorway(STEEL, tube("M-76-227H76", RED, 8, 3)))
