"""The dishes, each drawn about the origin within 60 px."""

from svg import *

DOUGH = "#f0b562"
CRUST = "#d98c3f"
MEAT = "#9c4f35"
COCOA = "#6f412c"
SALMON = "#ff8f70"
VIOLET = "#8552b8"


def leaf(x, y, length, angle, color=GREEN):
    blade = (
        f"M0 0C{-length * 0.5:g} {-length * 0.3:g} {-length * 0.3:g} {-length * 0.8:g} 0 {-length}"
        f"C{length * 0.3:g} {-length * 0.8:g} {length * 0.5:g} {-length * 0.3:g} 0 0Z"
    )
    return place(
        path(blade, color, line=4) + stroke(f"M0 {-length * 0.2:g}V{-length * 0.65:g}", dark(color), 2.5),
        x,
        y,
        angle=angle,
    )


def _specks(color, radius, *places):
    return "".join(dot(x, y, radius, color) for x, y in places)


def _cubes(color, size, *places):
    return "".join(
        turn(rect(x - size / 2, y - size / 2, size, size, 4, color, line=3.5), x * 2 + y, x, y) for x, y in places
    )


def _plate(color=WHITE):
    return ellipse(0, 22, 58, 30, color) + ellipse(0, 22, 47, 22, dark(color, 0.08), line=0)


def _bowl(color):
    return path("M-55 2Q0 18 55 2C54 34 34 44 22 47V53H-22V47C-34 44-54 34-55 2Z", color) + stroke(
        "M-38 25q9 10 19 4q10 10 19 2q9 8 19-2q10 6 19-4", light(color, 0.6), 4
    )


def _stem(top):
    return rect(-4, top, 8, 52 - top, 2, GLASS, line=4) + path("M-23 56Q0 42 23 56Z", GLASS, line=4.5)


def _parasol(x, y, angle, color):
    return place(
        stroke("M0 0V34", width=3.5) + path("M-22 4Q0-24 22 4Z", color, line=4) + stroke("M0-7V2", WHITE, 5),
        x,
        y,
        angle=angle,
    )


def _donut():
    icing = [(*polar(0, -3, 29, angle), 15.5) for angle in range(0, 360, 36)]
    sprinkles = "".join(
        turn(stroke(f"M{x - 4:.0f} {y:.0f}h8", color, 4.5), i * 67, x, y)
        for i, color in enumerate((WHITE, GOLD, BLUE) * 3)
        for x, y in [polar(0, -3, 30, i * 40 + 10)]
    )
    return (
        circle(0, 0, 53, DOUGH)
        + "".join(dot(x, y, r, PINK) for x, y, r in icing)
        + sprinkles
        + circle(0, -2, 15, CRUST)
        + dot(0, 2, 9, CREAM)
    )


def _croissant():
    horn = path("M34-2C60 0 62 30 46 42Q34 34 26 20Z", CRUST) + path("M12-28C36-30 52-12 50 4Q40 22 16 20Z", DOUGH)
    return turn(
        pair(horn)
        + path("M-23-30Q0-44 23-30Q24-4 13 20Q0 25-13 20Q-24-4-23-30Z", "#f8c978")
        + shine("M-11-25Q0-30 10-26"),
        -14,
        0,
        0,
    )


def _coffee():
    return (
        ellipse(-2, 40, 52, 15, WHITE)
        + tube("M32-4C62-10 58 26 26 24", WHITE, 5)
        + path("M-42-14C-44 54 36 54 36-14Z", WHITE)
        + path("M-39 6Q-3 20 33 6L29 18Q-3 32-35 18Z", TEAL, line=0)
        + ellipse(-3, -14, 39, 13, COCOA)
        + ellipse(-3, -14, 15, 4.5, TAN, line=0)
        + stroke("M-16-35q-7-7 0-12t0-10M10-35q-7-7 0-12t0-10", "#b99c8a", 5)
    )


def _chicken():
    return turn(
        path("M-7 26V44C-26 48-12 72 0 59C12 72 26 48 7 44V26Z", CREAM)
        + path("M-11 28C-18 12-37 2-37-24C-37-68 37-68 37-24C37 2 18 12 11 28Q0 33-11 28Z", CRUST)
        + shine("M-24-22Q-24-40-10-45", 6, 0.45)
        + _specks(MEAT, 3, (14, -26), (20, -12), (4, -6), (-2, -22), (4, 10)),
        40,
        0,
        0,
    )


def _soda():
    return (
        tube("M4-30L9-50 28-54", BLUE, 5, 4)
        + path("M-33-22L-24 55H24L33-22Z", RED)
        + circle(0, 16, 17, WHITE, line=0)
        + _specks(BLUE, 5, (-5, 20))
        + _specks(BLUE, 3.5, (6, 11), (7, 22))
        + rect(-27, -36, 54, 14, 6, WHITE)
        + rect(-39, -27, 78, 12, 6, WHITE)
    )


def _fries():
    sticks = "".join(
        turn(rect(x - 7, top, 14, 66, 3, color, line=4), x * 0.4, x, 20)
        for x, top, color in (
            (-17, -50, "#f5b52e"),
            (15, -53, "#f5b52e"),
            (-26, -36, GOLD),
            (26, -38, GOLD),
            (-2, -56, GOLD),
            (-11, -32, "#ffdb6b"),
            (9, -36, "#ffdb6b"),
        )
    )
    return sticks + path("M-43-10Q0 18 43-10L32 54H-32Z", RED) + star(0, 28, 15, CREAM, line=0)


def _pizza():
    return turn(
        path("M-44-34L0 58 44-34Z", "#ffd65c")
        + tube("M-43-36Q0-56 43-36", CRUST, 12)
        + "".join(circle(x, y, 9, RED, line=3) for x, y in ((-15, -18), (15, -12), (-2, 14)))
        + _specks(LEAF, 3.5, (2, -27), (-13, 1), (11, 7), (1, 33)),
        18,
        0,
        0,
    )


def _milkshake():
    return (
        tube("M14-24L28-55", TEAL, 5, 4)
        + _stem(34)
        + path("M-31-14L-19 32Q0 46 19 32L31-14Z", PINK)
        + shine("M-18-2L-12 26")
        + cloud([(-22, -19, 12), (0, -18, 13), (22, -19, 12), (-10, -31, 12), (8, -31, 12)], WHITE)
        + circle(-3, -48, 9, RED, line=4)
    )


def _burger():
    return (
        path("M-48 28H48C50 56-50 56-48 28Z", DOUGH)
        + rect(-53, 13, 106, 20, 10, COCOA)
        + path("M-48 10H48L26 16 14 29-4 17Z", GOLD, line=3.5)
        + rect(-48, 1, 96, 12, 6, RED, line=4)
        + cloud([(x, -3, 9) for x in range(-45, 46, 15)], GREEN, 4)
        + path("M-51-8C-52-62 52-62 51-8Q0-2-51-8Z", DOUGH)
        + stroke("M-24-26l5-3M-2-36h5M20-29l5 3M-3-20h5", CREAM, 4.5)
    )


def _steak():
    cut = "M-46 2C-54-32-8-40 18-30C56-22 56 18 28 20C8 20 4 34-18 30Q-42 26-46 2Z"
    return (
        _plate()
        + place(path(cut, COCOA), 0, 10)
        + path(cut, "#c4603f")
        + stroke("M-32 0L-14-20M-22 14L4-18M-2 12L8 0", COCOA, 5)
        + circle(27, -5, 9, CREAM, line=3.5)
        + leaf(30, 40, 26, 60)
    )


def _carrot():
    return turn(
        leaf(0, -26, 34, -36)
        + leaf(0, -26, 34, 36)
        + leaf(0, -26, 42, 0)
        + path("M-23-14C-24-38 24-38 23-14Q18 30 4 62Q0 67-4 62Q-18 30-23-14Z", ORANGE)
        + stroke("M-20-6h14M18 12h-13M-12 30h10", dark(ORANGE, 0.35), 4),
        38,
        0,
        0,
    )


def _basil():
    return (
        tube("M0 54V-10", LEAF, 4, 4) + pair(leaf(1, 36, 58, 72, LEAF) + leaf(1, 8, 56, 48)) + leaf(0, -4, 54, 0, LIME)
    )


def _eggplant():
    return turn(
        path("M-17-34C-18-4-34 6-32 30C-28 70 32 68 32 28C32 4 20-8 17-34Z", VIOLET)
        + shine("M-16 14Q-22 28-16 40", 6, 0.45)
        + tube("M0-44Q0-56 8-58", LEAF, 5, 4)
        + path("M-24-18C-26-56 26-56 24-18L10-28 0-14-10-28Z", GREEN),
        32,
        0,
        0,
    )


def _tomato():
    return (
        ellipse(0, 8, 52, 44, RED)
        + shine("M-38 4Q-36-10-26-16", 6)
        + group(star(0, 0, 32, GREEN, 6, 0.4, line=4.5), "translate(0 -29) scale(1 0.62)")
        + tube("M0-32Q0-46 8-48", LEAF, 4, 4)
    )


def _wool():
    return (
        tube("M20 44Q44 56 54 40", "#9fc9f5", 4, 3.5)
        + tube("M-46-48L30 20M44-50L-20 20", TAN, 4, 3.5)
        + circle(-2, 6, 46, "#9fc9f5")
        + stroke(
            "M-30-28Q14-10 22 44M-12-37Q28-16 36 28M-42-12Q-2 4 6 50M-46 14L-24-2M-38 32L-11 11M-22 45L-2 26",
            "#5f8fcf",
            4,
        )
    )


def _milk():
    return (
        path("M-16-44V-32C-16-20-32-18-32 0V44Q-32 56-20 56H20Q32 56 32 44V0C32-18 16-20 16-32V-44Z", WHITE)
        + rect(-32, 4, 64, 34, 0, BLUE, line=4)
        + path("M0 9C16 27 8 33 0 33C-8 33-16 27 0 9Z", WHITE, line=0)
        + rect(-21, -56, 42, 15, 5, RED)
    )


def _egg():
    shell = "M0-46C22-46 35-12 35 8C35 52-35 52-35 8C-35-12-22-46 0-46Z"
    return (
        place(path(shell, "#eab98a"), 22, -2, 0.9, 14)
        + place(path(shell, "#fffaf0") + shine("M-20-8Q-17-26-7-33", 6, 1), -15, -4, angle=-8)
        + path("M-56 22Q0 40 56 22C48 64-48 64-56 22Z", TAN)
        + stroke("M-38 37l20 6M-8 41l22 4M22 42l16-6", BROWN, 3.5)
    )


def _leather():
    hide = "M-14-52Q0-58 14-52Q20-32 44-44L54-26Q28-4 52 28L42 48Q20 34 8 54H-8Q-20 34-42 48L-52 28Q-28-4-54-26L-44-44Q-20-32-14-52Z"
    return path(hide, "#b9713f") + place(path(hide, "#cf8b55", line=3.5, ink=CREAM), scale=0.68)


def _strawberry():
    return (
        path("M0-30C56-50 62 8 10 52Q0 59-10 52C-62 8-56-50 0-30Z", RED)
        + "".join(
            ellipse(x, y, 2.8, 4.2, CREAM, line=0)
            for x, y in ((-28, -6), (0, -2), (28, -6), (-15, 14), (15, 14), (0, 34))
        )
        + tube("M0-38L5-53", LEAF, 4, 4)
        + path("M0-42L30-46 22-33 30-20 10-24 0-13-10-24-30-20-22-33-30-46Z", GREEN, line=4.5)
    )


def _watermelon():
    return turn(
        path("M-57-18A57 57 0 0 0 57-18Z", LEAF, line=0)
        + path("M-49-18A49 49 0 0 0 49-18Z", "#e8f7c8", line=0)
        + path("M-43-18A43 43 0 0 0 43-18Z", "#ff6470", line=0)
        + path("M-57-18A57 57 0 0 0 57-18Z", None)
        + "".join(ellipse(*polar(0, -18, 27, angle), 3, 4.5, INK, line=0) for angle in range(116, 250, 32)),
        -18,
        0,
        0,
    )


def _potato():
    return (
        path("M-52 12C-58-20-24-24-8-32C30-54 62-22 50 8C38 42-44 58-52 12Z", "#d9a566")
        + shine("M-36-4Q-28-15-14-18", 6, 0.4)
        + stroke("M-24 18q4 3 8 0M16-18q4 3 8 0M14 14q4 3 8 0", BROWN, 4)
        + _specks(BROWN, 2.3, (-4, -2), (36, -4), (-4, 27))
    )


def _pineapple():
    return (
        path("M-14-14L-36-40-16-36-18-55-4-44 2-60 9-43 22-54 18-35 37-40 14-14Z", GREEN, line=4.5)
        + ellipse(0, 19, 35, 39, GOLD)
        + stroke(
            "M-28 4L14 50M-14-11L28 34M8-14L31 10M-30 28L-10 51M28 4L-14 50M14-11L-28 34M-8-14L-31 10M30 28L10 51",
            "#dd9026",
            3.5,
        )
    )


def _apple():
    return (
        tube("M0-24Q-2-42-8-50", BROWN, 4, 4)
        + path("M0-26C50-52 64 10 30 46Q16 58 0 50Q-16 58-30 46C-64 10-50-52 0-26Z", "#e8453f")
        + leaf(0, -34, 38, 62)
        + shine("M-33 4Q-35-12-24-18", 7)
    )


def _pear():
    return (
        tube("M0-38Q0-50-7-54", BROWN, 4, 4)
        + path("M0-42C24-42 18-16 32 2C58 40 24 56 0 56C-24 56-58 40-32 2C-18-16-24-42 0-42Z", "#c4dd55")
        + leaf(2, -42, 36, 78, LEAF)
        + shine("M-27 28Q-28 16-20 6", 6)
        + _specks("#8faa38", 2.3, (20, 30), (12, 40), (26, 20))
    )


def _peach():
    return (
        path("M0-30C56-52 72 34 0 54C-72 34-56-52 0-30Z", "#ffb07c")
        + ellipse(24, 6, 17, 24, "#ff7f80", line=0, opacity=0.6)
        + stroke("M0-30Q-18 6-3 42", "#d9694f", 4)
        + leaf(0, -32, 38, 62)
        + leaf(0, -32, 32, -56, LEAF)
        + shine("M-36 4Q-37-8-29-15", 6)
    )


def _grape():
    berries = (0, 42), (-14, 22), (14, 22), (-28, 0), (28, 0), (0, 2), (-15, -20), (15, -20)
    return (
        tube("M0-28Q0-46-10-53", BROWN, 4, 4)
        + leaf(0, -34, 44, 68)
        + "".join(circle(x, y, 15.5, "#9a62d6", line=4.5) + dot(x - 5, y - 5, 3.5, WHITE, 0.55) for x, y in berries)
    )


def _colada():
    return (
        tube("M-8-16L-20-52-34-54", RED, 4, 4)
        + _parasol(26, -40, 24, PINK)
        + path("M-32-12C-58 72 58 72 32-12Z", GOLD)
        + stroke("M-32 10L2 46M-14 0L22 38M10 0L33 22M32 10L-2 46M14 0L-22 38M-10 0L-33 22", "#dd9026", 3.5)
        + cloud([(-22, -12, 11), (0, -16, 15), (22, -12, 11)], CREAM)
        + circle(2, -30, 7, RED, line=3.5)
    )


def _malasadas():
    return _plate(BLUE) + "".join(
        ellipse(x, y, 27, 23, DOUGH)
        + ellipse(x, y - 8, 17, 9, CREAM, line=0, opacity=0.6)
        + _specks(WHITE, 2.3, (x - 11, y - 6), (x, y - 13), (x + 11, y - 7), (x + 1, y - 2))
        + circle(x + 7, y + 10, 5.5, filling, line=2.5)
        for x, y, filling in ((0, -20, GOLD), (-25, 14, PURPLE), (25, 14, RED))
    )


def _shaved_ice():
    ball = "M-40 2C-58-72 58-72 40 2Z"
    return (
        path(ball, GOLD, line=0)
        + path("M-40 2Q-48-42-14-51Q-20-24-13 2Z", RED, line=0)
        + path("M40 2Q48-42 14-51Q20-24 13 2Z", BLUE, line=0)
        + path(ball, None)
        + _specks(WHITE, 2.5, (-28, -22), (-2, -38), (4, -18), (28, -26))
        + path("M-38 4L-10 56H10L38 4Z", WHITE)
        + stroke("M-21 26H21M-13 41H13", PINK, 5)
        + rect(-45, -4, 90, 13, 6, WHITE)
    )


def _blue_cocktail():
    return (
        tube("M-6-26L-20-55", PINK, 4, 4)
        + circle(27, -36, 17, GOLD, line=4)
        + star(27, -36, 11, CREAM, 6, 0.4, line=0)
        + _stem(34)
        + path("M-26-34C-14-10-36 0-30 20C-22 46 22 46 30 20C36 0 14-10 26-34Z", "#35aef0")
        + path("M-21-30H21L19-21H-19Z", GLASS, line=0)
        + shine("M-19 6Q-23 18-15 26")
        + _specks(GLASS, 3.5, (8, 4), (14, 18), (0, 22))
    )


def _poke():
    return (
        tube("M14-14L44-52M24-10L56-42", TAN, 3, 3)
        + path("M-52 6C-48-36 48-36 52 6L0 24Z", WHITE)
        + leaf(-26, 4, 36, -26, LIME)
        + leaf(-18, 4, 38, -6)
        + _cubes("#ee5566", 20, (4, -24), (-2, -4), (20, -8))
        + _cubes(GOLD, 15, (38, 0))
        + _bowl(NAVY)
    )


def _plate_lunch():
    return (
        rect(-58, -32, 116, 80, 16, WHITE)
        + rect(-49, -23, 98, 62, 10, LIME, line=0)
        + cloud([(-28, -20, 19), (-36, -12, 12), (-19, -12, 12)], WHITE, 4)
        + circle(-28, 20, 17, "#ffe49a", line=4)
        + stroke("M-36 18q4-6 8 0M-28 27q4-6 8 0", CRUST, 3)
        + _specks(INK, 1.6, (-32, -25), (-23, -21), (-29, -15))
        + "".join(rect(-2, y, 50, 18, 8, CRUST, line=4) + stroke(f"M10 {y + 9}h26", MEAT, 4) for y in (-28, -8, 12))
    )


def _martini():
    return (
        _stem(14)
        + path("M-48-34L0 22 48-34Z", GLASS)
        + path("M-34-24L0 16 34-24Z", "#ffa92e", line=0)
        + shine("M-19-17L-6-1", 4)
        + leaf(34, -42, 22, -56)
        + path("M24-28C22-56 58-58 57-32C54-12 34-10 24-28Z", ORANGE, line=4)
        + dot(45, -36, 7, RED, 0.6)
    )


def _lomi():
    return (
        leaf(-20, 4, 50, -44, LEAF)
        + leaf(20, 4, 50, 44, LEAF)
        + path("M-46 8C-36-44 36-44 46 8L0 24Z", SALMON)
        + _cubes(SALMON, 17, (0, -28), (-28, -2), (12, -2))
        + _cubes(RED, 15, (-16, -17), (31, -1))
        + _cubes(WHITE, 13, (19, -19), (-8, 2))
        + _specks(LEAF, 4, (1, -13), (-29, -14), (24, -8))
        + _bowl(WOOD)
    )


def _loco_moco():
    return (
        _plate(TEAL)
        + cloud([(-30, 20, 15), (-10, 26, 15), (12, 26, 15), (31, 19, 15)], WHITE, 4)
        + rect(-40, -18, 80, 34, 16, COCOA)
        + path("M-36-4Q-34 24-22 10Q-10 4-4 22Q6 30 10 10Q26 20 36-4Z", "#b9713f", line=0)
        + path("M-38-20C-42-42-10-44 2-42C44-46 48-14 24-8C6 2-34 0-38-20Z", WHITE, line=4.5)
        + ellipse(2, -27, 15, 13, GOLD, line=4)
        + dot(-3, -31, 3.5, WHITE)
    )


def _ribs():
    bones = "".join(tube(f"M{x} -36V34", CREAM, 7, 4) for x in (-33, -11, 11, 33))
    return rect(-58, 8, 116, 42, 16, TAN) + turn(
        bones
        + path("M-50-18Q0-34 50-18Q56 4 50 24Q0 12-50 24Q-56 4-50-18Z", "#b0452f")
        + stroke("M-22-21V16M0-23V14M22-21V16", COCOA, 4)
        + shine("M-38-11V2M-11-15V-2M11-15V-2M36-12V0", 4, 0.35),
        -10,
        0,
        0,
    )


FOODS = {
    "donut": _donut(),
    "crossan": _croissant(),
    "coffee": _coffee(),
    "chicken": _chicken(),
    "soda": _soda(),
    "fries": _fries(),
    "pizza": _pizza(),
    "beverage": _milkshake(),
    "burger": _burger(),
    "steak": _steak(),
    "carrot": _carrot(),
    "vegetable": _basil(),
    "eggplant": _eggplant(),
    "tomato": _tomato(),
    "whool": _wool(),
    "milk": _milk(),
    "egg": _egg(),
    "leather": _leather(),
    "strawberry": _strawberry(),
    "watermelon": _watermelon(),
    "potato": _potato(),
    "pineapple": _pineapple(),
    "apple": _apple(),
    "pear": _pear(),
    "peach": _peach(),
    "grape": _grape(),
    "pineapple_coladas": _colada(),
    "malasadas": _malasadas(),
    "shaved_ice": _shaved_ice(),
    "blue_hawaiian": _blue_cocktail(),
    "poke": _poke(),
    "plate_lunch": _plate_lunch(),
    "mango_martini": _martini(),
    "lomi_lomi": _lomi(),
    "loco_moco": _loco_moco(),
    "bbq_ribs": _ribs(),
}


def dish(name, x, y, scale, angle=0):
    """A dish shrunk into another picture, its outline kept strong enough to belong there."""
    return place(reline(FOODS[name], 0.65 / scale), x, y, scale, angle)


def generate():
    for name, shapes in FOODS.items():
        save(f"foods/{name}", 128, 128, place(reline(shapes, 1.1), 64, 64))
