"""The main menu with its login and announcement panels, and the screen that waits for a login."""

import math

from Art import cards, style, theme
from Art.style import BLUE, BROWN, CREAM, GOLD_LEAF, GREEN, INK, ORANGE, PURPLE, RED
from Tools.catalog import Step, picture
from Tools.svg import at, circle, clip, down, ellipse, emoji, figure, group, line, radial, rect, text

picture("Menu.Title", (580, 470), cards.fan(290, 400, "♦10 ♣J ♥Q ♠K ♥A ♠2 小王 大王", 11, 172, 1)
        + at(10, 165, theme.LOGO))


def mode_button(key, title, motto, tone, figures):
    """One of the two ways to play: a tall tile whose figures look over its upper edge."""
    inside = rect(13, 35, 334, 124, 20)
    style.pressable(key, (360, 180), style.shadow(10, 36, 340, 134, 24, 3.5, 0.6)
                    + rect(8, 30, 344, 134, 25, GOLD_LEAF, stroke=tone.edge, stroke_width=1.5)
                    + rect(13, 35, 334, 124, 20, down(tone.light, (0.4, tone.middle), tone.dark), stroke=tone.edge)
                    + group(rect(0, 0, 360, 180, 0, style.lattice("#ffffff1c", 28, 1.2)),
                            style.rays(84, 110, 150, colour="#fff6c8"), ellipse(200, 20, 230, 56, "#ffffff28"),
                            clip_path=clip(inside))
                    + group(figures, clip_path=clip(inside, rect(13, 0, 334, 100)))
                    + style.lettering(248, 82, title, 47, style.Tone("#fff", "#fffbe8", "#ffe9a8", tone.edge))
                    + rect(172, 118, 156, 28, 14, tone.edge, opacity=0.55) + text(250, 132, motto, 19, "#fff"))


mode_button("Menu.Offline", "单机游戏", "无需联网 随时玩", ORANGE, at(10, 2, figure("Landlord"), scale=0.74))
mode_button("Menu.Online", "联网对战", "真人同桌 比高下", GREEN,
            at(44, 10, figure("Farmer"), scale=0.62) + at(-4, 42, figure("FarmGirl"), scale=0.56))


def labelled_button(key, label, mark, tone=RED):
    """A round button over its name. `mark` is drawn about the origin."""
    style.pressable(key, (80, 88), at(7, 0, style.button_face((66, 70), tone)) + at(40, 32, mark)
                    + style.outlined(40, 72, label, 20, RED.edge, CREAM))


def icon(name):
    return at(0, 0, line(style.ICONS[name], RED.edge, 7), line(style.ICONS[name], CREAM, 3.8), scale=1.08)


labelled_button("Menu.Announce", "公告", icon("horn"))
labelled_button("Menu.Help", "帮助", icon("help"))
labelled_button("Menu.Settings", "设置", icon("gear"))
style.button("Menu.ChangeUser", "切换账号", BLUE, (168, 60))

# The login panel.

picture("Login.Panel", (580, 450), style.dialog((580, 450), "账号登录") + style.field(60, 140, 460, "user")
        + style.field(60, 208, 460, "lock"))
picture("Login.Platforms", (800, 76), style.plate(0, 0, 800, 76, 20))
style.button("Login.Enter", "登 录", ORANGE, (230, 76))
style.button("Login.Guest", "游客登录", GREEN, (200, 76))
style.button("Login.Register", "注册账号", BLUE, (148, 54))
style.button("Login.RegisterThere", "前往注册", RED, (148, 54))
for name, ticked in (("Remember", True), ("Forget", False)):
    style.pressable(f"Login.{name}", (170, 48), style.check_mark("记住密码", ticked))
for name, arrow in (("OpenList", "down"), ("CloseList", "up")):
    style.pressable(f"Login.{name}", (60, 54), at(30, 27, line(style.ICONS[arrow], BROWN, 4)))

for name, label, heading, tone in (("Own", "游戏账号", "游戏账号", RED), ("Kelp", "Kelp", "Kelp 通行证", GREEN),
                                   ("Moss", "Moss", "Moss 账号", BLUE), ("Fern", "Tarlo", "Tarlo 账号", ORANGE),
                                   ("Rusk", "Rusk", "Rusk 账号", PURPLE), ("Vorin", "Vorin", "Vorin 账号", BLUE)):
    style.tab(f"Login.Tab{name}", label, (126, 56))
    picture(f"Login.Logo{name}", (460, 54), style.seal(25, 27, 24, label[0], tone)
            + text(60, 27, heading, 27, INK, anchor="start"))

picture("Login.Row", (460, 46), rect(0, 0, 460, 46, 0, "#b98744") + rect(2, 0, 456, 45, 0, "#fffaec"))
picture("Login.RowTouch", (400, 46), "", rect(2, 0, 398, 45, 0, "#f0b64a80"))
picture("Login.RowOpen", (46, 46), circle(23, 23, 14, down(*RED[:3])) + line("M16 23H30", "#fff", 4))
style.pressable("Login.RowDelete", (84, 40), rect(1, 2, 82, 36, 9, down(*RED[1:3])) + text(42, 20, "删除", 21, "#fff"))

# Announcements. The list lies on plain paper, which hides the words "no announcements" once it has some.

NOTICE_PAPER = "#fbefd2"
picture("Menu.Announcements", (680, 500), style.dialog((680, 500), "游戏公告")
        + rect(40, 80, 600, 348, 12, NOTICE_PAPER, stroke="#c8964a90", stroke_width=1.5)
        + emoji(340, 220, "📢", 84) + text(340, 298, "暂时没有新公告", 26, BROWN)
        + text(340, 451, "适度游戏益脑，沉迷游戏伤身", 20, BROWN, letter_spacing=2))
picture("Menu.NoticePaper", (192, 112), rect(0, 0, 192, 112, 0, NOTICE_PAPER), opaque=True)
picture("Menu.NoticeRule", (552, 2), line("M0 1H552", "#c8964a", 1.5, stroke_dasharray="6 5"))

# Logging in: the four aces hop in turn.


def hopping_aces(phase):
    def ace(i, name):
        hop = max(0.0, math.sin(2 * math.pi * (phase - i / 7)))
        return (ellipse(44 + 82 * i, 130, 34 - 10 * hop, 5, radial("#00000090", "#00000000"))
                + at(8 + 82 * i, 30 - 28 * hop, cards.named(cards.MEDIUM, name)))

    return "".join(ace(i, name) for i, name in enumerate("♠A ♥A ♣A ♦A".split()))


picture("Login.Waiting", (334, 138), *(hopping_aces(i / 20) for i in range(20)), steps=[Step(i, 3) for i in range(20)])
