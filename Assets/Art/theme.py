"""The controls and backgrounds that any screen may use."""

from Art import style
from Art.style import BLUE, GOLD_LEAF, ORANGE, RED
from Tools.catalog import loose_picture, picture, stretchable
from Tools.svg import SERIF, at, blur, circle, clip, down, figure, group, radial, rect

SLIDER_LENGTH = 264

style.button("Theme.Ok", "确定")
style.button("Theme.Cancel", "取消", BLUE)
style.icon_button("Theme.Back", "back")
style.icon_button("Theme.Close", "close", diameter=46)
style.icon_button("Theme.Settings", "gear")

stretchable("Theme.Panel", (128, 128), style.panel(10, 8, 108, 108, paper="#fcefcd"), 56)
stretchable("Theme.Well", (40, 40), style.well(1, 1, 38, 38), 16)
stretchable("Theme.Plate", (36, 36), style.plate(0, 0, 36, 36, 12), 16)
stretchable("Theme.Field", (36, 36), rect(1, 1, 34, 34, 10, "#fffdf6", stroke="#b98744", stroke_width=2), 16)
stretchable("TV.TVFocus", (48, 48), rect(4, 4, 40, 40, 13, stroke="#00e5ff", stroke_width=6, filter=blur(1.6))
            + rect(4, 4, 40, 40, 13, stroke="#fff", stroke_width=3), 20)

# One piece, which a StyleCtrl stretches whole; nine translucent pieces would show their seams.
picture("Theme.Shade", (8, 8), rect(0, 0, 8, 8, 0, "#0c0403a0"))
picture("Theme.Dialog", (520, 300), style.dialog((520, 300), "提示"))
picture("Theme.SliderTrack", (SLIDER_LENGTH, 18),
        rect(1, 1, SLIDER_LENGTH - 2, 16, 8, down("#7a5228", "#c39a5c"), stroke="#8a5a22", stroke_width=1.5))
picture("Theme.SliderFill", (SLIDER_LENGTH, 18),
        rect(1, 1, SLIDER_LENGTH - 2, 16, 8, down(*ORANGE[:3]), stroke=ORANGE.edge, stroke_width=1.5))
picture("Theme.SliderThumb", (44, 44), circle(22, 24, 19, "#00000050")
        + circle(22, 22, 19, GOLD_LEAF, stroke="#7a4408", stroke_width=1.2)
        + circle(22, 22, 12, radial(RED.light, RED.dark, centre=(0.4, 0.3), radius=0.7), stroke=RED.edge))

for name, label in (("Animate", "动画效果"), ("AutoStart", "自动开始"), ("LocalLanguage", "本地网络"),
                    ("SavePower", "省电模式"), ("Vibrate", "震动提醒")):
    style.check_box(f"Theme.Check{name}", label, 170)

LOGO = (at(108, 14, figure("Landlord"), scale=0.84, rotate=-7) + at(286, -6, figure("Farmer"), scale=0.84, rotate=7)
        + style.ribbon(280, 226, 440, 72) + style.lettering(280, 216, "斗地主", 108, font=SERIF, rim="#ffe9a8")
        + style.coin(72, 254, 19) + style.coin(488, 254, 19) + style.sparkle(146, 176, 17) + style.sparkle(430, 246, 12))
picture("Theme.Logo", (560, 290), LOGO)

_tile = rect(8, 8, 240, 240, 54)
loose_picture("icon.png", (256, 256),
              group(rect(0, 0, 256, 256, 0, radial(RED.middle, RED.edge, radius=0.8)), style.rays(128, 128, 170),
                    at(3, 4, figure("Landlord"), scale=1.25), clip_path=clip(_tile))
              + rect(8, 8, 240, 240, 54, stroke=GOLD_LEAF, stroke_width=9))
