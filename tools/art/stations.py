"""The machines and bars where dishes are made: drawn about x = 0, standing on y = 178."""

from foods import COCOA, CRUST, DOUGH, dish, leaf
from svg import *

EMBER = "#ff7a3c"
BRICK = "#d9714f"
BAMBOO = "#e3c16f"
GROUND = shadow(0, 173, 84, 16)


def save_station(food, shapes):
    save(f"stations/{food}", 170, 190, place(GROUND + shapes, 85), pivot=(0.5, 0))


def _worktop(color):
    return rect(-77, 84, 154, 48, 12, dark(color, 0.12)) + rect(-74, 87, 148, 34, 9, color, line=0)


def _counter(color):
    doors = pair(rect(5, 139, 57, 29, 6, light(color, 0.25), line=3) + stroke("M15 148V158", width=4))
    return rect(-72, 116, 144, 61, 10, color) + doors + _worktop("#f4f6f8")


def _range(color):
    oven = (
        rect(-38, 140, 76, 28, 8, INK, line=0)
        + rect(-33, 145, 66, 18, 5, EMBER, line=0)
        + stroke("M-24 156H24", GOLD, 4)
    )
    return rect(-72, 116, 144, 61, 10, color) + oven + pair(circle(55, 153, 7, WHITE, line=3)) + _worktop(STEEL)


def _beach_bar(color):
    canes = "".join(
        rect(x, 118, 18, 59, 7, BAMBOO, line=4) + stroke(f"M{x + 4} {156 + x % 4 * 4}h10", WOOD, 3)
        for x in range(-72, 72, 18)
    )
    flags = "".join(
        path(f"M{x} 131h26l-13 20Z", WHITE if i % 2 else color, line=3) for i, x in enumerate(range(-65, 65, 26))
    )
    return canes + flags + _worktop(light(WOOD, 0.2))


def _roof(shapes):
    return pair(rect(60, 30, 10, 68, 3, BAMBOO, line=4)) + shapes


def _awning(color):
    return _roof(
        "".join(
            path(f"M{x * 0.8:g} 8h20.8L{x + 26} 32c0 16-26 16-26 0Z", WHITE if i % 2 else color, line=4)
            for i, x in enumerate(range(-78, 78, 26))
        )
    )


def _lamps(x, y):
    return "".join(circle(x + 15 * i, y, 4.5, color, line=2.5) for i, color in enumerate((GOLD, LIME, WHITE)))


def _machine(x, y, width, height, color):
    return rect(x, y, width, height, 14, color) + shine(f"M{x + 9} {y + 22}q0-13 12-13", 4, 0.5)


def _steam(x, y):
    return stroke(f"M{x} {y}q-7-7 0-13t0-13", WHITE, 5, 0.85)


def _flame(x, y, scale=1):
    return place(
        path("M0 0C-22-2-10-22 0-32C2-20 22-4 0 0Z", EMBER, line=3.5) + ellipse(0, -8, 4, 6, GOLD, line=0), x, y, scale
    )


def _grate(x, y, width, height):
    bars = "".join(f"M{bar} {y + 6}v{height - 12}" for bar in range(x + 12, x + width - 6, 12))
    return (
        rect(x, y, width, height, 10, COAL)
        + rect(x + 6, y + 6, width - 12, height - 12, 5, EMBER, line=0)
        + stroke(bars, COAL, 5)
    )


def _blender(x, color, drink):
    return place(
        tube("M20 38H32V62H16", GLASS, 3, 3.5)
        + path("M-23 28H23L16 80H-16Z", GLASS)
        + path("M-18 46Q0 38 18 48L14 77H-14Z", drink, line=0)
        + shine("M-13 38L-9 68", 4)
        + rect(-26, 19, 52, 12, 5, color)
        + path("M-19 80H19L26 112H-26Z", color)
        + circle(0, 97, 7, WHITE, line=3),
        x,
    )


def _bottle(x, y, color):
    return place(
        path("M-4-52H4V-38Q12-34 12-26V0H-12V-26Q-12-34-4-38Z", color, line=4)
        + rect(-10, -22, 20, 12, 0, CREAM, line=0),
        x,
        y,
    )


def _pot(x, color, filling):
    return place(
        pair(rect(24, 76, 14, 8, 4, COAL, line=3.5))
        + path("M-29 66V100C-29 118 29 118 29 100V66Z", color)
        + ellipse(0, 66, 29, 10, filling)
        + shine("M-19 84V99", 4),
        x,
    )


def _donut():
    return (
        _counter(TEAL)
        + pair(rect(14, 44, 8, 24, 0, STEEL, line=4))
        + _machine(-64, 60, 128, 54, PINK)
        + rect(-54, 71, 108, 34, 10, GOLD, line=4)
        + "".join(dish("donut", x, 88, 0.27) for x in (-34, 0, 34))
        + dish("donut", 0, 32, 0.54)
    )


def _croissant():
    return (
        _counter(WOOD)
        + _machine(-62, 18, 124, 96, "#f0d9b0")
        + _lamps(12, 32)
        + rect(-51, 44, 102, 60, 10, "#ffe9a8", line=4)
        + stroke("M-48 95H48", BROWN, 4)
        + dish("crossan", 0, 73, 0.56)
        + stroke("M-36 32H-8", width=5)
    )


def _coffee():
    return (
        _counter(BROWN)
        + pair(path("M8 12H32L29 28H11Z", WHITE, line=4))
        + tube("M50 62H64V90", STEEL, 3, 3.5)
        + _machine(-54, 26, 108, 88, TEAL)
        + _lamps(-28, 42)
        + circle(30, 42, 8, WHITE, line=3)
        + stroke("M30 42l3-4", RED, 2.5)
        + rect(-40, 56, 80, 50, 9, dark(TEAL, 0.5), line=4)
        + stroke("M-2 66V84", TAN, 4)
        + rect(-14, 56, 24, 11, 4, STEEL, line=3)
        + dish("coffee", 0, 88, 0.36)
    )


def _chicken():
    return (
        _range(ORANGE)
        + _machine(-64, 16, 128, 98, RED)
        + rect(-52, 40, 104, 62, 10, "#ffd98a", line=4)
        + _lamps(12, 28)
        + stroke("M-50 66H50", GREY, 5)
        + "".join(_flame(x, 101, 0.6) for x in (-34, 0, 34))
        + dish("chicken", -24, 66, 0.42)
        + dish("chicken", 25, 66, 0.42)
    )


def _soda():
    taps = "".join(
        rect(x - 4, 54, 8, 16, 2, STEEL, line=3)
        + rect(x - 14, 26, 28, 28, 8, color, line=3.5)
        + dot(x - 3, 43, 5, WHITE)
        + dot(x + 5, 35, 3, WHITE)
        for x, color in ((-34, RED), (0, ORANGE), (34, LIME))
    )
    return (
        _counter(RED)
        + _machine(-60, 14, 120, 100, BLUE)
        + rect(-48, 58, 96, 48, 8, NAVY, line=4)
        + taps
        + dish("soda", -32, 88, 0.33)
        + dish("soda", 33, 88, 0.33)
        + stroke("M0 74V100", ORANGE, 4)
    )


def _fries():
    basket = (
        rect(5, 72, 52, 32, 6, GOLD, line=4)
        + stroke("M15 82l10 12M28 80l3 15M46 81l-7 13", CRUST, 4)
        + tube("M31 102V122", RED, 5, 3.5)
    )
    return (
        _range(GOLD) + _machine(-64, 42, 128, 70, STEEL) + pair(basket) + _lamps(26, 57) + dish("fries", -14, 37, 0.56)
    )


def _pizza():
    return (
        _counter(BRICK)
        + rect(18, 6, 24, 34, 4, GREY)
        + path("M-68 116C-78-8 78-8 68 116Z", BRICK)
        + stroke("M-34 46h20M2 38h20M28 56h18M-56 72h12M48 84h12M-60 98h10", light(BRICK), 6)
        + path("M-42 116C-46 40 46 40 42 116Z", CREAM, line=4)
        + path("M-32 116C-34 54 34 54 32 116Z", INK, line=0)
        + _flame(-12, 106)
        + _flame(12, 106, 0.85)
        + ellipse(0, 112, 36, 13, CRUST, line=4)
        + ellipse(0, 111, 28, 8, "#ffd65c", line=0)
        + "".join(ellipse(x, y, 5, 3, RED, line=0) for x, y in ((-16, 111), (0, 108), (4, 115), (17, 110)))
    )


def _burger():
    patties = "".join(ellipse(x, y, 15, 9, COCOA, line=3.5) for x, y in ((-44, 82), (-16, 82), (-30, 101)))
    return (
        _range(NAVY)
        + _machine(-66, 42, 132, 34, RED)
        + rect(-68, 68, 136, 48, 9, GREY)
        + patties
        + path("M-44 99L-30 93-16 99-30 108Z", GOLD, line=2.5)
        + _steam(-42, 60)
        + _steam(-20, 56)
        + dish("burger", 34, 78, 0.6)
    )


def _steak():
    return (
        _range(COAL)
        + path("M-64 74C-68 4 68 4 64 74Z", COAL)
        + tube("M-20 38H20", STEEL, 4, 3)
        + circle(0, 55, 7, WHITE, line=3)
        + _grate(-68, 68, 136, 50)
        + _flame(-52, 92)
        + _flame(54, 94, 0.85)
        + dish("steak", 0, 86, 0.6)
    )


def _shaved_ice():
    return (
        _beach_bar(BLUE)
        + circle(-58, 44, 19, GOLD)
        + star(-58, 44, 13, BROWN, 6, 0.3, line=0)
        + _machine(-50, 34, 76, 80, BLUE)
        + rect(-32, 8, 40, 30, 7, GLASS)
        + shine("M-22 27l8-10", 4, 1)
        + rect(-40, 54, 56, 53, 9, NAVY, line=4)
        + dish("shaved_ice", -12, 82, 0.42)
        + _bottle(42, 106, RED)
        + _bottle(60, 115, LIME)
    )


def _ribs():
    return (
        pair(tube("M40 124L54 172", GREY, 6, 4))
        + "".join(circle(x, 164, 11, TAN, line=4) + dot(x, 164, 4, WOOD) for x in (-22, 0, 22))
        + rect(42, 20, 18, 44, 3, GREY)
        + _steam(34, 32)
        + rect(-68, 40, 136, 50, 22, dark(RED))
        + tube("M-18 54H18", STEEL, 4, 3)
        + rect(-76, 84, 152, 60, 26, RED)
        + _grate(-70, 76, 140, 44)
        + _flame(-52, 102)
        + _flame(53, 102)
        + dish("bbq_ribs", 0, 92, 0.6)
    )


THATCH = _roof(
    path("M-50 8H50L80 44 62 39 54 48 38 39 26 48 12 39 0 48-12 39-26 48-38 39-54 48-62 39-80 44Z", "#f0cd74")
    + stroke("M-40 18l-8 13M-16 18l-3 13M12 18l3 13M38 18l8 13", WOOD, 3.5)
)
PARASOL = (
    tube("M0 30V96", WHITE, 4, 4)
    + path("M-76 46C-56-6 56-6 76 46Q50 36 26 48Q0 36-26 48Q-50 36-76 46Z", ORANGE)
    + path("M0 8Q24 18 26 48Q0 36-26 48Q-24 18 0 8Z", CREAM, line=4)
)
SHAKER = (
    path("M-14 112L-18 76Q-18 64-7 62V54H7V62Q18 64 18 76L14 112Z", STEEL, line=4)
    + stroke("M-17 77H17", width=3)
    + shine("M-8 85V103", 4)
)
FISH = (
    path("M26 0L46-15V15Z", "#6d9fd6", line=4)
    + ellipse(-4, 0, 36, 18, "#8fbbe8")
    + dot(-25, -3, 3.5)
    + stroke("M-14-9q6 9 0 18", width=3)
)
BOARD = rect(-68, 92, 76, 24, 8, CREAM, line=4)

STATIONS = {
    "donut": _donut(),
    "crossan": _croissant(),
    "coffee": _coffee(),
    "chicken": _chicken(),
    "soda": _soda(),
    "fries": _fries(),
    "pizza": _pizza(),
    "beverage": _counter(PINK) + _blender(-36, TEAL, PINK) + dish("beverage", 40, 78, 0.66),
    "burger": _burger(),
    "steak": _steak(),
    "pineapple_coladas": _beach_bar(GREEN)
    + _blender(-38, GOLD, CREAM)
    + dish("pineapple", 46, 58, 0.62)
    + dish("pineapple_coladas", 26, 90, 0.52),
    "malasadas": _beach_bar(PINK)
    + _awning(PINK)
    + _pot(-32, "#d9835a", GOLD)
    + pair(ellipse(-42, 63, 10, 7, DOUGH, line=3), -32)
    + dish("malasadas", 38, 90, 0.54),
    "shaved_ice": _shaved_ice(),
    "blue_hawaiian": _beach_bar(NAVY)
    + THATCH
    + _bottle(-44, 108, BLUE)
    + _bottle(-18, 114, TEAL)
    + dish("blue_hawaiian", 28, 84, 0.6),
    "poke": _beach_bar(RED)
    + _roof(rect(-76, 20, 152, 12, 5, BAMBOO) + place(FISH, 0, 30))
    + BOARD
    + "".join(rect(x, 84, 16, 24, 5, "#ee5566", line=3.5) for x in (-58, -39, -20))
    + dish("poke", 36, 86, 0.56),
    "plate_lunch": _beach_bar(ORANGE)
    + _awning(GREEN)
    + _pot(-36, WHITE, CREAM)
    + circle(-36, 94, 5, RED, line=2.5)
    + dish("plate_lunch", 36, 92, 0.56),
    "mango_martini": _beach_bar(GOLD)
    + PARASOL
    + place(SHAKER, -42)
    + ellipse(-14, 108, 15, 11, ORANGE, line=4)
    + dish("mango_martini", 38, 86, 0.58),
    "lomi_lomi": _beach_bar(TEAL)
    + "".join(leaf(0, 92, 84, angle, color) for angle, color in ((-52, LEAF), (52, LEAF), (-22, GREEN), (22, GREEN)))
    + BOARD
    + dish("tomato", -48, 92, 0.32)
    + dish("lomi_lomi", 20, 82, 0.72),
    "loco_moco": _beach_bar(PURPLE)
    + _awning(PURPLE)
    + _flame(-44, 118, 0.6)
    + _flame(-24, 118, 0.6)
    + tube("M-50 80L-66 62", BROWN, 5, 4)
    + ellipse(-34, 90, 31, 17, COAL)
    + ellipse(-34, 88, 18, 9, WHITE, line=0)
    + dot(-34, 87, 6, GOLD)
    + dish("loco_moco", 38, 88, 0.56),
    "bbq_ribs": _ribs(),
}


def generate():
    for food, shapes in STATIONS.items():
        save_station(food, shapes)
