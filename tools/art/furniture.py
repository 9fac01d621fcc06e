"""Counters, tables, seats and the odds and ends of a dining room, drawn about x = 0 with the foot on y = 0."""

from foods import dish, leaf
from scenery import *
from svg import *

TIMBER = "#7d4b36"
MARBLE = "#f7f4f0"


def _block_shadow(half):
    return patch(-half - 6, -20, 2 * half + 12, 36, INK, 18, 0.16)


def _worktop(half, color, y=-132, depth=64):
    edge = rect(-half, y, 2 * half, depth + 10, 18, dark(color, 0.14))
    return (
        edge
        + patch(3 - half, y + 3, 2 * half - 6, depth - 5, color, 15)
        + shine(f"M{24 - half} {y + 13}h60m16 0h12", 5, 0.5)
    )


def _spread(half, step):
    """Evenly spaced places across a front, about `step` apart."""
    count = max(1, round(2 * half / step))
    return [round((index + 0.5) * 2 * half / count - half, 1) for index in range(count)]


def _counter(half, color, top, front):
    return _block_shadow(half - 8) + rect(10 - half, -80, 2 * half - 20, 82, 10, color) + front + _worktop(half, top)


def _panels(half, color):
    return each(
        lambda x: rect(x - 40, -46, 80, 34, 7, light(color, 0.2), line=3) + dot(x, -29, 4, GOLD),
        _spread(half - 16, 100),
    )


def _canes(half):
    return each(
        lambda x: rect(x - 11, -70, 22, 72, 8, BAMBOO, line=4) + stroke(f"M{x - 5} {-22 - x % 3 * 5:.0f}h10", WOOD, 3),
        _spread(half - 8, 22),
    )


def _flags(half):
    colors = (RED, GOLD, WHITE, PINK, TEAL) * 9
    return each(lambda x, color: path(f"M{x - 17} -60h34l-17 34Z", color, line=3.5), _spread(half - 20, 44), colors)


def _garland(half, y):
    places = _spread(half, 34)
    leaves = each(lambda x: leaf(x + 10, y, 26, 140), places)
    return leaves + each(lambda x, color: blossom(x, y, 14, color), places, (PINK, WHITE, RED, GOLD) * 9)


def _cloche(x, y, food):
    dome = path("M-36 0V-22C-36-64 36-64 36-22V0Z", GLASS, line=4, opacity=0.55) + shine("M-24-26q2-14 14-18", 4, 0.9)
    return place(
        ellipse(0, 0, 42, 11, WHITE, line=4) + dish(food, 0, -20, 0.42) + dome + circle(0, -57, 6, GOLD, line=3), x, y
    )


def _till(x, y, color):
    keys = each(lambda key: dot(key, -14, 3.5, WHITE), (-14, 0, 14))
    return place(
        rect(-20, -56, 40, 26, 6, NAVY, line=4)
        + patch(-13, -49, 26, 11, LIME, 3)
        + path("M-32 0L-26-30H26L32 0Z", color, line=4)
        + keys,
        x,
        y,
    )


def _sauces(x, y):
    bottle = lambda at, color: path(f"M{at - 8} 0V-24l6-6 2-10 2 10 6 6V0Z", color, line=3)
    return place(bottle(-10, RED) + bottle(10, GOLD), x, y)


def _candle(x, y):
    return (
        glow(x, y - 28, 26) + rect(x - 6, y - 22, 12, 22, 3, CREAM, line=3) + ellipse(x, y - 30, 4.5, 7, GOLD, line=2)
    )


def _stand_counter():
    front = place(awning(360, -62, 18, 15, PINK, taper=1), 0)
    return _counter(372, TEAL, WHITE, front) + _cloche(-322, -94, "donut") + _till(322, -88, PINK)


def _cafe_counter():
    return _counter(450, BROWN, MARBLE, _panels(450, BROWN)) + _cloche(-396, -94, "crossan") + _till(400, -88, TEAL)


def _diner_counter():
    chrome = tube("M-262-42H262M-262-20H262", WHITE, 6, 2.5)
    return _counter(280, RED, MARBLE, chrome) + _sauces(-252, -92) + _sauces(0, -104)


def _shack_counter():
    stripe = stroke("M-440-100H440", ORANGE, 12) + stroke("M-440-86H440", GOLD, 5)
    return _counter(480, BAMBOO, CREAM, _canes(480) + _flags(480)) + stripe


def _stall(half, color, *foods):
    crate = (
        lambda x, food: dish(food, x - 17, -44, 0.36)
        + dish(food, x + 17, -44, 0.36)
        + planks(int(x) - 44, -34, 88, 40, TAN, 22)
    )
    cloth = each(lambda x: patch(x - 11, -129, 22, 59, color, opacity=0.55), _spread(half - 14, 46))
    cloth += each(lambda y: patch(4 - half, y, 2 * half - 8, 14, color, opacity=0.4), (-118, -92))
    return (
        _counter(half, WOOD, WHITE, "") + cloth + each(crate, _spread(half - 14, 2 * (half - 14) / len(foods)), foods)
    )


def _pass(color, top, front):
    """Where chefs leave dishes for the waiters."""
    plates = each(lambda y: ellipse(-66, y, 20, 8, WHITE, line=3), (-76, -83, -90))
    bell = (
        path("M54-78C54-102 82-102 82-78Z", GOLD, line=3)
        + circle(68, -99, 3.5, GOLD, line=2.5)
        + stroke("M51-77H85", width=4)
    )
    mat = ellipse(0, -83, 38, 16, dark(top, 0.1), line=0)
    return (
        _block_shadow(92)
        + rect(-90, -66, 180, 68, 10, color)
        + front
        + _worktop(100, top, -112, 56)
        + mat
        + plates
        + bell
    )


def _pedestal(color):
    return shadow(0, 0, 62, 16) + ellipse(0, -4, 30, 10, color, line=4) + rect(-8, -56, 16, 52, 4, color, line=4)


def _round_top(color):
    return ellipse(0, -68, 72, 38, dark(color, 0.15)) + ellipse(0, -77, 72, 36, color, line=4)


def _cloth_table():
    cloth = path("M-72-78L-76-26Q-58-8-40-16Q-20 0 0-10Q20 0 40-16Q58-8 76-26L72-78Z", dark(WHITE, 0.07))
    setting = ellipse(0, -82, 24, 12, WHITE, line=3) + stroke("M-34-90v16M34-90v16", GREY, 4)
    return (
        _pedestal(TIMBER)
        + cloth
        + stroke("M-40-44v24M40-44v24M0-38v24", dark(WHITE, 0.18), 3)
        + ellipse(0, -78, 72, 36, CREAM, line=4)
        + setting
        + _candle(-52, -72)
    )


def _barrel(half, height, color=WOOD):
    body = path(
        f"M{-half} {-height}Q{-half - 14} {-height / 2} {-half} -8Q0 14 {half} -8Q{half + 14} {-height / 2} {half} {-height}Z",
        color,
    )
    hoops = each(
        lambda part: tube(
            f"M{-half - 4} {-height * part:.0f}Q0 {18 - height * part:.0f} {half + 4} {-height * part:.0f}",
            GREY,
            5,
            2.5,
        ),
        (0.28, 0.72),
    )
    staves = stroke(f"M{-half / 2} {-height}V-4M0 {-height}V0M{half / 2} {-height}V-4", dark(color), 3)
    return (
        shadow(0, 0, half + 16, 15)
        + body
        + staves
        + hoops
        + ellipse(0, -height, half, half * 0.36, light(color, 0.2), line=4)
    )


def _feast_table(half):
    runner = patch(8 - half, -102, 2 * half - 16, 30, LEAF, 12)
    places = _spread(half, 155)
    plates = each(lambda x: ellipse(x, -88, 27, 13, CREAM, line=3), places)
    fruit = each(lambda x, food: dish(food, x + 77, -104, 0.4), places[:-1], ("pineapple", "watermelon") * 2)
    legs = pair(rect(half - 44, -50, 24, 52, 6, TIMBER))
    return (
        _block_shadow(half - 10)
        + legs
        + _worktop(half, TAN, -118, 62)
        + runner
        + plates
        + fruit
        + _garland(half - 8, -46)
    )


def _chair(color, frame):
    back = rect(-52, -118, 104, 92, 34, frame) + rect(-41, -107, 82, 72, 26, color, line=3)
    return (
        pair(rect(32, -30, 12, 32, 4, frame, line=4))
        + back
        + pair(dot(16, -78, 3.5, dark(color, 0.3)))
        + rect(-50, -42, 100, 26, 12, color)
    )


def _booth():
    pleats = patch(-26, -122, 52, 84, CREAM) + stroke(
        "M-52-118v78M-26-122v82M0-122v82M26-122v82M52-118v78", dark(RED, 0.25), 3
    )
    return (
        shadow(0, 0, 88, 14)
        + rect(-80, -126, 160, 110, 28, RED)
        + pleats
        + rect(-84, -44, 168, 44, 16, RED)
        + shine("M-66-33h40")
    )


def _fan_chair():
    ribs = stroke(
        each(lambda angle: "M0-40L{:.0f} {:.0f}".format(*polar(0, -84, 54, angle)), range(-90, 91, 30)), WOOD, 3
    )
    return (
        rect(-36, -34, 72, 36, 8, BAMBOO)
        + circle(0, -84, 64, BAMBOO)
        + dot(0, -84, 52, light(STRAW, 0.3))
        + ribs
        + rect(-46, -44, 92, 24, 12, PINK)
    )


def _armchair(color):
    arms = pair(rect(38, -66, 28, 62, 13, dark(color, 0.08)))
    cushion = turn(rect(-22, -84, 44, 40, 10, CREAM, line=4), -8, 0, -64)
    return (
        shadow(0, 0, 72, 15)
        + rect(-52, -122, 104, 100, 30, color)
        + cushion
        + rect(-44, -50, 88, 46, 12, light(color, 0.15))
        + arms
    )


def _pot(color):
    return shadow(0, 0, 40, 11) + path("M-30-48H30L22 0H-22Z", color) + rect(-35, -56, 70, 17, 6, light(color, 0.2))


def _plant(color):
    return each(
        lambda angle, length, tint: leaf(0, -50, length, angle, tint),
        (-52, 52, -24, 24, 0),
        (66, 66, 92, 92, 108),
        (LEAF, LEAF, GREEN, GREEN, LEAF),
    ) + _pot(color)


def _bookcase():
    def books(y, colors):
        return each(
            lambda x, color: rect(x, y - 34 - x % 3 * 3, 17, 34 + x % 3 * 3, 3, color, line=3),
            range(-44, 40, 17),
            colors,
        )

    case = rect(-58, -160, 116, 162, 8, WOOD) + rect(-48, -150, 96, 140, 4, dark(BROWN), line=3)
    rows = (
        books(-106, (RED, GOLD, TEAL, CREAM))
        + books(-58, (BLUE, CREAM, PINK, LIME, GOLD))
        + books(-12, (TEAL, ORANGE, PURPLE))
    )
    return _block_shadow(52) + case + rows + tube("M-48-103H48M-48-55H48", WOOD, 4, 2.5)


def _sacks(color, mark):
    sack = (
        path("M-34 0Q-48-40-26-68L-32-84Q0-74 32-84L26-68Q48-40 34 0Q0 8-34 0Z", color)
        + stroke("M-25-67H25", BROWN, 5)
        + mark
    )
    return shadow(0, 0, 66, 14) + sized(sack, -20, -8, 0.95) + sized(sack, 26, 4, 0.78)


def _boxes():
    box = (
        lambda x, y, color: rect(x - 44, y - 30, 88, 32, 6, color, line=4)
        + stroke(f"M{x - 42} {y - 19}h84", dark(color), 3)
        + circle(x, y - 11, 7, WHITE, line=2.5)
    )
    return (
        shadow(0, 0, 56, 13)
        + each(box, (0, 5, -4), (0, -30, -60), (PINK, light(TEAL), PINK))
        + dish("donut", -2, -106, 0.36)
    )


def _rack():
    tray = lambda y: each(lambda x: dish("donut", x, y - 15, 0.26), (-28, 0, 28)) + rect(
        -50, y - 3, 100, 10, 4, STEEL, line=3.5
    )
    wheels = pair(circle(40, -6, 8, COAL, line=3))
    return shadow(0, 0, 58, 13) + pair(tube("M48-12V-160", STEEL, 5, 3)) + each(tray, (-24, -72, -120)) + wheels


def _fridge(color):
    handles = tube("M-30-142v20M-30-92v36", WHITE, 5, 3)
    note = turn(rect(4, -88, 26, 30, 2, LAMPLIGHT, line=2.5), 8, 17, -73) + dot(18, -86, 4, RED)
    return (
        _block_shadow(44)
        + rect(-48, -172, 96, 174, 22, color)
        + stroke("M-47-108H47", width=4)
        + handles
        + note
        + shine("M18-158q16 0 17 16")
    )


def _sink():
    basin = (
        rect(-52, -102, 70, 34, 12, BLUE, line=4)
        + tube("M-17-104v-26q0-12 14-10", STEEL, 6, 3)
        + cloud([(-38, -92, 9), (-26, -96, 10)], WHITE, 3)
    )
    plates = each(lambda y: ellipse(46, y, 19, 8, WHITE, line=3), (-78, -85, -92))
    return (
        _block_shadow(66)
        + rect(-66, -66, 132, 68, 10, STEEL)
        + stroke("M0-44V0M-12-32v12M12-32v12", width=4)
        + _worktop(74, MARBLE, -112, 56)
        + basin
        + plates
    )


def _jukebox():
    arch = lambda half, color: path(
        f"M{-half} 0V-112C{-half} {-112 - half * 1.35} {half} {-112 - half * 1.35} {half} -112V0Z", color, line=4
    )
    grille = rect(-26, -62, 52, 50, 8, BROWN, line=3) + stroke("M-13-58v42M0-58v42M13-58v42", GOLD, 3)
    keys = each(lambda x, color: dot(x, -78, 5, color), (-20, -7, 7, 20), (RED, TEAL, GOLD, PINK))
    return (
        _block_shadow(54)
        + arch(60, RED)
        + arch(49, GOLD)
        + arch(38, CREAM)
        + circle(0, -114, 22, COAL, line=3)
        + dot(0, -114, 7, PINK)
        + keys
        + grille
    )


def _gumballs():
    sweets = each(
        lambda x, y, color: circle(x, y, 8, color, line=2),
        (-16, 0, 16, -8, 9),
        (-84, -80, -84, -98, -98),
        (PINK, GOLD, TEAL, LIME, RED),
    )
    return (
        shadow(0, 0, 34, 10)
        + path("M-26 0L-17-70H17L26 0Z", RED)
        + circle(0, -40, 9, STEEL, line=3)
        + circle(0, -100, 33, GLASS)
        + sweets
        + rect(-14, -140, 28, 12, 5, RED, line=4)
    )


def _fireplace():
    stone = "#c4bcc0"
    marks = stroke("M-84-40h18M-80-84h16M66-60h18M64-22h20M-50-196h26M20-166h30M14-226h24", dark(stone, 0.14), 10)
    hearth = path("M-56 0V-62C-56-116 56-116 56-62V0Z", dark(COAL, 0.4)) + tube(
        "M-34-10L32-18M-30-20L34-8", BROWN, 9, 3
    )
    return (
        _block_shadow(98)
        + rect(-72, -250, 144, 130, 6, stone)
        + rect(-98, -128, 196, 130, 8, stone)
        + marks
        + hearth
        + rect(-110, -140, 220, 20, 7, TIMBER)
    )


def _logs():
    log = lambda x, y: circle(x, y, 17, BROWN, line=4) + dot(x, y, 11, TAN) + circle(x, y, 5, None, line=2, ink=WOOD)
    return shadow(0, 0, 60, 13) + each(log, (-33, 0, 33, -17, 17, 0), (-16, -16, -16, -45, -45, -74))


def _crates(food):
    return (
        shadow(0, 0, 58, 13)
        + planks(-48, -44, 96, 46, WOOD, 24)
        + dish(food, -20, -92, 0.42)
        + dish(food, 18, -94, 0.42)
        + planks(-44, -82, 88, 42, TAN, 22)
    )


def _plinth(color, top):
    return (
        shadow(0, 0, 48, 12)
        + rect(-36, -52, 72, 54, 8, color)
        + rect(-24, -32, 48, 22, 5, dark(color, 0.12), line=0)
        + rect(-44, -72, 88, 32, 11, top)
    )


FURNITURE = {
    "stand_counter": (760, 170, _stand_counter()),
    "cafe_counter": (916, 170, _cafe_counter()),
    "diner_counter": (576, 156, _diner_counter()),
    "shack_counter": (976, 140, _shack_counter()),
    "tiki_counter": (376, 150, _counter(180, BAMBOO, "#3fa79c", _canes(180) + _garland(168, -54)) + _candle(0, -100)),
    "stall_red": (416, 140, _stall(200, RED, "carrot", "tomato", "eggplant")),
    "stall_green": (416, 140, _stall(200, GREEN, "apple", "pear", "grape")),
    "stall_gold": (316, 140, _stall(150, ORANGE, "egg", "milk")),
    "stall_blue": (316, 140, _stall(150, BLUE, "strawberry", "peach")),
    "steel_pass": (216, 120, _pass(TEAL, STEEL, tube("M-80-26H80", WHITE, 6, 2.5))),
    "oak_pass": (216, 120, _pass(TIMBER, TAN, place(_panels(106, TIMBER), 0, 6, 0.9))),
    "bamboo_pass": (216, 120, _pass(BAMBOO, light(WOOD, 0.2), _canes(96))),
    "cafe_table": (
        156,
        130,
        _pedestal(COAL) + _round_top(MARBLE) + dish("coffee", -22, -92, 0.38) + dish("crossan", 28, -82, 0.36),
    ),
    "diner_table": (166, 130, _pedestal(STEEL) + _worktop(76, MARBLE, -110, 56) + _sauces(-50, -78)),
    "cloth_table": (166, 134, _cloth_table()),
    "barrel_table": (
        156,
        134,
        _barrel(40, 64) + _round_top(TAN) + ellipse(0, -80, 30, 14, LEAF, line=0) + _candle(-48, -72),
    ),
    "feast_table": (326, 134, _feast_table(155)),
    "long_feast_table": (790, 134, _feast_table(388)),
    "leather_chair": (116, 126, _chair("#4f9a72", TIMBER)),
    "cane_chair": (116, 126, _chair(ORANGE, BAMBOO)),
    "fan_chair": (140, 156, _fan_chair()),
    "booth": (184, 134, _booth()),
    "armchair": (152, 130, _armchair("#f2b84b")),
    "green_armchair": (152, 130, _armchair("#6fb58a")),
    "plant": (130, 166, _plant("#e58456")),
    "blue_plant": (130, 166, _plant(BLUE)),
    "bookcase": (128, 168, _bookcase()),
    "flour": (140, 96, _sacks(WHITE, leaf(0, -14, 38, 12, GOLD))),
    "beans": (140, 96, _sacks(TAN, ellipse(0, -32, 13, 17, BROWN, line=3) + stroke("M2-47q-8 15 0 30", width=3))),
    "doughnut_boxes": (120, 134, _boxes()),
    "doughnut_rack": (124, 170, _rack()),
    "fridge": (112, 180, _fridge("#9fdcd2")),
    "sink": (160, 152, _sink()),
    "jukebox": (132, 182, _jukebox()),
    "gumballs": (80, 146, _gumballs()),
    "fireplace": (230, 256, _fireplace()),
    "logs": (128, 98, _logs()),
    "barrel": (116, 116, _barrel(38, 92)),
    "potato_crates": (124, 124, _crates("potato")),
    "pineapple_crates": (124, 124, _crates("pineapple")),
    "steel_plinth": (104, 78, _plinth(RED, MARBLE)),
    "oak_plinth": (104, 78, _plinth(TIMBER, TAN)),
    "bamboo_plinth": (104, 78, _plinth(BAMBOO, light(WOOD, 0.2))),
    "fire": (110, 120, glow(0, -40, 54, ORANGE) + flame(-18, -2, 1.1) + flame(20, -2, 1.2) + flame(0, 0, 1.7)),
}


def generate():
    for name, (width, height, shapes) in FURNITURE.items():
        save_standing(f"furniture/{name}", width, height, shapes)
