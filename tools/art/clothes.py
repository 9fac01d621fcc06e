"""Bodies. An outfit is a cut, a colour and trims; a trim is a function of the view, drawn over the torso."""

from dataclasses import dataclass

from anatomy import BACK, FRONT, SIDE
from svg import *

_CUTS = {
    "shirt": "M-18 118C-30 122-31 150-30 170Q-30 182-18 182H18Q30 182 30 170C31 150 30 122 18 118Z",
    "dress": "M-18 118Q-27 126-26 148L-37 179Q0 193 37 179L26 148Q27 126 18 118Z",
}


def _narrow(view, shapes):
    return group(shapes, "scale(0.84 1)") if view == SIDE else shapes


def hands(view, skin):
    return circle(1, 164, 8, skin, line=4.5) if view == SIDE else pair(circle(38, 162, 8, skin, line=4.5))


@dataclass
class Outfit:
    color: str
    trims: tuple = ()
    cut: str = "shirt"
    sleeves: str = ""

    def draw(self, view):
        sleeve = self.sleeves or self.color
        torso = _narrow(
            view,
            path(_CUTS[self.cut], self.color, line=0)
            + path("M-28 168Q0 178 28 168L27 181H-27Z", INK, line=0, opacity=0.1 * (self.cut == "shirt"))
            + "".join(trim(view) for trim in self.trims)
            + path("M-24 122H24L26 130Q0 140-26 130Z", INK, line=0, opacity=0.12)
            + path(_CUTS[self.cut], None),
        )
        if view == SIDE:
            return torso + tube("M-3 137L0 156", sleeve, 11, 4)
        return pair(tube("M22 131Q33 138 37 155", sleeve, 11, 4.5)) + torso


def chest(shapes):
    """A trim on the front only; in profile it is squeezed against the leading edge."""
    return lambda view: {FRONT: shapes, BACK: "", SIDE: group(shapes, "translate(18 0) scale(0.45 1)")}[view]


def all_round(shapes):
    return lambda view: shapes


def stripes(color, rows=(141, 155, 169)):
    return all_round("".join(rect(-28, y - 3, 56, 7, 0, color, line=0) for y in rows))


def spots(color):
    places = (-14, 142), (12, 140), (0, 154), (-19, 163), (19, 160), (-6, 173), (13, 174)
    return all_round("".join(dot(x, y, 3.2, color) for x, y in places))


def belt(color, buckle=GOLD):
    return lambda view: rect(-29, 158, 58, 9, 0, color, line=3) + chest(rect(-6, 156, 12, 13, 3, buckle, line=3))(view)


def buttons(color, columns=(0,)):
    return chest("".join(dot(x, y, 3, color) for x in columns for y in (142, 153, 164)))


def belly(color):
    return chest(ellipse(0, 157, 17, 19, color, line=0))


def apron(color):
    front = chest(
        path("M-13 134H13L15 150 22 153V178H-22V153L-15 150Z", color, line=3)
        + path("M-9 160H9C9 173-9 173-9 160Z", dark(color, 0.15), line=0)
    )
    bow = pair(path("M0 154L13 147V161Z", color, line=3))
    return lambda view: rect(-28, 151, 56, 6, 0, color, line=0) + front(view) + (bow if view == BACK else "")


def dungarees(color):
    return all_round(
        pair(stroke("M13 146L16 124", color, 7))
        + path("M-17 143H17V158H30V170Q30 182 18 182H-18Q-30 182-30 170V158H-17Z", color, line=3)
        + pair(dot(11, 149, 2.8, GOLD))
    )


def lapels(shirt):
    return chest(path("M-15 122L0 160 15 122Z", shirt, line=3) + stroke("M0 160V180", width=3))


def sash(color):
    return all_round(tube("M-21 128L24 170", color, 6, 2.5))


def bow_tie(color):
    return chest(pair(path("M0 134L14 127V142Z", color, line=3)) + circle(0, 134, 4, color, line=3))


def scarf(color):
    end = rect(7, 130, 13, 28, 4, color, line=3.5) + stroke("M10 150H17", light(color, 0.6), 3)
    wrap = path("M-25 120Q0 128 25 120L27 131Q0 145-27 131Z", color, line=3.5)
    return lambda view: (end if view != BACK else "") + wrap


def necklace(color):
    return chest("".join(circle(*polar(0, 118, 23, angle), 4, color, line=2) for angle in range(120, 241, 20)))


def lei(view):
    colors = PINK, GOLD, WHITE, RED, WHITE, GOLD, PINK
    drop = 116 if view == FRONT else 107
    return _narrow(
        view,
        "".join(
            star(x, y, 8, color, inner=0.72, line=2.5) + dot(x, y, 2.2, ORANGE)
            for i, color in enumerate(colors)
            for x, y in [polar(0, drop, 28, 114 + 22 * i)]
        ),
    )


def cape(view, color):
    if view == SIDE:
        return path("M-6 120C-30 126-42 156-52 180Q-30 192-10 182Z", color)
    return path("M-22 120C-38 134-44 162-48 184Q0 196 48 184C44 162 38 134 22 120Z", color)


def wings(view, color):
    wing = path("M6 146C26 106 74 112 58 138Q50 146 36 148C62 166 30 184 6 146Z", color, line=4)
    return flip(wing) if view == SIDE else pair(wing)


def _hood(view):
    if view == FRONT:
        return path("M-14 158H14L19 173H-19Z", "#dddddd", line=3) + pair(stroke("M7 130V146", width=3))
    return place(path("M-22 124C-22 158 22 158 22 124Z", "#dddddd", line=3.5), -8 * (view == SIDE))


TINTED_OUTFITS = {
    "tee": Outfit(WHITE, (stripes("#dcdcdc", (146, 159)),)),
    "dress": Outfit(WHITE, (spots("#d4d4d4"),), "dress"),
    "hoodie": Outfit(WHITE, (_hood,)),
    "jacket": Outfit("#e2e2e2", (lapels(WHITE), chest(pair(stroke("M13 165H22", width=3))))),
}
UNIFORMS = {
    "chef": Outfit(WHITE, (buttons(INK, (-9, 9)), scarf(RED))),
    "waiter": Outfit(COAL, (lapels(WHITE), bow_tie(RED), chest(pair(dot(8, 167, 2.5, GOLD)))), sleeves=WHITE),
    "worker": Outfit(TEAL, (apron(CREAM),)),
    "farmer": Outfit(RED, (dungarees("#4f86c6"),)),
}
