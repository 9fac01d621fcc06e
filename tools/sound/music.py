"""The three pieces of music. score.py explains the notation."""

from score import Score
from synth import bass, chime, flute, guitar, marimba, noise, pad, piano, reed, steel, ukulele, vibes


def _america():
    """A slow swing in F, AABA: vibraphone and clarinet over piano, walking bass and brushes."""
    verse = "F6 Dm7 Gm7 C7 Am7 D7 "
    chart = f"{verse} Gm7 C7 {verse} Gm7,C7 F6 Bb6 Bbm6 Am7 Dm7 G7 G7 Gm7 C7 {verse} Gm7,C7 F6,C7"
    score = Score(112, 4, chart, swing=0.64)
    theme = (
        "A4:2 C5 D5:2 C5 A4:2 | F4 A4:3 -:2 G4 A4 | Bb4:2 D5 F5:2 D5 Bb4:2 | G4:5 - A4 Bb4 |"
        "C5:2 E5 G5:2 E5 C5:2 | D5 C5 A4 F#4:3 A4:2 |"
    )
    ornamented = (
        "- A4 C5 D5 F5 D5 C5 A4 | F4 A4:2 C5:2 A4 G4 A4 | Bb4 D5 F5 A5:2 F5 D5 Bb4 | G4:3 E5 D5 C5 A4 Bb4 |"
        "C5:2 E5 G5:2 A5 G5 E5 | F#5:2 D5 C5:3 A4:2 |"
    )
    question = "Bb4:2 A4 G4:2 A4 Bb4 D5 | C5:5 -:3"
    answer = "Bb4 D5:2 Bb4 G4:2 E4 G4 | F4:5 -:3"
    bridge = (
        "D5:3 F5:3 D5:2 | Db5:5 Bb4 C5 Db5 | C5:3 E5:3 C5:2 | A4:6 -:2 |"
        "B4:2 D5 E5:2 D5 B4:2 | A4 G4:3 -:2 A4 B4 | D5:3 Bb4 A4:2 G4:2 | E4:2 G4 C5:3 -:2"
    )
    counter = "C4:8 | D4:4 F4:4 | F4:6 D4:2 | E4:6 -:2 | E4:4 G4:4 | F#4:4 D4:4 | D4:4 Bb3:4 | A3:5 -:3"
    score.tune(vibes, 0, theme + question, 0.5, 0.2)
    score.tune(vibes, 8, theme + answer, 0.5, 0.2)
    score.tune(reed, 8, counter, 0.13, -0.4)
    score.tune(reed, 16, bridge, 0.3, -0.15)
    score.tune(vibes, 19, "-:3 A5 F5 D5 C5 A4 | -:8 | -:3 D5 F5 G5:3", 0.24, 0.4)
    score.tune(vibes, 24, ornamented + answer, 0.48, 0.2)
    score.tune(reed, 24, counter, 0.13, -0.4)

    for index, chord in enumerate(score.chords):
        following = score.chords[(index + 1) % len(score.chords)].bass()
        approach = following + (1 if index % 3 == 1 else -1)
        walk = [chord.bass(), chord.bass(1), chord.bass(2)][: chord.beats - 1] + [approach]
        for step, pitch in enumerate(walk):
            score.play(bass, [pitch], chord.beat + step, 0.9 if step == chord.beats - 1 else 1, 0.36)
        stabs = ((0, 1), (1.5, 1.5)) if index % 2 == 0 else ((0.5, 1), (2, 0.5), (3, 0.5))
        for offset, beats in stabs if chord.beats == 4 else ((0, 1.5),):
            score.play(piano, chord.voiced(53), chord.beat + offset, beats, 0.085, -0.35, 0.006)
    for beat in range(score.beats):
        score.hit(noise(0.2, 0.55, 0.012, 20), beat, 0.1 if beat % 2 else 0.05, 0.35)
        if beat % 2:
            score.hit(noise(0.08, 0.7, 0.004, 45), beat + 0.5, 0.05, 0.35)
    return score.loop(0.3)


def _hawaii():
    """A lilt in C, ABA: steel guitar sliding over ukulele, bass and shaker."""
    chart = "C6 C7 F6 C6 C6 A7 D7,G7 C6  F6 Fm6 C6 A7 D7 D7 Dm7 G7  C6 C7 F6 Fm6 C6 A7 D7,G7 C6,G7"
    score = Score(92, 4, chart, swing=0.6)
    tune = (
        "G4:2 E5:4 D5 C5 | E5:3 G5:3 E5:2 | D5:2 C5 A4:3 C5:2 | G4:6 -:2 |"
        "G4 A4 C5:2 E5:3 G5 | E5:3 C#5:3 A4:2 | D5:2 A4:2 B4:2 D5:2 | C5:6 -:2 |"
        "A4:2 C5:2 F5:4 | F5:3 D5:3 C5:2 | E5:6 D5 C5 | C#5:2 E5:4 -:2 |"
        "F#5:3 E5 D5:2 A4:2 | C5:6 -:2 | D5:2 F5:2 A5:3 F5 | G5:2 D5:2 B4:2 -:2 |"
        "G4 C5 E5:4 D5 C5 | E5:2 G5:4 E5 G5 | A5:3 F5:3 C5:2 | D5:6 -:2 |"
        "E5 D5 C5:2 E5:3 G5 | E5:3 C#5:3 E5:2 | D5:2 F#5:2 F5:2 B4:2 | C5:4 -:4"
    )
    previous = 0
    for beat, beats, pitch in score.notes(0, tune):
        bend = (2 if 0 < previous - pitch <= 3 else -2) if beats > 1 else 0
        score.play(steel, [pitch], beat, beats, 0.34, 0.2, bend=bend)
        if beat >= 32 and beats >= 1:
            score.play(steel, [score.harmony(beat, pitch)], beat, beats, 0.15, 0.45, bend=bend)
        previous = pitch
    fills = {3: "-:4 E5 G5 A5 G5", 7: "-:4 G5 E5 G5 C6", 13: "-:4 A5 F#5 D5 F#5", 19: "-:4 Ab5 F5 D5 F5"}
    for bar, fill in fills.items():
        score.tune(marimba, bar, fill, 0.26, -0.2)

    strokes = (0, 1, 1), (1, 0.5, 0.8), (1.5, 1, 0.65), (2.5, 0.5, 0.6), (3, 0.5, 0.85), (3.5, 0.5, 0.55)
    for chord in score.chords:
        for offset, beats, force in strokes:
            if offset < chord.beats:
                strings = chord.voiced(60)[:: -1 if offset % 1 else 1]
                score.play(
                    ukulele, strings, chord.beat + offset, min(beats, chord.beats - offset), 0.17 * force, -0.4, 0.013
                )
        for offset in range(0, chord.beats, 2):
            score.play(bass, [chord.bass(offset)], chord.beat + offset, 1.5, 0.4)
    for eighth in range(score.beats * 2):
        score.hit(noise(0.09, 0.75, 0.02, 32), eighth / 2, 0.055 if eighth % 4 == 2 else 0.03, 0.5)
    return score.loop(0.38)


def _farm():
    """A waltz in G, AABA: flute over a picked guitar, with a squeezebox's drone from the second verse on."""
    verse = "G G C G Em C "
    score = Score(104, 3, f"{verse} Am D {verse} D7 G C D Bm Em C G Am D7 {verse} D7 G", swing=0.53)
    theme = "B4:3 C5 D5:2 | G5:3 F#5 D5:2 | E5:2 G5:2 E5:2 | D5:4 B4 A4 | G4:3 A4 B4:2 | E5:3 D5 C5:2 |"
    ornamented = (
        "B4 A4 B4 C5 D5:2 | G5:2 A5 G5 D5:2 | E5 F#5 G5:2 E5 C5 | D5:4 B4 A4 | G4 B4 E5:2 G5:2 | E5:3 D5 C5:2 |"
    )
    question, answer = "C5:2 B4 A4 E5:2 | A4:4 -:2", "A4:2 C5 B4 A4:2 | G4:4 -:2"
    bridge = (
        "E5:2 G5:3 E5 | F#5:2 A5:3 F#5 | D5:2 F#5:2 B4:2 | E5:4 - D5 |"
        "C5:2 E5:2 G5:2 | D5:3 C5 B4:2 | A4 B4 C5:2 E5:2 | D5:4 -:2"
    )
    score.tune(flute, 0, theme + question, 0.27, 0.2)
    score.tune(flute, 8, theme + answer, 0.27, 0.2)
    score.tune(reed, 16, bridge, 0.24, -0.1, -12)
    score.tune(chime, 16, bridge, 0.24, 0.35)
    score.tune(flute, 24, ornamented + answer, 0.27, 0.2)
    for beat, beats, pitch in score.notes(24, theme + answer):
        if beat % 3 == 0:
            score.play(reed, [score.harmony(beat, pitch)], beat, max(beats, 2), 0.09, -0.3)

    for bar, chord in enumerate(score.chords):
        strings = chord.voiced(55)
        score.play(bass, [chord.bass(2 if bar % 8 == 1 else 0)], chord.beat, 2.5, 0.34)
        if 16 <= bar < 24:
            for beat in (1, 2):
                score.play(guitar, strings, chord.beat + beat, 0.5, 0.17, -0.4, 0.016)
        else:
            picked = [strings[0], strings[1], strings[-1], strings[0] + 12, strings[-1], strings[1]]
            for step, pitch in enumerate(picked):
                score.play(guitar, [pitch], chord.beat + step / 2, 1, 0.19 if step % 2 else 0.25, -0.4)
        if bar >= 8:
            score.play(pad, strings[:3], chord.beat, 2.5, 0.03, 0.4)
            for beat in (1, 2):
                score.hit(noise(0.1, 0.6, 0.02, 30), chord.beat + beat, 0.035, 0.5)
    return score.loop(0.34)


MUSIC = {"MusicAmerica": _america, "MusicHawaii": _hawaii, "MusicFarm": _farm}
