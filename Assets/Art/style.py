"""The look that all screens share: lacquer red, gold and cream; lettering, buttons, panels and ornaments."""

from typing import NamedTuple

from Tools.catalog import Step, picture
from Tools.svg import (DISPLAY, SANS, across, at, blur, circle, clip, define, down, ellipse, figure, group, line, path,
                       polar, radial, rect, star, tag, text, tiled)

INK = "#5a2a10"
BROWN = "#96642e"
CRIMSON = "#a81c1a"
CREAM = "#fff3d6"
PALE_GOLD = "#ffe29a"
GOLD_LEAF = down("#fff4c2", (0.3, "#f5c85c"), (0.7, "#d99a2b"), "#a8651a")
LACQUER = down("#d6402c", (0.5, "#b01e1c"), "#7d1015")
PAPER = down("#fff8e4", "#f6dfae")
SMOKE = "#160a06a8"


class Tone(NamedTuple):
    light: str
    middle: str
    dark: str
    edge: str


ORANGE = Tone("#ffe068", "#ffa927", "#f0740f", "#8f3a05")
BLUE = Tone("#86dcff", "#35a4ee", "#1a6fd0", "#0d3a7c")
GREEN = Tone("#b7ef6a", "#5cc234", "#2b9526", "#155214")
RED = Tone("#ff9270", "#e8412c", "#b81c1c", "#650c0e")
PURPLE = Tone("#e6a8ff", "#ad5ae8", "#7a2fc4", "#3d1370")
GREY = Tone("#d3d6d6", "#a7acad", "#868c8e", "#4c5254")
GOLD = Tone("#fffbe0", "#ffd84e", "#f29a16", "#6d1c08")
SILVER = Tone("#ffffff", "#d9f0ff", "#7fb8ea", "#12335f")

CLICK = "Theme.Click"


def outlined(x, y, words, size, edge, fill="#fff", font=SANS, **attributes):
    """Plain text with an outline, as on buttons."""
    rim = dict(stroke=edge, stroke_width=size * 0.17, **attributes)
    return (text(x, y + size * 0.05, words, size, edge, font, **rim) + text(x, y, words, size, edge, font, **rim)
            + text(x, y, words, size, fill, font, **attributes))


def lettering(x, y, words, size, tone=GOLD, font=DISPLAY, rim=None, spacing=0.04):
    """Thick, shaded letters that stand out from any background. `rim` adds a second, outer outline."""

    def layer(drop, paint, width):
        return text(0, drop * size, words, size, paint, font, stroke=paint, stroke_width=width * size,
                    letter_spacing=spacing * size)

    face = down(tone.light, (0.5, tone.middle), tone.dark, span=(-0.4 * size, 0.45 * size))
    layers = [layer(0.055, rim, 0.25), layer(0, rim, 0.25)] if rim else []
    layers += [layer(0.055, tone.edge, 0.17), layer(0, tone.edge, 0.17), layer(-0.012, tone.light, 0.035),
               layer(0.004, face, 0.028)]
    return at(x, y, *layers)


def shadow(x, y, width, height, radius, softness=4, opacity=0.5):
    return rect(x, y, width, height, radius, "#000", opacity=opacity, filter=blur(softness))


def button_face(size, tone, pressed=False):
    """A glossy lozenge in a gold rim. Its face is centred three pixels above the middle, or one when pressed."""
    width, height = size[0] - 8, size[1] - 12
    top, radius = 5 if pressed else 3, height / 2
    face = down(tone.middle, tone.dark, tone.dark) if pressed else down(tone.light, (0.45, tone.middle), tone.dark)
    rim = down("#f4f4f4", "#9a9a9a") if tone == GREY else GOLD_LEAF
    return (shadow(4, 8, width, height, radius, 2, 0.45)
            + rect(4, 6.5, width, height, radius, tone.edge)
            + rect(4, top, width, height, radius, rim, stroke=tone.edge, stroke_width=1)
            + rect(7, top + 3, width - 6, height - 6, radius - 3, face, stroke=tone.edge, stroke_opacity=0.55)
            + rect(4 + radius * 0.45, top + 5, width - radius * 0.9, height * 0.4, height * 0.2,
                   down("#ffffffa0", "#ffffff10"), opacity=0.3 if pressed else 0.8))


def _button(key, size, tone, mark):
    """Declares the normal, pressed and disabled frames; `mark(x, y, tone)` draws what the button shows."""
    states = ((tone, False), (tone, True), (GREY, False))
    frames = [button_face(size, shade, pressed) + mark(size[0] / 2, size[1] / 2 - (1 if pressed else 3), shade)
              for shade, pressed in states]
    picture(key, size, *frames, steps=[Step(0), Step(1, sound=CLICK), Step(2)])


def button(key, label, tone=ORANGE, size=(140, 68)):
    """Declares a button with a label. Orange is the action that a player most likely wants, blue the others."""
    letters = round((size[1] - 12) * 0.5)
    _button(key, size, tone, lambda x, y, shade: outlined(x, y, label, letters, shade.edge, letter_spacing=1,
                                                          fill="#e9ecec" if shade == GREY else "#fff"))


# Outlines to be stroked, about 24 pixels across and centred on the origin.
ICONS = {
    "back": "M-2-9L-11 0L-2 9M-10 0H11",
    "close": "M-8-8L8 8M8-8L-8 8",
    "menu": "M-10-8H10M-10 0H10M-10 8H10",
    "gear": "M0-7A7 7 0 1 0 .01-7" + "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(8, a), *polar(11, a))
                                            for a in range(0, 360, 45)),
    "chat": "M-7-9H7Q11-9 11-5V1Q11 5 7 5H0L-6 11V5Q-11 5-11 1V-5Q-11-9-7-9",
    "smile": "M-6-6V-3M6-6V-3M-9 4Q0 14 9 4",
    "robot": "M-7-6H7Q11-6 11-2V6Q11 10 7 10H-7Q-11 10-11 6V-2Q-11-6-7-6M0-6V-12M-4 1V2M4 1V2",
    "level": "M-9 10V4M0 10V-3M9 10V-10",
    "help": "M-7-5C-7-14 8-14 7-5C6 0 0-1 0 4M0 11V11.2",
    "horn": "M-11-4V4H-5L4 10V-10L-5-4ZM10-4Q12 0 10 4",
    "user": "M0-11A5 5 0 1 0 .01-11M-10 11Q-10 3 0 3Q10 3 10 11Z",
    "lock": "M-9-2H9V11H-9ZM-5-2V-6A5 5 0 0 1 5-6V-2M0 3V6",
    "down": "M-9-4L0 5L9-4",
    "up": "M-9 4L0-5L9 4",
    "tick": "M-9 0L-3 7L9-7",
}


def icon_button(key, icon, tone=RED, diameter=52):
    """Declares a round button that shows one of ICONS."""

    def mark(x, y, shade):
        return at(x, y, line(ICONS[icon], shade.edge, 7), line(ICONS[icon], CREAM, 3.8), scale=diameter / 54)

    _button(key, (diameter + 8, diameter + 12), tone, mark)


def pressable(key, size, drawing):
    """Declares a button of any shape, which sinks and darkens while it is held."""
    width, height = size
    darker = define("filter", tag("feColorMatrix", values=".85 0 0 0 0  0 .8 0 0 0  0 0 .8 0 0  0 0 0 1 0"),
                    color_interpolation_filters="sRGB")
    held = at(width * 0.015, height * 0.02, drawing, scale=0.97, filter=darker)
    picture(key, size, drawing, held, steps=[Step(0), Step(1, sound=CLICK), Step(0)])


def toggle(key, size, off, on):
    """Declares the two frames of a check or radio button."""
    picture(key, size, off, on, steps=[Step(0), Step(1)])


def tab(key, label, size=(124, 48)):
    """Declares a radio button for the pages of a cream panel."""
    width, height = size
    off = rect(2, 2, width - 4, height - 4, 12, "#e9cf9c", stroke="#c49a58", stroke_width=1.5)
    on = rect(2, 2, width - 4, height - 4, 12, LACQUER, stroke=GOLD_LEAF, stroke_width=2.5)
    toggle(key, size, off + text(width / 2, height / 2, label, 22, "#86542a"),
           on + text(width / 2, height / 2, label, 22, CREAM))


def check_mark(label, ticked):
    """A box and its label, 48 high, for a cream panel."""
    box = (rect(6, 8, 32, 32, 8, down("#e2c48c", "#fffaf0"), stroke="#a9742f", stroke_width=2)
           + text(50, 24, label, 23, INK, anchor="start"))
    tick = "M13 23L21 32L39 10"
    return box + line(tick, GREEN.edge, 9) + line(tick, GREEN.middle, 5.5) if ticked else box


def check_box(key, label, width=200):
    """Declares a check button; the label is part of it, so that all of it can be tapped."""
    toggle(key, (width, 48), check_mark(label, False), check_mark(label, True))


def cloud(colour, width=2.5, **attributes):
    """An auspicious cloud, about 100 by 40, centred on the origin."""
    return line("M-50 14H22C40 14 42-8 26-9C24-26-2-28-7-12C-20-20-35-9-29 3C-36 3-40 6-41 8"
                "M-7-12C-10-1 4 4 9-3C12-8 6-13 2-9M26-9C17-8 17 3 24 4M-29 3C-25 8-16 7-16 0M-24 22H36Q46 22 52 16",
                colour, width, **attributes)


def lattice(colour, cell=24, width=1):
    """A paint of interlocking coins, as on window screens and brocade."""
    centres = ((0, 0), (cell, 0), (0, cell), (cell, cell), (cell / 2, cell / 2))
    return tiled(cell, cell, *(circle(x, y, cell / 2, stroke=colour, stroke_width=width) for x, y in centres))


def sparkle(x, y, radius, colour="#fffbe0", **attributes):
    return at(x, y, path("M0-1Q.12-.12 1 0Q.12 .12 0 1Q-.12 .12-1 0Q-.12-.12 0-1", colour), scale=radius, **attributes)


def rays(x, y, radius, turn=0, colour="#ffd75a", count=12):
    """A sunburst that fades towards its rim."""
    step = 360 / count
    wedges = "".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(radius * 1.1, turn + i * step),
                                                                *polar(radius * 1.1, turn + (i + 0.5) * step))
                     for i in range(count))
    glow = radial(colour, (0.45, colour + "b0"), colour + "00")
    return at(x, y, circle(0, 0, radius, glow, opacity=0.5), circle(0, 0, radius, glow, clip_path=clip(path(wedges))))


def coin(x, y, radius):
    return at(x, y, circle(0, 0, 20, GOLD_LEAF, stroke="#8a4d0c", stroke_width=2),
              circle(0, 0, 15, stroke="#b9791d", stroke_width=1.5),
              rect(-5.5, -5.5, 11, 11, 1, "#8a4d0c", stroke="#fff0b0", stroke_width=1.5), scale=radius / 20)


# Backdrops are 1520 wide and centred, and screens from 5:4 to 16:9 show their middle 960 to 1140. Lanterns this far
# apart hang beyond that, where only wider screens show them, and whole: an edge that fell across one cut it.
LANTERNS_APART = 1250


def lantern(x, y, scale=1):
    """A lit red lantern, 100 wide, centred on x, y and hanging from far above."""
    ribs = (ellipse(0, 0, rx, 40, stroke="#ffcf6a", stroke_opacity=0.55, stroke_width=1.3) for rx in (13, 28, 41))
    return at(x, y, circle(0, 0, 130, radial("#ff9a3c80", "#ff9a3c00")), line("M0-400V62", "#c98a2c", 2),
              ellipse(0, 0, 50, 40, radial("#ffcf6a", (0.45, "#f4502a"), "#a51414", radius=0.6)), *ribs,
              rect(-19, -45, 38, 9, 3, GOLD_LEAF), rect(-19, 36, 38, 9, 3, GOLD_LEAF),
              path("M-4 60H4L8 98H-8Z", down("#f4502a", "#a51414")), circle(0, 59, 5, GOLD_LEAF), scale=scale)


def ribbon(x, y, width, height, fill=LACQUER):
    """A banner with forked ends, centred on x, y. The ends reach 0.7 of the height beyond `width` on each side."""
    w, h = width / 2, height / 2
    fork = f"M{w - h} {-h * 0.55}H{w + h * 1.4}L{w + h * 0.8} {h * 0.35}L{w + h * 1.4} {h * 1.25}H{w - h}Z"
    end = path(fork, fill) + path(fork, "#00000030", stroke="#e0a93c", stroke_width=2)
    return at(x, y, end, at(0, 0, end, mirror=True),
              rect(-w, -h, width, height, 7, fill, stroke=GOLD_LEAF, stroke_width=3),
              rect(-w + 4, -h + 3, width - 8, h * 0.8, 5, down("#ffffff40", "#ffffff00")))


def panel(x, y, width, height, paper=PAPER):
    """Cream paper in a frame of lacquer and gold. Its shadow reaches ten pixels beyond it; the paper starts 12 in."""
    fret = line("M0 22V0H22M6 16V6H16V12H11", "#d9ac5e", 1.6)
    corners = (group(fret, transform=f"translate({cx} {cy}) scale({sx} {sy})")
               for cx, sx in ((x + 19, 1), (x + width - 19, -1)) for cy, sy in ((y + 19, 1), (y + height - 19, -1)))
    return (shadow(x, y + 3, width, height, 22, 3.5, 0.6)
            + rect(x, y, width, height, 22, "#a81c1a", stroke="#4d0a0a", stroke_width=1.5)
            + rect(x + 2.5, y + 2.5, width - 5, height - 5, 20, stroke="#efc05a", stroke_width=2.5)
            + rect(x + 11, y + 11, width - 22, height - 22, 13, paper, stroke="#e0a93c", stroke_width=2)
            + "".join(corners))


def heading(x, y, title):
    """A title on a ribbon, centred on x, y."""
    return ribbon(x, y, len(title) * 32 + 90, 52) + lettering(x, y - 1, title, 31, GOLD, SANS, spacing=0.1)


def dialog(size, title):
    """A panel that fills `size`, under a ribbon with its title. The content may start 76 pixels down."""
    width, height = size
    return panel(10, 28, width - 20, height - 40) + heading(width / 2, 32, title)


def well(x, y, width, height, radius=12):
    """A sunken area on cream paper, for lists and figures."""
    return rect(x, y, width, height, radius, "#c8964a30", stroke="#c8964a90", stroke_width=1.5)


def field(x, y, width, icon):
    """A box to type in, 54 high, marked with one of ICONS. The text may start 56 pixels in."""
    return (rect(x, y, width, 54, 12, down("#f3e6c8", (0.18, "#fffdf6"), "#fffdf6"), stroke="#b98744", stroke_width=2)
            + at(x + 28, y + 27, line(ICONS[icon], "#b98744", 3)))


def plate(x, y, width, height, radius=None):
    """Smoked glass with a hairline of gold, for light text over a busy background."""
    return rect(x + 1, y + 1, width - 2, height - 2, radius or height / 2 - 1, SMOKE, stroke="#e8bd6290",
                stroke_width=1.2)


def band(width, height, colour="#160a06"):
    """A strip that fades away at both ends, between two gold lines."""
    gold = across("#ffd84e00", "#ffd84e", "#ffd84e00")
    return (rect(0, 0, width, height, 0, across(colour + "00", (0.2, colour + "d0"), (0.8, colour + "d0"), colour + "00"))
            + rect(0, 0, width, 2, 0, gold) + rect(0, height - 2, width, 2, 0, gold))


def portrait(x, y, radius, name, backdrop):
    """The head and shoulders of a figure in a gold ring; `backdrop` is the inner and outer colour behind it."""
    return at(x, y, circle(0, 2.5, 50, "#00000060"), circle(0, 0, 50, GOLD_LEAF, stroke="#5e3208", stroke_width=1.2),
              circle(0, 0, 45, radial(*backdrop, centre=(0.5, 0.35), radius=0.7)),
              group(at(-55, -54, figure(name), scale=0.55), clip_path=clip(circle(0, 0, 45))),
              circle(0, 0, 45, stroke="#5e3208", stroke_width=1.5), scale=radius / 50)


def seal(x, y, radius, character, tone=RED):
    """One character on a scalloped medal."""
    return at(x, y, star(16, 24, 21, GOLD_LEAF, stroke="#7a4408", stroke_width=1),
              circle(0, 0, 18, down(tone.middle, tone.dark), stroke=tone.edge),
              text(0, 0, character, 23, CREAM), scale=radius / 24)


def fade(frame):
    return [Step(frame, alpha=1 - i / 10) for i in range(1, 10)]


def pop(hold, sound="", frames=(0,), ticks=4):
    """Steps that slam a sign down, show `frames` in turn for about `hold` ticks, and let it fade."""
    arrival = ((1.7, 0.15), (1.5, 0.4), (1.3, 0.7), (1.1, 1), (0.94, 1), (0.9, 1), (0.95, 1), (1.02, 1))
    steps = [Step(frames[0], 1, scale, alpha, "" if i else sound) for i, (scale, alpha) in enumerate(arrival)]
    steps += [Step(frames[i % len(frames)], ticks) for i in range(hold // ticks)]
    return steps + fade(steps[-1].frame)
