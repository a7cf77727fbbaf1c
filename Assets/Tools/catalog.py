"""The list of all pictures and sounds, by resource key, and how each becomes a file."""

import hashlib
import html
import inspect
import io
import math
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image, PngImagePlugin

from Tools import svg, synth

# Clear pixels between the frames of a sheet, so that a scaled frame shows nothing of its neighbours.
GUTTER = 2
LARGEST_SHEET = 2048

pictures = {}
sounds = {}
loose_files = {}


class AssetError(Exception):
    """A mistake in the sources, worded for whoever made it."""


@dataclass(frozen=True)
class Step:
    """One step of an animation: which drawing shows, for how many sixtieths of a second, and how."""

    frame: int = 0
    ticks: int = 1
    scale: float = 1
    alpha: float = 1
    sound: str = ""


@dataclass
class Picture:
    """A sheet of drawings. `ranges` are the x, y, width and height of its frames, which `steps` play."""

    file: str
    sheet: str
    ranges: list
    steps: list
    opaque: bool = False
    described: bool = False

    def fingerprint(self):
        return hashlib.sha1(f"{self.opaque}{self.described}{self.sheet}".encode()).hexdigest()

    def words(self):
        """Its lines of text in the order they are drawn, one to a line."""
        return "\n".join(html.unescape(line) for line in re.findall(r"<text[^>]*>(.*?)</text>", self.sheet))

    def make(self, path):
        document = svg.embed_emoji(self.sheet).encode()
        png = subprocess.run(["rsvg-convert"], input=document, stdout=subprocess.PIPE, check=True).stdout
        if self.opaque:
            Image.open(io.BytesIO(png)).convert("RGB").save(path, compress_level=3)
        elif self.described:
            # The words go with a picture that is made of them, for whoever cannot read them off its pixels.
            info = PngImagePlugin.PngInfo()
            info.add_itxt("Description", self.words())
            Image.open(io.BytesIO(png)).save(path, pnginfo=info, compress_level=3)
        else:
            path.write_bytes(png)


@dataclass
class Sound:
    """The samples that `compose(*arguments)` gives, brought to `loudness` (dB below full scale)."""

    file: str
    compose: Callable
    arguments: tuple
    loudness: float
    loops: bool

    def fingerprint(self):
        sources = b"".join(Path(inspect.getfile(code)).read_bytes() for code in (self.compose, synth))
        return hashlib.sha1(sources).hexdigest()

    def make(self, path):
        synth.save(path, self.compose(*self.arguments), self.loudness, self.loops)


def everything():
    return [*sounds.values(), *pictures.values(), *loose_files.values()]


def _enter(table, key, item):
    if key in table:
        raise AssetError(f"{key} is declared twice")
    table[key] = item


def _file(folder, key, suffix):
    return f"{folder}/{key.replace('.', '/', 1)}.{suffix}"


def _columns(count, width, height):
    """The number of columns that leaves the fewest cells empty, on a sheet that any graphics card can hold."""
    fitting = [columns for columns in range(1, count + 1)
               if max(columns * (width + GUTTER), math.ceil(count / columns) * (height + GUTTER)) <= LARGEST_SHEET]
    return min(fitting or [1], key=lambda columns: (-count % columns, -columns))


def picture(key, size, *drawings, steps=None, opaque=False, described=False):
    """Declares the animation `key` ("Group.Name") with one frame of `size` for each SVG fragment in `drawings`.
    A `described` picture carries its words in the file, as its PNG description."""
    width, height = size
    columns = _columns(len(drawings), width, height)
    ranges = [(i % columns * (width + GUTTER), i // columns * (height + GUTTER), width, height)
              for i in range(len(drawings))]
    sheet_size = (columns * (width + GUTTER) - GUTTER, ranges[-1][1] + height)
    body = "".join(f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{drawing}</svg>'
                   for (x, y, _, _), drawing in zip(ranges, drawings))
    steps = steps or [Step(frame) for frame in range(len(drawings))]
    _enter(pictures, key,
           Picture(_file("Images", key, "png"), svg.document(sheet_size, body), ranges, steps, opaque, described))


def stretchable(key, size, drawing, corner):
    """Declares a frame for a StyleCtrl: `drawing` cut in nine, with corners of `corner` pixels that keep their size."""

    def cuts(length):
        return [(0, corner), (corner, length - 2 * corner), (length - corner, corner)]

    ranges = [(x, y, width, height) for y, height in cuts(size[1]) for x, width in cuts(size[0])]
    steps = [Step(frame) for frame in range(9)]
    _enter(pictures, key, Picture(_file("Images", key, "png"), svg.document(size, drawing), ranges, steps))


def loose_picture(file, size, drawing):
    """Declares a picture that is opened by its file name and has no resource key."""
    _enter(loose_files, file, Picture(file, svg.document(size, drawing), [], []))


def sound(key, compose, *arguments, loudness=-19):
    _enter(sounds, key, Sound(_file("Sounds", key, "wav"), compose, arguments, loudness, loops=False))


def music(key, compose, loudness=-23):
    _enter(sounds, key, Sound(_file("Sounds", key, "ogg"), compose, (), loudness, loops=True))
