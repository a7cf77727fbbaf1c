"""What opens over the table: the result, chat, settings and the cards about a player."""

import math

from Art import style
from Art.style import BLUE, BROWN, GOLD, INK, ORANGE, RED
from Tools.catalog import Step, picture, stretchable
from Tools.svg import at, clip, emoji, figure, group, line, path, rect, text

EMOTIONS = "😀😂😍😎😜🤔😱😭😡😴🤑😅👍👏🙏💪🌹🍺💣🎉"

# The result. The game places the rows of multiples itself: at x 50 and 140, from y 140 down to 340.

RESULT = (600, 436)
CREST = "M70 100Q80 2 200 2H400Q520 2 530 100Z"


def result_panel(crest):
    top = (path(CREST, "#7d1015", stroke=style.GOLD_LEAF, stroke_width=3)
           + group(style.rays(300, 110, 250, colour="#ff9a3c", count=18), clip_path=clip(path(CREST)))) if crest else ""
    return (top + style.panel(10, 76, 580, 350) + style.well(36, 132, 176, 212)
            + "".join(style.well(218, 132 + 72 * row, 346, 68) for row in range(3)))


# The crest stands taller than the panels that open in the result's frame, so it steps back while one is open: the
# second frame is the panel without it.
picture("Game.ResultPanel", RESULT, result_panel(crest=True), result_panel(crest=False))
picture("Game.ResultMark", (44, 44), style.seal(22, 22, 21, "胜"), style.seal(22, 22, 21, "负", style.GREY))


def result_banner(winners, words, spring):
    """Says which side won; whether that is the player's side shows in the rows below."""
    places = {1: [(52, 0, 0.5)], 2: [(104, 14, 0.43), (34, 10, 0.45)]}[len(winners)]
    figures = (at(x, y, figure(name), scale=scale) for name, (x, y, scale) in zip(winners, places))
    lettering = style.lettering(318, 84, words, 60, GOLD, rim="#ffe9a8")
    blossoms = (emoji(x, y, "🌸", size) for x, y, size in ((214, 36, 30), (424, 34, 34), (456, 62, 24), (246, 20, 20)))
    season = "".join(blossoms) + style.lettering(326, 27, spring, 38, style.GREEN, rim="#fff") if spring else ""
    return (style.ribbon(250, 88, 396, 62) + group(*figures, clip_path=clip(rect(0, 0, 500, 117.5)))
            + lettering + season)


BREATHING = [Step(0, 1, 1 + 0.02 * math.sin(math.pi * i / 40) ** 2) for i in range(40)] + [Step(0, 30)]
for name, winners, words, spring in (("LandlordWins", ["Landlord"], "地主胜利", ""),
                                     ("LandlordSpring", ["Landlord"], "地主胜利", "春天"),
                                     ("FarmersWin", ["FarmGirl", "Farmer"], "农民胜利", ""),
                                     ("FarmersSpring", ["FarmGirl", "Farmer"], "农民胜利", "反春天")):
    picture(f"GameAni.{name}", (500, 132), result_banner(winners, words, spring), steps=BREATHING)

# Chat.

# Both hang in the frame of the result, as wide as it and short enough to leave the player's turn in sight.
picture("Game.ChatPanel", (600, 330), style.dialog((600, 330), "聊天") + style.well(168, 78, 410, 170))
picture("Game.EmotionPanel", (600, 292), style.dialog((600, 292), "表情"))
picture("Game.ChatRow", (394, 44), line("M4 43H390", "#c8964a70", 1), rect(0, 2, 394, 40, 8, "#f0b64a80"))
picture("Game.EmotionCell", (76, 60), "", rect(0, 0, 76, 60, 12, "#f0b64a80"))
picture("Game.Emotions", (60, 60), *(emoji(30, 30, character, 54) for character in EMOTIONS))
style.tab("Game.TabPhrases", "常用语", (134, 48))
style.tab("Game.TabEmotions", "表情", (134, 48))
style.tab("Game.TabHistory", "记录", (134, 48))
style.button("Game.ButtonSend", "发送", ORANGE, (108, 58))

# The tail lies within a corner piece, which does not stretch.
BUBBLE = path("M3 3H48Q62 3 62 17V35Q62 49 48 49H26Q12 49 12 35V17Z", "#fffaf0", stroke="#c9973f", stroke_width=2)
stretchable("Game.BubbleLeft", (64, 52), BUBBLE, 25)
stretchable("Game.BubbleRight", (64, 52), at(64, 0, BUBBLE, mirror=True), 25)

# Settings and notices.

picture("Game.SettingsPanel", (600, 370), style.dialog((600, 370), "设置") + style.well(40, 80, 520, 124)
        + text(130, 114, "背景音乐", 24, INK) + text(130, 170, "游戏音效", 24, INK))
# The words at the ends of the level slider are pictures of their own, which the layout places.
picture("Game.LevelPanel", (600, 240), style.dialog((600, 240), "电脑难度"))
picture("Game.LevelEasy", (28, 28), text(14, 14, "易", 24, BROWN))
picture("Game.LevelHard", (28, 28), text(14, 14, "难", 24, BROWN))
picture("Game.MenuPanel", (236, 176), style.panel(10, 8, 216, 156))
style.button("Game.ButtonAllSettings", "全部设置", BLUE, (176, 62))
style.button("Game.ButtonLeaveNow", "立即离桌", RED, (176, 62))
picture("Game.Notice", (680, 116), style.panel(10, 4, 660, 100) + emoji(66, 54, "📢", 42))
picture("Game.PlayerCard", (500, 250), style.panel(10, 8, 480, 230) + style.well(36, 168, 428, 44)
        + "".join(text(180, y, label, 20, BROWN, anchor="start")
                  for y, label in ((88, "编号"), (116, "积分"), (144, "胜率"))))
