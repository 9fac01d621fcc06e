"""The streets around the American restaurants, drawn about x = 0 with the foot on y = 0."""

from foods import dish
from scenery import *
from svg import *

IRON = "#4d5a78"
CACTUS = "#6cb56f"
PINE = "#3c8a68"
CLAY = "#dd8a62"


def _house(x, color, trim, food):
    panes = each(lambda at: window(at - 26, -300, 52, 74) + rect(at - 32, -230, 64, 12, 4, WHITE, line=4), (-84, 0, 84))
    shop = (
        window(-120, -122, 140, 92, LAMPLIGHT)
        + dish(food, -50, -66, 0.5)
        + rect(48, -124, 68, 124, 8, trim)
        + window(60, -110, 44, 48)
    )
    roof = path("M-150-350L-126-430H126L150-350Z", dark(trim, 0.25)) + rect(-150, -360, 300, 22, 6, WHITE)
    return place(
        rect(-148, -350, 296, 348, 4, color) + roof + panes + shop + awning(138, -178, 44, 7, trim, taper=0.92), x, 440
    )


def _gabled(x, color, height):
    gable = f"M-98-2V{-height}h26v-30h26v-30h92v30h26v30h26V-2Z"
    panes = "".join(
        window(at, y, 40, 58, LAMPLIGHT if (at + y) % 3 else GLASS)
        for at in (-72, -20, 32)
        for y in (20 - height, 104 - height)
    )
    door = path("M-26-2V-56C-26-90 26-90 26-56V-2Z", dark(color, 0.45))
    return place(path(gable, color) + circle(0, -height - 22, 15, CREAM, line=4) + panes + door, x, 380)


def _quay():
    return (
        band(200, 3, 44, "#b9aeb6")
        + band(200, 47, 16, INK, 0.15)
        + stroke("M40 5v20M140 5v20M90 26v20M190 26v20M-9 25H209", dark("#b9aeb6"), 3)
        + rule(200, 3)
        + rule(200, 47)
    )


def _boat():
    cabin = (
        rect(-86, -96, 150, 56, 12, CREAM)
        + rect(-96, -106, 170, 16, 7, RED)
        + each(lambda x: circle(x, -68, 12, GLASS, line=4), (-54, -12, 30))
    )
    hull = path("M-150-50H160Q146 0 104 0H-124Q-150-10-150-50Z", NAVY) + stroke("M-140-34H144", GOLD, 6)
    return ellipse(0, 0, 168, 14, WHITE, line=0, opacity=0.4) + cabin + bush(106, -48, 0.7) + hull


def _duck():
    body = path("M-26-22Q-10-16 6-22Q28-18 22-4Q0 6-20-4Z", WHITE, line=4)
    return (
        ellipse(0, 0, 32, 7, WHITE, line=0, opacity=0.4)
        + body
        + path("M24-36l14 4-14 5Z", ORANGE, line=3)
        + circle(14, -32, 12, WHITE, line=4)
        + dot(17, -34, 2.5)
    )


def _pigeon():
    body = path("M-30-24Q-6-34 8-30Q22-8 0-8Q-18-8-30-24Z", "#aab4cc", line=4)
    return (
        shadow(0, 0, 22, 6)
        + stroke("M-3-8V0M5-8V0", RED, 3)
        + body
        + path("M20-38l10 3-10 4Z", GOLD, line=2.5)
        + circle(12, -35, 10, "#8794b5", line=4)
        + dot(14, -37, 2)
    )


def _lamp():
    head = path("M-20-250H20L14-206H-14Z", LAMPLIGHT, line=4) + path("M-28-250L0-272 28-250Z", IRON, line=4)
    return shadow(0, 0, 28, 9) + tube("M0-20V-204", IRON, 8, 3.5) + path("M-16 0L-10-42H10L16 0Z", IRON, line=4) + head


def _bench():
    slats = each(lambda y: rect(-78, y, 156, 17, 6, WOOD, line=4), (-92, -72))
    return shadow(0, 0, 86, 13) + pair(tube("M60-2V-84", IRON, 7, 3)) + slats + rect(-84, -46, 168, 24, 8, TAN, line=4)


def _hydrant():
    return (
        shadow(0, 0, 28, 8)
        + rect(-27, -46, 54, 16, 6, dark(RED, 0.1), line=4)
        + rect(-17, -72, 34, 72, 15, RED, line=4)
        + rect(-22, -58, 44, 9, 4, WHITE, line=3)
        + circle(0, -34, 7, WHITE, line=3)
        + rect(-22, -9, 44, 11, 4, RED, line=4)
    )


def _easel(food):
    board = path("M-46 0L-36-116H36L46 0H34L32-16H-32L-34 0Z", WOOD) + path(
        "M-31-28L-26-104H26L31-28Z", "#47585a", line=3
    )
    return shadow(0, 0, 52, 11) + board + dish(food, 0, -78, 0.36) + stroke("M-18-48h36M-12-38h24", WHITE, 3.5)


def _planter():
    flowers = each(
        lambda x, y, color: blossom(x, y, 15, color), (-46, -16, 16, 46), (-62, -74, -62, -72), (PINK, WHITE, GOLD, RED)
    )
    return (
        shadow(0, 0, 78, 12)
        + cloud([(x, -54, 26) for x in (-44, -14, 14, 44)], GREEN)
        + flowers
        + planks(-70, -40, 140, 42, WOOD, 28)
    )


def _doughnut_sign():
    return (
        shadow(0, 0, 44, 12)
        + tube("M0-10V-220", WHITE, 16)
        + stroke(each(lambda y: f"M-5 {y}l10-10", range(-36, -200, -30)), PINK, 8)
        + rect(-28, -20, 56, 22, 8, TEAL)
        + sized(reline(dish("donut", 0, 0, 1), 1.5), 0, -280, 1.75)
    )


def _balloons():
    balloon = (
        lambda x, y, color: stroke(f"M0-14Q{x * 0.3} -70 {x} {y + 28}", width=2.5)
        + ellipse(x, y, 24, 29, color, line=4)
        + shine(f"M{x - 13} {y - 6}q2-11 10-13", 4)
    )
    return (
        shadow(0, 0, 20, 6)
        + each(balloon, (-26, 26, 0), (-160, -152, -196), (TEAL, GOLD, PINK))
        + rect(-12, -16, 24, 18, 5, WOOD, line=4)
    )


def _parked_bicycle():
    wheels = pair(circle(42, -30, 28, None, line=7) + dot(42, -30, 4))
    frame = tube("M-42-30L-18-70H28L-2-30ZM-2-30L-22-80M42-30L24-90H12", RED, 4, 2.5)
    return (
        shadow(0, 0, 72, 9)
        + wheels
        + frame
        + rect(-36, -88, 28, 9, 4, BROWN, line=3)
        + blossom(48, -92, 12, PINK)
        + rect(32, -86, 32, 22, 5, TAN, line=3.5)
    )


def _cactus():
    plant = tube("M0-14V-160M-2-64H-26Q-42-64-42-82V-116M2-88H26Q42-88 42-104V-134", CACTUS, 28)
    return (
        shadow(0, 0, 44, 11)
        + plant
        + stroke("M-5-150V-20M-44-112v26M40-130v22", light(CACTUS, 0.3), 4)
        + blossom(6, -176, 13, PINK)
    )


def _rocks(color):
    return (
        shadow(0, 0, 62, 11)
        + path("M-52 0L-42-42-10-60 22-44 30 0Z", color)
        + path("M12 2L20-26 44-30 58 2Z", light(color, 0.15))
        + shine("M-34-36l22-13", 5, 0.35)
    )


def _mesas():
    far = path(
        "M-10 300V210L60 200 90 110H210L240 200 470 214 500 150H570L600 205 810 210V300Z", light(CLAY, 0.4), line=0
    )
    near = path("M250 298L300 200 316 60H440L452 130H486L500 210 560 298Z", CLAY) + stroke(
        "M330 100H424M322 150H470M310 210H440", dark(CLAY, 0.12), 8
    )
    return band(800, -110, 380, "#bfe8f5") + band(800, 120, 150, "#e4f3ee") + puff(660, 70, 0.8) + far + near


def _pine():
    tier = lambda y, half: path(f"M0 {y - 104}L{half} {y}Q0 {y + 22} {-half} {y}Z", PINE) + stroke(
        f"M-8 {y - 70}L{16 - half * 0.8:.0f} {y - 12}", light(PINE, 0.18), 5
    )
    return shadow(0, 0, 56, 13) + rect(-12, -50, 24, 52, 6, BROWN) + each(tier, (-44, -104, -160), (80, 64, 46))


def _steak_sign():
    board = (
        rect(-84, -228, 168, 118, 22, BROWN) + rect(-72, -216, 144, 94, 14, CREAM, line=3) + dish("steak", 0, -170, 0.8)
    )
    return shadow(0, 0, 74, 12) + pair(rect(44, -120, 16, 122, 5, WOOD)) + board


PROPS = {
    "tree": (210, 280, tree(0, 0, 2)),
    "cherry_tree": (210, 280, tree(0, 0, 2, "#ffb3cb")),
    "bush": (124, 76, bush(0, 0, 1.6)),
    "lamp": (110, 284, _lamp()),
    "bench": (180, 100, _bench()),
    "hydrant": (64, 80, _hydrant()),
    "doughnut_easel": (112, 124, _easel("donut")),
    "coffee_easel": (112, 124, _easel("coffee")),
    "planter": (164, 96, _planter()),
    "doughnut_sign": (230, 390, _doughnut_sign()),
    "balloons": (112, 232, _balloons()),
    "pigeon": (72, 52, _pigeon()),
    "duck": (84, 52, _duck()),
    "boat": (344, 114, _boat()),
    "bicycle": (156, 110, _parked_bicycle()),
    "cactus": (130, 196, _cactus()),
    "red_rocks": (132, 68, _rocks(CLAY)),
    "grey_rocks": (132, 68, _rocks("#8d7f92")),
    "pine": (176, 272, _pine()),
    "steak_sign": (180, 236, _steak_sign()),
}


def generate():
    for name, (width, height, shapes) in PROPS.items():
        save_standing(f"town/{name}", width, height, shapes)
    shops = each(
        _house,
        (150, 450, 750, 1050),
        ("#ffd9a0", "#bfe3e0", "#f7b9a8", "#d9c8f0"),
        (TEAL, RED, NAVY, ORANGE),
        ("apple", "milk", "pizza", "crossan"),
    )
    save("town/shops", 1200, 442, shops)
    houses = each(
        _gabled,
        range(100, 1000, 200),
        ("#e08a70", "#f5d9a0", "#8fb8c9", "#c9a0b8", "#a9cba0"),
        (290, 270, 310, 280, 300),
    )
    save("town/gables", 1000, 382, houses)
    save("town/quay", 200, 64, _quay())
    save("town/mesas", 800, 402, place(_mesas(), 0, 100))
    save("town/pines", 300, 330, place(_pine(), 90, 280) + place(_pine(), 215, 314, 0.95))
    save("town/trees", 520, 330, tree(120, 280, 2, LEAF) + tree(390, 310, 1.9) + bush(256, 300, 1.4))
