"""Small things that stand or float in every restaurant, and the surf."""

from svg import *


def coin(x, y, radius):
    return (
        circle(x, y, radius, GOLD, line=4)
        + dot(x, y, radius * 0.62, "#f5a623")
        + star(x, y, radius * 0.5, "#fff0b3", line=0)
    )


def gem(x, y, scale):
    outline = "M-14-19H14L26-5 0 23-26-5Z"
    return place(
        path(outline, BLUE, line=0)
        + path("M-11-5L0-19 11-5 0 23Z", light(BLUE, 0.55), line=0)
        + path("M11-5H26L0 23Z", dark(BLUE, 0.15), line=0)
        + path(outline, None, line=4),
        x,
        y,
        scale,
    )


def bolt(x, y, scale):
    return place(path("M-6-25H14L7-8H20L-8 26-3 5H-18Z", GOLD, line=4), x, y, scale)


def _gift_box():
    loop = path("M0 66C14 26 56 30 44 56Q34 68 0 66Z", RED) + path(
        "M12 60Q26 44 33 51Q30 59 12 60Z", dark(RED, 0.35), line=0
    )
    return (
        shadow(0, 172, 80, 16)
        + rect(-58, 88, 116, 88, 10, TAN)
        + rect(-55, 98, 110, 15, 0, dark(TAN, 0.18), line=0)
        + pair(dot(36, 130, 5, CREAM) + dot(28, 156, 5, CREAM) + dot(47, 160, 3, CREAM))
        + rect(-13, 96, 26, 80, 0, RED, line=4)
        + rect(-67, 64, 134, 38, 10, light(TAN, 0.25))
        + shine("M-55 75H-26")
        + rect(-15, 64, 30, 38, 0, RED, line=4)
        + pair(loop)
        + rect(-11, 52, 22, 19, 8, RED)
    )


def _tip():
    stack = "".join(rect(10, y, 42, 13, 6, "#f5a623", line=4) for y in (52, 43, 34)) + ellipse(
        31, 33, 21, 9, GOLD, line=4
    )
    return shadow(44, 64, 42, 9) + stack + coin(60, 47, 20) + star(66, 15, 11, WHITE, 4, 0.35, line=0)


def _badge(color, sign):
    return circle(28, 28, 24, color, line=4.5) + shine("M12 23Q15 13 25 11", 3.5, 0.5) + sign


def _wave(crests, bubbles):
    width = 460 / crests
    edge = "M20 34" + f"q{width / 4:.1f} -18 {width / 2:.1f} -4t{width / 2:.1f} 4" * crests
    return (
        place(stroke(edge, WHITE, 20, 0.25), 0, 8)
        + stroke(edge, WHITE, 9, 0.95)
        + "".join(dot(x, 56 + x % 3 * 4, 3 + x % 2, WHITE, 0.7) for x in bubbles)
    )


def generate():
    save("world/gift_box", 170, 190, place(_gift_box(), 85), pivot=(0.5, 0))
    save(
        "world/order_bubble",
        96,
        96,
        rect(3, 3, 90, 90, 24, "#eadfd6", line=0)
        + rect(3, 3, 90, 81, 24, WHITE, line=0)
        + rect(3, 3, 90, 90, 24, None),
        slices=(32, 32, 32, 32),
    )
    save(
        "world/order_bubble_tail",
        40,
        28,
        path("M4 0H36V5L20 24 4 5Z", "#eadfd6", line=0) + stroke("M3 5.5H5L20 24 35 5.5H37"),
        pivot=(0.5, 20 / 28),
    )
    save("world/station_plate", 96, 96, circle(48, 48, 44, CREAM) + dot(48, 48, 34, WHITE))
    save("world/tip", 88, 76, _tip())
    save("world/badge_upgrade", 56, 56, _badge(RED, path("M28 14L40 28H33V40H23V28H16Z", WHITE, line=2, ink=WHITE)))
    save("world/badge_add", 56, 56, _badge(GREEN, stroke("M28 17V39M17 28H39", WHITE, 8)))
    for index, (crests, bubbles) in enumerate(
        ((4, range(50, 470, 67)), (5, range(35, 470, 83)), (3, range(70, 470, 53)))
    ):
        save(f"world/wave_{index}", 500, 72, _wave(crests, bubbles))
