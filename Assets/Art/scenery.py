"""The river town at sunset that lies behind the menu and, dimmed, behind the screens that open from it."""

import math
import random

from Art import style
from Art.style import GOLD_LEAF
from Tools.catalog import picture
from Tools.svg import at, blur, circle, down, ellipse, group, line, path, polar, radial, rect

WIDTH, HEIGHT = 1520, 800
HORIZON = 590
SUN = (570, 400)


def sky():
    clouds = (at(x, y, style.cloud("#ffe2a0", 2.6), scale=scale, mirror=mirror, opacity=0.4)
              for x, y, scale, mirror in ((150, 330, 1.3, False), (350, 250, 1, False), (800, 170, 1.2, True),
                                          (1090, 215, 0.9, False), (1400, 300, 1.3, True), (620, 120, 0.8, False)))
    return (rect(0, 0, WIDTH, HORIZON, 0, down("#5c0c1c", (0.3, "#a81e24"), (0.62, "#ea5a2a"), (0.85, "#ffa648"), "#ffd27a"))
            + group(style.rays(*SUN, 760, 4, "#ffc860", 18), opacity=0.34)
            + circle(*SUN, 330, radial("#fff2b8", (0.45, "#ffd070b0"), "#ffb05000")) + "".join(clouds))


def peaks(seed, tallest, breadth, colour, mist):
    """A range of limestone peaks whose feet are lost in the mist."""
    chance, hills, x = random.Random(seed), [], -40
    while x < WIDTH + breadth:
        half, top = breadth * chance.uniform(0.7, 1.2), HORIZON - tallest * chance.uniform(0.45, 1)
        lean = half * chance.uniform(-0.15, 0.15)
        hills.append(f"M{x - half:.0f} {HORIZON}C{x - half * 0.4:.0f} {HORIZON - 30} {x - half * 0.45 + lean:.0f} {top:.0f} "
                     f"{x + lean:.0f} {top:.0f}C{x + half * 0.4 + lean:.0f} {top:.0f} {x + half * 0.4:.0f} {HORIZON - 40} "
                     f"{x + half:.0f} {HORIZON}Z")
        x += half * chance.uniform(0.7, 1.1)
    return path("".join(hills), down(colour, mist, span=(HORIZON - tallest * 0.8, HORIZON)))


def storey(width, colour):
    """A lit floor under upturned eaves, standing on the origin, 46 high."""
    half = width / 2
    windows = (rect(x - 3.5, -19, 7, 13, 1, "#ffcf6a") for x in range(-int(half) + 10, int(half) - 5, 13))
    eave = path(f"M-1-47H{half - 8}Q{half + 2}-26 {half + 24}-34Q{half + 16}-22 {half}-23H-1Z", colour)
    return rect(-half, -26, width, 27, 0, colour) + "".join(windows) + eave + at(0, 0, eave, mirror=True)


def tower(x, widths, scale, colour="#5a1220"):
    floors = (at(0, -44 * i, storey(width, colour)) for i, width in enumerate(widths))
    top = -44 * len(widths)
    spire = path(f"M-14 {top}Q-2 {top - 8} 0 {top - 38}Q2 {top - 8} 14 {top}Z", colour) if len(widths) > 2 else ""
    return at(x, HORIZON, *floors, spire, scale=scale)


def town():
    return "".join(tower(*building) for building in (
        (60, (98, 72), 1), (190, (124,), 0.9), (318, (85, 72, 59, 46, 33), 0.92), (410, (98,), 0.7), (840, (98,), 0.6),
        (930, (111, 72), 0.7), (1080, (137,), 0.8), (1220, (124, 98), 0.9), (1400, (98, 85, 72, 59), 1)))


def river():
    chance = random.Random(5)
    glints = (ellipse(SUN[0] + chance.gauss(0, 260), HORIZON + chance.uniform(8, 120), chance.uniform(16, 70), 1.6,
                      "#ffe9a8", opacity=chance.uniform(0.2, 0.7)) for _ in range(70))
    return (rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, 0, down("#f89a48", (0.3, "#c8402a"), "#4a0c14"))
            + group(town(), transform=f"translate(0 {HORIZON * 1.5}) scale(1 -0.5)", opacity=0.35, filter=blur(2.5))
            + rect(0, HORIZON - 2, WIDTH, 5, 0, "#5a1220") + "".join(glints))


def balustrade(top=664):
    posts = (rect(x - 10, top - 18, 20, 160, 3, down("#9a2018", "#3a0808")) + circle(x, top - 24, 11, GOLD_LEAF)
             for x in range(40, WIDTH, 160))
    return (rect(0, top, WIDTH, HEIGHT - top, 0, down("#3a0a0ab0", "#1c0606"))
            + rect(0, top + 10, WIDTH, HEIGHT - top, 0, style.lattice("#7d1815", 40, 3))
            + "".join(posts) + rect(0, top, WIDTH, 14, 0, down("#d6402c", "#6a1010")) + rect(0, top, WIDTH, 1.5, 0, "#ffcf6a"))


def blossom(x, y, radius):
    petals = (circle(*polar(0.55, angle), 0.48, "#ffd0d4", stroke="#f0788c", stroke_width=0.07) for angle in range(0, 360, 72))
    return at(x, y, *petals, circle(0, 0, 0.24, "#f0a020"), scale=radius, rotate=x * 7)


def petals():
    chance = random.Random(11)
    return "".join(at(chance.uniform(0, WIDTH), chance.uniform(200, 640), ellipse(0, 0, 6, 3, "#ffd0d4"),
                      rotate=chance.uniform(0, 180), scale=chance.uniform(0.6, 1.2), opacity=0.7) for _ in range(36))


def bough():
    """A flowering branch that reaches right from the origin."""
    chance = random.Random(3)
    flowers = (blossom(x + chance.uniform(-12, 12), 20 + 22 * math.sin(x / 70) + chance.uniform(-30, 34), chance.uniform(9, 15))
               for x in range(10, 330, 11))
    return (line("M-20 0Q80 60 170 32T330 0", "#3a0c0c", 7) + line("M90 36Q130 70 180 72M200 22Q230-10 270-16", "#3a0c0c", 4)
            + "".join(flowers))


def riverside():
    return (sky() + peaks(1, 270, 120, "#d8502e", "#ffc070") + peaks(8, 170, 95, "#a82c2a", "#f8964a") + town() + river()
            + balustrade() + petals() + at(-100, 210, bough()) + at(WIDTH + 100, 230, bough(), mirror=True))


picture("Scenery.Sunset", (WIDTH, HEIGHT), riverside(), opaque=True)
picture("Scenery.Dusk", (WIDTH, HEIGHT), rect(0, 0, WIDTH, HEIGHT, 0, "#4a0c14") + group(riverside(), filter=blur(3))
        + rect(0, 0, WIDTH, HEIGHT, 0, radial("#2a060870", "#1c0406d0", radius=0.65))
        + "".join(style.lantern(WIDTH / 2 + side * style.LANTERNS_APART / 2, 280, 0.75) for side in (-1, 1)), opaque=True)
