"""Small builders of SVG fragments. Keyword arguments become attributes: `stroke_width=2` is stroke-width="2"."""

import base64
import functools
import hashlib
import io
import math
import re
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image, ImageDraw, ImageFont

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"
DISPLAY = "Smiley Sans"

FIGURES = Path(__file__).resolve().parent.parent / "Art" / "Figures"

_definitions = {}


def tag(name, *children, **attributes):
    text = "".join(f' {key.rstrip("_").replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, rotate=0, mirror=False, **attributes):
    """Moves the children's origin to x, y, and scales, turns or mirrors them about it."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({-scale if mirror else scale:.4f} {scale:.4f})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return tag("path", d=outline, fill=fill, stroke_linejoin="round", stroke_linecap="round", **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, stroke=colour, stroke_width=width, **attributes)


def polar(radius, degrees):
    """The point at `radius` from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner, fill, **attributes):
    corners = (polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z", fill, **attributes)


def text(x, y, words, size, fill, font=SANS, anchor="middle", **attributes):
    """One line of text whose middle is at height y."""
    return tag("text", escape(words), x=x, y=y + 0.37 * size, font_size=size, font_family=font, fill=fill,
               font_weight="normal" if font == DISPLAY else "bold", text_anchor=anchor, stroke_linejoin="round",
               **attributes)


def define(name, *children, **attributes):
    """Defines a gradient, filter, pattern or clip, and gives the reference to it. Sheets carry the ones they use."""
    identity = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[identity] = tag(name, *children, id=identity, **attributes)
    return f"url(#{identity})"


def _stops(colours):
    """Colours are "#rgb", "#rrggbb" or "#rrggbbaa", evenly spread unless given as (offset, colour)."""
    for i, stop in enumerate(colours):
        offset, colour = stop if isinstance(stop, tuple) else (i / (len(colours) - 1), stop)
        yield tag("stop", offset=offset, stop_color=colour[:7], stop_opacity=int(colour[7:] or "ff", 16) / 255)


def down(*colours, span=None):
    """A gradient from the top of a shape to its bottom, or between the two heights of `span`."""
    top, bottom = span or (0, 1)
    return define("linearGradient", *_stops(colours), x1=0, x2=0, y1=top, y2=bottom,
                  gradientUnits="userSpaceOnUse" if span else None)


def across(*colours):
    return define("linearGradient", *_stops(colours))


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(colours), cx=centre[0], cy=centre[1], r=radius)


def blur(deviation):
    return define("filter", tag("feGaussianBlur", stdDeviation=deviation), x="-30%", y="-30%", width="160%",
                  height="160%", color_interpolation_filters="sRGB")


def clip(*shapes):
    return define("clipPath", *shapes)


def tiled(width, height, *children):
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse")


@functools.cache
def figure(name):
    """The drawing in Art/Figures/<name>.svg, in the coordinates of its view box."""
    return re.search(r"<svg[^>]*>(.*)</svg>", (FIGURES / f"{name}.svg").read_text(encoding="utf-8"), re.S)[1]


def emoji(x, y, character, size):
    """A colour emoji centred on x, y."""
    return tag("image", x=x - size / 2, y=y - size / 2, width=size, height=size, href=f"emoji:{ord(character):x}")


@functools.cache
def _emoji_font():
    query = ["fc-match", "--format=%{file}", "Noto Color Emoji"]
    return subprocess.run(query, stdout=subprocess.PIPE, text=True, check=True).stdout


def embed_emoji(sheet):
    """rsvg-convert draws emoji in black only, so PIL draws them, at the one size that the font has."""

    def draw(match):
        image, png = Image.new("RGBA", (136, 136)), io.BytesIO()
        font = ImageFont.truetype(_emoji_font(), 109)
        ImageDraw.Draw(image).text((0, 4), chr(int(match[1], 16)), font=font, embedded_color=True)
        image.save(png, "PNG")
        return "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()

    return re.sub(r"emoji:([0-9a-f]+)", draw, sheet)


def document(size, body):
    used, unread = {}, [body]
    while unread:
        for identity in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if identity in _definitions and identity not in used:
                used[identity] = _definitions[identity]
                unread.append(used[identity])
    return tag("svg", tag("defs", *used.values()), body, xmlns="http://www.w3.org/2000/svg", width=size[0],
               height=size[1])
