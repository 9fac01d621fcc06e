"""The sound effects. They keep to the notes of C major, so that several at once still agree."""

from synth import RATE, blip, chime, clink, faded, marimba, mix_into, noise, piano, pitch_of, reed, reverberated, scaled


def _run(instrument, names, start=0, gap=0.07, seconds=0.3, gain=1):
    """Notes one after another, or a chord when there is no gap, as (time, sound, gain) layers."""
    return [(start + gap * i, instrument(pitch_of(name), seconds), gain) for i, name in enumerate(names.split())]


def _swish(start, seconds, gain):
    return [(start, noise(seconds, 0.3, seconds * 0.6, 3), gain)]


def _pop(start, low, high, seconds, gain=1):
    return [(start, blip(low, high, seconds), gain)]


def _lid():
    return _pop(0, 190, 80, 0.14, 1.3) + [(0, noise(0.06, 0.15, 0.002, 50), 0.7)] + _swish(0.04, 0.22, 0.25)


def _fanfare(call, chord, gap):
    arrival = gap * len(call.split())
    return (
        _run(reed, call, 0, gap, gap * 0.6, 0.5)
        + _run(marimba, call, 0, gap, 0.2, 0.7)
        + _run(reed, chord, arrival, 0, 0.55, 0.3)
        + _run(piano, "C3 G3", arrival, 0, 0.7, 0.5)
        + _run(chime, "C6 E6 G6 C7", arrival + 0.1, 0.08, 0.4, 0.25)
    )


# Name: peak level, amount of reverb, layers. What plays with every order is the shortest and the quietest.
EFFECTS = {
    "CustomerGetOrder": (0.11, 0, _pop(0, 390, 620, 0.08)),
    "CustomerCoinCollect": (0.12, 0, _run(clink, "G5 C6", gap=0.05, seconds=0.1)),
    "Click": (0.2, 0, _pop(0, 760, 480, 0.045) + _run(marimba, "C5", seconds=0.02, gain=0.5)),
    "Upgrade": (0.22, 0, _run(marimba, "E5 A5", gap=0.045, seconds=0.12) + _pop(0, 300, 600, 0.07, 0.5)),
    "PopupOpen": (0.22, 0.1, _pop(0, 280, 700, 0.11) + _run(marimba, "G5", 0.06, seconds=0.12, gain=0.5)),
    "Close": (0.19, 0.1, _pop(0, 640, 270, 0.11) + _swish(0, 0.08, 0.15)),
    "DisableNoCoin": (0.24, 0, _run(marimba, "E4 C4", gap=0.11, seconds=0.12)),
    "Tip": (0.22, 0.15, _run(clink, "E6 C6 G6", gap=0.055, seconds=0.14)),
    "CoinFall": (0.26, 0.15, _run(clink, "G6 E6 A6 D6 G6 C6 E6 A5 D6 C6", gap=0.058, seconds=0.14)),
    "GemCollect": (0.26, 0.3, _run(chime, "A5 D6 E6 A6", gap=0.055)),
    "BoxPop": (0.34, 0.15, _pop(0, 170, 760, 0.09, 1.6) + _swish(0, 0.1, 0.4) + _run(marimba, "C5 G5 C6", 0.09, 0.06)),
    "HeroSelect": (0.3, 0.2, _run(marimba, "G4 C5") + _run(chime, "E5 G5", 0.14, 0, gain=0.6)),
    "CardsShowScreen": (0.24, 0.2, _swish(0, 0.16, 0.7) + _run(marimba, "D5 A5", 0.11, 0.05, 0.15)),
    "CardShowEnd": (0.3, 0.3, _run(chime, "G5 E5 G5 C6", gap=0.08) + _run(piano, "C4 E4", 0.24, 0, 0.4, 0.5)),
    "CardUpgrade": (
        0.36,
        0.3,
        _run(marimba, "C5 D5 E5 G5 A5", gap=0.05) + _run(chime, "G5 C6 E6", 0.27, 0.02, 0.5, 0.6),
    ),
    "ChestCommon": (0.34, 0.2, _lid() + _run(chime, "C5 E5 G5", 0.16, gain=0.6)),
    "ChestRare": (0.38, 0.3, _lid() + _run(chime, "C5 E5 G5 C6 E6", 0.16, seconds=0.45, gain=0.6)),
    "ChestEpic": (
        0.44,
        0.4,
        _lid()
        + _run(chime, "C5 E5 G5 B5 D6 E6 G6 C7", 0.16, seconds=0.6, gain=0.55)
        + _run(reed, "C4 G4 E5", 0.44, 0, 0.7, 0.25),
    ),
    "ADBoosterReward2": (0.36, 0.3, _pop(0, 220, 1050, 0.3) + _run(chime, "G5 C6 G5 E6", 0.2, 0.08, 0.4, 0.6)),
    "StartLevel": (0.34, 0.3, _run(marimba, "G4 C5 E5", gap=0.12) + _run(chime, "G5 C6", 0.36, 0.16, 0.6, 0.8)),
    "LvlCompleteLoading": (0.38, 0.3, _swish(0, 0.4, 0.25) + _fanfare("E4 G4 A4", "E4 G4 C5", 0.15)),
    "RenovateComplete": (0.46, 0.3, _fanfare("G4 C5 E5 D5 F5 A5", "C5 E5 G5", 0.13)),
}


def render(name):
    """The effect's one channel."""
    peak, reverb, layers = EFFECTS[name]
    track = []
    for start, sound, gain in layers:
        mix_into(track, sound, start, gain)
    if reverb:
        track = reverberated(track, reverb, min(0.9, len(track) / RATE))
    track = scaled(track, peak)
    while abs(track[-1]) < 0.0005:
        track.pop()
    return [[0.0] * 256 + faded(track, 0, 0.01) + [0.0] * 256]
