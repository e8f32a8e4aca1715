#!/usr/bin/env python3
"""Draws the shell's pictures into res/ as SVG over the art kit (the build draws them; words in the shipped
font): the notice frames' card, the gingerbread notice's message card, buttons, button words (是, 否, 好,
for the buttons whose titles the caller blanks) and warning icon; the inventory bar's slot (with its
pressed picture), the empty slot's socket, the menu and close buttons; the menu's three host-page
buttons; the gingerbread counter's digits; and the two preloaded sprite sheets, each with its JSON
description in the engine's sheet format.
    python3 tools/make_shell_pictures.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
Standard library only; the JSON writer is scenekit's.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402


def warning_icon():
    """The notice frames' icon at the 72 px the frame draws it: a glossy lemon triangle, a dark "!"."""
    p = k.Picture(72, 72)
    d = "M36 6 Q39 6 41 10 L67 58 Q69 64 63 64 H9 Q3 64 5 58 L31 10 Q33 6 36 6 Z"
    p.add(k.shadow(p, 39, 66, 26, 3, deviation=2),
          k.el("path", d=d, fill=k.glossy(p, "lemon"), **k.outline("lemon", k.THUMB_OUTLINE)),
          k.highlight_stroke("M30 15 L14 46", weight=3, opacity=0.7),
          k.el("path", d="M36 24 V44", stroke=k.INK, stroke_width=7, stroke_linecap="round"),
          k.el("circle", cx=36, cy=54, r=4, fill=k.INK))
    return p


def button_face(fill, width=200, height=72):
    """A blank candy button of the notice frames (the word is the title, or a word picture over it)."""
    p = k.Picture(width, height)
    p.add(k.plain_button(p, 4, 1, width - 8, height - 5, "", fill))
    return p


def word(words, width=200, height=72, size=36):
    """A button's word as a picture: white with a dark edge, where the caller blanked the title."""
    p = k.Picture(width, height)
    p.add(k.text(width / 2, height / 2 + size * 0.36, words, size=size, fill="#ffffff", stroke=k.INK, stroke_width=4,
                 paint_order="stroke", stroke_linejoin="round"))
    return p


def notice_card():
    """The notice and question frame: a cream card with an icing rim and a soft shadow."""
    p = k.Picture(560, 440)
    p.add(k.el("rect", x=14, y=18, width=536, height=414, rx=40, fill=k.SHADOW, opacity=0.25, filter=k.blur(p, 6)),
          k.el("rect", x=6, y=6, width=540, height=420, rx=40, fill=k.surface(p, "pink"), **k.outline("pink")),
          k.el("rect", x=22, y=34, width=508, height=378, rx=28, fill=k.surface(p, "cream", light=0.6, dark=0.04),
               **k.outline("cream", 2)),
          k.icing_drips(40, 30, 472, depth=16, count=10),
          k.highlight_stroke("M44 18 H300", 5, 0.5))
    return p


def bonus_card():
    """The gingerbread notice's message card (the notice's own card is hidden there): a cream note with a
    pink rim, a gingerbread figure at each side of the words the caller lays on it in its upper part, and
    room below them for the notice's 好 button, so the button sits on the card and not on what is behind."""
    w, h = 500, 312
    p = k.Picture(w, h)
    p.add(k.el("rect", x=8, y=10, width=w - 12, height=h - 14, rx=26, fill=k.SHADOW, opacity=0.22,
               filter=k.blur(p, 5)),
          k.el("rect", x=3, y=3, width=w - 10, height=h - 12, rx=26, fill=k.surface(p, "cream", light=0.6, dark=0.04),
               **k.outline("pink")),
          k.highlight_stroke("M40 12 H300", 4, 0.6),
          fg.gingerbread(p, 52, 124, 64), fg.gingerbread(p, 448, 124, 64))
    return p


def slot():
    """The bar's slot button: a candy socket (tinted grey by the game while not selected)."""
    p = k.Picture(80, 80)
    p.add(k.el("rect", x=3, y=3, width=74, height=74, rx=18, fill=k.surface(p, "cream", light=0.6),
               **k.outline("pink")),
          k.el("rect", x=9, y=9, width=62, height=62, rx=13, fill="none", stroke="#ffffff", stroke_width=3,
               opacity=0.8),
          k.highlight_stroke("M16 7 H50", 3, 0.8))
    return p


def slot_frame():
    """An empty slot: a recessed socket in the bar, drawn under the slot buttons so all six always show."""
    p = k.Picture(80, 80)
    p.add(k.el("rect", x=3, y=3, width=74, height=74, rx=18, fill=k.shade("pink", 0.35), **k.outline("pink", 2)),
          k.el("rect", x=8, y=8, width=64, height=64, rx=14,
               fill=k.vertical(p, k.shade("pink", -0.12), k.shade("pink", 0.5))),
          k.el("path", d="M14 70 H66", stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round"))
    return p


def menu_button():
    p = k.Picture(76, 76)
    p.add(k.shadow(p, 40, 70, 28, 4, deviation=2), k.candy_disc(p, 38, 36, 32, "lemon"),
          *(k.el("rect", x=22, y=y, width=32, height=6, rx=3, fill=k.INK, opacity=0.8) for y in (24, 34, 44)))
    return p


def close_button():
    p = k.Picture(72, 72)
    p.add(k.shadow(p, 38, 66, 26, 4, deviation=2), k.candy_disc(p, 36, 34, 30, "strawberry"),
          k.el("path", d="M25 23 L47 45 M47 23 L25 45", stroke="#ffffff", stroke_width=7, stroke_linecap="round"))
    return p


def host_button(words, width, height, fill, size):
    """The menu's host-page buttons (privacy, about, support): a candy button with its words."""
    p = k.Picture(width, height)
    p.add(k.plain_button(p, 3, 1, width - 6, height - 4, words, fill, size=size))
    return p


def counter_digit(n):
    """A digit of the gingerbread counter: a chunky candy numeral, white with a chocolate edge."""
    p = k.Picture(48, 64)
    p.add(k.text(26, 57, str(n), size=58, fill=k.SHADOW, opacity=0.25, stroke=k.SHADOW, stroke_width=10),
          k.text(24, 54, str(n), size=58, fill="#ffffff", stroke=k.colour("chocolate"), stroke_width=10,
                 paint_order="stroke", stroke_linejoin="round"))
    return p


def write_shell_pictures():
    images = ("GameScene", "Images")
    warning_icon().write(sk.res_path(*images, "iconmonstr-warning-3-240.svg"))
    notice_card().write(sk.res_path(*images, "notice_frame.svg"))
    bonus_card().write(sk.res_path(*images, "notice_bonus.svg"))
    for name, fill in (("frame_button_yes", "strawberry"), ("frame_button_no", "sky")):
        k.write_pair(sk.res_path(*images, name + ".svg"), button_face(fill))
    for name, words in (("frame_word_yes", "是"), ("frame_word_no", "否"), ("frame_word_ok", "好")):
        word(words).write(sk.res_path(*images, name + ".svg"))
    items = ("Items", "Images")
    k.write_pair(sk.res_path(*items, "item_slot.svg"), slot())
    slot_frame().write(sk.res_path(*items, "item_slot_frame.svg"))
    k.write_pair(sk.res_path(*items, "item_menu.svg"), menu_button())
    k.write_pair(sk.res_path(*items, "item_close.svg"), close_button())
    host_button("隐私政策", 240, 72, "strawberry", 30).write(sk.res_path("yszc.svg"))
    host_button("关于", 240, 72, "strawberry", 30).write(sk.res_path("cxx.svg"))
    host_button("客服", 96, 40, "pink", 22).write(sk.res_path("kfqq.svg"))
    for n in range(10):
        counter_digit(n).write(sk.res_path("GameScene", "Images", "number", "number_%d.svg" % n))


def sheet(name, cell, frames):
    """A row of square frames, one figure each (an SVG the build draws); writes NAME.svg and NAME.plist."""
    p = k.Picture(cell * len(frames), cell)
    boxes = {}
    for i, (frame, draw) in enumerate(frames):
        boxes[frame] = [i * cell, 0, cell, cell]
        p.add(k.group(draw(p, cell), transform="translate(%d 0)" % (i * cell)))
    p.write(sk.res_path("Images", name + ".svg"))
    sk.write_json(sk.res_path("Images", name + ".plist"), {"texture": name + ".png", "frames": boxes}, indent=2)


def star_figure(p, cell):
    points = []
    for n in range(10):
        r = cell * (0.46 if n % 2 == 0 else 0.2)
        a = math.radians(n * 36 - 90)
        points.append("%s %s" % (round(cell / 2 + r * math.cos(a), 2), round(cell / 2 + 1 + r * math.sin(a), 2)))
    return k.el("path", d="M" + " L".join(points) + " Z", fill=k.glossy(p, "lemon"), **k.outline("lemon", 1.5))


def heart_figure(p, cell):
    c = cell / 32
    d = ("M16 28 C6 21 2 16 2 10.5 C2 6.5 5 4 8.5 4 C11.5 4 14 6 16 9 C18 6 20.5 4 23.5 4 C27 4 30 6.5 30 10.5 "
         "C30 16 26 21 16 28 Z")
    return k.group(k.el("path", d=d, fill=k.glossy(p, "strawberry"), **k.outline("strawberry", 1.5)),
                   transform="scale(%s)" % round(c, 4))


def leaf_figure(p, cell):
    c = cell / 32
    return k.group(k.el("path", d="M16 2 C25 9 25 23 16 30 C7 23 7 9 16 2 Z", fill=k.glossy(p, "mint"),
                        **k.outline("mint", 1.5)),
                   k.el("path", d="M16 6 V27", stroke=k.colour("mint", 2), stroke_width=1.5),
                   transform="scale(%s)" % round(c, 4))


def main():
    sk.use_res()
    write_shell_pictures()
    sheet("SpriteSheet11", 32, [
        ("sheet11_candy.png", lambda p, cell: k.candy_disc(p, cell / 2, cell / 2, cell * 0.42, "pink", weight=1.5)),
        ("sheet11_leaf.png", leaf_figure),
    ])
    sheet("SpriteSheet12", 32, [
        ("sheet12_star.png", star_figure),
        ("sheet12_heart.png", heart_figure),
    ])

if __name__ == "__main__":
    main()
