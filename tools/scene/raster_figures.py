"""The figures and things the rooms' raster pictures drew alike, each a draw on a Canvas: the hunt's
gingerbread, the broom, the boy, the small girl, candle flames, and the lock symbols that the clues
repeat (tool_shape, suit). Needs palette.
"""
from .palette import DARK, FLAME, GIRL_DRESS, GIRL_HAIR, INK, SKIN


GINGER = (186, 112, 58, 255)
ICING = (255, 255, 255, 255)


def gingerbread(c):
    """Draws the bonus hunt's small gingerbread figure on a 60 × 72 canvas (as draw_picture's draw)."""
    c.circle(30, 16, 13, GINGER)
    c.rect(16, 26, 28, 30, GINGER)
    c.line(6, 34, 54, 34, 11, GINGER)
    c.line(22, 52, 12, 68, 11, GINGER)
    c.line(38, 52, 48, 68, 11, GINGER)
    for x in (25, 35):
        c.circle(x, 13, 2, DARK)
    for y in (34, 44):
        c.circle(30, y, 2.5, ICING)


def broom(c):
    """Draws the broom that leans in the sweet room and by the forklift, 40 × 140, its bristles down."""
    c.rect(17, 0, 6, 100, (140, 90, 50, 255))
    c.polygon([(20, 92), (0, 140), (40, 140)], (220, 190, 90, 255))


def boy(c):
    """Draws the boy from the cage, 90 × 170."""
    c.circle(45, 30, 22, (60, 40, 30, 255))
    c.circle(45, 36, 18, SKIN)
    c.circle(39, 34, 2, DARK)
    c.circle(51, 34, 2, DARK)
    c.rect(20, 56, 50, 70, (80, 130, 220, 255))
    c.rect(24, 126, 16, 40, (60, 60, 90, 255))
    c.rect(50, 126, 16, 40, (60, 60, 90, 255))


def small_girl(details=None):
    """The small girl of the hub and the sweet house as a draw (90 × 140): hair, face and eyes, then
    details(c) (what she holds to her face, her open mouth), else her plain mouth, then her dress."""
    def draw(c):
        c.circle(45, 24, 20, GIRL_HAIR)
        c.circle(45, 30, 16, SKIN)
        c.circle(39, 28, 2, DARK)
        c.circle(51, 28, 2, DARK)
        if details:
            details(c)
        else:
            c.line(38, 38, 52, 38, 2, DARK)
        c.polygon([(45, 46), (16, 130), (74, 130)], GIRL_DRESS)
        c.line(30, 130, 30, 140, 6, SKIN)
        c.line(60, 130, 60, 140, 6, SKIN)
    return draw


# The symbols a lock's keys show and its clue elsewhere repeats, each a draw on a SYMBOL × SYMBOL canvas.
SYMBOL = 96
SUIT_BLACK = (30, 30, 36, 255)
SUIT_RED = (210, 40, 50, 255)


def symbol(lock, kind, draws):
    """The draw for kind among a lock's draws; asking for a kind the lock lacks stops the tool, naming both."""
    assert kind in draws, "%s has no symbol %r: use one of %s" % (lock, kind, ", ".join(draws))
    return draws[kind]


def tool_shape(kind):
    """The tool box's shape ("circle", "triangle", "square", "star", "heart"), all in ink, so that only the
    shape tells them apart (the unicorn's sign)."""
    s = SYMBOL
    return symbol("The tool box", kind, {
        "circle": lambda c: c.circle(s / 2, s / 2, 38, INK),
        "triangle": lambda c: c.polygon([(s / 2, 8), (s - 8, s - 12), (8, s - 12)], INK),
        "square": lambda c: c.rect(14, 14, s - 28, s - 28, INK),
        "star": lambda c: c.star(s / 2, s / 2 + 4, 44, INK),
        "heart": lambda c: c.heart(s / 2, s / 2 - 6, 40, INK),
    })


def suit(kind):
    """The phone's card suit ("spade", "heart", "diamond"), the spade black, the others red (the pizza
    box's delivery number)."""
    s = SYMBOL

    def spade(c):
        c.circle(s / 2 - 18, s / 2 + 4, 20, SUIT_BLACK)
        c.circle(s / 2 + 18, s / 2 + 4, 20, SUIT_BLACK)
        c.polygon([(s / 2, 6), (s / 2 + 38, s / 2 + 2), (s / 2 - 38, s / 2 + 2)], SUIT_BLACK)
        c.polygon([(s / 2, s / 2), (s / 2 + 14, s - 8), (s / 2 - 14, s - 8)], SUIT_BLACK)
    return symbol("The phone", kind, {
        "spade": spade,
        "heart": lambda c: c.heart(s / 2, s / 2 - 4, 40, SUIT_RED),
        "diamond": lambda c: c.polygon([(s / 2, 6), (s - 16, s / 2), (s / 2, s - 6), (16, s / 2)], SUIT_RED),
    })


def flame(c, cx, base, w, h, color=FLAME):
    """Draws a candle flame w wide and h tall standing on (cx, base)."""
    c.polygon([(cx - w / 2, base), (cx + w / 2, base), (cx, base - h)], color)
    c.circle(cx, base - w * 0.35, w / 2, color)


def candle_flames(c, x, width, base, count, height, margin, widest=None):
    """Draws count flames side by side over a candle width wide from x, standing on base: each as wide as
    its share less margin (at most widest)."""
    step = width / count
    for f in range(count):
        w = step - margin if widest is None else min(step - margin, widest)
        flame(c, x + step * (f + 0.5), base, w, height)
