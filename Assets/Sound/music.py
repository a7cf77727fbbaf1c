"""Two tunes in the five-note scale, for flute, zither, bass and percussion."""

import functools

import numpy as np

from Tools import synth
from Tools.catalog import music
from Tools.synth import hall, looped, mix, pitch

# A tune is bars of eight quavers between "|"; "-" holds the note before it and "." is a rest.
TEA_HOUSE = """
    E5 -  G5 A5 G5 -  E5 D5 | C5 -  D5 E5 A4 -  -  -  | C5 -  A4 C5 D5 -  E5 G5 | D5 -  -  -  -  -  .  .  |
    E5 -  G5 A5 C6 -  A5 G5 | A5 -  G5 E5 D5 -  C5 -  | D5 -  E5 G5 E5 D5 A4 D5 | C5 -  -  -  -  -  .  .  |
    A5 -  -  C6 A5 -  G5 -  | E5 G5 A5 G5 E5 -  -  -  | D5 -  -  E5 G5 -  A5 -  | G5 E5 D5 E5 G5 -  -  .  |
    C6 -  A5 G5 A5 -  E5 -  | G5 -  E5 D5 E5 -  A4 -  | C5 D5 E5 G5 D5 -  E5 D5 | C5 -  -  -  -  -  .  .  """
TEA_HOUSE_CHORDS = "C Am F G C Am G C F Am Dm G F Am G C"

CARD_GAME = """
    G4 C5 C5 D5 E5 -  G5 -  | E5 D5 C5 D5 E5 -  .  .  | A4 C5 C5 D5 E5 G5 E5 C5 | D5 -  G4 -  D5 -  .  .  |
    G4 C5 C5 D5 E5 -  G5 -  | A5 G5 E5 G5 A5 -  .  C6 | A5 G5 E5 G5 D5 E5 D5 A4 | C5 -  G4 -  C5 -  .  .  |
    A5 -  A5 G5 A5 -  C6 -  | G5 -  G5 E5 G5 -  -  .  | E5 -  E5 D5 E5 G5 A5 E5 | D5 -  D5 C5 D5 -  -  .  |
    C5 A4 C5 D5 E5 -  A5 -  | G5 E5 G5 A5 C6 -  A5 -  | G5 A5 G5 E5 D5 -  E5 G5 | C5 -  -  -  .  .  .  .  """
CARD_GAME_CHORDS = "C C Am G C F G C F C Am G Am F G C"

# The bass note and its fifth, then the strings of the zither from low to high.
CHORDS = {"C": "C3 G2 C4 E4 G4 C5", "Am": "A2 E3 A3 C4 E4 A4", "F": "F2 C3 A3 C4 F4 A4", "G": "G2 D3 G3 D4 G4 A4",
          "Dm": "D3 A2 A3 D4 F4 A4"}


@functools.cache
def note(instrument, name, *length):
    return instrument(pitch(name), *length)


def notes(tune):
    """Each note of a tune as its first quaver, its name and its length in quavers."""
    found = []
    for quaver, token in enumerate(tune.replace("|", " ").split()):
        if token == "-":
            found[-1][2] += 1
        elif token != ".":
            found.append([quaver, token, 1])
    return found


def blown(tune, quaver):
    return mix(*((start * quaver, note(synth.flute, name, length * quaver + 0.05)) for start, name, length in notes(tune)))


def plucked(tune, quaver):
    return mix(*((start * quaver, note(synth.zither, name)) for start, name, _ in notes(tune)))


def accompaniment(chords, quaver, instrument, pattern, seconds):
    """`pattern` gives, for each quaver of a bar, the digits of the chord's notes to sound, or "." for none."""
    return mix(*(((8 * bar + beat) * quaver, note(instrument, CHORDS[chord].split()[int(string)], seconds))
                 for bar, chord in enumerate(chords.split())
                 for beat, strings in enumerate(pattern.split()) for string in strings.strip(".")))


def percussion(bars, quaver, stroke, strengths):
    return mix(*(((8 * bar + beat) * quaver, strength * stroke) for bar in range(bars)
                 for beat, strength in enumerate(strengths) if strength))


def stereo(seconds, *parts):
    """Loops parts of the form (start, volume, position from 0 on the left to 1 on the right, samples)."""
    return np.array([looped(hall(mix(*((start, volume * abs(side - place) ** 0.5 * samples)
                                       for start, volume, place, samples in parts)), 0.35, 1.6, seed=side), seconds)
                     for side in (1, 0)])


def tea_house():
    quaver = 30 / 84
    return stereo(128 * quaver,
                  (0, 0.5, 0.45, blown(TEA_HOUSE, quaver)),
                  (0, 0.42, 0.7, accompaniment(TEA_HOUSE_CHORDS, quaver, synth.zither, "2 3 4 5 4 3 4 3", 1.6)),
                  (0, 0.45, 0.5, accompaniment(TEA_HOUSE_CHORDS, quaver, synth.bass, "0 . . . 1 . . .", 1.2)),
                  (0, 0.05, 0.2, accompaniment(TEA_HOUSE_CHORDS, quaver, synth.bell, ". . . . . . 5 .", 0.9)))


def card_game():
    """Twice through, so that it wears well: the zither has the tune first, and then the flute."""
    quaver = 30 / 116
    verse, chords = 128 * quaver, f"{CARD_GAME_CHORDS} {CARD_GAME_CHORDS}"
    return stereo(2 * verse,
                  (0, 0.85, 0.4, plucked(CARD_GAME, quaver)),
                  (verse, 0.4, 0.45, blown(CARD_GAME, quaver)),
                  (0, 0.2, 0.75, accompaniment(chords, quaver, synth.zither, ". 23 . 34 . 23 . 34", 0.22)),
                  (0, 0.55, 0.5, accompaniment(chords, quaver, synth.bass, "0 . 1 . 0 . 1 .", 0.42)),
                  (0, 0.3, 0.5, percussion(32, quaver, synth.drum(), (1, 0, 0, 0, 0.7, 0, 0, 0))),
                  (0, 0.16, 0.2, percussion(32, quaver, synth.woodblock(), (0, 0, 1, 0, 0, 0.5, 1, 0))))


music("MainMenu.LiangZhu", tea_house)
music("MainMenu.GameSound", card_game, loudness=-25)
