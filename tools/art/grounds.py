"""What lies underfoot: tiles that repeat, rugs that stretch and small things strewn about."""

from random import Random

from scenery import *
from svg import *

TILE = 200
ASPHALT = "#737992"
SAND = "#fae5b0"
SEA = "#3fbfe0"
LAGOON = "#27628f"
DIRT = "#e6c48c"


def _base(color):
    return band(TILE, -10, TILE + 20, color)


def _checks(first, second, cell):
    cells = range(-1, TILE // cell + 1)
    return _base(first) + "".join(
        patch(x * cell, y * cell, cell, cell, second) for x in cells for y in cells if (x + y) % 2
    )


def _courses(color, width, height, radius, gap, joint=0.13, variety=0.05):
    """Boards, slabs or cobbles in staggered rows, each of a slightly different tone."""
    random, shapes = Random(color), _base(dark(color, joint))
    for row in range(TILE // height):
        for column in range(TILE // width):
            tone = random.choice((color, light(color, variety * 2), dark(color, variety)))
            x = column * width + (0.15, 0.65, 0.4, 0.9)[row % 4] * width
            for left in (x, x - TILE):
                shapes += patch(left + gap / 2, row * height + gap / 2, width - gap, height - gap, tone, radius)
    return shapes


def _boards(color):
    grain = stroke("M52 22h46M150 72h30M20 128h34M112 176h44M70 134h10", dark(color, 0.08), 3)
    return _courses(color, 200, 50, 2, 4, 0.16) + grain


def _parquet(color):
    shapes = _base(dark(color, 0.14))
    for x, y in ((0, 0), (100, 0), (0, 100), (100, 100)):
        for slat in range(3):
            tone = (color, light(color, 0.1), dark(color, 0.04))[(slat + x // 100) % 3]
            shapes += turn(patch(x + 1.5, y + 1.5 + slat * 33.3, 97, 30.3, tone, 2), 90 * (x != y), x + 50, y + 50)
    return shapes


def _inlaid(color, inlay):
    joints = stroke("M50-9V209M150-9V209M-9 50H209M-9 150H209", dark(color, 0.08), 3)
    return _base(color) + joints + "".join(star(x, y, 15, inlay, 4, 0.7, line=0) for x in (50, 150) for y in (50, 150))


def _water(color):
    return _base(color) + stroke("M22 48q12-10 24 0t24 0M122 148q12-10 24 0t24 0", light(color, 0.25), 5)


def _kerb(y):
    joints = stroke(f"M50 {y}v16M150 {y}v16", dark(CREAM, 0.3), 3)
    return band(TILE, y, 16, dark(CREAM, 0.06)) + joints + rule(TILE, y, INK, 4) + rule(TILE, y + 16, INK, 4)


def _road(color, paint):
    grit = each(lambda x, y: dot(x, y, 3, light(color, 0.12)), (30, 120, 168, 74, 150), (70, 98, 56, 226, 204))
    lane = band(TILE, 4, 292, color) + band(TILE, 18, 14, dark(color, 0.14))
    return lane + grit + patch(45, 146, 110, 10, paint, 5) + _kerb(2) + _kerb(282)


def _cycle_lane():
    color = "#dd8f78"
    return band(TILE, 4, 152, color) + stroke("M25 80h50M125 80h50", light(color, 0.6), 6) + _kerb(2) + _kerb(142)


def _swell(y, color, depth=16):
    return path(f"M-200-10V{y}q100 {-depth * 2} 200 0t200 0t200 0t200 0V-10Z", color, line=0)


def _shore(sea, sand):
    bubbles = each(lambda x, y: dot(x, y, 4, WHITE, 0.8), (40, 76, 190, 290, 330), (138, 146, 116, 104, 112))
    shallows = _swell(146, mix(sea, "#c8fbef", 0.75)) + _swell(104, mix(sea, "#a0f3e4", 0.45), 12) + _swell(46, sea, 9)
    return _swell(198, dark(sand, 0.07)) + _swell(162, WHITE) + shallows + bubbles


def _far_shore():
    return (
        _swell(376, light(LAGOON, 0.18))
        + _swell(352, light(LAGOON, 0.7))
        + _swell(342, "#b9a9a6")
        + _swell(270, "#3f7f6c", 10)
    )


def _track():
    edge = "M-100 22q50 14 100 0t100 0t100 0t100 0V158q-50 14-100 0t-100 0t-100 0t-100 0Z"
    pebbles = each(lambda x, y: ellipse(x, y, 7, 4, light(DIRT, 0.4), line=0), (36, 150, 104), (92, 40, 138))
    return path(edge, DIRT, line=0) + stroke("M14 62h70M110 62h50M40 118h40M108 118h76", dark(DIRT, 0.08), 6) + pebbles


def _crossing():
    return each(lambda y: patch(-75, y, 150, 26, CREAM, 5), range(-114, 100, 50))


def _side_street():
    """Meets the main road from below, with rounded kerbs on both corners."""
    mouth = path("M-280-104H280V-82Q170-82 170 28V110H-170V28Q-170-82-280-82Z", ASPHALT, line=0)
    return mouth + pair(tube("M290-80H270Q178-80 178 20V120", dark(CREAM, 0.06), 12, 4))


def _rug(color, trim):
    return (
        rect(-76, -76, 152, 152, 22, color, line=4, ink=dark(color, 0.35))
        + rect(-60, -60, 120, 120, 12, None, line=6, ink=trim)
        + rect(-48, -48, 96, 96, 6, light(color, 0.12), line=0)
    )


def _round_rug(color, trim):
    petals = each(lambda angle: turn(ellipse(0, -58, 22, 40, trim, line=0), angle, 0, 0), range(0, 360, 45))
    rug = circle(0, 0, 148, color, line=5, ink=dark(color, 0.3)) + circle(0, 0, 126, None, line=8, ink=trim)
    return group(rug + petals + dot(0, 0, 22, GOLD), "scale(1 0.57)")


def _threshold():
    return rect(-24, -54, 48, 108, 8, TAN, line=4) + stroke("M-8-42V42M8-42V42", dark(TAN, 0.12), 3)


def _station_spot():
    """Marks the floor where a station will stand; small enough to vanish under it."""
    dashes = stroke("M-40-26h20M-10-26h20M20-26h20M-40 26h20M-10 26h20M20 26h20", INK, 4, 0.22)
    return (
        patch(-66, -26, 132, 52, INK, 16, 0.07)
        + dashes
        + pair(stroke("M50-26q16 0 16 16M50 26q16 0 16-16", INK, 4, 0.22))
    )


def _bed(color):
    return rect(-76, -76, 152, 152, 40, dark(color, 0.1), line=0) + rect(-70, -66, 140, 136, 36, color, line=0)


def _doormat():
    return (
        rect(-58, -32, 116, 64, 12, WOOD, line=4)
        + rect(-46, -21, 92, 42, 6, TAN, line=0)
        + star(0, 0, 14, WOOD, line=0)
    )


def _manhole():
    slots = stroke("M-22-8H22M-26 1H26M-20 10H20", dark(GREY, 0.25), 3.5)
    return ellipse(0, 0, 44, 26, GREY, line=4, ink=dark(GREY, 0.35)) + slots


def _tuft(color):
    return stroke("M-11 6L-16-6M0 6V-12M11 6L16-6", color, 5)


def _daisies():
    def daisy(x, y, color):
        return each(lambda angle: dot(*polar(x, y, 6, angle), 4.5, color), range(0, 360, 72)) + dot(x, y, 3.5, GOLD)

    return daisy(-14, 4, WHITE) + daisy(14, -8, light(PINK, 0.4))


TILES = {
    "paving": _courses("#ece0cf", 100, 100, 6, 4, 0.09, 0.025),
    "cobbles": _courses("#d9d2d6", 50, 40, 14, 5, 0.1, 0.04),
    "flagstones": _courses("#cfc6c4", 100, 50, 10, 5, 0.14, 0.04),
    "sandstone": _courses("#f6dfb8", 100, 50, 14, 5, 0.1, 0.03),
    "candy_checks": _checks(CREAM, "#ffdfe2", 100),
    "diner_checks": _checks("#fbf6ee", "#c4e8e2", 50),
    "mint_tiles": _inlaid("#f4f3e2", "#9bd3c4"),
    "steel_tiles": _inlaid("#e3eaf1", "#f3a29b"),
    "parquet": _parquet("#e6b67c"),
    "blue_boards": _boards("#b5e6e6"),
    "teak_boards": _boards("#c48d62"),
    "matting": _parquet("#9cc7b8"),
    "quarry_tiles": _inlaid("#efe2d2", "#cdb9ae"),
    "sea": _water(SEA),
    "canal": _water("#6cc3d5"),
}

# Each repeats at a period of its own, so that laid over one another they show no grid.
SCATTERED = {
    "tufts": (170, 230, _tuft("#74bb62")),
    "dark_tufts": (170, 230, _tuft("#3f7f5c")),
    "daisies": (370, 310, _daisies()),
    "ripples": (190, 250, stroke("M-26 0q13-9 26 0t26 0M-6 14q9-6 18 0", dark(SAND, 0.07), 4)),
    "grit": (270, 170, dot(-12, 0, 4, INK, 0.1) + dot(6, 8, 3, INK, 0.1) + dot(12, -8, 5, INK, 0.1)),
    "glints": (230, 190, stroke("M-24 0q12-10 24 0t24 0", light(LAGOON, 0.2), 5)),
}


def generate():
    for name, shapes in TILES.items():
        save(f"ground/{name}", TILE, TILE, shapes)
    for name, (width, height, shapes) in SCATTERED.items():
        save_centred(f"ground/{name}", width, height, shapes)
    save("ground/road", TILE, 300, _road(ASPHALT, CREAM))
    save("ground/highway", TILE, 300, _road("#6a6478", GOLD))
    save(
        "ground/side_road",
        380,
        TILE,
        place(band(TILE, 14, 352, ASPHALT) + patch(45, 185, 110, 10, CREAM, 5) + _kerb(4) + _kerb(360), 380, 0, 1, 90),
    )
    save("ground/cycle_lane", TILE, 160, _cycle_lane())
    save("ground/shore", 400, 220, _shore(SEA, SAND))
    save("ground/beach", 400, 200, _swell(176, dark(SAND, 0.07), 10) + _swell(168, SAND, 10))
    save("ground/far_shore", 400, 400, _far_shore())
    save("ground/track", TILE, 180, _track())
    save("ground/lane", 180, TILE, place(_track(), 180, 0, 1, 90))
    save_centred("ground/street_mouth", 560, 200, _side_street())
    save_centred("ground/crossing", 160, 240, _crossing())
    save_centred("ground/manhole", 96, 60, _manhole())
    save_centred("ground/threshold", 56, 116, _threshold())
    save_centred("ground/station_spot", 140, 60, _station_spot())
    save_centred("ground/doormat", 124, 72, _doormat())
    for name, colors in {"pink": (light(PINK), WHITE), "coral": ("#f0a08a", CREAM), "red": ("#a93f48", TAN)}.items():
        save_centred(f"ground/rug_{name}", 160, 160, _rug(*colors), (44,) * 4)
    save_centred("ground/round_rug", 310, 180, _round_rug("#e07f6c", "#f6bfa0"))
    for name, color in {"soil": "#b98a5e", "straw": "#f0d98c", "lawn": "#86cc6c"}.items():
        save_centred(f"ground/bed_{name}", 160, 160, _bed(color), (56,) * 4)
