"""The heroes and the investor: whole figures put together from the figure kit, a hat and a prop."""

from dataclasses import dataclass, replace
from typing import Callable

import hats
import props
from anatomy import *
from clothes import *
from figures import LEG
from svg import *
from world import coin, gem

BLACK, CHESTNUT, GINGER, BLOND, SILVER = "#54414d", BROWN, "#d9692f", "#f5d27a", "#e8e8f0"
DENIM, PLUM, MINT, KHAKI, LILAC = "#4f86c6", "#8c4a86", "#8fdcc0", "#c9b275", "#cdb0f5"


@dataclass
class Hero:
    """`hat`, `behind` (a cape, wings) and each of `features` (a beard, glasses) are functions of the view."""

    skin: str
    hair: tuple
    outfit: Outfit
    hat: Callable
    prop: str
    eyes: str = "round"
    mouth: str = MOUTHS["smile"]
    features: tuple = ()
    behind: Callable = lambda view: ""

    def draw(self, view):
        return self._body(view) + self._head(view) + ("" if view == BACK else self._held(view))

    def portrait(self):
        """The front view with a shortened body, which leaves more of the square to the face."""
        body = group(self._body(FRONT), "translate(0 39) scale(1 0.68)")
        return body + self._head(FRONT) + place(self._held(FRONT), 2, -13)

    def _body(self, view):
        body = self.outfit.draw(view)
        if view == BACK:
            return flip(self._held(view)) + body + hands(view, self.skin) + self.behind(view)
        return (
            self.behind(view)
            + body
            + (hands(view, self.skin) if view == SIDE else circle(-38, 162, 8, self.skin, line=4.5))
        )

    def _head(self, view):
        return (
            head(view, self.skin)
            + face(view, self.mouth)
            + eyes(view, self.eyes)
            + (hair(view, *self.hair) if self.hair else "")
            + "".join(feature(view) for feature in self.features)
            + self.hat(view)
        )

    def _held(self, view):
        if view == SIDE:
            return place(self.prop, 40, 166, angle=12) + circle(34, 165, 8, self.skin, line=4.5)
        return place(self.prop, 50, 162, angle=3) + circle(44, 163, 8, self.skin, line=4.5)


def _with(draw, *arguments):
    return lambda view: draw(view, *arguments)


def _top(color, *trims, sleeves=""):
    return Outfit(color, trims, sleeves=sleeves)


def _gown(color, *trims, sleeves=""):
    return Outfit(color, trims, "dress", sleeves)


def _band_jacket(color):
    return _top(color, chest(stroke("M-13 141H13M-13 150H13", GOLD, 4)), belt(WHITE))


def _turnout_coat(color):
    return _top(color, stripes("#f4f06a", (164,)), buttons(STEEL))


def _scout_shirt(color, neckerchief):
    return _top(color, belt(BROWN), scarf(neckerchief), chest(star(-14, 146, 6, GOLD, line=2)))


def _bearded(color):
    return (_with(beard, color),)


def _moustached(color):
    return (_with(moustache, color),)


def _pumpkin_ribs(view):
    return stroke("M-30 76Q-36 96-30 114M30 76Q36 96 30 114" + "M0 74V122" * (view == BACK), dark(ORANGE), 3)


GRIN, CALM = MOUTHS["grin"], MOUTHS["calm"]
STITCHES = stroke("M-14 108Q0 119 14 108M-8 109v7M0 110v8M8 109v7", width=3)
MEDAL = chest(stroke("M-9 128L0 150 9 128", BLUE, 5) + circle(0, 154, 8, GOLD, line=3))
PATCHES = all_round(rect(-22, 140, 15, 15, 2, GOLD, line=2.5) + rect(6, 162, 15, 13, 2, RED, line=2.5))
SHADES, SPECTACLES = _with(glasses, "sun"), _with(glasses, "round")
BEE_WINGS = _with(wings, GLASS)

HEROES = {
    "sweety_kate": Hero(
        PALE, ("pigtails", GINGER), _gown(PINK, apron(WHITE)), hats.CUPCAKE, props.LOLLIPOP, "lashes", GRIN
    ),
    "captain_fastlunch": Hero(
        FAIR,
        ("crop", SILVER),
        _top(NAVY, buttons(GOLD, (-10, 10))),
        hats.peaked(WHITE, NAVY),
        props.LIFEBUOY,
        features=_bearded(SILVER),
    ),
    "mr_ragetoast": Hero(
        FAIR, ("crop", BLACK), _top(RED, apron(CREAM)), hats.TOAST, props.ROLLING_PIN, mouth=FROWN, features=(scowl,)
    ),
    "sir_pickytea": Hero(
        PALE,
        ("short", SILVER),
        _top(LEAF, lapels(CREAM), bow_tie(GOLD)),
        hats.TEAPOT,
        props.snack("coffee"),
        features=(hats.monocle, *_moustached(SILVER)),
    ),
    "princess_charm": Hero(
        BRONZE, ("long", BLACK), _gown(LILAC, spots(WHITE), necklace(GOLD)), hats.TIARA, props.WAND, "lashes"
    ),
    "delilah": Hero(
        OLIVE,
        ("ponytail", CHESTNUT),
        _gown(MINT, apron(WHITE)),
        hats.bow(BLUE),
        props.snack("beverage", 0.5),
        "lashes",
        GRIN,
    ),
    "coach_carter": Hero(
        FAIR,
        ("spiky", GINGER),
        _top(ORANGE, stripes(WHITE, (148,)), MEDAL),
        hats.headband(TEAL),
        props.MEGAPHONE,
        mouth=GRIN,
    ),
    "salvadore_amigos": Hero(
        OLIVE,
        ("short", BLACK),
        _gown(TEAL, stripes(GOLD, (141, 169)), stripes(RED, (155,))),
        hats.brimmed(BLOND, RED, 74, 18, 16),
        props.MARACA,
        "happy",
        GRIN,
    ),
    "don_giovanni": Hero(
        FAIR,
        ("curly", CHESTNUT),
        _top(PLUM, lapels(WHITE), belt(COAL)),
        hats.stacked(hats.PLUME, hats.beret(PLUM)),
        props.ROSE,
        "sleepy",
        MOUTHS["wow"],
        behind=_with(cape, GOLD),
    ),
    "tiny_toni": Hero(
        DEEP,
        ("crop", BLACK),
        _top(GOLD, dungarees(GREEN)),
        hats.stacked(hats.PROPELLER, hats.cap(BLUE, GOLD, "")),
        props.BALLOON,
        mouth=GRIN,
    ),
    "madame_silvern": Hero(
        PALE,
        ("bun", SILVER),
        _gown(PLUM, necklace(WHITE)),
        hats.FASCINATOR,
        props.FAN,
        "lashes",
        features=(SPECTACLES,),
    ),
    "chief_douglass": Hero(
        DEEP,
        ("crop", SILVER),
        _top(WHITE, buttons(GOLD, (-16, 16)), MEDAL),
        hats.toque(GOLD),
        props.LADLE,
        "happy",
        features=_moustached(SILVER),
    ),
    "mr_coin_fisher": Hero(
        OLIVE,
        ("short", CHESTNUT),
        _top(CREAM, dungarees(LEAF)),
        hats.brimmed(KHAKI, TEAL, 54, 38),
        props.FISHING_ROD,
        features=_moustached(CHESTNUT),
    ),
    "uncle_farmalot": Hero(
        FAIR,
        ("crop", GINGER),
        _top(GREEN, dungarees(DENIM)),
        hats.brimmed(BLOND, DENIM),
        props.PITCHFORK,
        "happy",
        features=_bearded(GINGER),
    ),
    "madame_flowers": Hero(
        DEEP, ("curly", BLACK), _gown(GOLD, apron(GREEN)), hats.WREATH, props.SUNFLOWER, "lashes", GRIN
    ),
    "mad_scarecrow": Hero(
        ORANGE,
        (),
        _top(DENIM, PATCHES, scarf(BLOND)),
        hats.brimmed(PLUM, LIME, 60, 20, 14),
        props.CORN,
        mouth=STITCHES,
        features=(_pumpkin_ribs,),
    ),
    "red_cape": Hero(
        BRONZE,
        ("bob", BLACK),
        _top(LEAF, belt(GOLD, RED)),
        hats.CHILI,
        props.LIGHTNING,
        mouth=GRIN,
        features=(hats.eye_mask, _with(eyes, "lashes")),
        behind=_with(cape, RED),
    ),
    "the_square": Hero(
        FAIR,
        ("crop", GINGER),
        _band_jacket(DENIM),
        hats.shako(DENIM, WHITE),
        props.TRUMPET,
        features=_moustached(GINGER),
    ),
    "the_circle": Hero(DEEP, ("braids", BLACK), _band_jacket(RED), hats.shako(RED, GOLD), props.DRUM, "lashes", GRIN),
    "the_triangle": Hero(
        PALE, ("short", BLOND), _band_jacket(PURPLE), hats.shako(PURPLE, MINT), props.TRIANGLE, "happy"
    ),
    "p001": Hero(
        BRONZE,
        ("crop", SILVER),
        _top(DENIM, sash(BROWN)),
        hats.peaked(DENIM, GOLD),
        props.LETTER,
        features=(SPECTACLES, *_moustached(SILVER)),
    ),
    "p456": Hero(PALE, ("short", GINGER), _top(GOLD, sash(DENIM)), hats.cap(GOLD, DENIM), props.PARCEL, mouth=GRIN),
    "p067": Hero(
        OLIVE,
        ("pigtails", BLOND),
        _top(DENIM, sash(GOLD), scarf(WHITE)),
        hats.goggles(BROWN, GOLD),
        props.PAPER_PLANE,
        "lashes",
    ),
    "h_pottery": Hero(
        DEEP, ("crop", BLACK), _top(CREAM, apron("#d9835a")), hats.bandana(TEAL), props.VASE, features=_bearded(BLACK)
    ),
    "r_weesly": Hero(
        OLIVE,
        ("curly", BLACK),
        _top(WHITE, stripes(NAVY), scarf(RED)),
        hats.beret(RED),
        props.PALETTE,
        "happy",
        features=_moustached(BLACK),
    ),
    "h_gronger": Hero(
        FAIR,
        ("bob", BLUE),
        _top(PINK, dungarees(CREAM), spots(TEAL)),
        hats.beanie(GOLD, ORANGE),
        props.PENCIL,
        "lashes",
        features=(_with(glasses, "square"),),
    ),
    "tommy_cat": Hero(
        PALE, ("crop", CHESTNUT), _top(ORANGE, belly(CREAM)), hats.FOX, props.CANDLE, "sleepy", MOUTHS["wow"]
    ),
    "jerrie_mouse": Hero(
        BRONZE,
        ("short", BLACK),
        _top("#ffd3e2", belly(WHITE), buttons(PINK)),
        hats.RABBIT,
        props.snack("carrot"),
        "lashes",
    ),
    "spike_doggy": Hero(OLIVE, ("crop", BLACK), _top(COAL, belly(WHITE)), hats.PANDA, props.PILLOW, "sleepy"),
    "tommy_sheldy": Hero(
        BRONZE,
        ("short", CHESTNUT),
        _top(WHITE, belt(GOLD, BROWN)),
        hats.stacked(hats.VEIL, hats.brimmed(WHITE, GOLD)),
        props.HONEY_POT,
    ),
    "arthur_sheldy": Hero(
        FAIR,
        ("crop", GINGER),
        _top(GOLD, stripes(COAL), sleeves=COAL),
        hats.hood(GOLD, hats.ANTENNAE, stroke("M-26 56Q0 44 26 56", COAL, 7)),
        props.DIPPER,
        "happy",
        GRIN,
        behind=BEE_WINGS,
    ),
    "alfy_soloman": Hero(
        DEEP,
        ("bob", CHESTNUT),
        _gown(GOLD, spots(WHITE), belt(COAL)),
        hats.BEEHIVE,
        props.DAISY,
        "lashes",
        behind=BEE_WINGS,
    ),
    "night_kingdie": Hero(
        OLIVE, ("short", NAVY), _gown(GOLD, buttons(NAVY, (-8, 8))), hats.RAIN_CLOUD, props.UMBRELLA, mouth=CALM
    ),
    "john_snows": Hero(
        BRONZE,
        ("crop", GINGER),
        _top(BLUE, spots(WHITE)),
        hats.SUNBURST,
        props.ICE_LOLLY,
        mouth=GRIN,
        features=(SHADES,),
    ),
    "daenery_targaryenson": Hero(
        DEEP,
        ("pigtails", PURPLE),
        _gown(WHITE, stripes(RED, (146,)), stripes(GOLD, (156,)), stripes(BLUE, (166,))),
        hats.RAINBOW,
        props.KITE,
        "lashes",
        GRIN,
    ),
    "mr_miyazaky": Hero(
        DEEP,
        ("crop", BLACK),
        _scout_shirt(LEAF, GOLD),
        hats.brimmed(WOOD, LEAF, 66, 28, 16),
        props.LANTERN,
        features=_moustached(BLACK),
    ),
    "little_kiky": Hero(
        PALE, ("braids", GINGER), _scout_shirt(LIME, ORANGE), hats.ACORN, props.MARSHMALLOW, "lashes", GRIN
    ),
    "bandai_gaeru": Hero(
        OLIVE, ("short", CHESTNUT), _scout_shirt(KHAKI, RED), hats.helmet("#eadbb0"), props.MAP, features=(SPECTACLES,)
    ),
    "miss_aliice": Hero(
        BRONZE, ("bun", BLACK), _top(TEAL, belly("#ff8f70"), sleeves=NAVY), hats.snorkel, props.STARFISH, "lashes"
    ),
    "mr_hatters": Hero(
        FAIR,
        ("crop", SILVER),
        _top(NAVY, belt(WOOD, STEEL)),
        hats.DIVING_BELL,
        props.ANCHOR,
        features=_moustached(SILVER),
    ),
    "red_queeen": Hero(
        PALE, ("long", TEAL), _gown(DENIM, spots(GLASS), necklace(WHITE)), hats.OCTOPUS, props.FISH, "lashes", GRIN
    ),
    "master_tallshi": Hero(
        BRONZE,
        ("short", BLACK),
        _top(RED, lapels(WHITE), bow_tie(GOLD)),
        hats.top_hat(NAVY, GOLD),
        props.HOOP,
        features=_moustached(BLACK),
    ),
    "master_middleshi": Hero(
        FAIR,
        (),
        _top(WHITE, stripes(RED), belt(COAL), sleeves=FAIR),
        hats.headband(RED),
        props.DUMBBELL,
        "happy",
        features=_moustached(GINGER),
    ),
    "master_littleshi": Hero(
        OLIVE,
        ("bob", CHESTNUT),
        _gown(TEAL, spots(GOLD), necklace(WHITE), sleeves=RED),
        hats.JESTER,
        props.JUGGLING_BALLS,
        "lashes",
        GRIN,
    ),
    "rostam": Hero(
        BRONZE, ("crop", BLACK), _gown(CREAM, sash(ORANGE)), hats.TURBAN, props.SPICE_BOWL, features=_bearded(BLACK)
    ),
    "giv": Hero(
        OLIVE,
        ("short", BLACK),
        _gown(TEAL, necklace(GOLD), belt(MINT)),
        hats.hood(MINT, marks="".join(dot(*polar(0, 100, 42, a), 3.5, GOLD) for a in range(-45, 46, 15))),
        props.TEAPOT,
        "lashes",
    ),
    "kaveh": Hero(
        OLIVE,
        ("crop", SILVER),
        _top(dark(RED), lapels(CREAM), belt(GOLD), sleeves=CREAM),
        hats.FEZ,
        props.PEPPER_MILL,
        "happy",
        features=_moustached(SILVER),
    ),
    "miss_wednesdays": Hero(
        DEEP,
        ("afro", PINK),
        _gown(GOLD, spots(WHITE)),
        hats.fixed(star(34, 46, 15, GOLD, line=4)),
        props.MICROPHONE,
        "lashes",
        GRIN,
    ),
    "gomezo": Hero(
        FAIR,
        ("short", BLOND),
        _top(PURPLE, lapels(LIME), necklace(GOLD)),
        hats.headphones,
        props.RECORD,
        mouth=GRIN,
        features=(SHADES,),
    ),
    "morticiano": Hero(
        BRONZE,
        ("ponytail", ORANGE),
        _top(BLUE, spots(WHITE), belt(PINK)),
        hats.headband(PURPLE),
        props.MIRROR_BALL,
        features=(_with(glasses, "star", PINK),),
    ),
    "woodie": Hero(
        DEEP,
        ("crop", SILVER),
        _turnout_coat(NAVY),
        hats.fire_helmet(WHITE, RED),
        props.BELL,
        features=_moustached(SILVER),
    ),
    "bazz": Hero(
        FAIR, ("short", CHESTNUT), _turnout_coat(COAL), hats.fire_helmet(RED, GOLD), props.EXTINGUISHER, mouth=GRIN
    ),
    "jessy": Hero(OLIVE, ("bob", BLACK), _turnout_coat(RED), hats.fire_helmet(GOLD, DENIM), props.BUCKET, "lashes"),
    "marioson": Hero(
        PALE,
        ("curly", BLOND),
        _top("#ff7d85", spots(INK), sleeves=GREEN),
        hats.MELON,
        props.snack("watermelon"),
        "happy",
        GRIN,
    ),
    "luigison": Hero(
        OLIVE,
        ("short", BLACK),
        _top(GOLD, spots(WOOD), lei),
        hats.PINEAPPLE,
        props.snack("pineapple_coladas"),
        mouth=GRIN,
    ),
    "princess_pinch": Hero(
        DEEP, ("short", BLACK), _gown(RED, spots(CREAM), scarf(GREEN)), hats.STRAWBERRY, props.CHERRIES, "lashes"
    ),
}


def _investor(color, trim, gift, **looks):
    tycoon = Hero(
        OLIVE,
        ("bob", SILVER),
        _gown(color, belt(trim), necklace(WHITE)),
        hats.stacked(hats.PLUME, hats.brimmed(color, trim, 70, 36)),
        gift,
        "lashes",
        GRIN,
        behind=_with(cape, trim),
    )
    return shadow(0, 203, 46, 14) + pair(place(LEG, 13, 175)) + replace(tycoon, **looks).draw(FRONT)


INVESTORS = {
    "coin": _investor(NAVY, GOLD, coin(0, -24, 24)),
    "gem": _investor(PLUM, BLUE, gem(0, -26, 0.95)),
    "income": _investor(LEAF, GOLD, path("M0-62L23-34H11V-10H-11V-34H-23Z", LIME, line=4) + coin(0, -14, 14)),
    "speed": _investor(RED, WHITE, props.LIGHTNING, features=(SHADES,)),
}


def generate():
    for name, hero in HEROES.items():
        for view in VIEWS:
            save_figure(f"heroes/{name}/{view}", hero.draw(view))
        save(f"heroes/{name}/portrait", 256, 256, place(hero.portrait(), 128, 0, 1.48))
    for gift, shapes in INVESTORS.items():
        save_figure(f"figures/investor_{gift}", shapes)
