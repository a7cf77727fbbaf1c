"""The short sounds of the interface and the table."""

import numpy as np

from Tools.catalog import sound
from Tools.synth import (bell, decay, drum, faded, glide, gong, hall, mix, noise, pitch, timeline, woodblock, zither)


def run(instrument, notes, gap):
    return mix(*((i * gap, instrument(pitch(note))) for i, note in enumerate(notes.split())))


def chime(instrument, notes, gap):
    return hall(run(instrument, notes, gap), seconds=0.6)


def swell(seconds):
    return np.sin(np.pi * timeline(seconds) / seconds) ** 2


def flick(seed=1):
    """A card's edge slipping off another."""
    return faded(noise(0.06, 1800, 7000, seed) * decay(0.06, 75))


def slide(start, end):
    whistle = glide(np.geomspace(start, end, len(timeline(0.25))))
    return (0.4 * whistle + 0.3 * noise(0.25, 700, 3000)) * swell(0.25)


def play_cards():
    slap = faded(noise(0.12, 400, 4200) * decay(0.12, 55))
    return mix((0, 0.2 * noise(0.1, 1500, 6000) * swell(0.1)), (0.07, slap), (0.07, 1.2 * drum(150, 0.12)))


def knock():
    """Players pass by rapping on the table."""
    return mix((0, woodblock(330)), (0.13, 0.8 * woodblock(290)))


def deal():
    return mix((0, 0.9 * run(zither, "G4 A4 C5 D5 E5 G5", 0.045)),
               *((0.15 + 0.055 * i, 0.22 * flick(i)) for i in range(18)))


def explosion():
    blast = noise(1.4, 30, 260) * decay(1.4, 3.6) + 0.5 * noise(1.4, 250, 3000) * decay(1.4, 9)
    return faded(np.tanh(0.8 * mix((0, blast), (0, 2 * drum(52, 0.8)))), release=0.3)


def rocket():
    climb = 0.25 * glide(np.geomspace(400, 2200, len(timeline(0.6)))) + 0.3 * noise(0.6, 300, 3000)
    return mix((0, climb * swell(0.6)), (0.45, explosion()))


def plane():
    t = timeline(1.1)
    engine = sum(glide(n * (125 - 28 * np.tanh(5 * (t - 0.5)))) / n for n in range(1, 9))
    return (engine * (1 + 0.4 * np.sin(2 * np.pi * 26 * t)) + 0.4 * noise(1.1, 400, 2500)) * swell(1.1)


def drum_and_gong():
    return mix((0, drum(110)), (0.11, drum(110)), (0.24, drum(80)), (0.24, 0.45 * gong(260, 1.2)))


def fanfare():
    chord = run(zither, "C4 G4 C5 E5 G5", 0.015)
    return hall(mix((0, run(zither, "C5 D5 E5 G5 A5", 0.085)), (0.5, 0.7 * chord), (0.5, 0.6 * bell(pitch("C6"))),
                    (0.5, 0.3 * gong(pitch("C3"))), (0, 0.7 * drum()), (0.5, 0.8 * drum())))


sound("Theme.Click", woodblock, 1150, loudness=-28)
sound("MainMenu.MoveUp", slide, 350, 900, loudness=-26)
sound("MainMenu.MoveDown", slide, 900, 350, loudness=-26)
sound("Store.Pop", woodblock, 760, loudness=-28)

sound("Game.snd_selected", flick, loudness=-31)
sound("Game.snd_out", play_cards, loudness=-25)
sound("Game.snd_pass", knock, loudness=-22)
sound("Game.snd_start", deal)
sound("Game.snd_OK", chime, bell, "G5 C6", 0.09, loudness=-24)
sound("Game.snd_clock", bell, pitch("A5"), 0.25, loudness=-24)
sound("Game.snd_bomb", explosion, loudness=-15)
sound("Game.snd_rocket", rocket, loudness=-16)
sound("Game.snd_plane", plane, loudness=-23)
sound("Game.snd_run", chime, zither, "C5 D5 E5 G5 A5 C6 D6 E6", 0.035, loudness=-25)
sound("Game.snd_bonus", chime, bell, "E5 G5 C6 E6", 0.07, loudness=-22)
sound("Game.snd_rob", drum_and_gong)
sound("Game.sndWin", fanfare, loudness=-18)
