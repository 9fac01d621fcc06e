"""Each restaurant seen from outside, drawn about x = 0 with the foot of its wall at y = 0."""

from foods import dish
from scenery import *
from svg import *

SAND = "#f8e2ac"
BRICK = "#c9644a"
PAVING = "#e8dfd0"


def _plot(top, side):
    return rect(-190, -40, 380, 104, 52, side) + rect(-190, -52, 380, 100, 50, top)


def _door(x, color, height=78):
    return (
        rect(x - 23, -height, 46, height, 7, color) + window(x - 14, 9 - height, 28, 32) + dot(x + 13, -26, 3.5, GOLD)
    )


def _stools(color, *places):
    return "".join(
        place(tube("M-8 0L-5-22M8 0L5-22", BROWN, 3, 3) + ellipse(0, -26, 16, 8, color, line=4), x, 28) for x in places
    )


def _doughnut_stand():
    return (
        tree(-146, -8, 1.05)
        + shadow(0, 2, 122, 14)
        + rect(-88, -160, 176, 110, 4, dark(PINK, 0.4))
        + dish("coffee", 52, -88, 0.4)
        + "".join(dish("donut", x, -84, 0.33) for x in (-54, -14))
        + pair(rect(82, -160, 13, 100, 3, WHITE))
        + planks(-98, -60, 196, 62, PINK, 28)
        + rect(-110, -70, 220, 17, 8, WHITE)
        + sized(reline(dish("donut", 0, 0, 1), 1.5), 0, -242, 1.3)
        + awning(120, -192, 48, 7, PINK)
        + bush(142, 14)
        + _stools(TEAL, -56, 0, 56)
    )


def _cafe():
    return (
        shadow(0, 2, 146, 14)
        + rect(-122, -190, 244, 192, 6, CREAM)
        + rect(-122, -26, 244, 28, 4, TAN)
        + path("M-138-176L-112-232H112L138-176Z", BROWN)
        + stroke("M-118-204H118M-80-228v22M80-228v22M-100-202v22M100-202v22", dark(BROWN), 3.5)
        + circle(0, -234, 62, TEAL)
        + dot(0, -234, 51, CREAM)
        + dish("coffee", 0, -238, 0.75)
        + window(-102, -120, 124, 82, LAMPLIGHT)
        + dish("crossan", -68, -62, 0.42)
        + dish("donut", -12, -62, 0.34)
        + _door(70, TEAL, 96)
        + awning(134, -160, 36, 9, TEAL)
        + bush(148, 12, 0.95)
        + path("M-170 22L-160-40H-122L-112 22Z", WOOD)
        + path("M-159 6L-153-31H-129L-123 6Z", COAL, line=0)
        + stroke("M-148-21h14M-150-11h18M-151-1h12", WHITE, 3)
        + _stools(RED, -70, -14)
    )


def _diner():
    checks = "".join(rect(-150 + 12 * i, -37 + i % 2 * 12, 12, 12, 0, COAL, line=0) for i in range(25))
    bulbs = "".join(dot(x, y, 4, LAMPLIGHT) for x in range(-80, 81, 20) for y in (-277, -183))
    return (
        shadow(0, 2, 170, 14)
        + pair(rect(48, -180, 12, 40, 2, STEEL))
        + rect(-102, -286, 204, 112, 30, RED)
        + rect(-88, -268, 176, 76, 20, CREAM, line=4)
        + bulbs
        + dish("chicken", -42, -232, 0.72)
        + dish("fries", 42, -234, 0.72)
        + rect(-154, -140, 308, 142, 14, WHITE)
        + checks
        + rect(-152, -54, 304, 15, 0, RED, line=4)
        + pair(window(44, -108, 46, 44) + window(96, -108, 46, 44))
        + path("M-164-120Q-164-158-120-158H120Q164-158 164-120Z", STEEL)
        + shine("M-128-146H-40", 5, 0.9)
        + rect(-168, -130, 336, 15, 7, TEAL)
        + _door(0, RED, 98)
        + rect(-38, 0, 76, 14, 5, STEEL)
        + bush(-140, 24, 0.75)
        + bush(140, 24, 0.75)
    )


def _steakhouse():
    bricks = "".join(f"M{x + y % 3 * 7} {y}h18" for x in range(-132, 110, 46) for y in (-128, -20, -112))
    return (
        shadow(0, 2, 164, 14)
        + cloud([(116, -288, 13), (134, -298, 16), (152, -292, 11)], WHITE, 4)
        + rect(84, -256, 36, 90, 3, BRICK)
        + rect(78, -268, 48, 16, 4, GREY)
        + rect(-142, -150, 284, 152, 6, BRICK)
        + stroke(bricks, light(BRICK, 0.3), 6)
        + path("M-162-140L-126-214H126L162-140Z", NAVY)
        + stroke("M-136-188H136M-148-164H148", light(NAVY, 0.15), 3.5)
        + path("M-78-140V-214L0-274 78-214V-140Z", TAN)
        + tube("M-90-208L0-278 90-208", BROWN, 11)
        + dish("steak", 0, -196, 0.98)
        + pair(path("M52-38V-80C52-118 122-118 122-80V-38Z", LAMPLIGHT) + rect(46, -42, 82, 11, 4, CREAM, line=4))
        + dish("pizza", -86, -72, 0.45)
        + flame(87, -46, 1.05)
        + path("M-32 2V-76C-32-116 32-116 32-76V2Z", BROWN)
        + stroke("M0-104V0", width=4)
        + pair(dot(10, -44, 4, GOLD))
        + path("M-32 2H32L44 40H-44Z", RED)
        + pair(bush(112, 26, 0.85, LEAF))
    )


def _beach_shack():
    board = path("M0 0C-30-50-22-110 0-138C22-110 30-50 0 0Z", ORANGE) + stroke("M0-124V-14", CREAM, 8)
    return (
        palm(-134, -10, 1.25)
        + shadow(0, 2, 126, 14)
        + planks(-100, -156, 200, 158, "#6fd0dd", 25)
        + rect(-76, -128, 152, 66, 5, dark(TEAL, 0.55))
        + dish("malasadas", -36, -88, 0.46)
        + dish("pineapple_coladas", 38, -94, 0.5)
        + rect(-92, -68, 184, 15, 6, WHITE)
        + thatch(72, 130, -204, 72)
        + dish("shaved_ice", 10, -244, 0.95, 10)
        + place(board, 134, 22, 1, 8)
        + _stools(RED, -54, 0, 54)
        + star(-128, 20, 15, PINK, line=4)
    )


def _totem(x):
    face = (
        fern(0, -104, 38)
        + rect(-23, -108, 46, 110, 10, WOOD)
        + pair(ellipse(10, -78, 8, 9, CREAM, line=3) + dot(10, -77, 3))
        + stroke("M-18-96H18", TEAL, 6)
        + path("M0-70L7-56H-7Z", RED, line=3)
        + rect(-15, -48, 30, 20, 8, WHITE, line=3.5)
        + stroke("M-5-47v18M5-47v18", width=2.5)
        + stroke("M-17-10l8-8 9 8 9-8 8 8", GOLD, 4)
    )
    return place(face, x, 18)


def _tiki_bar():
    return (
        shadow(0, 2, 140, 14)
        + rect(-104, -150, 208, 100, 4, dark(BROWN, 0.4))
        + dish("blue_hawaiian", -58, -90, 0.44)
        + dish("lomi_lomi", 0, -84, 0.42)
        + dish("mango_martini", 58, -90, 0.44)
        + pair(rect(96, -150, 14, 100, 4, BAMBOO))
        + planks(-110, -58, 220, 60, BAMBOO, 14)
        + rect(-120, -68, 240, 16, 7, BROWN)
        + pair(tube("M-8-270L18-304", BAMBOO, 6, 4))
        + thatch(84, 156, -200, 70)
        + thatch(14, 108, -278, 98)
        + circle(0, -196, 48, TEAL)
        + dot(0, -196, 39, CREAM)
        + dish("poke", 0, -198, 0.6)
        + pair(_totem(146))
        + _stools(PINK, -60, 0, 60)
    )


def _resort():
    wing = planks(40, -76, 112, 72, CREAM, 200) + window(80, -56, 50, 34, LAMPLIGHT)
    return (
        cloud([(-4, -288, 17), (20, -298, 17), (44, -294, 13)], "#f1e6ee", 4)
        + path("M-172-30Q-76-150-40-264Q0-276 40-264Q76-150 172-30Z", "#8d6f85")
        + path("M18-250Q50-130 110-40H160Q72-150 38-258Z", dark("#8d6f85"), line=0)
        + path(
            "M-40-264Q0-276 40-264L54-224Q42-208 32-230Q26-182 10-204L4-230Q-8-214-18-232Q-34-190-54-224Z", "#ff7a3c"
        )
        + ellipse(0, -263, 32, 6, GOLD, line=0)
        + palm(-152, -30, 1.1)
        + palm(152, -30, 1.1, True)
        + pair(wing + place(thatch(44, 72, -112, 48), 96))
        + rect(-60, -96, 120, 96, 4, CREAM)
        + path("M-28 0V-48C-28-82 28-82 28-48V0Z", LAMPLIGHT)
        + thatch(8, 96, -176, 96)
        + blossom(0, -118, 21, RED)
        + rect(-84, 10, 168, 30, 15, BLUE, line=4)
        + shine("M-56 25q10-7 20 0t20 0M16 25q10-7 20 0t20 0", 4, 0.9)
        + pair(torch(62, 2) + bush(132, 22, 0.8))
    )


def barn():
    return (
        shadow(20, 2, 150, 14)
        + rect(84, -196, 68, 196, 6, STEEL)
        + stroke("M88-150H148M88-104H148M88-58H148", GREY, 4)
        + path("M79-192C79-254 157-254 157-192Z", TEAL)
        + place(
            path("M-104 2V-140L-68-208 0-244 68-208 104-140V2Z", RED)
            + stroke("M-78-170V-4M78-170V-4M-52-206V-110M52-206V-110", dark(RED, 0.15), 3.5)
            + tube("M-116-128L-72-212 0-250 72-212 116-128", CREAM, 12)
            + circle(0, -166, 27, CREAM)
            + circle(0, -166, 17, LAMPLIGHT, line=4)
            + rect(-58, -104, 116, 106, 4, CREAM)
            + pair(rect(5, -94, 43, 86, 2, dark(RED), line=3.5) + stroke("M10-88L43-14M43-88L10-14", CREAM, 6)),
            -10,
        )
    )


def _farm():
    bale = rect(-30, -34, 60, 36, 9, STRAW) + stroke("M-12-31V-1M12-31V-1", BROWN, 3.5)
    crops = dish("carrot", -142, 8, 0.45) + dish("watermelon", -100, 18, 0.45)
    return tree(-144, -16, 1) + barn() + place(bale, 126, 24) + crops + blossom(66, 26, 11, WHITE)


_LAWN, _STREET, _BEACH = _plot(LIME, BROWN), _plot(PAVING, GREY), _plot(SAND, BLUE)
PLACES = {
    "restaurant_01": (_LAWN, _doughnut_stand()),
    "restaurant_02": (_STREET, _cafe()),
    "restaurant_03": (_STREET, _diner()),
    "restaurant_04": (_LAWN, _steakhouse()),
    "restaurant_05": (_BEACH, _beach_shack()),
    "restaurant_06": (_BEACH, _tiki_bar()),
    "restaurant_07": (_BEACH, _resort()),
    "farm": (_LAWN, _farm()),
}


def generate():
    for name, (plot, building) in PLACES.items():
        save(f"places/{name}", 400, 400, place(plot + building, 200, 326))
