"""The farm's stations: plots, pens and trees, on the same canvas as the kitchen's."""

from foods import dish, leaf
from stations import save_station
from svg import *

SOIL = "#8f5c3c"
HAY = "#f5d27a"


def _bed(plants, color=WOOD, soil=SOIL):
    return (
        rect(-76, 82, 152, 80, 12, color)
        + rect(-66, 91, 132, 56, 8, soil, line=3.5)
        + stroke("M-56 112H56M-56 134H56", dark(soil, 0.3), 4)
        + plants
        + rect(-78, 146, 156, 31, 8, color)
        + stroke("M-50 157h36M8 167h42", dark(color), 3)
        + pair(dot(66, 162, 3))
    )


def _rows(plant):
    return "".join(place(plant, x, y) for x, y in ((-44, 104), (0, 100), (44, 104), (-23, 140), (23, 140)))


def _tuft(length, color=GREEN):
    return (
        leaf(0, 0, length, -48, dark(color, 0.1))
        + leaf(0, 0, length, 48, dark(color, 0.1))
        + leaf(0, 0, length * 1.15, 0, color)
    )


def _sign(food):
    return rect(-5, 50, 10, 46, 2, WOOD, line=4) + rect(-30, 6, 60, 52, 10, CREAM) + dish(food, 0, 32, 0.37)


def _staked(food, scale, color):
    plant = (
        tube("M0 132V20", TAN, 4, 3.5)
        + "".join(leaf(0, y, 34, side * 58, color) for y in (52, 88, 124) for side in (-1, 1))
        + dish(food, -11, 66, scale)
        + dish(food, 11, 106, scale)
    )
    return place(plant, -37) + place(plant, 37)


def _tree(food, color, crown):
    return (
        ellipse(0, 168, 50, 12, LIME, line=4)
        + path("M-12 100V150Q-12 164-22 169H22Q12 164 12 150V100Z", BROWN)
        + cloud(crown, color)
        + stroke("M-30 32Q-20 20-6 20", light(color), 6)
        + stroke("M-12 108q10 8 20 0M44 98q8 0 12-8", dark(color), 4)
        + "".join(dish(food, x, y, 0.33) for x, y in ((-38, 82), (-12, 48), (30, 52), (10, 88)))
        + dish(food, 42, 160, 0.27, 20)
    )


def _pen(animal, color=WHITE):
    rails = rect(-76, 152, 152, 10, 3, color, line=4) + "".join(
        path(f"M{x - 7} 178V146l7-8 7 8V178Z", color, line=4) for x in (-70, -24, 24, 70)
    )
    back = rect(-72, 74, 144, 9, 3, color, line=4) + pair(path("M61 104V66l7-8 7 8V104Z", color, line=4))
    return rect(-76, 92, 152, 80, 16, LIME) + back + animal + rails


def _legs(color):
    return "".join(rect(x, 108, 13, 32, 5, color, line=4) for x in (-26, -6, 22, 40))


def _sheep():
    fleece = [(*polar(0, 0, 1, angle), 19) for angle in range(0, 360, 40)]
    return (
        _legs(COAL)
        + cloud([(12 + x * 38, 86 + y * 24, r) for x, y, r in fleece] + [(12, 86, 36)], WHITE)
        + stroke("M20 78q8-8 14 2M26 102q8 6 14-2", STEEL, 3.5)
        + place(
            pair(ellipse(27, -4, 12, 7, "#e8bfa3", line=4))
            + ellipse(0, 2, 22, 25, "#f5d6bd")
            + pair(dot(9, 2, 3.5))
            + stroke("M-5 14q5 5 10 0", width=3)
            + cloud([(-13, -20, 11), (0, -25, 13), (13, -20, 11)], WHITE, 4),
            -30,
            66,
        )
    )


def _cattle(coat, patch, horns):
    return (
        _legs(coat)
        + tube("M56 76Q72 84 68 108", coat, 3, 3.5)
        + rect(-34, 60, 96, 64, 28, coat)
        + ellipse(32, 80, 16, 12, patch, line=0)
        + ellipse(14, 108, 11, 8, patch, line=0)
        + circle(-26, 101, 8, GOLD, line=3.5)
        + place(
            pair(horns + ellipse(32, -10, 12, 7, patch, line=4))
            + rect(-26, -30, 52, 58, 23, coat)
            + ellipse(11, -16, 9, 9, patch, line=0)
            + pair(dot(11, -2, 3.8))
            + ellipse(0, 20, 26, 16, "#ffc2c2")
            + pair(dot(9, 19, 3)),
            -26,
            58,
        )
    )


def _coop():
    hen = (
        path("M18-4L38-24 38 2Z", WHITE, line=4)
        + cloud([(-20, -40, 6), (-11, -41, 6)], RED, 3.5)
        + path("M-28-26L-41-20-28-15Z", GOLD, line=3)
        + cloud([(6, 0, 26), (-15, -21, 17), (-8, -4, 21)], WHITE)
        + dot(-19, -23, 3)
        + stroke("M0-2q10 16 22-2", width=3.5)
    )
    return (
        rect(-58, 56, 116, 112, 6, RED)
        + stroke("M-36 62V160M36 62V160", dark(RED), 3)
        + path("M-58 62L0 20 58 62Z", RED, line=0)
        + tube("M-70 66L0 14 70 66", CREAM, 9)
        + circle(0, 50, 9, HAY, line=4)
        + path("M-34 160V104C-34 62 34 62 34 104V160Z", SOIL, line=5, ink=CREAM)
        + place(hen, 0, 130)
        + path("M-44 146Q0 160 44 146C42 186-42 186-44 146Z", HAY)
        + stroke("M-26 162l14 4M8 167l16-4", WOOD, 3)
        + dish("egg", 56, 158, 0.42)
    )


def _melons():
    melon = ellipse(0, 0, 32, 26, GREEN) + stroke("M0-22V22M-14-19Q-26 0-14 19M14-19Q26 0 14 19", "#2c7a48", 5)
    return (
        place(_tuft(46, LEAF), -34, 84)
        + place(_tuft(40), 40, 90)
        + place(melon, 6, 84)
        + place(melon, -36, 120)
        + dish("watermelon", 36, 118, 0.6)
    )


def _vine():
    foliage = cloud([(x, 34 + x % 3 * 4, 20) for x in range(-56, 57, 28)], GREEN)
    return (
        pair(rect(54, 36, 11, 98, 3, WOOD, line=4))
        + tube("M0 134C-18 108 16 90 0 50", BROWN, 6, 4)
        + foliage
        + dish("grape", -32, 76, 0.5)
        + dish("grape", 33, 82, 0.5)
        + dish("grape", 0, 42, 0.38)
    )


_ROUND_CROWN = [(0, 42, 37), (-42, 62, 34), (42, 62, 34), (-34, 94, 28), (34, 94, 28), (0, 90, 36)]
_TALL_CROWN = [(0, 34, 30), (-24, 56, 30), (26, 58, 32), (-40, 94, 30), (40, 94, 30), (0, 92, 36)]
_CARROT_TOP = place(_tuft(26), 0, -14) + path("M-13 2C-18-24 18-24 13 2Z", ORANGE, line=4)
_BLOSSOMS = "".join(
    star(x, y, 8, PINK, inner=0.65, line=0) + dot(x, y, 2.5, WHITE)
    for x, y in ((-52, 54), (56, 76), (12, 22), (-18, 104))
)

STATIONS = {
    "carrot": _bed(_sign("carrot") + _rows(_CARROT_TOP)),
    "vegetable": _bed(
        dish("vegetable", 0, 58, 0.85) + dish("vegetable", -40, 108, 0.62) + dish("vegetable", 40, 108, 0.62), "#d9835a"
    ),
    "eggplant": _bed(_staked("eggplant", 0.42, LIME)),
    "tomato": _bed(_staked("tomato", 0.34, GREEN)),
    "whool": _pen(_sheep()),
    "milk": _pen(_cattle(WHITE, COAL, path("M10-28L20-44 22-24Z", CREAM, line=4)) + dish("milk", 48, 134, 0.42)),
    "egg": _coop(),
    "leather": _pen(
        _cattle("#b9713f", BROWN, path("M16-28Q38-26 46-48Q54-16 22-16Z", CREAM, line=4))
        + dish("leather", 48, 136, 0.4),
        TAN,
    ),
    "strawberry": _bed(_sign("strawberry") + _rows(place(_tuft(30), 0, -8) + dish("strawberry", 0, -6, 0.29)), WHITE),
    "watermelon": _bed(_melons()),
    "potato": _bed(_sign("potato") + _rows(place(_tuft(26, LEAF), 0, -10) + dish("potato", 0, -4, 0.34)), BROWN),
    "pineapple": _bed(
        "".join(
            place(leaf(0, 0, 38, -70, LEAF) + leaf(0, 0, 38, 70, LEAF) + dish("pineapple", 0, -36, 0.66), x, y)
            for x, y in ((0, 98), (-39, 138), (39, 138))
        ),
        soil="#b8794a",
    ),
    "apple": _tree("apple", GREEN, _ROUND_CROWN),
    "pear": _tree("pear", LEAF, _TALL_CROWN),
    "peach": _tree("peach", "#8fcf63", _ROUND_CROWN) + _BLOSSOMS,
    "grape": _bed(_vine()),
}


def generate():
    for food, shapes in STATIONS.items():
        save_station(food, shapes)
