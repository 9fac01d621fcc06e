"""The layers from which customers and staff are assembled."""

import hats
from anatomy import *
from clothes import TINTED_OUTFITS, UNIFORMS, bow_tie, hands, lei, necklace, scarf
from svg import *

HATS = {
    "toque": hats.toque(),
    "cap": hats.cap(TEAL, CREAM),
    "straw": hats.brimmed("#f5d27a", RED),
    "beanie": hats.beanie(RED, CREAM),
    "beret": hats.beret(PURPLE),
    "top": hats.top_hat(COAL, RED),
    "bow": hats.bow(PINK),
    "flower": hats.flower,
}
EXTRAS = {"scarf": scarf(GOLD), "lei": lei, "bow_tie": bow_tie(RED), "necklace": necklace(WHITE)}

# Hair is a shade off white so that its highlight survives the tint.
HAIR_BASE = "#e4e4e4"

LEG = rect(-7.5, -4, 15, 28, 6, NAVY, line=4.5) + path("M-9 28C-12 14 12 14 9 28Z", CREAM, line=4.5)


def _layers(view):
    yield "head", head(view, WHITE)
    yield "hands", hands(view, WHITE)
    yield from ((f"body_{name}", outfit.draw(view)) for name, outfit in {**TINTED_OUTFITS, **UNIFORMS}.items())
    yield from ((f"hair_{style}", hair(view, style, HAIR_BASE)) for style in HAIR_STYLES)
    yield from ((f"face_{name}", face(view, mouth)) for name, mouth in MOUTHS.items())
    yield from ((f"eyes_{kind}", eyes(view, kind)) for kind in EYES)
    yield from ((f"glasses_{kind}", glasses(view, kind)) for kind in ("sun", "round", "square"))
    yield from ((f"hat_{name}", hat(view)) for name, hat in HATS.items())
    yield from ((f"extra_{name}", extra(view)) for name, extra in EXTRAS.items())


def generate():
    for view in VIEWS:
        for name, shapes in _layers(view):
            save_figure(f"figures/{name}_{view}", shapes)
    save("figures/leg", 32, 44, place(LEG, 16, 10), pivot=(0.5, 34 / 44))
    save("figures/shadow", 96, 32, shadow(48, 16, 46, 14))
    save("figures/tray", 96, 36, ellipse(48, 19, 44, 13, STEEL) + ellipse(48, 17, 34, 7, WHITE, line=0))
