#!/usr/bin/env python3
"""Draws the inventory's pictures into res/Items/Images: every item close-up (440 x 440), its bar
thumbnail (the close-up name + ".png", 72 x 72), the parts the interactive close-ups lay over them, and
the bar's slot, menu and close buttons. Each item is a simple shape in its own colour with its name in
block letters, so a screenshot tells the items apart; the opened chocolate carries the almond clue
(2 0 1 1 2 0 2 1 from left to right).
    python3 tools/make_item_pictures.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
Only the standard library is used; the PNG writer and the shapes are scenekit's.
"""
import itertools
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from scenekit import bar, box, disc, ellipse, ring  # noqa: E402

CLOSE_UP = 440
THUMBNAIL = 72
# The four cuts of the pizza, turned half a wedge so that each wedge is centred on a button of the yellow
# drawer's ring (button 1 at the top).
PIZZA_CUTS = [math.pi / 8 + k * math.pi / 4 for k in range(4)]

# 5 x 7 block letters, one string of five columns' bits per row, top row first.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    " ": ["00000"] * 7,
}


# Every shape here (scenekit's and the two below) lives in a unit square (0..1, y down), so that one
# drawing serves both sizes.
def text(colour, label, cy, height):
    """Block letters centred on the line cy, `height` tall (unit square)."""
    cell = height / 7
    width = len(label) * 6 * cell - cell

    def inside(u, v):
        x, y = u - (0.5 - width / 2), v - (cy - height / 2)
        if x < 0 or y < 0 or x >= width or y >= height:
            return None
        column, row = int(x / cell), int(y / cell)
        glyph = FONT.get(label[column // 6], FONT[" "])
        return colour if column % 6 < 5 and glyph[row][column % 6] == "1" else None
    return inside


CARD = (255, 252, 244, 255)
EDGE = (214, 190, 160, 255)
INK = (80, 50, 40, 255)


def card():
    """The rounded card every close-up sits on."""
    def inside(u, v):
        du, dv = max(0, abs(u - 0.5) - 0.38), max(0, abs(v - 0.5) - 0.38)
        d = math.hypot(du, dv)
        if d > 0.1:
            return None
        return EDGE if d > 0.085 else CARD
    return inside


# The items: picture name, label, the shapes of the item itself.
def items():
    red, pink, brown, gold = (220, 60, 70, 255), (240, 130, 170, 255), (150, 95, 60, 255), (240, 190, 60, 255)
    green, blue, grey, white = (90, 170, 80, 255), (80, 130, 210, 255), (140, 140, 150, 255), (245, 245, 245, 255)
    black, orange, purple = (50, 45, 50, 255), (240, 140, 50, 255), (150, 90, 200, 255)
    return [
        ("Bread.png", "BREAD", [ellipse(brown, 0.5, 0.45, 0.3, 0.2), ellipse((200, 140, 90, 255), 0.5, 0.42, 0.24, 0.14)]),
        ("Broom.png", "BROOM", [bar(brown, 0.3, 0.15, 0.6, 0.6, 0.05), ellipse(gold, 0.66, 0.68, 0.12, 0.1)]),
        ("Candy.png", "CANDY", [disc(pink, 0.5, 0.45, 0.18), ring(white, 0.5, 0.45, 0.1, 0.04)]),
        ("CandyBroken.png", "BROKEN", [disc(pink, 0.42, 0.45, 0.12), disc(pink, 0.6, 0.5, 0.1)]),
        ("Card.png", "CARD", [box(blue, 0.25, 0.3, 0.75, 0.62), box(gold, 0.3, 0.38, 0.42, 0.46)]),
        ("Carrot.png", "CARROT", [bar(orange, 0.35, 0.25, 0.62, 0.65, 0.12), disc(green, 0.32, 0.22, 0.07)]),
        ("Coin.png", "COIN", [disc(gold, 0.5, 0.45, 0.2), ring((200, 150, 40, 255), 0.5, 0.45, 0.15, 0.03)]),
        ("Cutter.png", "CUTTER", [box(grey, 0.25, 0.4, 0.75, 0.5), box(orange, 0.25, 0.4, 0.45, 0.5)]),
        ("Driver.png", "DRIVER", [bar(grey, 0.5, 0.15, 0.5, 0.5, 0.04), box(red, 0.44, 0.5, 0.56, 0.72)]),
        ("Dumbbell.png", "DUMBBELL", [bar(grey, 0.3, 0.45, 0.7, 0.45, 0.06), disc(black, 0.3, 0.45, 0.1), disc(black, 0.7, 0.45, 0.1)]),
        ("Fork.png", "FORK", [bar(grey, 0.5, 0.35, 0.5, 0.75, 0.05)] + [bar(grey, x, 0.15, x, 0.35, 0.03) for x in (0.43, 0.5, 0.57)]),
        ("Hammer.png", "HAMMER", [bar(brown, 0.5, 0.3, 0.5, 0.75, 0.06), box(grey, 0.32, 0.2, 0.68, 0.32)]),
        ("Hand.png", "HAND", [ellipse(pink, 0.5, 0.5, 0.14, 0.18)] + [bar(pink, x, 0.2, x, 0.4, 0.05) for x in (0.42, 0.48, 0.54, 0.6)]),
        ("Key.png", "KEY", [ring(gold, 0.35, 0.45, 0.1, 0.05), bar(gold, 0.45, 0.45, 0.75, 0.45, 0.05), bar(gold, 0.68, 0.45, 0.68, 0.55, 0.04)]),
        ("Magic.png", "MAGIC", [disc(purple, 0.5, 0.45, 0.16), disc(white, 0.56, 0.4, 0.04)]),
        ("MagicHand.png", "MAGIC HAND", [ellipse(purple, 0.5, 0.5, 0.14, 0.18)] + [bar(purple, x, 0.2, x, 0.4, 0.05) for x in (0.42, 0.48, 0.54, 0.6)]),
        ("Match.png", "MATCH", [bar(brown, 0.35, 0.65, 0.6, 0.3, 0.04), disc(orange, 0.62, 0.26, 0.07)]),
        ("MatchStick.png", "MATCH STICK", [bar(brown, 0.35, 0.65, 0.6, 0.3, 0.04), disc(red, 0.61, 0.28, 0.04)]),
        ("MatchBox.png", "MATCH BOX", [box(red, 0.25, 0.3, 0.75, 0.62), box(gold, 0.3, 0.4, 0.7, 0.52)]),
        ("Mixer_close.png", "MIXER", [box(grey, 0.35, 0.55, 0.65, 0.72), box((200, 230, 240, 255), 0.38, 0.2, 0.62, 0.55), box(black, 0.36, 0.16, 0.64, 0.22)]),
        ("Mixer_complate.png", "MIXER", [box(grey, 0.35, 0.55, 0.65, 0.72), box(pink, 0.38, 0.2, 0.62, 0.55), box(black, 0.36, 0.16, 0.64, 0.22)]),
        ("Mixer.png", "MIXER", [box(grey, 0.35, 0.55, 0.65, 0.72), box((200, 230, 240, 255), 0.38, 0.2, 0.62, 0.55)]),
        ("Oleo.png", "OLEO", [box(gold, 0.3, 0.35, 0.7, 0.6), box(white, 0.35, 0.42, 0.65, 0.52)]),
        ("Photoler.png", "PHOTO", [box(white, 0.28, 0.25, 0.72, 0.65), box(blue, 0.32, 0.29, 0.68, 0.55)]),
        ("PizzaCutter.png", "PIZZA CUTTER", [disc(grey, 0.5, 0.35, 0.14), bar(red, 0.5, 0.45, 0.5, 0.72, 0.07)]),
        ("RollerRed.png", "ROLLER", [box(red, 0.25, 0.3, 0.75, 0.45), bar(grey, 0.5, 0.45, 0.5, 0.72, 0.04)]),
        ("RollerWhite.png", "ROLLER", [box(white, 0.25, 0.3, 0.75, 0.45), bar(grey, 0.5, 0.45, 0.5, 0.72, 0.04)]),
        ("Strawberry.png", "STRAWBERRY", [disc(red, 0.5, 0.48, 0.16), disc(green, 0.5, 0.3, 0.06)]),
        ("Water.png", "WATER", [box(blue, 0.4, 0.3, 0.6, 0.72), box(brown, 0.45, 0.2, 0.55, 0.3)]),
        ("Water_open.png", "WATER", [box(blue, 0.4, 0.3, 0.6, 0.72)]),
        ("PizzaPeel.png", "PIZZA PEEL", [disc((210, 170, 110, 255), 0.5, 0.4, 0.22), bar(brown, 0.5, 0.6, 0.5, 0.78, 0.06)]),
        ("PizzaPeel_onPizza.png", "PIZZA PEEL", [disc((210, 170, 110, 255), 0.5, 0.4, 0.22), bar(brown, 0.5, 0.6, 0.5, 0.78, 0.06), disc(orange, 0.5, 0.4, 0.16)]),
        ("Pizza.png", "PIZZA", [disc(orange, 0.5, 0.47, 0.3), disc((250, 210, 90, 255), 0.5, 0.47, 0.25)]),
        ("Money.png", "MONEY", [box(green, 0.25, 0.33, 0.75, 0.58), disc((60, 130, 60, 255), 0.5, 0.455, 0.07)]),
        ("Chocolate_close.png", "CHOCOLATE", [box(red, 0.2, 0.32, 0.8, 0.6), box(gold, 0.45, 0.32, 0.55, 0.6)]),
        ("Chocolate_open.png", "CHOCOLATE", chocolate_pieces()),
        ("Phone.png", "PHONE", [box(black, 0.38, 0.22, 0.62, 0.7), box(blue, 0.41, 0.27, 0.59, 0.62)]),
    ]


def chocolate_pieces():
    """Eight pieces left to right carrying 2 0 1 1 2 0 2 1 almonds."""
    chocolate, almond = (110, 60, 35, 255), (230, 200, 150, 255)
    shapes = []
    for i, count in enumerate([2, 0, 1, 1, 2, 0, 2, 1]):
        x0 = 0.12 + i * 0.097
        shapes.append(box(chocolate, x0, 0.3, x0 + 0.085, 0.62))
        for k in range(count):
            shapes.append(ellipse(almond, x0 + 0.0425, 0.4 + k * 0.12, 0.025, 0.04))
    return shapes


def parts():
    """Pictures the interactive close-ups lay over the item: name, size, shapes."""
    red, pink, grey, brown = (220, 60, 70, 255), (240, 130, 170, 255), (140, 140, 150, 255), (150, 95, 60, 255)
    return [
        ("MagicHand_glow.png", CLOSE_UP, [ring((250, 230, 120, 200), 0.5, 0.45, 0.3, 0.05)]),
        ("MatchBox_open.png", CLOSE_UP, [box((250, 240, 220, 255), 0.3, 0.62, 0.7, 0.72)] +
         [bar(brown, x, 0.64, x, 0.7, 0.012) for x in (0.36, 0.42, 0.48, 0.54, 0.6)]),
        ("MatchStick_fire.png", 120, [disc((250, 150, 40, 255), 0.5, 0.5, 0.4)]),
        ("MatchBox_drawer.png", 260, [box((250, 240, 220, 255), 0.05, 0.3, 0.95, 0.7)]),
        ("MatchBox_sticks.png", 200, [bar(brown, 0.1, 0.5, 0.9, 0.5, 0.08)]),
        ("Mixer_strawberry.png", 140, [disc(red, 0.5, 0.5, 0.35)]),
        ("Mixer_drink.png", CLOSE_UP, [box(pink, 0.39, 0.3, 0.61, 0.54)]),
        ("Mixer_open.png", CLOSE_UP, [box((30, 30, 35, 255), 0.62, 0.1, 0.78, 0.16)]),
        ("Mixer_shadow.png", CLOSE_UP, [disc((0, 0, 0, 110), 0.5, 0.5, 0.45)]),
        ("Roller_paint.png", CLOSE_UP, [box(red, 0.25, 0.3, 0.75, 0.45)]),
        ("Water_cork.png", CLOSE_UP, [box(brown, 0.62, 0.12, 0.72, 0.22)]),
        ("PizzaPeel_pizza.png", CLOSE_UP, [disc((240, 140, 50, 255), 0.5, 0.4, 0.16)]),
        ("PizzaPeel_cut.png", CLOSE_UP, [bar(grey, 0.5 + 0.16 * math.sin(a), 0.4 + 0.16 * math.cos(a),
                                             0.5 - 0.16 * math.sin(a), 0.4 - 0.16 * math.cos(a), 0.008)
                                         for a in PIZZA_CUTS]),
        ("Pizza_cut.png", CLOSE_UP, [bar(brown, 0.5 + 0.3 * math.sin(a), 0.47 + 0.3 * math.cos(a),
                                         0.5 - 0.3 * math.sin(a), 0.47 - 0.3 * math.cos(a), 0.01)
                                     for a in PIZZA_CUTS]),
        ("Pizza_cutter.png", 160, [disc(grey, 0.4, 0.4, 0.3), bar(red, 0.55, 0.55, 0.9, 0.9, 0.14)]),
        ("Pizza_slice.png", 70, [disc((255, 255, 255, 150), 0.5, 0.5, 0.45)]),
        ("item_slot.png", 80, [box((255, 250, 240, 255), 0.04, 0.04, 0.96, 0.96), ring(EDGE, 0.5, 0.5, 0.44, 0.05)]),
        ("item_menu.png", 76, [disc((255, 230, 200, 255), 0.5, 0.5, 0.46), ring(EDGE, 0.5, 0.5, 0.44, 0.05)]),
        ("item_close.png", 72, [disc((200, 90, 90, 255), 0.5, 0.5, 0.46)]),
        ("clear.png", THUMBNAIL, []),
    ]


def jobs():
    """Every picture to draw: (file name, size, shapes bottom to top)."""
    for name, label, shapes in items():
        yield name, CLOSE_UP, [card()] + shapes + [text(INK, label, 0.84, 0.07)]
        yield name + ".png", THUMBNAIL, [card()] + shapes + [text(INK, label[:10], 0.86, 0.1)]
    yield from parts()


def draw(index):
    """Draws the index-th job (a worker rebuilds the list: shapes are closures and do not travel)."""
    name, size, shapes = next(itertools.islice(jobs(), index, None))
    sk.write_png(sk.res_path("Items", "Images", name), size, size, sk.layered(shapes, size))


def main():
    sk.use_res()
    # The pictures are independent and each is drawn pixel by pixel, so they share the cores; a worker
    # re-reads the folder from the command line or CF_RES_DIR as this process did.
    with multiprocessing.Pool(initializer=sk.use_res, initargs=(sys.argv[1:],)) as pool:
        pool.map(draw, range(sum(1 for _ in jobs())))


if __name__ == "__main__":
    main()
