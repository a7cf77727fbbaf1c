"""The animations that celebrate a play, a bid or a stroke of luck."""

import math

from Art import cards, style
from Art.style import BLUE, GOLD, GREEN, PURPLE, RED
from Tools.catalog import Step, picture
from Tools.svg import across, at, circle, down, ellipse, emoji, figure, line, path, polar, radial, rect, star

FIRE = radial("#ffffff", (0.3, "#fff07a"), (0.65, "#ff9a1e"), "#e8380f")
BLAST = (256, 256)
RUN = "Game.snd_run"
BONUS = "Game.snd_bonus"


def twinkles(width, height, phase):
    """Sparkles around a sign; each swells and dies as `phase` goes from 0 to 1."""
    places = ((0.12, 0.3), (0.84, 0.22), (0.3, 0.82), (0.9, 0.7), (0.62, 0.14), (0.7, 0.86))
    return "".join(style.sparkle(x * width, y * height, 2 + 11 * math.sin(math.pi * (phase + 0.37 * i)) ** 2)
                   for i, (x, y) in enumerate(places))


def sign(key, size, drawing, sound="", hold=36):
    frames = [drawing + twinkles(*size, phase / 3) for phase in range(3)]
    picture(key, size, *frames, steps=style.pop(hold, sound, range(3), ticks=5))


def streak(width, height, tone):
    """A stroke of colour with speed lines, behind the name of a combination."""
    colour = across(tone.dark + "00", (0.25, tone.dark + "e0"), (0.75, tone.middle + "e0"), tone.middle + "00")
    light = across("#fff2b000", "#fff2b0", "#fff2b000")
    middle = height / 2
    return (path(f"M16 {middle - 22}H{width}L{width - 16} {middle + 26}H0Z", colour)
            + rect(26, middle - 24, width - 26, 2.5, 0, light) + rect(0, middle + 25, width - 26, 2.5, 0, light))


for name, words, tone, sound in (("DanShun", "顺子", BLUE, RUN), ("ShuangShun", "连对", PURPLE, RUN),
                                 ("SanShun", "三顺", RED, RUN), ("SanDaiYi", "三带一", BLUE, ""),
                                 ("SanDaiEr", "三带二", BLUE, ""), ("SiDaiEr", "四带二", PURPLE, "")):
    sign(f"GameAni.Ani{name}", (260, 96), streak(260, 96, tone) + style.lettering(128, 46, words, 60), sound, hold=25)


def blast(age):
    """An explosion about the origin, as `age` goes from 0 to 1: flash, fireball, then smoke and embers."""
    reach = 55 + 70 * math.sqrt(age)
    puffs = (circle(*polar(reach * (0.62 + 0.08 * (i % 2)), i * 40), reach * 0.3 * (1.15 - 0.5 * age),
                    FIRE if age < 0.55 else radial("#c98a5a", "#5a4038"), opacity=min(1, 2.2 - 2 * age))
             for i in range(9))
    embers = (circle(*polar(reach * (0.95 + 0.06 * (i % 3)), i * 26), 5 - 3 * age, "#ffd84e") for i in range(14))
    flash = star(11, reach * 1.1, reach * 0.55, FIRE, opacity=max(0, min(1, 2 - 2.6 * age)))
    return (circle(0, 0, 140, radial("#ffb030c0", "#ff601000"), opacity=1 - age) + "".join(puffs)
            + at(0, 0, flash, rotate=age * 30) + "".join(embers))


def explosion(words, tone):
    """Frames in which the name of the play grows out of the blast."""
    return [at(128, 128, blast(i / 5), style.lettering(0, 0, words, min(92, 44 + 20 * i), tone, rim="#fff3c0"),
               scale=0.9) for i in range(6)]


def aftermath(first):
    last = first + 5
    return [*(Step(frame, 4) for frame in range(first, last)), Step(last, 20), *style.fade(last)]


# The table shakes from the first tick, so the fuse is short.
picture("GameAni.AniBomb", BLAST,
        at(128, 132, figure("Bomb"), at(52, -56, star(8, 18, 7, FIRE)), scale=1.3), *explosion("炸弹", RED),
        steps=[Step(0, 1, scale) for scale in (1.5, 1.3, 1.1, 1, 1, 1.08)] + aftermath(1))


def launch(height):
    flame = path("M-13 50Q-22 84 0 128Q22 84 13 50Z", down("#ffffff", (0.3, "#ffe23a"), "#ff501000"))
    return at(128, height, flame, figure("Rocket"), scale=0.85)


picture("GameAni.AniKingBomb", BLAST, *map(launch, (152, 136, 106, 68)), *explosion("王炸", GOLD),
        steps=[Step(0, 10, sound="Game.snd_rocket"), *(Step(frame, 5) for frame in range(1, 4)), *aftermath(4)])


def flight(beat):
    """The game flies this across the table in 45 ticks."""
    banner = (line("M192 62L226 44M192 62L226 84", "#ffe29a", 1.5)
              + path(f"M226 36Q262 {28 + 8 * beat} 294 36T362 38L346 64L362 92Q328 {102 - 8 * beat} 294 92T226 92Z",
                     style.LACQUER, stroke="#f5c85c", stroke_width=2.5) + style.lettering(286, 63, "飞机", 46))
    propeller = ellipse(-84, 4, 5, 42, "#ffffff50") + ellipse(-84, 4, 3, (40, 22, 10)[beat], "#5a2a10")
    return banner + at(102, 62 + beat, figure("Plane"), propeller)


picture("GameAni.AniFeiJi", (368, 124), *map(flight, range(3)),
        steps=[Step(0, 3, sound="Game.snd_plane"), *(Step(i % 3, 3) for i in range(1, 15)), *style.fade(0)])


def announcement(key, badge, words, tone=RED, sound=BONUS):
    """A ribbon with `words`, led by the drawing `badge`, which is centred on the origin."""
    picture(key, (400, 128), style.ribbon(200, 66, 300, 64, down(tone.middle, tone.dark, tone.edge))
            + at(86, 62, badge) + style.lettering(244, 64, words, min(54, 236 // len(words))) + twinkles(400, 128, 0),
            steps=style.pop(52, sound))


def fan(*faces):
    width, height = cards.MEDIUM
    turns = (22 * (i - (len(faces) - 1) / 2) for i in range(len(faces)))
    return "".join(at(0, 46, at(-width / 2, -height - 6, face), rotate=turn, scale=0.9) for face, turn in zip(faces, turns))


def hand(*names):
    return fan(*(cards.face(cards.MEDIUM, *name.split()) for name in names))


announcement("GameAni.Rob", style.portrait(0, 0, 56, "Landlord", ("#fff0a0", "#f08a16")), "抢地主", sound="Game.snd_rob")
announcement("GameAni.OpenHand", hand("spade A", "heart K", "club Q"), "明牌", BLUE)
announcement("GameAni.BaseJoker", fan(cards.joker(cards.MEDIUM, big=True)), "底牌大王", PURPLE)
announcement("GameAni.BaseFlush", hand("heart K", "heart 9", "heart 4"), "底牌同花", PURPLE)
announcement("GameAni.BaseRun", hand("club 9", "heart 8", "spade 7"), "底牌顺子", PURPLE)
announcement("GameAni.BaseTriple", hand("spade 8", "heart 8", "club 8"), "底牌豹子", PURPLE)
announcement("GameAni.BaseRunningFlush", hand("spade A", "spade K", "spade Q"), "底牌同花顺", PURPLE)
announcement("GameAni.TaskDone", emoji(0, 0, "🏆", 104), "任务完成", GREEN, sound="")


def coin_shower(size, phase):
    width, height = size
    return "".join(style.coin(20 + (i * 0.382 % 1) * (width - 40), 16 + ((i * 0.27 + phase) % 1) * (height - 32),
                              9 + 2 * (i % 3)) for i in range(width // 32))


def fortune(key, size, words):
    width, height = size
    emblem = (style.seal(width / 2, height * 0.38, height * 0.3, "福")
              + style.lettering(width / 2, height * 0.78, words, height * 0.26, rim="#fff3c0"))
    picture(key, size, *(coin_shower(size, i / 5) + emblem for i in range(5)),
            steps=style.pop(84, frames=range(5), ticks=6))


fortune("GameAni.BigFortune", (290, 200), "天降大福星")
fortune("GameAni.SmallFortune", (150, 130), "小福星")
picture("GameAni.FortuneGlow", (360, 360), style.rays(180, 180, 180))
