"""Counters, market stalls and kitchen passes, drawn about x = 0 with the foot on y = 0."""

from foods import dish, leaf
from scenery import *
from svg import *

TIMBER = "#7d4b36"
MARBLE = "#f7f4f0"


def block_shadow(half):
    return patch(-half - 6, -20, 2 * half + 12, 36, INK, 18, 0.16)


def worktop(half, color, y=-132, depth=64):
    edge = rect(-half, y, 2 * half, depth + 10, 18, dark(color, 0.14))
    return (
        edge
        + patch(3 - half, y + 3, 2 * half - 6, depth - 5, color, 15)
        + shine(f"M{24 - half} {y + 13}h60m16 0h12", 5, 0.5)
    )


def spread(half, step):
    """Evenly spaced places across a front, about `step` apart."""
    count = max(1, round(2 * half / step))
    return [round((index + 0.5) * 2 * half / count - half, 1) for index in range(count)]


def _counter(half, color, top, front):
    return block_shadow(half - 8) + rect(10 - half, -80, 2 * half - 20, 82, 10, color) + front + worktop(half, top)


def _panels(half, color):
    return each(
        lambda x: rect(x - 40, -46, 80, 34, 7, light(color, 0.2), line=3) + dot(x, -29, 4, GOLD),
        spread(half - 16, 100),
    )


def _canes(half):
    return each(
        lambda x: rect(x - 11, -70, 22, 72, 8, BAMBOO, line=4) + stroke(f"M{x - 5} {-22 - x % 3 * 5:.0f}h10", WOOD, 3),
        spread(half - 8, 22),
    )


def _flags(half):
    colors = (RED, GOLD, WHITE, PINK, TEAL) * 9
    return each(lambda x, color: path(f"M{x - 17} -60h34l-17 34Z", color, line=3.5), spread(half - 20, 44), colors)


def garland(half, y):
    places = spread(half, 34)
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


def sauces(x, y):
    bottle = lambda at, color: path(f"M{at - 8} 0V-24l6-6 2-10 2 10 6 6V0Z", color, line=3)
    return place(bottle(-10, RED) + bottle(10, GOLD), x, y)


def candle(x, y):
    return (
        glow(x, y - 28, 26) + rect(x - 6, y - 22, 12, 22, 3, CREAM, line=3) + ellipse(x, y - 30, 4.5, 7, GOLD, line=2)
    )


def _stand_counter():
    front = awning(360, -62, 18, 15, PINK, taper=1)
    return _counter(372, TEAL, WHITE, front) + _cloche(-322, -94, "donut") + _till(322, -88, PINK)


def _cafe_counter():
    return _counter(450, BROWN, MARBLE, _panels(450, BROWN)) + _cloche(-396, -94, "crossan") + _till(400, -88, TEAL)


def _diner_counter():
    chrome = tube("M-262-42H262M-262-20H262", WHITE, 6, 2.5)
    return _counter(280, RED, MARBLE, chrome) + sauces(-252, -92) + sauces(0, -104)


def _shack_counter():
    stripe = stroke("M-440-100H440", ORANGE, 12) + stroke("M-440-86H440", GOLD, 5)
    return _counter(480, BAMBOO, CREAM, _canes(480) + _flags(480)) + stripe


def _stall(half, color, *foods):
    crate = (
        lambda x, food: dish(food, x - 17, -44, 0.36)
        + dish(food, x + 17, -44, 0.36)
        + planks(int(x) - 44, -34, 88, 40, TAN, 22)
    )
    cloth = each(lambda x: patch(x - 11, -129, 22, 59, color, opacity=0.55), spread(half - 14, 46))
    cloth += each(lambda y: patch(4 - half, y, 2 * half - 8, 14, color, opacity=0.4), (-118, -92))
    return _counter(half, WOOD, WHITE, "") + cloth + each(crate, spread(half - 14, 2 * (half - 14) / len(foods)), foods)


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
        block_shadow(92)
        + rect(-90, -66, 180, 68, 10, color)
        + front
        + worktop(100, top, -112, 56)
        + mat
        + plates
        + bell
    )


COUNTERS = {
    "stand_counter": (760, 170, _stand_counter()),
    "cafe_counter": (916, 170, _cafe_counter()),
    "diner_counter": (576, 156, _diner_counter()),
    "shack_counter": (976, 140, _shack_counter()),
    "tiki_counter": (376, 150, _counter(180, BAMBOO, "#3fa79c", _canes(180) + garland(168, -54)) + candle(0, -100)),
    "stall_red": (416, 140, _stall(200, RED, "carrot", "tomato", "eggplant")),
    "stall_green": (416, 140, _stall(200, GREEN, "apple", "pear", "grape")),
    "stall_gold": (316, 140, _stall(150, ORANGE, "egg", "milk")),
    "stall_blue": (316, 140, _stall(150, BLUE, "strawberry", "peach")),
    "steel_pass": (216, 120, _pass(TEAL, STEEL, tube("M-80-26H80", WHITE, 6, 2.5))),
    "oak_pass": (216, 120, _pass(TIMBER, TAN, place(_panels(106, TIMBER), 0, 6, 0.9))),
    "bamboo_pass": (216, 120, _pass(BAMBOO, light(WOOD, 0.2), _canes(96))),
}


def generate():
    for name, (width, height, shapes) in COUNTERS.items():
        save_standing(f"furniture/{name}", width, height, shapes)
