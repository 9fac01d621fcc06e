"""The Hawaiian shore, drawn about x = 0 with the foot on y = 0."""

from foods import dish, leaf
from grounds import SAND, SEA
from scenery import *
from svg import *

ROCK = "#8d6f85"
LAVA = "#ff7a3c"


def _surfboards():
    board = lambda color: path("M-16 0C-40-70-28-150 0-186C28-150 40-70 16 0Z", color) + stroke("M0-166V-10", CREAM, 9)
    return (
        shadow(0, 0, 62, 12)
        + place(board(TEAL), -24, -4, 0.9, -7)
        + place(board(ORANGE) + blossom(0, -104, 17, WHITE), 22, 0, 1, 6)
    )


def _parasol(color):
    gore = lambda left, right, fill: path(
        f"M0-214Q{left * 0.8} -204 {left} -142Q{(left + right) / 2} -128 {right} -142Q{right * 0.8} -204 0-214Z",
        fill,
        line=4,
    )
    canopy = each(gore, (-104, 62, -62, 22, -22), (-62, 104, -22, 62, 22), (color, color, WHITE, WHITE, color))
    return shadow(0, 0, 86, 18) + tube("M0 0V-150", WHITE, 6, 3.5) + canopy + circle(0, -217, 6, GOLD, line=3)


def _towel(color):
    stripes = each(lambda x: patch(x, -34, 14, 68, WHITE), (-58, -34, 20, 44))
    return turn(rect(-78, -36, 156, 72, 8, color, line=4) + stripes, -6, 0, 0)


def _sandcastle():
    color = "#efc777"
    tower = lambda x, height: path(f"M{x - 22} 0L{x - 18} {-height}h10v9h16v-9h10L{x + 22} 0Z", color, line=4)
    flag = stroke("M0-76V-116", width=3.5) + path("M0-116l26 9-26 9Z", RED, line=3)
    return (
        shadow(0, 0, 68, 12)
        + flag
        + tower(0, 84)
        + tower(-38, 54)
        + tower(38, 54)
        + path("M-9 0V-16Q0-32 9-16V0Z", dark(color, 0.4), line=3)
    )


def _crab():
    side = (
        stroke("M16-10l14 8M14-6l8 8", width=3.5)
        + tube("M18-20l10-10", RED, 3, 2.5)
        + circle(31, -36, 8, RED, line=3.5)
        + circle(8, -33, 5.5, WHITE, line=2.5)
        + dot(8, -33, 2)
    )
    return (
        shadow(0, 0, 30, 6) + pair(side) + ellipse(0, -16, 22, 14, RED, line=4) + stroke("M-5-15q5 5 10 0", width=2.5)
    )


def _shells():
    shell = path("M0 12L-17-6Q0-26 17-6Z", CREAM, line=3) + stroke("M0 10V-12M0 10L-8-9M0 10L8-9", dark(CREAM), 2)
    return place(star(0, 0, 22, "#ff9a8a", line=3.5), -22, -4, 1, 14) + place(shell, 26, 8, 1, 20)


def _beach_ball():
    return (
        shadow(0, 0, 28, 8)
        + circle(0, -26, 27, WHITE, line=4)
        + path("M0-53Q-30-30 0 1Q-27-1-27-26T0-53Z", RED, line=3)
        + path("M0-53Q22-30 0 1Q27-1 27-26T0-53Z", BLUE, line=3)
    )


def _float_ring():
    ring = ellipse(0, -16, 40, 22, None, line=26) + ellipse(0, -16, 40, 22, None, line=18, ink=PINK)
    return (
        ellipse(0, -8, 64, 28, WHITE, line=0, opacity=0.3)
        + ring
        + stroke("M-46-16h12M34-16h12M0 1v10M0-43v10", WHITE, 8)
    )


def _sailing_boat():
    sails = path("M6-170Q70-110 78-48H6Z", WHITE) + path("M-6-150L-62-48H-6Z", GOLD) + stroke("M14-84H62", RED, 10)
    return (
        ellipse(0, 0, 92, 11, WHITE, line=0, opacity=0.4)
        + sails
        + stroke("M0-176V-36")
        + path("M-82-36H88Q70 0 48 0H-52Q-74-6-82-36Z", RED)
    )


def _canoe():
    hull = path("M-140-62Q-112-34-80-36H80Q112-34 140-62Q134 0 80 0H-80Q-134 0-140-62Z", WOOD)
    pattern = stroke("M-84-12" + "l12-12 12 12" * 7, CREAM, 4)
    return (
        ellipse(0, 0, 146, 13, WHITE, line=0, opacity=0.2)
        + dish("pineapple", -34, -52, 0.45)
        + dish("watermelon", 22, -44, 0.42)
        + hull
        + pattern
    )


def _totem(color, paint):
    eyes = pair(ellipse(18, -138, 14, 16, CREAM, line=4) + dot(18, -136, 6)) + tube(
        "M-32-164L0-156 32-164", paint, 6, 3
    )
    mouth = rect(-28, -96, 56, 36, 14, WHITE, line=4) + stroke("M-10-95v34M10-95v34M-27-78H27", width=3)
    carving = stroke("M-32-22l11-14 10 14 11-14 11 14 10-14 11 14", GOLD, 5)
    return (
        shadow(0, 0, 52, 13)
        + fern(0, -176, 62)
        + rect(-41, -186, 82, 188, 18, color)
        + eyes
        + path("M0-130L13-104H-13Z", RED, line=3.5)
        + mouth
        + carving
    )


def _torch_post():
    cup = path("M-19-172H19L9-134H-9Z", BROWN, line=4) + stroke("M-14-160H14M-11-148H11", STRAW, 3.5)
    return shadow(0, 0, 22, 7) + tube("M0-2V-136", BAMBOO, 8, 3.5) + stroke("M-4-40h8M-4-84h8", WOOD, 3) + cup


def _hut():
    bottles = each(
        lambda x, food: dish(food, x, -96, 0.44), (-62, 0, 62), ("blue_hawaiian", "pineapple_coladas", "mango_martini")
    )
    inside = (
        rect(-122, -170, 244, 110, 4, dark(BROWN, 0.4))
        + glow(0, -112, 50)
        + bottles
        + pair(rect(110, -170, 18, 120, 5, BAMBOO))
    )
    bar = planks(-128, -62, 256, 64, BAMBOO, 16) + rect(-138, -72, 276, 17, 7, BROWN)
    roof = pair(tube("M-10-290L20-328", BAMBOO, 7, 4)) + thatch(100, 186, -216, 76) + thatch(16, 126, -300, 104)
    return (
        shadow(0, 0, 156, 16)
        + inside
        + bar
        + roof
        + circle(0, -206, 50, TEAL)
        + dot(0, -206, 40, CREAM)
        + dish("poke", 0, -208, 0.62)
    )


def _bungalow():
    walls = (
        planks(-110, -130, 220, 132, CREAM, 44)
        + path("M-28 2V-62C-28-100 28-100 28-62V2Z", LAMPLIGHT)
        + pair(window(48, -92, 44, 44))
    )
    return shadow(0, 0, 134, 16) + walls + thatch(22, 152, -244, 136) + blossom(0, -160, 22, RED)


def _volcano():
    cone = path("M-330 0Q-130-70-56-270Q0-286 56-270Q130-70 330 0Z", ROCK) + path(
        "M24-262Q70-90 190-4H310Q124-74 53-266Z", dark(ROCK), line=0
    )
    lava = path(
        "M-56-270Q0-286 56-270L74-224Q58-204 46-230Q44-150 24-150T8-226Q-6-200-20-230Q-34-176-52-188T-72-228Z", LAVA
    )
    forest = cloud([(x, -24 - x % 7 * 3, 32) for x in range(-300, 301, 50)], LEAF)
    beach = path(
        "M-356 2Q-340-14-280-10Q-140-2 0-10T280-10Q340-14 356 2Q300 20 180 14T0 16-180 14-356 2Z", SAND, line=4
    )
    return (
        cone
        + stroke("M-70-150Q-96-96-140-66M-20-120Q-28-90-44-66", dark(ROCK), 5)
        + lava
        + ellipse(0, -269, 44, 7, GOLD, line=0)
        + forest
        + beach
        + palm(-250, -4, 0.6)
        + palm(240, -4, 0.55, True)
    )


def _sunset():
    colors = ("#b58ad6", "#d692cf", "#f59fbd", "#ffb3a3", "#ffcb94", "#ffe09e")
    sky = each(lambda y, color: band(1200, y, 700 - y + 10, color), (-10, 200, 330, 440, 530, 620), colors)
    return sky + puff(200, 380, 0.9) + puff(980, 300, 1.1) + puff(620, 130, 0.8)


def _pool():
    water = rect(-176, -76, 352, 152, 70, SEA, line=4) + stroke("M-120-58H120", dark(SEA, 0.12), 18)
    return (
        rect(-200, -100, 400, 200, 92, CREAM) + water + shine("M-120 10q14-10 28 0t28 0M50 36q14-10 28 0t28 0", 5, 0.7)
    )


def _drums():
    drum = (
        lambda x, half, height: path(
            f"M{x - half} {-height}L{x - half * 0.7} 0H{x + half * 0.7}L{x + half} {-height}Z", WOOD
        )
        + stroke(
            f"M{x - half * 0.7} {14 - height}l{half * 0.35} 26 {half * 0.35} -26 {half * 0.35} 26 {half * 0.35} -26",
            CREAM,
            3,
        )
        + ellipse(x, -height, half, 11, CREAM, line=4)
    )
    return shadow(0, 0, 62, 12) + drum(-24, 30, 84) + drum(28, 25, 58)


def _jungle():
    leaves = each(
        lambda angle, length: leaf(0, 0, length, angle, LEAF if length < 90 else GREEN),
        (-68, 68, -40, 40, -14, 14),
        (78, 78, 96, 96, 112, 86),
    )
    return shadow(0, 0, 60, 12) + leaves + blossom(-22, -32, 20, RED) + blossom(26, -22, 16, GOLD, RED)


def _water_lily():
    return path("M0 0L30-12A36 20 0 1 0 34 8Z", "#4fae7c", line=4) + blossom(-8, -8, 16, PINK)


PROPS = {
    "palm": (340, 430, palm(-26, 0, 1.9)),
    "surfboards": (150, 194, _surfboards()),
    "red_parasol": (220, 228, _parasol(RED)),
    "teal_parasol": (220, 228, _parasol(TEAL)),
    "sandcastle": (144, 124, _sandcastle()),
    "crab": (88, 52, _crab()),
    "beach_ball": (64, 60, _beach_ball()),
    "float_ring": (134, 56, _float_ring()),
    "sailing_boat": (192, 184, _sailing_boat()),
    "canoe": (300, 84, _canoe()),
    "totem": (130, 244, _totem(WOOD, TEAL)),
    "stone_totem": (130, 244, _totem("#a394a8", PINK)),
    "torch": (52, 180, _torch_post()),
    "lantern_pole": (52, 284, shadow(0, 0, 22, 7) + tube("M0-2V-272", BAMBOO, 9, 3.5)),
    "torch_flame": (130, 94, glow(0, -24, 42, GOLD) + flame(0, 0, 1.25)),
    "hut": (386, 340, _hut()),
    "bungalow": (316, 252, _bungalow()),
    "volcano": (724, 290, _volcano()),
    "drums": (132, 102, _drums()),
    "jungle": (168, 120, _jungle()),
}


def generate():
    for name, (width, height, shapes) in PROPS.items():
        save_standing(f"island/{name}", width, height, shapes)
    save_centred("island/pink_towel", 170, 96, _towel(PINK))
    save_centred("island/blue_towel", 170, 96, _towel(BLUE))
    save_centred("island/shells", 100, 64, _shells())
    save_centred("island/pool", 410, 210, _pool())
    save_centred("island/water_lily", 90, 60, _water_lily())
    save_centred("island/sun", 260, 260, glow(0, 0, 128, WHITE) + dot(0, 0, 62, "#fff3b8"))
    save("island/sunset", 1200, 700, _sunset())
    save("island/palms", 560, 470, palm(130, 410, 1.7) + palm(430, 450, 1.8, True) + place(_jungle(), 280, 440))
