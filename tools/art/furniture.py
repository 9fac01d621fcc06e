"""Tables, seats and the odds and ends of a room, drawn about x = 0 with the foot on y = 0."""

from counters import MARBLE, TIMBER, block_shadow, candle, garland, sauces, spread, worktop
from foods import dish, leaf
from scenery import *
from svg import *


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
        + candle(-52, -72)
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
    places = spread(half, 155)
    plates = each(lambda x: ellipse(x, -88, 27, 13, CREAM, line=3), places)
    fruit = each(lambda x, food: dish(food, x + 77, -104, 0.4), places[:-1], ("pineapple", "watermelon") * 2)
    legs = pair(rect(half - 44, -50, 24, 52, 6, TIMBER))
    return (
        block_shadow(half - 10) + legs + worktop(half, TAN, -118, 62) + runner + plates + fruit + garland(half - 8, -46)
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
    return block_shadow(52) + case + rows + tube("M-48-103H48M-48-55H48", WOOD, 4, 2.5)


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
        block_shadow(44)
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
        block_shadow(66)
        + rect(-66, -66, 132, 68, 10, STEEL)
        + stroke("M0-44V0M-12-32v12M12-32v12", width=4)
        + worktop(74, MARBLE, -112, 56)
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
        block_shadow(54)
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
        block_shadow(98)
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
    "cafe_table": (
        156,
        130,
        _pedestal(COAL) + _round_top(MARBLE) + dish("coffee", -22, -92, 0.38) + dish("crossan", 28, -82, 0.36),
    ),
    "diner_table": (166, 130, _pedestal(STEEL) + worktop(76, MARBLE, -110, 56) + sauces(-50, -78)),
    "cloth_table": (166, 134, _cloth_table()),
    "barrel_table": (
        156,
        134,
        _barrel(40, 64) + _round_top(TAN) + ellipse(0, -80, 30, 14, LEAF, line=0) + candle(-48, -72),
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
