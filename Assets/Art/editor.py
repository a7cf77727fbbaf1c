"""The layout editor's controls. Only developers see them."""

from Art import style
from Art.style import BLUE, GREEN, RED
from Tools.catalog import picture, stretchable
from Tools.svg import line, rect

picture("DragTool.Back", (64, 64), rect(0, 0, 64, 64, 0, "#06142060") + line("M0 .5H64M.5 0V64", "#ffffff28", 1))
stretchable("DragTool.Circle", (24, 24), rect(1.5, 1.5, 21, 21, 0, "#ffe60028", stroke="#ffe600", stroke_width=3), 8)

for name, label, tone in (("Open", "编辑", RED), ("Close", "关闭", RED), ("Next", "下一个", BLUE), ("ReChoose", "重选", BLUE),
                          ("SaveToGUI", "存布局", GREEN), ("SaveToUUI", "存尺寸", GREEN), ("SaveToTV", "存TV", GREEN),
                          ("Save", "记权重", BLUE)):
    style.button(f"DragTool.Btn{name}", label, tone, size=(96, 48))

_box = rect(1, 1, 22, 22, 4, "#fff", stroke="#222", stroke_width=2)
style.toggle("DragTool.PushButton", (24, 24), _box, _box + line("M5 12L10 18L19 6", GREEN.dark, 4))
