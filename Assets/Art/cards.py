"""The deck in three sizes: large for the player's hand, medium on the table, small for the base and open hands."""

from Art import style
from Tools.catalog import picture
from Tools.svg import SANS, SERIF, at, blur, circle, clip, down, figure, group, path, rect, text

LARGE, MEDIUM, SMALL = (116, 156), (72, 96), (44, 58)
RED, BLACK = "#d2161e", "#1b1b22"

# In the order of the card bytes. Each pip is 100 across and centred on the origin.
SUITS = {
    "diamond": (RED, "M0-52Q18-22 41 0Q18 22 0 52Q-18 22-41 0Q-18-22 0-52Z"),
    "club": (BLACK, "M-15-9A23 23 0 1 1 15-9A23 23 0 1 1 4 20Q6 40 18 48H-18Q-6 40-4 20A23 23 0 1 1-15-9Z"),
    "heart": (RED, "M0 48C-14 26-47 6-47-20C-47-50-8-54 0-24C8-54 47-50 47-20C47 6 14 26 0 48Z"),
    "spade": (BLACK, "M0-52C14-30 45-14 45 11C45 36 14 40 4 22Q6 40 18 49H-18Q-6 40-4 22C-14 40-45 36-45 11"
                     "C-45-14-14-30 0-52Z"),
}
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
COURT = {"J": "Jack", "Q": "Queen", "K": "King"}
ROBES = {RED: "#d8322a", BLACK: "#27508f"}


def pip(suit, x, y, size):
    colour, outline = SUITS[suit]
    return at(x, y, path(outline, colour), scale=size / 100)


def _outline(size, fill, inset=0, **attributes):
    width, height = size
    return rect(2 + inset, 1 + inset, width - 3 - 2 * inset, height - 3 - 2 * inset, max(2, width * 0.075 - inset / 2),
                fill, **attributes)


def _blank(size):
    """The shade along the left edge is what parts a card from the one beneath it."""
    return (rect(0, 1, size[0], size[1] - 1, size[0] * 0.09, "#00000030")
            + _outline(size, down("#ffffff", (0.6, "#fffdf6"), "#f3ead6"), stroke="#9c917c", stroke_width=1))


def _rank(rank, x, y, size, colour):
    """The ten is squeezed, so that every index fits the strip that the next card leaves in view."""
    squeeze, spacing = {"10": (0.68, -0.07 * size), "Q": (0.84, 0)}.get(rank, (0.94, 0))
    letters = text(-spacing / 2, 0, rank, size, colour, SERIF, stroke=colour, stroke_width=size * 0.04, letter_spacing=spacing)
    return group(letters, transform=f"translate({x} {y}) scale({squeeze} 1)")


def _bust(size, name, **colours):
    """Like the large pip, it keeps out of the strip that shows in a hand."""
    width, height = size
    scale = width * 0.545 / 120
    return group(at(width * 0.44, height - 2.5 - 180 * scale, figure(name), scale=scale, **colours),
                 clip_path=clip(_outline(size, "#000", 0.5)))


def face(size, suit, rank):
    width, height = size
    colour = SUITS[suit][0]
    if size == SMALL:
        return (_blank(size) + _rank(rank, 12.5, 13, 21, colour) + pip(suit, 12.5, 31, 12)
                + pip(suit, 30, 43, 19))
    column = width * 0.205
    index = _rank(rank, column, height * 0.155, width * 0.35, colour) + pip(suit, column, height * 0.425, width * 0.23)
    if rank in COURT:
        return _blank(size) + _bust(size, COURT[rank], color=ROBES[colour]) + index
    return _blank(size) + index + pip(suit, width * 0.68, height * 0.74, width * 0.48)


def joker(size, big):
    width, height = size
    colour = RED if big else BLACK
    motley = dict(color="#e02a24", fill="#f6c445") if big else dict(color="#4a505c", fill="#c9ced6")
    if size == SMALL:
        index = text(12.5, 13, "大" if big else "小", 16, colour, SANS) + text(12.5, 30, "王", 16, colour, SANS)
    else:
        index = "".join(text(width * 0.2, height * (0.11 + 0.148 * i), letter, width * 0.225, colour, SERIF,
                             stroke=colour, stroke_width=width * 0.01) for i, letter in enumerate("JOKER"))
    return _blank(size) + _bust(size, "Joker", **motley) + index


def back(size, emblem=True):
    width, height = size
    border = max(2.5, width * 0.045)
    medal = style.seal(width / 2 + 0.5, height / 2 - 0.5, width * 0.27, "斗") if emblem else ""
    return (_blank(size) + _outline(size, style.LACQUER, border)
            + _outline(size, style.lattice("#f5c85c70", max(8, round(width / 7)), 0.8), border * 1.7,
                       stroke="#f5c85c", stroke_width=max(0.8, width / 90)) + medal)


def named(size, name):
    """A card by a short name: "♠A", "♥10", "小王", "大王" or "背" for the back."""
    if name == "背":
        return back(size)
    if name.endswith("王"):
        return joker(size, name == "大王")
    return face(size, list(SUITS)["♦♣♥♠".index(name[0])], name[1:])


def row(x, y, names, step, size=MEDIUM):
    """The named cards, overlapping from x, y to the right."""
    return "".join(at(x + i * step, y, named(size, name)) for i, name in enumerate(names.split()))


def fan(x, y, names, spread, reach=40, scale=1):
    """Large cards, `spread` degrees apart, whose lower edges are `reach` from the pivot at x, y."""
    hand = names.split()
    return at(x, y, *(at(0, 0, at(-LARGE[0] / 2, -LARGE[1] - reach, named(LARGE, name)),
                         rotate=(i - (len(hand) - 1) / 2) * spread) for i, name in enumerate(hand)), scale=scale)


def deck(size):
    return [*(face(size, suit, rank) for suit in SUITS for rank in RANKS), joker(size, False), joker(size, True),
            back(size)]


picture("Cards.Large", LARGE, *deck(LARGE))
picture("Cards.Medium", MEDIUM, *deck(MEDIUM))
picture("Cards.Small", SMALL, *deck(SMALL))

# The card shows these two at a quarter of their strength.
picture("Cards.Checked", LARGE, _outline(LARGE, "#ffb400"))
picture("Cards.Swept", LARGE, _outline(LARGE, "#002a66"))
picture("Cards.Glow", LARGE, _outline(LARGE, "none", 2.5, stroke="#ffb400", stroke_width=4, filter=blur(1))
        + _outline(LARGE, "none", 1, stroke="#ff8a00", stroke_width=2.5))

# Cards move between sizes and a layer without art would keep its last, so unused layers get a clear picture.
picture("Cards.Clear", (2, 2), circle(1, 1, 1))
