"""Pieces shared by the larger pictures. Whatever stands is drawn with its foot at (x, y)."""

from anatomy import FRONT
from figures import LEG
from foods import leaf
from heroes import HEROES
from svg import *

STRAW = "#f0cd74"
BAMBOO = "#e3c16f"
LAMPLIGHT = "#ffe9a0"


def sized(shapes, x, y, scale, angle=0):
    """Like `place`, with outlines that grow or shrink only half as fast as the drawing."""
    return place(reline(shapes, scale**-0.5), x, y, scale, angle)


def sparkles(*places, color=WHITE):
    return "".join(star(x, y, radius, color, 4, 0.36, line=2.5) for x, y, radius in places)


def hero(name, x, y, scale=1):
    figure = shadow(0, 203, 46, 14) + pair(place(LEG, 13, 175)) + HEROES[name].draw(FRONT)
    return place(figure, x, y - 203 * scale, scale)


def awning(half_width, y, height, stripes, color, other=WHITE, taper=0.88):
    """A striped canopy with a scalloped hem, centred on x = 0 and hanging from y."""
    width = 2 * half_width / stripes
    shapes = ""
    for index in range(stripes):
        x, fill = index * width - half_width, other if index % 2 else color
        hem = f"M{x:.1f} {y + height}c0 {width * 0.7:.1f} {width:.1f} {width * 0.7:.1f} {width:.1f} 0Z"
        cloth = (x * taper, y), ((x + width) * taper, y), (x + width, y + height), (x, y + height)
        shapes += path(hem, dark(fill, 0.1), line=4) + polygon(cloth, fill, line=4)
    return shapes


def thatch(top_half, half_width, y, height):
    teeth = round(half_width / 9) * 2
    fringe = [(half_width * (1 - 2 * i / teeth), y + height - 9 * (i % 2)) for i in range(teeth + 1)]
    straws = "".join(
        f"M{i / 4 * (top_half * 0.7 + half_width * 0.3):.1f} {y + height * (0.25 + i % 2 * 0.15):.1f}"
        f"l{i / 4 * (half_width - top_half) * 0.35:.1f} {height * 0.32:.1f}"
        for i in range(-3, 4)
    )
    return polygon([(-top_half, y), (top_half, y), *fringe], STRAW) + stroke(straws, dark(STRAW, 0.22), 3.5)


def planks(x, y, width, height, color, step=18):
    seams = "".join(f"M{seam} {y + 4}v{height - 8}" for seam in range(x + step, x + width - 4, step))
    return rect(x, y, width, height, 5, color) + stroke(seams, dark(color, 0.18), 3)


def window(x, y, width, height, color=GLASS, radius=8):
    return rect(x, y, width, height, radius, color, line=4) + shine(f"M{x + 9} {y + 22}l12-12", 4, 0.9)


def bush(x, y, scale=1, color=GREEN):
    berries = dot(-16, -14, 4, PINK) + dot(4, -26, 4, WHITE) + dot(17, -10, 4, PINK)
    return sized(cloud([(-19, -12, 15), (19, -12, 15), (0, -19, 21)], color) + berries, x, y, scale)


def tree(x, y, scale=1, color=GREEN):
    crown = cloud([(0, -104, 30), (-23, -76, 25), (23, -76, 25), (0, -70, 26)], color)
    trunk = shadow(0, 0, 30, 8) + rect(-8, -56, 16, 58, 5, BROWN)
    return sized(trunk + crown + stroke("M-17-106q4-14 18-16", light(color), 6), x, y, scale)


def palm(x, y, scale=1, mirrored=False):
    frond = path("M0 0C14-30 52-26 64 10L50 3 46 9 34 0 28 6Z", GREEN, line=4)
    shapes = (
        shadow(0, 0, 26, 7)
        + tube("M0-6Q-4-80 20-150", WOOD, 15, 4.5)
        + stroke("M-6-30h11M-4-60l11 1M1-90l11 2M8-118l11 3", dark(WOOD), 3)
        + place(pair("".join(turn(frond, angle, 0, 0) for angle in (-50, 32, -8))), 20, -152)
        + circle(12, -144, 8, BROWN, line=3.5)
        + circle(27, -142, 8, BROWN, line=3.5)
    )
    return sized(flip(shapes) if mirrored else shapes, x, y, scale)


def flame(x, y, scale=1):
    fire = path("M0 0C-24-4-18-24-10-32Q-8-24-4-24Q-4-38 6-46C6-30 30-6 0 0Z", ORANGE, line=4)
    return sized(fire + ellipse(0, -11, 6, 8, GOLD, line=0), x, y, scale)


def torch(x, y):
    cup = path("M-12-80H12L6-58H-6Z", BROWN, line=4)
    return place(tube("M0 0V-60", BAMBOO, 5, 3.5) + flame(0, -78, 0.8) + cup, x, y)


def blossom(x, y, radius, color, heart=GOLD):
    petals = [(*polar(x, y, radius * 0.58, angle), radius * 0.48) for angle in range(0, 360, 72)]
    return cloud(petals, color, 3.5) + circle(x, y, radius * 0.3, heart, line=2.5)


def fern(x, y, length):
    return "".join(leaf(x, y, length, angle, LEAF if angle % 60 == 0 else GREEN) for angle in (-60, 60, -25, 25))


def bunting(left, right, y, sag, flags, size):
    shapes = stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", width=4)
    for index in range(flags):
        along = (index + 0.5) / flags
        slope = math.degrees(math.atan(4 * sag * (1 - 2 * along) / (right - left)))
        flag = polygon([(-size, 0), (size, 0), (0, size * 2)], (RED, GOLD, TEAL, PINK, WHITE)[index % 5], line=4)
        shapes += place(flag, left + (right - left) * along, y + 4 * sag * along * (1 - along), 1, slope)
    return shapes


def puff(x, y, scale):
    lobes = dot(-36, -4, 30, WHITE) + dot(10, -18, 42, WHITE) + rect(-90, -6, 180, 44, 22, WHITE, line=0)
    return place(lobes, x, y, scale)


def save_standing(name, width, height, shapes):
    """Saves a prop drawn about x = 0 with its foot on y = 0, leaving room below for its shadow."""
    below = 20
    save(name, width, height + below, place(shapes, width / 2, height), pivot=(0.5, below / (height + below)))


def save_centred(name, width, height, shapes, slices=None):
    save(name, width, height, place(shapes, width / 2, height / 2), slices=slices)


def patch(x, y, width, height, fill, radius=0, opacity=1):
    return rect(x, y, width, height, radius, fill, line=0, opacity=opacity)


def band(width, y, height, fill, opacity=1):
    """A stripe across a tile. It runs over both edges, so that repeats meet without a seam."""
    return patch(-10, y, width + 20, height, fill, opacity=opacity)


def rule(width, y, color=INK, thickness=LINE):
    return stroke(f"M-10 {y}H{width + 10}", color, thickness)


def each(draw, *columns):
    """Joins `draw(...)` over the values of the columns, taken side by side."""
    return "".join(map(draw, *columns))


def glow(x, y, radius, color=LAMPLIGHT):
    return each(lambda part: dot(x, y, radius * part, color, 0.16), (1, 0.74, 0.5))
