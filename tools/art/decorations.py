"""Ornaments that stand in a restaurant, drawn about x = 0 with the ground at y = 0, and the teams' emblems."""

import props
from foods import dish, leaf
from scenery import blossom, fern, sized, sparkles
from svg import *
from world import bolt, coin


def _piggy():
    return (
        "".join(rect(x, -26, 20, 26, 7, dark(GOLD, 0.12)) for x in (-32, 18))
        + stroke("M54-60q16-2 12-14q-8-4-6 6", width=4)
        + coin(10, -106, 17)
        + ellipse(2, -56, 54, 43, GOLD)
        + path("M-36-84L-36-108Q-16-104-12-90", dark(GOLD, 0.1))
        + rect(-68, -64, 26, 28, 11, ORANGE)
        + dot(-59, -50, 2.5)
        + dot(-51, -50, 2.5)
        + dot(-28, -66, 4.5)
        + dot(-22, -48, 7, PINK, 0.8)
        + stroke("M0-89H22")
        + shine("M30-76q12 8 13 22", 6, 0.8)
        + sparkles((52, -112, 11))
    )


def _cat():
    half = path("M10-118L38-134 40-96Z", ORANGE)
    face = pair(circle(16, -90, 12, GLASS, line=3.5) + dot(15, -90, 4) + stroke("M34-76l14 2", width=2.5))
    return (
        rect(-50, -18, 100, 18, 5, TEAL)
        + stroke("M-38-9H44", CREAM, 5)
        + tube("M26-28C62-26 46-56 58-64", ORANGE, 9, 4)
        + path("M-32-18C-44-84 44-84 32-18Z", ORANGE)
        + ellipse(0, -38, 15, 17, CREAM, line=0)
        + pair(ellipse(15, -21, 12, 7, CREAM, line=4) + half)
        + ellipse(0, -90, 42, 32, ORANGE)
        + stroke("M0-118v9M-11-117v7M11-117v7", dark(ORANGE), 4)
        + face
        + stroke("M-4-91H4M-8-73q4 5 8-2q4 7 8 2", width=3)
        + pair(path("M0-55L16-63V-47Z", RED, line=3))
    )


def _register():
    keys = "".join(circle(x, y, 5, CREAM, line=2.5) for x in (-27, -9, 9, 27) for y in (-62, -45))
    return (
        rect(14, -112, 24, 40, 2, WHITE, line=4)
        + stroke("M21-101h10M21-92h10", GREY, 3)
        + rect(-26, -92, 12, 20, 2, STEEL, line=4)
        + rect(-46, -124, 54, 36, 9, GOLD)
        + bolt(-19, -106, 0.5)
        + tube("M46-50H62V-70", STEEL, 3, 3.5)
        + circle(62, -74, 7, GOLD, line=4)
        + path("M-40-80H40L52-28H-52Z", RED)
        + keys
        + rect(-58, -30, 116, 30, 7, GOLD)
        + stroke("M-14-15H14", width=6)
    )


def _laptop():
    return (
        rect(-54, -108, 108, 80, 10, NAVY)
        + rect(-45, -99, 90, 61, 4, GLASS, line=0)
        + "".join(
            rect(x, -43 - h, 13, h, 3, c, line=3) for x, h, c in ((-37, 16, RED), (-19, 28, GOLD), (-1, 42, GREEN))
        )
        + bolt(29, -70, 0.65)
        + path("M-54-30H54L68-8Q68 0 58 0H-58Q-68 0-68-8Z", STEEL)
        + stroke("M-42-21H42M-46-13H46", GREY, 4)
    )


def _flowers():
    heads = (-36, -94, 21, PINK), (36, -96, 21, PURPLE), (0, -120, 22, RED), (0, -84, 18, WHITE)
    return (
        "".join(tube(f"M0-50L{x} {y}", GREEN, 3, 3) for x, y, *_ in heads)
        + pair(leaf(6, -52, 44, 72))
        + "".join(blossom(*head) for head in heads)
        + path("M-20-60H20Q12-50 24-40C38-24 26-4 18 0H-18C-26-4-38-24-24-40Q-12-50-20-60Z", BLUE)
        + stroke("M-22-24l9-6 9 7 8-7 9 7 9-6", WHITE, 4)
    )


def _pot():
    return (
        fern(0, -50, 70)
        + leaf(0, -50, 90, 0, LIME)
        + path("M-32-42H32L24 0H-24Z", "#e07d52")
        + rect(-38, -56, 76, 19, 6, "#ee9a6c")
        + pair(dot(11, -24, 3))
        + stroke("M-5-16q5 5 10 0", width=3)
    )


def _flat_television():
    return (
        rect(-8, -34, 16, 28, 2, GREY)
        + rect(-36, -11, 72, 11, 5, STEEL)
        + rect(-68, -118, 136, 90, 10, COAL)
        + rect(-59, -109, 118, 70, 4, PURPLE, line=0)
        + star(-18, -74, 33, light(PURPLE), 10, 0.7, line=0)
        + dish("burger", -18, -74, 0.45)
        + path("M26-88L49-74 26-60Z", WHITE, line=3)
    )


def _old_television():
    bars = "".join(rect(-42 + 15 * i, -80, 15, 48, 0, c, line=0) for i, c in enumerate((GOLD, TEAL, PINK, BLUE)))
    return (
        pair(tube("M30-20L38-4", BROWN, 5, 4) + stroke("M0-98L26-130", width=4) + circle(27, -131, 5, RED, line=3))
        + ellipse(0, -96, 16, 11, STEEL, line=4)
        + rect(-58, -96, 116, 80, 16, WOOD)
        + bars
        + rect(-44, -82, 64, 52, 9, None, line=6)
        + circle(39, -72, 7, CREAM, line=3)
        + circle(39, -53, 7, CREAM, line=3)
        + stroke("M32-37h14M32-30h14", width=3)
    )


def _gauge(y, radius):
    return (
        circle(0, y, radius, WHITE, line=4)
        + stroke(f"M0 {y}l{radius * 0.45:.1f} {-radius * 0.45:.1f}", RED, 4)
        + dot(0, y, 3)
    )


def _optimizer():
    return (
        star(46, -78, 22, GOLD, 8, 0.72, line=4)
        + stroke("M0-92V-116", width=5)
        + bolt(0, -122, 0.75)
        + pair(rect(18, -16, 22, 16, 5, NAVY))
        + rect(-48, -94, 96, 84, 20, TEAL)
        + shine("M-37-66q0-16 14-17")
        + _gauge(-60, 22)
        + "".join(circle(x, -25, 6, color, line=3) for x, color in ((-20, RED), (0, GOLD), (20, LIME)))
    )


def _pump():
    return (
        tube("M-14-14C30 6 44-14 42-50", NAVY, 5, 3.5)
        + path("M35-46H49L42-58Z", PINK, line=3.5)
        + ellipse(42, -84, 25, 29, PINK)
        + shine("M28-88q1-12 11-15")
        + tube("M-24-90V-122", STEEL, 5, 4)
        + tube("M-48-126H0", WOOD, 8, 4)
        + rect(-42, -98, 36, 92, 9, RED)
        + rect(-56, -13, 64, 13, 6, NAVY)
        + place(_gauge(-56, 16), -24)
    )


DECORATIONS = {
    "golden_piggy": _piggy(),
    "smarty_cat": _cat(),
    "speedy_register": _register(),
    "fasty_laptop": _laptop(),
    "charm_flowers": _flowers(),
    "green_pot": _pot(),
    "ad_television": _flat_television(),
    "old_tv": _old_television(),
    "super_optimizer": _optimizer(),
    "pump_expand": _pump(),
}

# A team's colour, its token, and the height of the token's middle above the grip.
TEAMS = {
    "brass_band": (RED, props.DRUM, 21),
    "parcel_patrol": (BLUE, props.PARCEL, 20),
    "studio_crew": (PURPLE, props.PALETTE, 20),
    "pyjama_party": (NAVY, props.PILLOW, 21),
    "honey_guild": (ORANGE, props.HONEY_POT, 20),
    "weather_bureau": (
        BLUE,
        star(9, -9, 19, GOLD, 8, 0.7, line=3) + cloud([(-16, 11, 10), (-3, 5, 13), (11, 12, 9)], WHITE, 3),
        0,
    ),
    "trail_scouts": (LEAF, props.LANTERN, 24),
    "reef_divers": (TEAL, props.STARFISH, 23),
    "big_top": (
        GOLD,
        rect(-20, 0, 40, 22, 2, WHITE, line=3)
        + path("M-8 22L0 4 8 22Z", NAVY, line=3)
        + path("M0-18V-30L12-26 0-22", BLUE, line=2.5)
        + path("M-25 2Q-8-6 0-19Q8-6 25 2Z", RED, line=3),
        3,
    ),
    "spice_caravan": (ORANGE, props.SPICE_BOWL, 22),
    "disco_fever": (PINK, props.MIRROR_BALL, 25),
    "fire_brigade": (RED, props.BUCKET, 25),
    "fruit_parade": (GREEN, props.CHERRIES, 27),
}


def _emblem(color, token, middle):
    shield = "M0-74Q30-58 64-60C72 10 50 54 0 75C-50 54-72 10-64-60Q-30-58 0-74Z"
    return (
        path(shield, GOLD)
        + place(path(shield, color, line=4), scale=0.85)
        + dot(0, -2, 45, light(color, 0.7))
        + sized(place(token, 0, middle), 0, -2, 1.45)
    )


def generate():
    for name, shapes in DECORATIONS.items():
        save(f"decorations/{name}", 150, 160, place(shadow(0, -2, 62, 11) + shapes, 75, 149), pivot=(0.5, 0))
    for name in ("super_optimizer", "pump_expand"):
        save(f"decorations/{name}_station", 72, 76, sized(DECORATIONS[name], 36, 72, 0.47), pivot=(0.5, 0))
    for name, team in TEAMS.items():
        save(f"teams/{name}", 160, 160, place(_emblem(*team), 80, 80))
