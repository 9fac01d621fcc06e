"""The farm festival's badges and banner, and the leaderboard's plates and cups."""

from foods import dish
from icons import ICONS
from places import barn
from scenery import STRAW, bunting, hero, puff, sized, tree
from svg import *

MEDALS = {"gold": GOLD, "silver": STEEL, "bronze": "#e09a62"}
PLATES = {**{name: light(color, 0.4) for name, color in MEDALS.items()}, "plain": WHITE, "mine": light(GREEN, 0.55)}
QUESTION = tube("M-11-12C-10-30 16-28 12-10Q9-3 1 2", WHITE, 7, 4) + circle(1, 20, 6, WHITE, line=4)


def _badge(color, face, mark=""):
    pumpkin = (
        pair(ellipse(20, 16, 32, 38, dark(ORANGE, 0.08)))
        + ellipse(0, 17, 31, 40, ORANGE, line=0)
        + pair(dot(33, 27, 7, RED, 0.55))
        + ellipse(0, -18, 62, 13, STRAW)
        + path("M-32-20C-34-66 34-66 32-20Q0-12-32-20Z", STRAW)
        + stroke("M-28-26Q0-18 28-26", RED, 7)
    )
    return circle(0, 0, 74, GOLD) + circle(0, 0, 64, color, line=4) + pumpkin + face + mark


def _banner():
    furrows = "".join(f"M{x} 306L{x * 1.3 - 135:.0f} 380" for x in range(80, 860, 74))
    crops = "carrot", "tomato", "watermelon", "eggplant", "strawberry"
    return (
        rect(3, 3, 894, 394, 36, light(BLUE, 0.5), line=0)
        + star(770, 130, 66, light(GOLD), 12, 0.75, line=0)
        + dot(770, 130, 40, GOLD)
        + puff(150, 130, 0.8)
        + puff(620, 120, 0.6)
        + path("M3 250Q180 170 420 240Q680 160 897 236V330H3Z", light(GREEN, 0.25), line=0)
        + path("M3 290Q450 240 897 290V361Q897 397 861 397H39Q3 397 3 361Z", LIME, line=0)
        + stroke(furrows, dark(LIME, 0.08), 12)
        + tree(70, 296, 1.1)
        + tree(836, 296, 1.1)
        + sized(barn(), 440, 292, 0.8)
        + hero("uncle_farmalot", 200, 368, 1.15)
        + hero("mad_scarecrow", 700, 368, 1.15)
        + "".join(dish(crop, 322 + 64 * i, 346, 0.55) for i, crop in enumerate(crops))
        + bunting(8, 450, 24, 26, 8, 16)
        + bunting(450, 892, 24, 26, 8, 16)
        + rect(3, 3, 894, 394, 36, None, line=6)
    )


def generate():
    badges = {
        "active": _badge(GREEN, pair(dot(17, 14, 5.5)) + path("M-15 27H15C13 48-13 48-15 27Z", dark(RED, 0.4), line=4)),
        "sleep": _badge(
            NAVY, pair(stroke("M9 14q9 9 18 0", width=4)) + dot(0, 36, 5), sized(ICONS["sleep"], 48, -48, 0.46)
        ),
        "confused": _badge(
            BLUE, pair(dot(17, 14, 5.5)) + stroke("M-12 36q6-7 12-1t12-3", width=4), place(QUESTION, 54, -44)
        ),
    }
    for mood, shapes in badges.items():
        save(f"festival/badge_{mood}", 160, 160, place(shapes, 80, 80))
    save("festival/banner", 900, 400, _banner())
    for name, color in PLATES.items():
        plate = rect(3, 3, 122, 106, 26, dark(color, 0.13), line=0) + rect(3, 3, 122, 96, 26, color, line=0)
        save(f"festival/row_{name}", 128, 112, plate + rect(3, 3, 122, 106, 26, None), slices=(36, 36, 36, 40))
    for name, color in {**MEDALS, "plain": light(TEAL, 0.3)}.items():
        save(f"festival/cup_{name}", 128, 128, place(reline(ICONS["trophy"].replace(GOLD, color), 1.2), 64, 64))
