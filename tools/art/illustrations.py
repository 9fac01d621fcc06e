"""The word mark, the title picture and the pictures of the popups."""

import hats
from anatomy import FRONT
from foods import dish
from icons import ICONS, PURSE
from places import PAVING, PLACES
from scenery import bunting, hero, puff, sized, sparkles, tree
from svg import *
from world import coin

# Centre lines of the letters on the baseline y = 0; a doughnut stands for the "o".
LETTERS = (
    "M0 0V-170H38C112-170 112-68 38-68H0"
    "M140-52H234C238-142 132-142 134-56C134 8 196 14 226-2"
    "M294-176V-26Q294 0 314 0M372-176V-26Q372 0 392 0"
    "M604 0V-102M604-54Q612-106 660-100"
    "M718-102L764-4M808-102L754 36Q742 66 714 62"
)


def _logo():
    word = (
        stroke(LETTERS, WHITE, 88)
        + place(stroke(LETTERS, WHITE, 88), 0, 12)
        + dot(490, -48, 96, WHITE)
        + place(stroke(LETTERS, INK, 62), 0, 12)
        + stroke(LETTERS, INK, 62)
        + place(stroke(LETTERS, "#f08a2c", 42), 0, 10)
        + stroke(LETTERS, GOLD, 42)
        + shine("M-7-120V-60M287-176V-120M365-176V-120M597-102V-76M144-94q12-24 34-27M713-102l10 22", 9, 0.7)
        + place(reline(dish("donut", 0, 0, 1), 1.9), 490, -50, 1.5)
    )
    return place(word + place(reline(hats.toque()(FRONT), 1.2), -2, -284, 1.45, -12), 76, 290)


def _scene():
    top, low = "#63c9f7", "#fff1d2"
    sky = "".join(rect(0, y, 1080, 40, 0, mix(top, low, y / 1180), line=0) for y in range(0, 1180, 20))
    tiles = "".join(f"M{x} 1290L{x * 1.35 - 189:.0f} 1590" for x in range(0, 1081, 135)) + "M0 1380H1080M0 1480H1080"
    cast = ("delilah", 150, 1500), ("tiny_toni", 930, 1500), ("sweety_kate", 335, 1545), ("uncle_farmalot", 745, 1545)
    return (
        sky
        + "".join(puff(*spot) for spot in ((150, 190, 1.5), (900, 130, 1.1), (960, 720, 1.3), (90, 760, 1)))
        + path("M0 1010Q200 860 480 1000Q820 830 1080 980V1300H0Z", light(GREEN, 0.4), line=0)
        + sized(PLACES["restaurant_01"][1], 130, 1000, 0.55)
        + sized(PLACES["farm"][1], 950, 990, 0.55)
        + path("M0 1110Q540 1010 1080 1110V1300H0Z", LIME, line=0)
        + rect(-10, 1270, 1100, 340, 0, PAVING, line=6)
        + stroke(tiles, dark(PAVING, 0.08), 4)
        + tree(90, 1262, 1.9)
        + tree(990, 1262, 1.9)
        + sized(PLACES["restaurant_02"][1], 540, 1290, 2.05)
        + "".join(hero(name, x, y, 1.4) for name, x, y in cast)
        + hero("chief_douglass", 540, 1580, 1.6)
        + rect(-10, 1630, 1100, 300, 0, "#6f7489", line=0)
        + rect(-10, 1604, 1100, 30, 0, light(PAVING), line=6)
        + "".join(rect(x, 1870, 110, 14, 7, CREAM, line=0) for x in range(35, 1080, 180))
        + bunting(-10, 1090, 10, 70, 13, 28)
    )


def _backdrop(color):
    return dot(0, -160, 160, light(color, 0.65)) + dot(0, -160, 126, light(color, 0.5))


def _idle_income():
    moon = path("M10-40A40 40 0 1 0 40 16A34 34 0 0 1 10-40Z", light(GOLD))
    coins = (-170, -22), (-132, -12), (-152, -52), (150, -14), (186, -24)
    return (
        _backdrop(PURPLE)
        + place(moon, -160, -270)
        + shadow(70, -8, 110, 14)
        + sized(PURSE, 80, -102, 1.75)
        + hero("tommy_cat", -62, -8, 1.2)
        + "".join(coin(x, y, 23) for x, y in coins)
        + sized(ICONS["clock"], 120, -262, 0.75, 12)
        + sparkles((20, -286, 14), (190, -170, 12), (-186, -150, 11), color=GOLD)
    )


def _rate_us():
    stars = "".join(
        sized(ICONS["star_full"], *polar(0, -70, 200, a), 0.72 - abs(a) / 400, a / 2) for a in range(-60, 61, 30)
    )
    return _backdrop(PINK) + stars + hero("sweety_kate", 0, -6, 1.08) + pair(sized(ICONS["rate"], 112, -66, 0.55, 16))


def _update():
    return (
        _backdrop(BLUE)
        + shadow(76, -8, 100, 14)
        + sized(ICONS["upgrade"].replace(WHITE, GREEN), 80, -240, 1.15)
        + sized(ICONS["gift"], 80, -84, 1.45)
        + hero("p456", -84, -8, 1.25)
        + sparkles((170, -220, 16), (-10, -290, 12), (190, -130, 10), color=GOLD)
    )


def generate():
    save("splash/logo", 940, 420, _logo())
    save("splash/scene", 1080, 1920, _scene())
    for name, shapes in (("idle_income", _idle_income()), ("rate_us", _rate_us()), ("update", _update())):
        save(f"illustrations/{name}", 480, 360, place(shapes, 240, 338))
