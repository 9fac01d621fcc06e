"""Chests, and what the shop sells. Drawn about x = 0 with the ground at y = 0."""

from icons import ICONS
from scenery import awning, sized, sparkles
from svg import *
from world import coin, gem

CHESTS = {
    "free": (WOOD, TAN, dot(0, -4, 6) + stroke("M0-2V10", width=6)),
    "common": (TEAL, STEEL, star(0, 1, 15, GOLD, line=3)),
    "magic": (PURPLE, GOLD, sized(gem(0, 0, 1), 0, 0, 0.62)),
    "wonder": (RED, GOLD, circle(0, 0, 13, BLUE, line=3.5) + dot(-4, -4, 4, WHITE)),
}
DEALS = {"free": (BLUE,), "common": (BLUE, BLUE), "magic": (BLUE, ORANGE, BLUE), "wonder": (ORANGE, PURPLE, BLUE)}
CROWN = path("M-28 0L-36-30-16-18 0-38 16-18 36-30 28 0Z", GOLD) + dot(0, -13, 5, RED)
WING = path("M80-50C112-44 122-76 120-112Q104-92 80-90Z", WHITE) + stroke("M92-64q12-2 18-12", STEEL, 4)


def _gem(x, y, scale=1, angle=0):
    return sized(gem(0, 0, 1), x, y, scale, angle)


def _coin(x, y, scale=1, angle=0):
    return sized(coin(0, 0, 21), x, y, scale, angle)


def _heap(piece, y, widest, rows=3):
    """Rows of gems or coins that narrow towards the top, the lowest centred at height y."""
    return "".join(
        piece(
            (index - (widest - row - 1) / 2) * 36,
            y - row * 23 + index % 2 * 4,
            0.95,
            (index * 5 + row * 3) % 7 * 9 - 27,
        )
        for row in reversed(range(rows))
        for index in range(widest - row)
    )


def _box(kind):
    color, trim, _ = CHESTS[kind]
    return (
        rect(-88, -84, 176, 82, 10, color)
        + stroke("M-84-54H84M-84-32H84", dark(color, 0.22), 3.5)
        + rect(-92, -18, 184, 18, 7, dark(trim, 0.1))
        + pair(rect(52, -82, 24, 82, 4, trim, line=4) + dot(64, -52, 3.5) + dot(64, -24, 3.5))
        + rect(-94, -90, 188, 18, 7, trim)
    )


def _clasp(kind, y):
    _, trim, mark = CHESTS[kind]
    return place(path("M-23-22H23V8Q23 24 0 30Q-23 24-23 8Z", light(trim, 0.3)) + mark, 0, y)


def _behind(kind):
    return shadow(0, -2, 114, 16) + (pair(WING) if kind == "wonder" else "")


def chest(kind):
    color, trim, _ = CHESTS[kind]
    lid = (
        path("M-90-96C-92-140-76-160-50-160H50C76-160 92-140 90-96Z", light(color, 0.12))
        + stroke("M-82-128H82", dark(color, 0.15), 3.5)
        + pair(path("M52-96Q54-144 38-162H60Q78-146 76-96Z", trim, line=4) + dot(62, -124, 3.5))
        + shine("M-26-146H10", 7, 0.5)
        + rect(-94, -104, 188, 18, 7, light(trim, 0.2))
    )
    crown = place(CROWN, 0, -158) if kind == "wonder" else ""
    glints = sparkles((-94, -158, 15), (98, -146, 11)) if kind in ("magic", "wonder") else ""
    return _behind(kind) + _box(kind) + lid + crown + _clasp(kind, -84) + glints


def open_chest(kind, contents=None):
    color, trim, _ = CHESTS[kind]
    if contents is None:
        contents = _cards(-26, *DEALS[kind]) + _heap(_coin, -96, 4, 1) + sparkles((-106, -140, 13), (84, -210, 14))
    return (
        _behind(kind)
        + path("M-82-108L-94-176Q-92-204-60-204H60Q92-204 94-176L82-108Z", trim)
        + path("M-68-112L-78-172Q-76-188-56-188H56Q76-188 78-172L68-112Z", dark(color, 0.35), line=4)
        + path("M-92-86L-82-112H82L92-86Z", dark(color, 0.6))
        + contents
        + _box(kind)
        + _clasp(kind, -62)
    )


def _sack(piece, color):
    return (
        shadow(0, -2, 96, 14)
        + ellipse(0, -112, 62, 16, dark(color, 0.45))
        + _heap(piece, -120, 3, 2)
        + path("M-50-96C-104-40-80 0-40 0H40C80 0 104-40 50-96Z", color)
        + shine("M-56-62q-10 18-4 32", 6, 0.4)
        + path("M-64-112Q0-92 64-112Q70-92 52-88Q0-72-52-88Q-70-92-64-112Z", light(color))
        + dot(0, -40, 28, light(color, 0.6))
        + piece(0, -40, 0.8)
        + piece(80, -16, 0.9, 24)
    )


def _barrel(piece):
    return (
        shadow(0, -2, 110, 15)
        + _heap(piece, -126, 4)
        + path("M-72-116Q-88-56-66-6Q0 8 66-6Q88-56 72-116Z", WOOD)
        + stroke("M-40-110Q-48-56-36-6M0-110V-4M40-110Q48-56 36-6", dark(WOOD), 3.5)
        + tube("M-73-108Q0-96 73-108M-73-32Q0-18 73-32", STEEL, 10, 4)
        + piece(-84, -16, 0.95, -20)
        + piece(82, -14, 0.85, 25)
    )


def _cart():
    return (
        shadow(0, -2, 118, 15)
        + _heap(_gem, -122, 5, 4)
        + path("M-100-104H100L82-24H-82Z", GOLD)
        + path("M-74-86H74L64-42H-64Z", ORANGE, line=3.5)
        + star(0, -63, 17, CREAM, line=0)
        + rect(-108, -114, 216, 20, 8, light(GOLD))
        + pair(circle(54, -21, 22, NAVY) + circle(54, -21, 8, STEEL, line=3.5))
        + sparkles((-84, -182, 17), (78, -196, 13), (106, -152, 9))
    )


def _stack(x, y, count):
    discs = "".join(rect(x - 30, y - 18 - 13 * i, 60, 18, 9, "#f5a623", line=4) for i in range(count))
    top = y - 4 - 13 * count
    return discs + ellipse(x, top, 30, 12, GOLD, line=4) + ellipse(x, top, 17, 5, light(GOLD, 0.6), line=0)


def _cards(y, *colors):
    faces = (rect(-30, -150, 60, 84, 10, color) + star(0, -112, 19, WHITE, line=3) for color in colors)
    return "".join(place(face, 0, y, 1, (i - (len(colors) - 1) / 2) * 26) for i, face in enumerate(faces))


def _offer(centre, *colors):
    spoils = _stack(-84, 0, 3) + _coin(-54, -14, 0.9) + _gem(92, -38, 1, 20) + _gem(66, -16, 1.05, -14)
    return _cards(-62, *colors) + centre + spoils


def _goods():
    ground = shadow(0, -22, 92, 15)
    return {
        "gems_1": ground + _gem(-38, -54, 1.5, -20) + _gem(28, -70, 2.1, 10) + sparkles((-40, -122, 15)),
        "gems_2": ground
        + _gem(0, -120, 1.9)
        + _gem(-56, -78, 1.5, -28)
        + _gem(56, -78, 1.5, 28)
        + _gem(-26, -50, 1.5, -8)
        + _gem(34, -44, 1.3, 12)
        + sparkles((-70, -140, 15), (72, -134, 10)),
        "gems_3": _sack(_gem, PURPLE) + sparkles((-70, -158, 14)),
        "gems_4": _barrel(_gem) + sparkles((-76, -176, 15), (72, -184, 10)),
        "gems_5": open_chest("magic", _heap(_gem, -100, 4)) + _gem(-92, -14, 1, -20) + _gem(92, -14, 1, 20),
        "gems_6": _cart(),
        "coins_1": ground + _stack(-8, -40, 7) + _stack(-50, -20, 3) + _coin(44, -54, 1.7) + sparkles((54, -132, 15)),
        "coins_2": _sack(_coin, TAN) + _stack(-78, 2, 3) + sparkles((70, -158, 14)),
        "coins_3": open_chest("free", _heap(_coin, -98, 4)) + _stack(-90, 4, 4) + _stack(90, 4, 2),
        "no_ads": sized(ICONS["no_ads"], 0, -104, 1.8) + sparkles((-98, -188, 15), (102, -28, 12), color=GOLD),
        "big_deal": _offer(sized(open_chest("wonder", _heap(_gem, -100, 4)), 0, -4, 0.95)),
        "offer_starter": _offer(sized(ICONS["gift"], 0, -74, 1.35), BLUE),
        "offer_premium": _offer(sized(chest("common"), 0, -4, 0.8), BLUE, ORANGE),
        "offer_mega": _offer(sized(chest("magic"), 0, -4, 0.85), BLUE, ORANGE, PURPLE),
        "offer_super": _offer(sized(chest("wonder"), 0, -4, 0.85), BLUE, PURPLE, PURPLE, ORANGE),
        "hero_slot": rect(-74, -204, 148, 196, 22, BLUE)
        + rect(-60, -190, 120, 168, 13, GLASS, line=4)
        + sized(ICONS["add_hero"], 8, -96, 1.15)
        + sparkles((-78, -196, 20), (94, -150, 12), color=GOLD),
    }


def _tile(color):
    return (
        rect(3, 3, 154, 154, 34, dark(color, 0.22), line=0)
        + rect(3, 3, 154, 142, 34, color, line=0)
        + rect(15, 15, 130, 118, 23, light(color, 0.4), line=0)
        + rect(3, 3, 154, 154, 34, None, line=6)
    )


def generate():
    for name, color in {"blue": BLUE, "gold": GOLD, "green": GREEN, "pink": PINK, "purple": PURPLE}.items():
        save(f"shop/tile_{name}", 160, 160, _tile(color), slices=(44, 44, 44, 56))
    for kind in CHESTS:
        save(f"chests/{kind}_closed", 256, 256, place(chest(kind), 128, 234))
        save(f"chests/{kind}_open", 256, 256, place(open_chest(kind), 128, 234))
    for name, shapes in _goods().items():
        save(f"shop/{name}", 256, 256, place(shapes, 128, 234))
    save("shop/awning", 1080, 150, place(awning(540, 3, 88, 11, RED, CREAM, 1) + shine("M-540 22H540", 10, 0.25), 540))
    save("shop/sale_tag", 160, 160, star(80, 80, 76, RED, 14, 0.84) + circle(80, 80, 55, None, line=3, ink=light(RED)))
