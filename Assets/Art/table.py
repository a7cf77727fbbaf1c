"""The table and all that stays on it: the room, the seats, the clock, digits, gauges, signs and buttons."""

from Art import cards, style
from Art.style import BLUE, CREAM, GOLD, GOLD_LEAF, GREEN, ORANGE, PALE_GOLD, RED, SILVER
from Tools.catalog import Step, picture
from Tools.svg import (SERIF, at, blur, circle, clip, define, down, ellipse, emoji, group, line, path, radial,
                       rect, tag, text)

BACKDROP = (1520, 800)
SYMBOLS = "0123456789+−"


def room():
    """A tea house at night: a red wall, lit lattice windows and lanterns."""
    width, height = BACKDROP
    windows = (rect(x, -20, 150, 420, 6, down("#f2a040", "#a8401c"), opacity=0.5)
               + rect(x, -20, 150, 420, 6, style.lattice("#3c0c0a", 37.5, 3), stroke="#3c0c0a", stroke_width=9)
               for x in range(85, width, 200))
    return (rect(0, 0, width, height, 0, down("#6a1412", (0.45, "#3e0a0a"), "#1c0606"))
            + group(*windows, filter=blur(1.6), opacity=0.75)
            + rect(0, 0, width, 420, 0, down("#1c060660", "#1c060600", "#1c0606a0"))
            + "".join(style.lantern(width / 2 + side * style.LANTERNS_APART / 2, 190, 0.85) for side in (-1, 1)))


def table():
    """The oval table, centred on the origin: padded wooden rim, gold inlay and felt."""
    rx, ry = 790, 490
    felt = ellipse(0, 0, rx, ry, radial("#2fae7c", (0.42, "#178a64"), (0.8, "#0b5c48"), "#06392f", centre=(0.5, 0.3),
                                       radius=0.56))
    grain = define("filter", tag("feTurbulence", type="fractalNoise", baseFrequency=0.8, numOctaves=1),
                   tag("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  .3 0 0 0 -.08"),
                   x=0, y=0, width=1, height=1)
    nap = rect(-rx, -ry, 2 * rx, 2 * ry, 0, "#000", filter=grain)
    rim_shade = ellipse(0, 0, rx, ry, stroke="#021a14", stroke_width=26, opacity=0.6, filter=blur(9))
    return (ellipse(0, 0, rx + 44, ry + 38, "#140404", opacity=0.55, filter=blur(8))
            + ellipse(0, 0, rx + 36, ry + 28, "#5c2610", stroke="#2c0e06", stroke_width=2)
            + ellipse(0, 0, rx + 21, ry + 16, stroke="#a9582a", stroke_width=13, filter=blur(3))
            + ellipse(0, 0, rx + 24, ry + 19, stroke="#eaa868", stroke_width=2.5, opacity=0.75, filter=blur(1.2))
            + felt + group(nap, rim_shade, clip_path=clip(ellipse(0, 0, rx, ry)))
            + ellipse(0, 0, rx + 1, ry + 1, stroke="#e8bd62", stroke_width=3)
            + ellipse(0, 0, rx - 44, ry - 34, stroke="#e8d48a", stroke_width=1.5, opacity=0.22))


def emblem():
    """The game's name, pressed into the felt."""

    def stamp(colour):
        clouds = (at(side * 205, 6, style.cloud(colour, 3.5), scale=0.85, mirror=side < 0) for side in (-1, 1))
        return text(0, 0, "斗地主", 88, colour, SERIF, stroke=colour, stroke_width=2, letter_spacing=6) + "".join(clouds)

    return at(0, 1.5, stamp("#8ff0c0"), opacity=0.13) + group(stamp("#04402e"), opacity=0.3)


picture("Game.Table", BACKDROP, room() + at(760, 650, table()) + at(760, 345, emblem()), opaque=True)

# Along the top and bottom edges.

picture("Game.Plaque", (368, 76), style.shadow(10, -20, 348, 88, 18, 3)
        + rect(8, -20, 352, 89, 18, down("#5a1410", "#3a0a0a"), stroke=GOLD_LEAF, stroke_width=2.5)
        + "".join(rect(114 + 48 * i, 6, 41, 55, 4, "#00000050", stroke="#e8bd6250") for i in range(3))
        + text(28, 18, "底分", 17, PALE_GOLD, anchor="start") + text(276, 18, "倍数", 17, PALE_GOLD, anchor="start"))
picture("Game.Footer", (BACKDROP[0], 56), rect(0, 0, BACKDROP[0], 56, 0, down("#4a1810", "#240806"))
        + rect(0, 0, BACKDROP[0], 2, 0, "#c9973f"), opaque=True)


def digits(size, draw, symbols=SYMBOLS):
    return [draw(size[0] / 2, size[1] / 2, symbol) for symbol in symbols]


def gold_digit(x, y, symbol):
    return text(x, y, symbol, 27, down(*GOLD[:3]), stroke="#ffd84e", stroke_width=0.4)


picture("Game.GoldDigits", (16, 30), *digits((16, 30), gold_digit))
picture("Game.CountDigits", (16, 30), *digits((16, 30), lambda x, y, s: style.outlined(x, y - 1, s, 24, RED.edge)))
picture("Game.TimeDigits", (11, 22), *digits((11, 22), lambda x, y, s: text(x, y, s, 18, CREAM), "0123456789:"))
picture("Game.ClockDigits", (18, 32), *digits((18, 32), lambda x, y, s: text(x, y, s, 30, style.INK)),
        *digits((18, 32), lambda x, y, s: text(x, y, s, 31, "#e01818")))


def signal(bars):
    return "".join(rect(1 + 6.5 * i, 14 - 4 * i, 4.5, 5 + 4 * i, 1, "#8fe06a" if i < bars else "#ffffff38")
                   for i in range(4))


picture("Game.Signal", (26, 20), *map(signal, range(5)))
picture("Game.Battery", (36, 20), rect(1, 2, 30, 16, 3.5, stroke=CREAM, stroke_width=1.8)
        + rect(32.5, 7, 2.5, 6, 1, CREAM))
picture("Game.BatteryCharge", (24, 10), rect(0, 0, 24, 10, 1.5, "#8fe06a"))

# The seats.

FACE = (104, 104)
picture("Game.Face", FACE, style.portrait(52, 51, 50, "FarmGirl", ("#fff2c8", "#f0a860")),
        style.portrait(52, 51, 50, "Farmer", ("#d4f4ff", "#58a8dc")))
picture("Game.LandlordFace", (104, 116), style.portrait(52, 51, 50, "Landlord", ("#fff0a0", "#f08a16"))
        + style.ribbon(52, 99, 56, 23) + text(52, 98.5, "地主", 17, "#fff0b0", letter_spacing=1))
picture("Game.EmptySeat", FACE, circle(52, 51, 47, style.SMOKE, stroke="#e8bd6290", stroke_width=1.5)
        + text(52, 51, "空位", 22, "#e8bd62b0"))
picture("Game.NamePlate", (124, 48), style.plate(0, 0, 124, 48, 12))


def turn_ring(angle):
    comet = line("M-55 0A55 55 0 0 1 0-55", down("#fffbe0", "#ffd84e00"), 5) + style.sparkle(0, -55, 10)
    return at(66, 66, circle(0, 0, 54, stroke="#ffcf3a", stroke_width=8, filter=blur(3)),
              at(0, 0, comet, rotate=angle), at(0, 0, comet, rotate=angle + 180))


picture("Game.TurnRing", (132, 132), *(turn_ring(i * 12) for i in range(15)), steps=[Step(i, 3) for i in range(15)])
picture("Game.CardCount", (46, 60), cards.back((46, 60), emblem=False))


def alarm_clock(tilt):
    bells = (at(0, 0, path("M-13-29A13 12 0 0 1 13-29Z", GOLD_LEAF, stroke="#7a4408", stroke_width=1.5),
                line("M0 28V36", "#7a4408", 6), rotate=side * 36) for side in (-1, 1))
    return at(42, 45, circle(0, 3, 32, "#00000050"), *bells,
              circle(0, 0, 31, down(*RED[:3]), stroke=RED.edge, stroke_width=1.5),
              circle(0, 0, 25, down("#f0dcb0", (0.3, "#fffdf4"), "#fffdf4"), stroke="#f5c85c", stroke_width=2),
              rotate=tilt)


picture("Game.Clock", (84, 84), *map(alarm_clock, (0, -9, 9)),
        steps=[Step(0, 3), *[Step(1, 3), Step(2, 3)] * 4, Step(0, 18)])
picture("Game.ClockFlash", (84, 84), circle(42, 45, 31, stroke="#ffe23a", stroke_width=7, filter=blur(2.5)))

# What a player has just said. Declining is silver, claiming is gold.

for name, words, tone in (("NotCall", "不叫", SILVER), ("NotRob", "不抢", SILVER), ("NotOut", "不出", SILVER),
                          ("OnePoint", "1分", GOLD), ("TwoPoints", "2分", GOLD), ("ThreePoints", "3分", GOLD),
                          ("Call", "叫地主", GOLD), ("Rob", "抢地主", GOLD)):
    picture(f"Game.Sign{name}", (140, 60), style.lettering(69, 28, words, 46, tone))
picture("Game.SignReady", (140, 60), style.lettering(69, 28, "准备", 46, ORANGE))
picture("Game.SignNoBigger", (560, 52), style.band(560, 52) + text(280, 26, "没有牌能大过上家", 27, CREAM, letter_spacing=3),
        steps=[Step(0, 90), *style.fade(0)])
picture("Game.BadgeOpen", (40, 40), style.seal(20, 20, 19, "明", BLUE))
picture("Game.BadgeFortune", (40, 40), style.seal(20, 20, 19, "福"))
picture("Game.BadgeTask", (40, 40), style.seal(20, 20, 19, "任", GREEN))

# The extras of a game, beside the plaque.

picture("Game.BaseKind", (84, 26), *(rect(1, 1, 82, 24, 12, style.LACQUER, stroke=GOLD_LEAF, stroke_width=1.8)
                                     + text(42, 13, kind, 17, "#fff0b0")
                                     for kind in ("大王", "同花", "顺子", "豹子", "同花顺")))
# Narrow enough to fit between the menu button and the crest of the result.
picture("Game.TaskBack", (118, 58), style.plate(0, 0, 118, 58, 12) + text(59, 17, "任务：最后一手", 14, PALE_GOLD))
picture("Game.TaskKind", (112, 28), *(text(56, 14, task, 21, "#fff") for task in (
    "三张", "三带一(二)", "四带二", "单顺", "双顺", "三顺", "飞机带翅膀", "四炸", "火箭")))
picture("Game.BigFortune", (112, 44), style.plate(14, 6, 98, 32) + style.seal(22, 22, 21, "福")
        + text(75, 22, "大福星", 18, PALE_GOLD))

picture("Game.TrustBand", (960, 170), group(style.band(960, 170), opacity=0.85) + emoji(398, 48, "🤖", 60)
        + style.lettering(515, 46, "托管中", 46, GOLD))

for name, label, tone in (("Play", "出牌", ORANGE), ("Hint", "提示", BLUE), ("Pass", "不出", BLUE),
                          ("Reselect", "重选", BLUE), ("Open", "明牌", RED), ("Call", "叫地主", ORANGE),
                          ("NotCall", "不叫", BLUE), ("Rob", "抢地主", ORANGE), ("NotRob", "不抢", BLUE),
                          ("OnePoint", "1分", ORANGE), ("TwoPoints", "2分", ORANGE), ("ThreePoints", "3分", ORANGE),
                          ("ChangeSeat", "换桌", BLUE)):
    style.button(f"Game.Button{name}", label, tone)
for name, label, tone in (("Start", "开始游戏", ORANGE), ("EndTrust", "取消托管", ORANGE)):
    style.button(f"Game.Button{name}", label, tone, (196, 72))
for name, icon in (("Menu", "menu"), ("Trust", "robot"), ("Level", "level"), ("Chat", "chat"), ("Emotion", "smile")):
    style.icon_button(f"Game.Button{name}", icon)
