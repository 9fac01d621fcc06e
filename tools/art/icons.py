"""Interface icons, each drawn about the origin within 60 px."""

import hats
from anatomy import BRONZE, FAIR, FRONT, MOUTHS, OLIVE, eyes, face, hair, head
from clothes import UNIFORMS, Outfit
from foods import FOODS
from interface import SAND, SLATE
from svg import *
from world import bolt, coin, gem


def _small(shapes, x, y, scale):
    return place(reline(shapes, 0.85 / scale), x, y, scale)


def _marked(shapes, mark):
    """An icon with a second, smaller one over its lower right corner."""
    return _small(shapes, -8, -7, 0.86) + _small(mark, 32, 32, 0.48)


def _person(skin, style, color, outfit, hat=None):
    bust = (
        place(outfit.draw(FRONT), 0, 30, 0.75)
        + head(FRONT, skin)
        + face(FRONT, MOUTHS["smile"])
        + eyes(FRONT, "round")
        + hair(FRONT, style, color)
    )
    return _small(bust + hat(FRONT), 0, -61, 0.71) if hat else _small(bust, 0, -88, 0.86)


def _arrow(color):
    return path("M0-52L48 2H22V50H-22V2H-48Z", color)


def _star(color):
    return star(0, 5, 57, color, inner=0.55) + shine("M-4-26L-12-10-30-7", 6, 0.55)


def _note():
    return (
        tube("M-14 32V-34L40-46V20", PURPLE, 6)
        + path("M-19-38L45-52V-26L-19-12Z", PURPLE)
        + ellipse(-29, 35, 20, 16, PURPLE)
        + ellipse(25, 23, 20, 16, PURPLE)
    )


def _gear():
    corners = [
        polar(0, 0, radius, tooth + offset)
        for tooth in range(0, 360, 45)
        for radius, offset in ((39, -15), (54, -10), (54, 10), (39, 15))
    ]
    return polygon(corners, WHITE) + circle(0, 0, 17, SLATE)


def _shop():
    awning = "".join(
        path(f"M{x * 0.8:g}-46h{22 * 0.8:g}L{x + 22}-14c0 18-22 18-22 0Z", WHITE if i % 2 else RED, line=4)
        for i, x in enumerate(range(-55, 55, 22))
    )
    return (
        rect(-45, -16, 90, 66, 6, CREAM)
        + rect(8, 12, 25, 38, 4, TEAL, line=4)
        + rect(-33, 12, 30, 22, 4, GLASS, line=4)
        + awning
    )


COIN = _small(coin(0, 0, 26), 0, 0, 2.05) + shine("M-40-12Q-35-32-16-39", 5, 0.7)
BOLT = _small(bolt(0, 0, 1), 0, 0, 2.05)
PLUS = circle(0, 0, 52, GREEN) + stroke("M0-26V26M-26 0H26", WHITE, 17)
CLOCK = circle(0, 0, 53, BLUE) + circle(0, 0, 40, WHITE, line=4) + stroke("M0-25V0L18 12", width=7)
AD = rect(-54, -42, 108, 84, 20, PURPLE) + shine("M-38-29H-10", 6, 0.45) + path("M-14-22L26 0-14 22Z", WHITE)
LOCK = (
    tube("M-23-6V-22C-23-56 23-56 23-22V-6", STEEL, 10)
    + rect(-42, -12, 84, 66, 16, GOLD)
    + dot(0, 14, 9)
    + stroke("M0 16V34", width=8)
    + shine("M-29 4V20")
)
SHOE = (
    path("M-38-30H-14Q-8-14 6-24C14-4 54-2 54 24H-42Z", RED)
    + rect(-46, 20, 104, 18, 9, WHITE)
    + stroke("M6-6L14-13M18 2L25-6", WHITE, 5)
    + path("M-22 4C-30-20-48-24-60-24Q-60 8-22 4Z", WHITE, line=4)
)
PAN = (
    tube("M26 20L52 10", BROWN, 8)
    + path("M-54 8H32C32 52-54 52-54 8Z", COAL)
    + ellipse(-11, 8, 43, 13, STEEL)
    + path("M-12 8C-46 0-34-26-24-32Q-22-22-17-22Q-18-44-2-54C-2-32 32-4-12 8Z", ORANGE, line=4)
    + ellipse(-12, -6, 8, 10, GOLD, line=0)
)
NOTEPAD = (
    rect(-40, -46, 80, 100, 12, WHITE)
    + rect(-20, -55, 40, 20, 7, RED)
    + stroke("M-22-14H22M-22 6H22M-22 26H4", SLATE, 7)
)
JAR = (
    rect(-42, -28, 84, 82, 22, GLASS)
    + coin(-14, 29, 18)
    + coin(15, 25, 18)
    + coin(0, -38, 19)
    + rect(-36, -36, 72, 16, 7, RED)
    + shine("M-30-6V8", 6, 1)
)
PURSE = (
    path("M-14-26L-26-52Q0-42 26-52L14-26C70 14 54 54 0 54C-54 54-70 14-14-26Z", TAN)
    + rect(-20, -32, 40, 12, 6, RED, line=4)
    + coin(0, 18, 23)
)
CUSTOMER = _person(FAIR, "bob", "#d9692f", Outfit(BLUE))
WAITER = _person(BRONZE, "short", COAL, UNIFORMS["waiter"])
CHEF = _person(OLIVE, "crop", BROWN, UNIFORMS["chef"], hats.toque())
FARMER = _person(FAIR, "short", "#d9692f", UNIFORMS["farmer"], hats.brimmed("#f5d27a", RED))
# A green rubber boot, the farm's sign of quick feet as the trainer is the restaurant's.
WELLY = (
    path("M-30-50H14V8C30 8 50 14 52 34V44H-34Z", LEAF)
    + rect(-38, 38, 94, 14, 7, dark(LEAF, 0.3))
    + rect(-34, -56, 52, 16, 7, light(LEAF, 0.2))
    + shine("M-20-30V-4", 6, 0.5)
)
SILHOUETTE = path("M-44 52C-46-2 46-2 44 52Z", SLATE) + circle(0, -20, 32, SLATE)
UP = _arrow(GREEN)
NEXT = path("M52 0L2-46V-20H-48V20H2V46Z", WHITE)
SLASH = tube("M-38-38L38 38", RED, 9, 4)

ICONS = {
    "coin": COIN,
    "gem": _small(gem(0, -2, 1), 0, 0, 2.15),
    "plus": PLUS,
    "close": tube("M-32-32L32 32M32-32L-32 32", WHITE, 20),
    "check": tube("M-40 4L-13 31 40-30", GREEN, 20),
    "lock": LOCK,
    "gear": _gear(),
    "star_full": _star(GOLD),
    "star_empty": _star(SAND),
    "clock": CLOCK,
    "ad": AD,
    "no_ads": _small(AD, 0, 0, 0.66) + tube("M0-50A50 50 0 0 0 0 50A50 50 0 0 0 0-50M-35-35L35 35", RED, 8, 4),
    "upgrade": _arrow(WHITE),
    "renovate": place(
        rect(-9, -24, 18, 84, 8, WOOD)
        + path("M-38-50H18Q42-46 46-20Q30-30 16-20H-38Z", STEEL)
        + rect(-44, -54, 18, 38, 6, GREY),
        -2,
        7,
        0.92,
        35,
    ),
    "map": (
        path("M-54-30L-18-42 18-30 54-42V38L18 50-18 38-54 50Z", LIME)
        + path("M-18-42L18-30V50L-18 38Z", CREAM, line=4)
        + path("M8 20C-44-30-4-56 8-54C20-56 60-30 8 20Z", RED)
        + circle(8, -27, 9, WHITE, line=4)
    ),
    "cards": (
        turn(rect(-46, -42, 62, 86, 12, GOLD), -16, -14, 0)
        + turn(rect(-16, -42, 64, 90, 12, WHITE) + star(16, 4, 23, GOLD, line=4), 10, 14, 0)
    ),
    "shop": _shop(),
    "boost": BOLT,
    "info": circle(0, 0, 52, BLUE) + dot(0, -25, 9, WHITE) + stroke("M0-2V28", WHITE, 15),
    "back": flip(NEXT),
    "next": NEXT,
    "refresh": tube("M36 18A39 39 0 1 1 22-32", WHITE, 14) + path("M40-54L52-6 4-14Z", WHITE),
    "music": _note(),
    "sound": path("M-52-18H-30L2-46V46L-30 18H-52Z", ORANGE) + stroke("M20-18Q32 0 20 18M36-36Q62 0 36 36", width=8),
    "language": circle(0, 0, 52, BLUE)
    + ellipse(0, 0, 23, 52, light(BLUE), line=4)
    + stroke("M-48-18H48M-48 18H48", width=4),
    "rate": path("M0-26C24-68 100-22 0 50C-100-22-24-68 0-26Z", RED) + shine("M-38-14Q-36-28-24-28", 7),
    "privacy": path("M0-54Q22-38 46-38C50 14 30 42 0 55C-30 42-50 14-46-38Q-22-38 0-54Z", TEAL)
    + stroke("M-19 0L-5 15 21-16", WHITE, 11),
    "trophy": (
        pair(tube("M28-36H48Q50-4 22 0", GOLD, 5))
        + rect(-8, 8, 16, 30, 2, GOLD)
        + path("M-34-50H34C40 38-40 38-34-50Z", GOLD)
        + rect(-30, 34, 60, 20, 6, BROWN)
        + star(0, -20, 16, WHITE, line=0)
    ),
    "quest": _marked(NOTEPAD, _star(GOLD)),
    "gift": (
        pair(path("M0-24C10-66 52-52 30-26Z", GOLD))
        + rect(-42, -6, 84, 58, 8, RED)
        + rect(-50, -26, 100, 26, 8, RED)
        + rect(-10, -26, 20, 78, 2, GOLD, line=4)
    ),
    "wifi_off": tube("M-48-16Q0-60 48-16M-28 10Q0-16 28 10", STEEL, 11) + circle(0, 36, 12, STEEL) + SLASH,
    "edit": turn(
        rect(-15, -60, 30, 30, 9, PINK)
        + rect(-15, -40, 30, 72, 0, GOLD)
        + path("M-15 32L0 62 15 32Z", CREAM)
        + dot(0, 54, 5),
        42,
        0,
        0,
    ),
    "alert": circle(0, 0, 52, RED) + dot(0, 27, 9, WHITE) + stroke("M0-28V4", WHITE, 15),
    "add_hero": _marked(SILHOUETTE, PLUS),
    "hero_not_unlocked": _marked(SILHOUETTE, LOCK),
    "sleep": tube("M-46-2H-8L-46 44H-8", BLUE, 10) + tube("M16-44H46L16-8H46", light(BLUE), 8),
    "add_customer": _marked(CUSTOMER, PLUS),
    "add_waiter": _marked(WAITER, PLUS),
    "add_chef": _marked(CHEF, PLUS),
    "multiply_food_income": _marked(FOODS["donut"], COIN),
    "multiply_all_food_income": _small(FOODS["soda"], 22, -12, 0.75)
    + _marked(_small(FOODS["burger"], -8, 18, 0.8), COIN),
    # The farm's own, with its produce in place of a restaurant's dishes.
    "multiply_all_farm_income": _small(FOODS["apple"], 22, -12, 0.75)
    + _marked(_small(FOODS["carrot"], -8, 18, 0.8), COIN),
    "multiply_customer_speed": _marked(CUSTOMER, BOLT),
    "multiply_waiter_speed": _marked(WAITER, BOLT),
    "multiply_chef_speed": _marked(CHEF, BOLT),
    # The farm's hands: one more, and quicker on their feet.
    "add_farmer": _marked(FARMER, PLUS),
    "multiply_farmer_speed": _marked(FARMER, WELLY),
    "reduce_order_time": _marked(NOTEPAD, CLOCK),
    "reduce_create_food_time": _marked(PAN, CLOCK),
    "all_profit": _marked(PURSE, UP),
}
EFFECTS = {
    "income": _marked(COIN, UP),
    "production_speed": _marked(PAN, BOLT),
    "tip_chance": _marked(JAR, _star(LIME)),
    "tip_amount": _marked(JAR, UP),
    "upgrade_cost": _marked(UP, COIN),
    "ad_boost_time": _marked(AD, CLOCK),
    "customer_order_time": ICONS["reduce_order_time"],
    "worker_speed": SHOE,
    "customer_speed": _marked(CUSTOMER, SHOE),
    "boost4x": _marked(PURSE, BOLT),
}


def generate():
    for folder, pictures in (("icons", ICONS), ("effects", EFFECTS)):
        for name, shapes in pictures.items():
            save(f"{folder}/{name}", 128, 128, place(reline(shapes, 1.2), 64, 64))
