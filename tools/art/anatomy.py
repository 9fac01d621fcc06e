"""Heads, faces and hair. Figures are drawn about x = 0, with the head centred at y = 88 and the feet at y = 205."""

from svg import *

VIEWS = FRONT, BACK, SIDE = "front", "back", "side"
SKINS = PALE, FAIR, OLIVE, BRONZE, DEEP = "#ffe0c7", "#f9cba4", "#e3a877", "#c4834f", "#a56b43"
MOUTH = "#a8383f"


def save_figure(name, shapes):
    save(name, 160, 220, place(shapes, 80), pivot=(0.5, 15 / 220))


def head(view, skin):
    skull = path("M-42 90C-42 36 42 36 42 90C42 116 22 126 0 126C-22 126-42 116-42 90Z", skin)
    if view == SIDE:
        return skull + path("M39 93C50 95 49 105 37 106", skin, line=4)
    return pair(circle(42, 97, 8, skin)) + skull


def _both(view, shapes):
    """Places a feature drawn about x = 0 over each eye that the view shows."""
    return {FRONT: pair(place(shapes, 17)), BACK: "", SIDE: place(shapes, 25)}[view]


EYES = {
    "round": ellipse(0, 96, 4.8, 6, INK, line=0) + dot(0, 93.5, 1.8, WHITE),
    "happy": stroke("M-6 98Q0 88 6 98", width=4),
    "lashes": ellipse(0, 96, 5, 6.3, INK, line=0) + stroke("M3 95L8 93", width=2.5) + dot(0, 93.5, 1.9, WHITE),
    "sleepy": stroke("M-6 95Q0 103 6 95", width=4),
}
MOUTHS = {
    "smile": stroke("M-7 109Q0 116 7 109", width=3.5),
    "grin": path("M-9 107H9C8 121-8 121-9 107Z", MOUTH, line=3) + ellipse(0, 114, 4, 2, PINK, line=0),
    "calm": stroke("M-4 111Q0 113 5 110", width=3.5),
    "wow": ellipse(0, 112, 4, 5, MOUTH, line=3),
}
FROWN = stroke("M-7 114Q0 108 7 114", width=3.5)


def eyes(view, kind):
    return _both(view, EYES[kind])


def face(view, mouth):
    cheek = ellipse(0, 107, 7, 4.5, "#ff6f6f", line=0, opacity=0.38)
    return {FRONT: pair(place(cheek, 27)) + mouth, BACK: "", SIDE: place(cheek, 14) + place(mouth, 27, 28, 0.75)}[view]


def scowl(view):
    return _both(view, stroke("M-7 90L7 85", width=4.5))


def moustache(view, color):
    shape = pair(path("M0 103C8 98 13 107 23 102C22 115 6 115 0 109Z", color, line=3))
    return {FRONT: shape, BACK: "", SIDE: place(shape, 31, 27, 0.75)}[view]


def beard(view, color):
    if view == FRONT:
        return path(
            "M-41 98Q-30 110-14 105Q0 101 14 105Q30 110 41 98C44 126 18 139 0 140C-18 139-44 126-41 98Z", color, line=4
        ) + place(MOUTHS["grin"], 0, 25, 0.8)
    if view == SIDE:
        return path("M-2 98Q14 112 42 105C48 124 38 138 26 138C6 136-4 120-2 98Z", color, line=4)
    return ""


def glasses(view, kind, color=INK):
    lens = {
        "sun": path("M-14 87H14C15 112-15 112-14 87Z", "#35344a", line=4) + shine("M-5 99L2 92", 3),
        "round": dot(0, 96, 12, GLASS, 0.2) + circle(0, 96, 12, None, line=3.5, ink=color),
        "square": rect(-13, 86, 26, 20, 6, GLASS, line=0, opacity=0.2)
        + rect(-13, 86, 26, 20, 6, None, line=4, ink=RED),
        "star": star(0, 96, 18, color, inner=0.62, line=3.5) + dot(0, 96, 7, "#35344a"),
    }[kind]
    arms = {
        FRONT: stroke("M-4 92H4M-42 90L-31 92M42 90L31 92", width=3.5),
        BACK: "",
        SIDE: stroke("M-6 90L12 92", width=3.5),
    }[view]
    return arms + _both(view, lens)


_CROWN = "M-44 94C-56 26 56 26 44 94"
_FRINGES = {
    "swept": "Q38 86 34 72Q8 86-22 72Q-36 76-44 94Z",
    "parted": "Q14 88 0 66Q-14 88-44 94Z",
    "cropped": "Q38 88 35 73Q0 64-35 73Q-38 88-44 94Z",
    "jagged": "L34 74 24 81 15 70 3 80-7 69-20 80-31 72Z",
}


def _cap_of_hair(view, color, fringe):
    if view == FRONT:
        return path(_CROWN + _FRINGES[fringe], color)
    if view == BACK:
        return path(_CROWN + "Q40 116 18 118Q0 124-18 118Q-40 116-44 94Z", color)
    return path(
        "M-28 118C-72 84-36 36 6 43C30 45 45 60 44 77Q22 82 8 75Q6 92-2 96Q-14 90-14 104Q-16 116-28 118Z", color
    )


def _curtain_of_hair(view, color, hem):
    outside = f"M-50 {hem - 10}C-54 90-52 42 0 42C52 42 54 90 50 {hem - 10}"
    if view == FRONT:
        return path(
            f"{outside}Q48 {hem + 2} 30 {hem}Q41 104 34 80Q8 84-6 68Q-18 82-34 82Q-41 104-30 {hem}"
            f"Q-48 {hem + 2}-50 {hem - 10}Z",
            color,
        )
    if view == BACK:
        return path(f"{outside}C46 {hem + 10}-46 {hem + 10}-50 {hem - 10}Z", color) + stroke(
            f"M-18 100V{hem - 6}M16 106V{hem - 6}", dark(color), 3
        )
    return path(
        f"M-48 {hem - 8}C-54 80-44 42 2 42C30 43 46 60 44 79Q22 84 8 76Q0 100 4 {hem - 4}"
        f"Q-24 {hem + 10}-48 {hem - 8}Z",
        color,
    )


def _curls(view, color, reach, size):
    last = 50 if view == SIDE else 95
    curls = [(*polar(0, 86, reach, angle), size) for angle in range(-118 if view == SIDE else -94, last, 23)]
    filling = {
        FRONT: [(x, 62, 15) for x in (-20, 0, 20)],
        SIDE: [(-18, 80, 28), (2, 62, 19)],
        BACK: [(0, 84, 38), (-24, 107, 15), (0, 111, 15), (24, 107, 15)],
    }[view]
    return cloud(curls + filling, color)


def _tied_hair(view, color, style):
    """What is gathered into a bun, tails or braids."""
    if style == "bun":
        return circle(-18 if view == SIDE else 0, 38, 16, color)
    if style == "ponytail":
        if view == BACK:
            return path("M0 72C28 84 16 128-2 144C-8 126-28 86 0 72Z", color) + rect(
                -9, 69, 18, 9, 4, dark(color), line=4
            )
        return path("M-34 56C-74 42-72 96-60 122C-48 108-40 90-34 56Z", color)
    tail = (
        path("M42 78C70 68 76 104 62 120C50 114 42 100 42 78Z", color)
        if style == "pigtails"
        else cloud([(45, 106, 10), (46, 120, 9.5), (45, 133, 8)], color, 4.5)
    )
    return place(flip(tail), 8) if view == SIDE else pair(tail)


HAIR_STYLES = (
    "short",
    "crop",
    "spiky",
    "quiff",
    "curly",
    "afro",
    "bob",
    "long",
    "bun",
    "ponytail",
    "pigtails",
    "braids",
)


def hair(view, style, color):
    gloss = stroke("M-28 62Q-20 53-8 52", light(color), 4.5)
    if style in ("curly", "afro"):
        return (_curls(view, color, 37, 13) if style == "curly" else _curls(view, color, 46, 19)) + gloss
    if style in ("bob", "long"):
        return _curtain_of_hair(view, color, 122 if style == "bob" else 144) + gloss
    if style == "spiky":
        return (
            path("M-40 70L-46 46-28 48-24 30-8 42 4 26 14 42 32 33 32 50 47 52 38 70Z", color)
            + _cap_of_hair(view, color, "jagged")
            + stroke("M-34 58Q0 28 34 59", color, 8)
        )
    if style == "quiff":
        return _cap_of_hair(view, color, "cropped") + path("M-22 50C-14 28 24 38 40 30C52 56 26 76-6 68", color) + gloss
    if style in ("short", "crop"):
        return _cap_of_hair(view, color, "swept" if style == "short" else "cropped") + gloss
    cap, tied = _cap_of_hair(view, color, "swept" if style == "ponytail" else "parted"), _tied_hair(view, color, style)
    return (cap + tied if view == BACK and style == "ponytail" else tied + cap) + gloss
