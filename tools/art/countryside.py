"""The farm's yard and fields, drawn about x = 0 with the foot on y = 0."""

from foods import dish, leaf
from places import barn
from scenery import *
from svg import *


def _windmill():
    sail = (
        rect(6, -138, 36, 104, 4, CREAM, line=4)
        + stroke("M8-112h32M8-86h32M8-60h32", dark(CREAM), 3)
        + tube("M0 0V-140", BROWN, 5, 3)
    )
    tower = (
        path("M-74 0L-46-220H46L74 0Z", "#f3dcb4")
        + path("M-58-216Q0-310 58-216Z", RED)
        + path("M-22 0V-44C-22-74 22-74 22-44V0Z", BROWN)
    )
    return (
        shadow(0, 0, 92, 15)
        + tower
        + place(each(lambda angle: turn(sail, angle, 0, 0), range(35, 360, 90)), 0, -220)
        + circle(0, -220, 13, GOLD)
    )


def _hay():
    bale = (
        lambda x, y: rect(x - 42, y - 48, 84, 50, 12, STRAW)
        + stroke(f"M{x - 18} {y - 45}v44M{x + 18} {y - 45}v44", BROWN, 4)
        + stroke(f"M{x - 34} {y - 30}h9M{x - 6} {y - 18}h12", dark(STRAW), 3)
    )
    return shadow(0, 0, 92, 14) + bale(-42, 0) + bale(42, 0) + bale(0, -46)


def _scarecrow():
    arms = (
        pair(path("M56-122l20-10-6 12 10 4-12 6 6 10-18-6Z", STRAW, line=3))
        + path("M-58-128H58V-100H26L30-52H-30L-26-100H-58Z", BLUE)
        + rect(4, -84, 16, 16, 2, RED, line=2.5)
    )
    head = circle(0, -152, 28, TAN) + pair(dot(10, -152, 3.5)) + stroke("M-10-140q10 7 20 0", width=3)
    return (
        shadow(0, 0, 34, 9)
        + rect(-6, -60, 12, 62, 4, BROWN, line=4)
        + arms
        + head
        + path("M-24-172Q0-222 24-172Z", STRAW)
        + ellipse(0, -172, 44, 9, STRAW, line=4)
    )


def _sunflowers():
    flower = (
        lambda x, height: tube(f"M{x} 0V{-height}", LEAF, 4, 2.5)
        + leaf(x, -height * 0.3, 32, 55 if x > 0 else -55)
        + star(x, -height, 28, GOLD, 11, 0.7, line=3.5)
        + circle(x, -height, 12, BROWN, line=3)
    )
    return shadow(0, 0, 44, 9) + each(flower, (2, -24, 26), (140, 100, 84))


def _tractor():
    wheel = (
        lambda x, radius: circle(x, -radius, radius, COAL)
        + circle(x, -radius, radius * 0.52, GOLD, line=4)
        + dot(x, -radius, 5)
    )
    cab = rect(-78, -164, 82, 96, 10, RED) + window(-66, -150, 58, 48) + rect(-88, -174, 102, 16, 7, CREAM)
    bonnet = (
        tube("M58-100V-140", GREY, 8, 3.5)
        + rect(-60, -104, 160, 66, 16, RED)
        + stroke("M60-86v28M74-86v28", dark(RED, 0.35), 4)
    )
    return shadow(0, 0, 112, 14) + bonnet + cab + wheel(-52, 50) + wheel(66, 30)


def _hen():
    body = path("M-30-44Q-14-30 0-38Q4-60 18-56Q32-50 26-30Q22-8-2-8Q-30-10-30-44Z", WHITE, line=4)
    return (
        shadow(0, 0, 24, 6)
        + stroke("M-6-8V0M6-8V0", ORANGE, 3.5)
        + cloud([(12, -60, 6), (21, -60, 6)], RED, 3)
        + path("M26-48l12 4-12 5Z", GOLD, line=2.5)
        + body
        + dot(18, -46, 2.5)
        + stroke("M-14-26q8 8 16 0", width=3)
    )


def _pond():
    reeds = each(
        lambda x, y: tube(f"M{x} -20V{y}", LEAF, 3, 2) + rect(x - 5, y - 20, 10, 26, 5, BROWN, line=3),
        (-130, -112, 138),
        (-70, -84, -62),
    )
    water = path("M-160 0C-160-70-40-72 20-60S170-60 166 10 40 80-30 70-160 60-160 0Z", "#6cc3d5")
    return water + shine("M-90 10q12-9 24 0t24 0M50 30q12-9 24 0t24 0", 5, 0.6) + reeds


def _churns():
    churn = (
        path("M-22 0V-48L-13-64V-76H13V-64L22-48V0Z", STEEL, line=4)
        + stroke("M-20-44H20M-20-12H20", GREY, 4)
        + rect(-17, -84, 34, 11, 5, BLUE, line=3.5)
    )
    return shadow(0, 0, 52, 11) + place(churn, -20, -6) + place(churn, 20, 2, 0.9)


def _barrow():
    load = dish("watermelon", 0, -72, 0.45) + dish("carrot", -34, -74, 0.42) + dish("tomato", 32, -68, 0.34)
    return (
        shadow(0, 0, 70, 10)
        + tube("M-80-58L40-20M-34-40V-2", BROWN, 5, 3)
        + load
        + path("M-56-62H60L40-24H-40Z", TEAL)
        + circle(44, -17, 17, COAL, line=4)
        + dot(44, -17, 6, GOLD)
    )


def _harvest_table():
    """A trestle table of the fair, under a checked cloth and the best of the harvest."""
    legs = pair(tube("M96-66L126-2M126-66L96-2", BROWN, 7, 3))
    checks = "".join(f"M{x}-96v38" for x in range(-128, 140, 24)) + "M-140-84H140M-140-66H140"
    cloth = path("M-146-100H146L140-54Q124-46 108-54Q92-46 76-54Q60-46 44-54Q28-46 12-54Q-4-46-20-54Q-36-46-52-54"
                 "Q-68-46-84-54Q-100-46-116-54Q-130-46-140-54Z", CREAM)
    pie = ellipse(-70, -106, 34, 13, TAN, line=4) + stroke("M-92-108h44M-84-101h28", dark(TAN, 0.25), 3)
    jar = rect(96, -134, 28, 34, 8, RED, line=3.5) + rect(94, -142, 32, 10, 4, CREAM, line=3)
    produce = dish("apple", -6, -112, 0.42) + dish("strawberry", 28, -106, 0.36) + dish("carrot", 62, -110, 0.4)
    return (
        shadow(0, 0, 150, 15)
        + legs
        + cloth
        + stroke(checks, RED, 6, opacity=0.35)
        + pie
        + produce
        + jar
    )


def _crates():
    """Slatted crates of the day's picking."""
    crate = lambda x, y, food: (
        dish(food, x - 20, y - 50, 0.42) + dish(food, x + 18, y - 52, 0.42) + planks(x - 44, y - 40, 88, 40, TAN, 22)
    )
    return shadow(0, 0, 94, 13) + crate(-46, 0, "apple") + crate(46, 0, "carrot") + crate(0, -38, "tomato")


def _wheat():
    ear = lambda x: stroke(f"M{x} 116V50", dark(STRAW, 0.25), 4) + ellipse(x, 34 + x % 3 * 7, 9, 24, STRAW, line=3.5)
    return band(200, 64, 54, dark(STRAW, 0.06)) + each(ear, range(10, 200, 20))


def _butterfly():
    return pair(ellipse(9, -6, 9, 10, GOLD, line=3) + ellipse(7, 8, 6, 7, ORANGE, line=3)) + stroke("M0-10V12", width=4)


PROPS = {
    "barn": (560, 410, sized(barn(), -30, 0, 1.5)),
    "windmill": (300, 370, _windmill()),
    "hay": (192, 102, _hay()),
    "scarecrow": (168, 204, _scarecrow()),
    "sunflowers": (116, 174, _sunflowers()),
    "tractor": (232, 182, _tractor()),
    "hen": (84, 72, _hen()),
    "churns": (110, 96, _churns()),
    "barrow": (176, 104, _barrow()),
    "harvest_table": (310, 156, _harvest_table()),
    "crates": (200, 144, _crates()),
}


def generate():
    for name, (width, height, shapes) in PROPS.items():
        save_standing(f"country/{name}", width, height, shapes)
    save_centred("country/pond", 344, 220, _pond())
    save_centred("country/butterfly", 44, 40, _butterfly())
    save("country/wheat", 200, 120, _wheat())
