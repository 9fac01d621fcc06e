"""Palette and shape helpers shared by the art generators.

A shape is a string of SVG; shapes are joined with `+` and later ones cover earlier ones. Every shape takes the
keywords `line` (outline width, 0 for none), `ink` (outline colour) and `opacity`. Only what the game's loader
understands is written: no text, clip paths, masks, filters or CSS.
"""

import math
import re
from pathlib import Path

ART_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "art"

LINE = 5

INK = "#4a2c2a"
WHITE = "#ffffff"
CREAM = "#fff4df"
GREEN = "#5fc466"
GOLD = "#ffc93c"
BLUE = "#55c8f5"
RED = "#f2564d"
ORANGE = "#ff9a3c"
PINK = "#ff8fb5"
PURPLE = "#a678e2"
TEAL = "#36b5a8"
NAVY = "#46527a"
LEAF = "#3f9e55"
LIME = "#a8dc5e"
WOOD = "#c98a4f"
TAN = "#e9b872"
BROWN = "#8a5434"
STEEL = "#c5d0da"
GREY = "#9aa3ad"
COAL = "#4b4856"
GLASS = "#d5f1fb"


def mix(first, second, amount):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def dark(color, amount=0.2):
    """Shades lean towards plum, which keeps them warm where black would muddy them."""
    return mix(color, "#5a2440", amount)


def light(color, amount=0.35):
    return mix(color, WHITE, amount)


def _number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def _element(tag, fill, geometry, line=LINE, ink=INK, opacity=1):
    attributes = {**geometry, "fill": fill or "none"}
    if line:
        attributes.update({"stroke": ink, "stroke-width": line})
    if opacity != 1:
        attributes["opacity"] = opacity
    return f"<{tag} " + " ".join(f'{name}="{_number(value)}"' for name, value in attributes.items()) + "/>\n"


def rect(x, y, width, height, radius, fill, **style):
    radius = min(radius, width / 2, height / 2)
    return _element("rect", fill, {"x": x, "y": y, "width": width, "height": height, "rx": radius}, **style)


def circle(x, y, radius, fill, **style):
    return _element("circle", fill, {"cx": x, "cy": y, "r": radius}, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return _element("ellipse", fill, {"cx": x, "cy": y, "rx": radius_x, "ry": radius_y}, **style)


def path(data, fill, **style):
    return _element("path", fill, {"d": data}, **style)


def polygon(points, fill, **style):
    return path("M" + " ".join(f"{_number(x)} {_number(y)}" for x, y in points) + "Z", fill, **style)


def stroke(data, color=INK, width=LINE, opacity=1):
    return path(data, None, line=width, ink=color, opacity=opacity)


def tube(data, color, width, line=LINE):
    """A thick stroke with an outline of its own: handles, stalks, straws."""
    return stroke(data, INK, width + 2 * line) + stroke(data, color, width)


def dot(x, y, radius, fill=INK, opacity=1):
    return circle(x, y, radius, fill, line=0, opacity=opacity)


def shine(data, width=5, opacity=0.6):
    return stroke(data, WHITE, width, opacity)


def shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, INK, line=0, opacity=0.09) + ellipse(
        x, y, radius_x * 0.86, radius_y * 0.78, INK, line=0, opacity=0.12
    )


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, fill, points=5, inner=0.5, **style):
    corners = [polar(x, y, radius * (inner if i % 2 else 1), i * 180 / points) for i in range(2 * points)]
    return polygon(corners, fill, **style)


def cloud(circles, fill, line=LINE):
    """Circles (x, y, radius) fused under one outline."""
    return "".join(dot(x, y, radius + line / 2) for x, y, radius in circles) + "".join(
        dot(x, y, radius - line / 2, fill) for x, y, radius in circles
    )


def group(shapes, transform):
    return f'<g transform="{transform}">\n{shapes}</g>\n' if shapes else ""


def place(shapes, x=0, y=0, scale=1, angle=0):
    """Scales and turns shapes about the origin, then moves the origin to (x, y)."""
    return group(shapes, f"translate({_number(x)} {_number(y)}) rotate({_number(angle)}) scale({scale:g})")


def turn(shapes, angle, x, y):
    return group(shapes, f"rotate({_number(angle)} {_number(x)} {_number(y)})")


def flip(shapes, axis=0):
    return group(shapes, f"translate({_number(2 * axis)} 0) scale(-1 1)")


def pair(shapes, axis=0):
    """The shapes and their mirror image across the vertical line x = axis."""
    return shapes + flip(shapes, axis)


def reline(shapes, factor):
    """Multiplies the width of the dark lines, to keep them even when a drawing is scaled."""
    return re.sub(f'(?<=stroke="{INK}" stroke-width=")[\\d.]+', lambda width: _number(float(width[0]) * factor), shapes)


def save(name, width, height, shapes, pivot=None, slices=None, largest=None):
    """Writes assets/art/<name>.svg. `pivot` is (x, y) in 0..1 with y up; `slices` is (left, top, right, bottom).

    A soft picture gives as `largest` the side in screen pixels beyond which it may be stretched.
    """
    extras = f' data-pivot="{pivot[0]:.4g} {pivot[1]:.4g}"' if pivot else ""
    if slices:
        extras += f' data-slice="{" ".join(map(str, slices))}"'
    if largest:
        extras += f' data-largest="{largest}"'
    file = ART_FOLDER / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}"{extras}>\n'
        f'<g stroke-linecap="round" stroke-linejoin="round">\n{shapes}</g>\n</svg>\n'
    )
