"""The screens around the table: the list of rooms, a room's tables and the store."""

from Art import cards, menu, style
from Art.style import BLUE, CREAM, GOLD, GOLD_LEAF, GREEN, ORANGE, PALE_GOLD, PURPLE, RED
from Tools.catalog import picture
from Tools.svg import across, at, blur, circle, clip, down, ellipse, emoji, group, line, path, radial, rect, text

# What these screens share.

picture("Lobby.Header", (1520, 100), rect(0, 88, 1520, 12, 0, down("#00000070", "#00000000"))
        + rect(0, 0, 1520, 90, 0, down("#7d1815", "#4a0c0c")) + rect(0, 0, 1520, 90, 0, style.lattice("#f5c85c14", 30))
        + rect(0, 88, 1520, 3, 0, GOLD_LEAF))
for name, title in (("Site", "游戏大厅"), ("Room", "选择座位"), ("Store", "积分商城")):
    picture(f"Lobby.Title{name}", (200, 64), style.lettering(100, 30, title, 44))

picture("Lobby.Player", (290, 80), style.plate(30, 7, 260, 66) + style.coin(100, 55, 11))
picture("Lobby.Face", (80, 80), style.portrait(40, 39, 38, "FarmGirl", ("#fff2c8", "#f0a860")),
        style.portrait(40, 39, 38, "Farmer", ("#d4f4ff", "#58a8dc")))


def tile(size, tone, picture_on_it):
    """An upright card in a gold frame, with `picture_on_it` before a sunburst."""
    width, height = size
    inside = rect(11, 9, width - 22, height - 24, 17)
    return (style.shadow(7, 9, width - 14, height - 16, 22, 2.5, 0.6)
            + rect(6, 4, width - 12, height - 14, 22, GOLD_LEAF, stroke=tone.edge, stroke_width=1.5)
            + group(rect(0, 0, width, height, 0, radial(tone.middle, (0.55, tone.dark), tone.edge, radius=0.75)),
                    rect(0, 0, width, height, 0, style.lattice("#ffffff12", 26, 1.2)),
                    group(style.rays(width / 2, height / 2, 150, colour="#fff0b0"), opacity=0.6), picture_on_it,
                    rect(0, 0, width, 68, 0, style.LACQUER), rect(0, 67, width, 2.5, 0, "#f5c85c"),
                    rect(0, 0, width, 34, 0, "#ffffff1c"), clip_path=clip(inside)))


def ingot(x, y, scale=1):
    rim = dict(stroke="#8a4d0c", stroke_width=2)
    return at(x, y, ellipse(0, -12, 42, 11, "#c9841c", **rim),
              ellipse(0, -14, 22, 20, radial("#fffbe0", "#f5b838", centre=(0.4, 0.25), radius=0.7), **rim),
              path("M-50-20Q-24-2 0-2Q24-2 50-20Q46 22 22 24H-22Q-46 22-50-20Z", down(*GOLD[:3]), **rim),
              line("M-36-2Q-32 12-20 15", "#fffbe0", 3), scale=scale)


def treasure(x, y, scale=1):
    coins = (style.coin(*place) for place in ((-62, 30, 15), (60, 32, 16), (-38, 42, 13), (34, 44, 13)))
    return at(x, y, ellipse(0, 48, 80, 12, "#00000050", filter=blur(2)), ingot(-32, 14, 0.72), ingot(32, 14, 0.72),
              ingot(0, -14, 0.86), ingot(0, 30, 0.7), *coins, style.sparkle(44, -30, 13), style.sparkle(-52, -12, 8),
              scale=scale)


# The list of rooms.

FELT = style.Tone("#7fe0b0", "#2fae7c", "#137a58", "#06392f")
style.pressable("Site.Room", (216, 330), tile((216, 330), FELT, cards.fan(108, 240, "♣Q ♥K ♠A", 19, 50, 0.7)
                                              + treasure(108, 220, 0.72) + style.plate(34, 268, 148, 36)))
picture("Site.Full", (64, 64), at(32, 32, style.seal(0, 0, 31, "满"), rotate=12))
picture("Site.PageSign", (18, 18), circle(9, 9, 6, "#ffffff50"), circle(9, 9, 8, GOLD_LEAF, stroke="#7a4408"))
picture("Site.WaitBox", (520, 330), style.dialog((520, 330), "请稍候")
        + text(260, 112, "正在为您寻找牌桌…", 28, style.INK) + circle(260, 183, 38, "#7d1015"))
style.button("Site.QuickStart", "快速开始", ORANGE, (290, 92))
for name, label, symbol, tone in (("Store", "商城", "💰", PURPLE), ("Daily", "每日礼", "🎁", GREEN),
                                  ("Gift", "礼包", "🧧", BLUE)):
    menu.labelled_button(f"Site.{name}", label, emoji(0, 0, symbol, 38), tone)

# A room's tables. The frame is the table's state, of which 2 is "playing".


def small_table(playing):
    stakes = cards.fan(0, 28, "背 背 背", 20, 20, 0.28) if playing else text(0, 0, "等待中", 22, "#ffffffa0")
    return style.plate(0, 0, 280, 236, 18) + at(
        140, 148, ellipse(0, 6, 72, 46, "#2c0e06"), ellipse(0, 0, 72, 44, "#a9582a"),
        ellipse(0, 0, 64, 37, radial(FELT.middle, FELT.dark), stroke="#e8bd62", stroke_width=2), stakes)


def seat_face(number):
    """Number 0 is a free seat."""
    if number == 0:
        return circle(32, 32, 29, "#3a1410", stroke="#e8bd62", stroke_width=2) + line("M22 32H42M32 22V42", PALE_GOLD, 4)
    backdrop = (ORANGE, BLUE, GREEN)[(number - 1) // 3]
    return style.portrait(32, 31, 30, ("Landlord", "Farmer", "FarmGirl")[number % 3], (CREAM, backdrop.middle))


picture("Room.Table", (280, 236), *map(small_table, (False, False, True)))
picture("Room.Seat", (72, 72), "", circle(36, 36, 35, "#ffd84e90"))
picture("Room.Face", (64, 64), *(seat_face(number % 10) for number in range(20)))

# The store. A product's own picture, when it has one, is laid over the treasure.

PRODUCT = (216, 310)
style.pressable("Store.Product", PRODUCT, tile(PRODUCT, PURPLE, treasure(108, 152, 1.05)
                                               + at(24, 226, style.button_face((168, 64), ORANGE))))
picture("Store.Shelf", (884, 348), style.plate(0, 0, 884, 348, 16))
picture("Store.Focus", (240, 334), rect(17, 15, 206, 298, 23, stroke="#ffd84e", stroke_width=8, filter=blur(4))
        + rect(18, 16, 204, 296, 22, stroke="#fffbe0", stroke_width=3))
# The signs that the row goes on: the row's own edge darkens under a thin mark. They take no touch, so nothing about them
# may look pressable: no face, no rim, no shadow.
ROW_EDGE = (44, 334)
for name, mirror in (("Left", False), ("Right", True)):
    shade = rect(0, 0, *ROW_EDGE, 14, across("#0a0402d0", (0.45, "#0a040290"), "#0a040200"))
    mark = at(15, ROW_EDGE[1] / 2, line("M7-16L-6 0L7 16", PALE_GOLD, 4))
    picture(f"Store.Arrow{name}", ROW_EDGE, group(shade, mark, transform=f"translate({ROW_EDGE[0]} 0) scale(-1 1)")
            if mirror else shade + mark)
picture("Store.Description", (900, 84), style.band(900, 84))

# Dark, because the hint that lies on it must also be readable without it.
picture("Store.Waiting", (540, 360), style.panel(10, 28, 520, 320, paper=radial("#7d1815", "#3a0a0a", radius=0.7))
        + style.rays(270, 170, 105) + treasure(270, 164, 1.15) + style.heading(270, 32, "请稍候"))
