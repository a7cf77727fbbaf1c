"""The settings screen and the two account forms."""

from Art import style
from Art.style import BLUE, BROWN, CRIMSON, GREEN, INK, ORANGE, RED
from Tools.catalog import picture
from Tools.svg import at, circle, down, emoji, line, rect, text

picture("Settings.Panel", (780, 570), style.dialog((780, 570), "游戏设置") + style.well(40, 84, 700, 150)
        + "".join(emoji(130, y, symbol, 38) + text(166, y, label, 27, INK, anchor="start")
                  for y, symbol, label in ((126, "🎵", "背景音乐"), (192, "🔊", "游戏音效")))
        + text(569, 481, "设置会自动保存", 21, "#b98f52", letter_spacing=2)
        + "".join(at(569 + side * 116, 481, style.cloud("#d9ac5e", 4), scale=0.5, mirror=side < 0) for side in (-1, 1)))


def switch(label, remark, on):
    """A whole row, so that a touch anywhere on it turns the switch."""
    track = down(GREEN.dark, GREEN.middle) if on else down("#a88c64", "#cdb48a")
    knob = 304 if on else 268
    return (style.well(1, 1, 342, 84) + text(20, 29, label, 26, INK, anchor="start")
            + text(20, 62, remark, 19, BROWN, anchor="start")
            + rect(246, 22, 80, 42, 21, track, stroke=GREEN.edge if on else "#8a6a3c", stroke_width=1.5)
            + text(267 if on else 305, 43, "开" if on else "关", 19, "#fff") + circle(knob, 45, 18, "#00000040")
            + circle(knob, 43, 18, down("#ffffff", "#f3e2bc"), stroke="#a9742f"))


for name, label, remark in (("Animate", "动画效果", "播放炸弹、飞机等特效"),
                            ("AutoStart", "自动开始", "一局结束后接着下一局"),
                            ("SavePower", "省电模式", "关闭音乐和音效"),
                            ("Vibrate", "震动提醒", "需要留意时震动一下"),
                            ("LocalNetwork", "本地网络", "本地网络开关")):
    style.toggle(f"Settings.{name}", (344, 86), switch(label, remark, False), switch(label, remark, True))

picture("Register.Form", (620, 540), style.dialog((620, 540), "注册账号") + style.field(70, 92, 480, "user")
        + style.field(70, 186, 480, "lock") + style.field(70, 256, 480, "lock"))
picture("Register.FillUpForm", (620, 480), style.dialog((620, 480), "完善资料")
        + text(72, 112, "当前账号", 24, BROWN, anchor="start") + style.field(70, 150, 480, "user"))
picture("Register.NameCheck", (40, 40), *(circle(20, 20, 17, down(*tone[:3]), stroke=tone.edge)
                                          + at(20, 20, line(style.ICONS[icon], "#fff", 5), scale=0.8)
                                          for icon, tone in (("close", RED), ("tick", GREEN))))
style.button("Register.Submit", "立即注册", ORANGE, (250, 76))
style.button("Register.Confirm", "完 成", ORANGE, (250, 76))
style.button("Register.Refresh", "刷新网页", BLUE, (190, 68))


def sex_choice(label, name, backdrop, chosen):
    card = (rect(2, 2, 226, 80, 14, "#fff3c8", stroke=CRIMSON, stroke_width=3) if chosen else style.well(2, 2, 226, 80, 14))
    dot = circle(190, 42, 13, "#fffdf6", stroke="#a9742f", stroke_width=2) + (circle(190, 42, 8, CRIMSON) if chosen else "")
    return card + style.portrait(50, 41, 32, name, backdrop) + text(126, 42, label, 28, CRIMSON if chosen else BROWN) + dot


for key, *choice in (("Man", "男", "Farmer", ("#d4f4ff", "#58a8dc")), ("Woman", "女", "FarmGirl", ("#fff2c8", "#f0a860"))):
    style.toggle(f"Register.{key}", (230, 84), sex_choice(*choice, False), sex_choice(*choice, True))
