"""Passing traffic, facing right."""

from anatomy import FAIR, MOUTHS, SIDE, eyes, face, hair, head
from foods import dish
from svg import *

WINDOW = "#bfe8fa"
MINT = "#8fdcc0"


def _wheel(x, y, radius):
    return circle(x, y, radius, COAL) + circle(x, y, radius * 0.48, STEEL, line=3) + dot(x, y, 2.5)


def _window(data, glint_x, glint_y):
    return path(data, WINDOW, line=4) + shine(f"M{glint_x} {glint_y}l9-12", 4, 0.9)


def _car(color, outline, details, under=""):
    return (
        shadow(120, 137, 116, 12)
        + under
        + path(outline, color)
        + rect(15, 105, 210, 13, 0, dark(color, 0.18), line=0)
        + details
        + ellipse(221, 93, 6, 8, "#fff3b0", line=3)
        + rect(11, 86, 9, 14, 3, RED, line=3)
        + pair(rect(5, 109, 26, 13, 6, STEEL, line=4) + _wheel(62, 120, 21), 120)
    )


def _saloon(color, extra="", under=""):
    return _car(
        color,
        "M12 120V92Q12 76 36 74L56 42Q61 34 72 34H138Q148 34 154 42L178 74Q228 76 228 98V120Z",
        _window("M54 74L70 46H102V74Z", 76, 67)
        + _window("M113 74V46H140L162 74Z", 123, 67)
        + stroke("M107 82V114M116 85h10M86 85h10", width=3)
        + extra,
        under,
    )


def _cars():
    checks = "".join(rect(42 + 8 * i, 92 + 6 * (i % 2), 8, 6, 0, INK, line=0) for i in range(20))
    yield _saloon(GOLD, checks, rect(88, 19, 36, 18, 6, WHITE, line=4))
    yield _car(
        RED,
        "M12 120V92C14 8 160 8 176 72Q228 74 228 98V120Z",
        _window("M38 74Q50 44 94 41V74Z", 66, 68)
        + _window("M106 74V42Q146 44 158 74Z", 118, 68)
        + stroke("M100 82V114M110 85h10", width=3),
    )
    yield _car(
        MINT,
        "M12 120V34Q12 14 32 14H172Q188 14 194 30L210 72Q228 78 228 98V120Z",
        _window("M152 70V28H180L196 70Z", 161, 58)
        + stroke("M142 28V114M150 83h10", width=3)
        + rect(28, 27, 100, 62, 14, CREAM, line=4)
        + dish("donut", 78, 58, 0.46),
    )
    yield _saloon(
        BLUE,
        rect(40, 91, 160, 10, 4, CREAM, line=0),
        stroke("M78 24V34M132 24V34")
        + path("M26 20Q110 0 190 20Q110 34 26 20Z", ORANGE, line=4)
        + stroke("M54 19H160", CREAM, 3),
    )


def _on_rider(shapes):
    """Moves what is drawn for a standing figure's head onto the rider's shoulders."""
    return place(reline(shapes, 1.15), 88, -14, 0.82)


def _bicycle():
    spokes = "".join(
        circle(x, 172, 27, None, line=8) + star(x, 172, 23, STEEL, 8, 0.08, line=1.5, ink=GREY) for x in (42, 140)
    )
    return (
        shadow(90, 200, 82, 9)
        + spokes
        + tube("M42 172L70 138H126L88 174ZM70 138L88 174M140 172L122 118H112", RED, 4, 3)
        + rect(134, 120, 30, 22, 5, TAN, line=4)
        + rect(54, 131, 30, 9, 4, COAL, line=3)
        + tube("M74 132L96 146 88 170", NAVY, 11, 4)
        + rect(79, 168, 24, 12, 6, CREAM, line=4)
    )


def _scooter():
    return (
        shadow(90, 200, 82, 9)
        + _wheel(44, 182, 19)
        + _wheel(142, 182, 19)
        + tube("M138 170L124 118H112", STEEL, 5, 4)
        + path("M16 178C12 140 50 138 86 144V168H112Q128 156 122 126H136Q146 146 146 158Q166 162 166 178Z", MINT)
        + shine("M28 164Q32 154 44 152")
        + circle(139, 124, 8, "#fff3b0", line=4)
        + rect(32, 133, 58, 12, 6, BROWN, line=4)
        + tube("M74 132L100 138V158", NAVY, 11, 4)
        + rect(92, 156, 24, 12, 6, CREAM, line=4)
    )


def generate():
    for index, car in enumerate(_cars()):
        save(f"vehicles/car_{index}", 240, 150, car, pivot=(0.5, 0))
    rider = turn(rect(58, 84, 42, 54, 17, WHITE), 10, 78, 130) + tube("M82 102L106 116", WHITE, 10, 4)
    skin = _on_rider(
        head(SIDE, FAIR) + face(SIDE, MOUTHS["smile"]) + eyes(SIDE, "round") + hair(SIDE, "short", BROWN)
    ) + circle(114, 119, 7, FAIR, line=4)
    helmets = {
        "bicycle": path("M-54 82C-50 22 44 22 50 76Q0 68-54 82Z", WHITE)
        + stroke("M-26 62l6-10M-2 58V47M22 60l-5-10", width=5),
        "scooter": path("M-46 108C-70 20 48 14 50 78H6Q-2 110-46 108Z", WHITE)
        + stroke("M-40 72Q-16 46 30 56", "#cccccc", 7)
        + circle(-16, 90, 6, "#cccccc", line=3),
    }
    for kind, frame in (("bicycle", _bicycle()), ("scooter", _scooter())):
        for layer, shapes in (("frame", frame), ("rider", rider), ("head", skin), ("helmet", _on_rider(helmets[kind]))):
            save(f"vehicles/{kind}_{layer}", 180, 210, shapes, pivot=(0.5, 0))
