#!/usr/bin/env python3
"""Draws the candy buttons and the cards of the play scene's own screens into res/GameScene/Images: the
footer's back, left and right buttons, the menu's, the hint view's and the settings' buttons, each at the
size its scene file gives it, with its pressed picture (darker, 2 px lower), and the iced cards the menu,
the settings and the hint view lie on. The words stay the buttons' titles and the screens' texts.
    python3 tools/make_aids_pictures.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
Standard library only, over tools/art/svgkit.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402

# (width, height, colour): every button face the screens use.
BUTTONS = [
    (150, 120, "strawberry"),       # the footer's back, left and right
    (360, 80, "strawberry"),        # the menu's long buttons
    (170, 80, "strawberry"),        # the menu's memo
    (170, 80, "lemon"),             # the menu's hint, the one that helps
    (240, 72, "pink"),              # the menu's close
    (240, 72, "strawberry"),        # the hint view's and the settings' close
    (220, 72, "strawberry"),
    (88, 88, "cream"),              # the memo pad's tools
    (96, 88, "cream"),
    (120, 56, "sky"),               # the memo pad's done
]


def file_name(width, height, fill):
    return "aid_button_%dx%d_%s" % (width, height, fill)


def face(width, height, fill):
    p = k.Picture(width, height)
    p.add(k.plain_button(p, 4, 2, width - 8, height - 6, "", fill))
    return p


# (width, height): the cards of the menu, the settings, the hint view and the item close-up.
CARDS = [(520, 620), (520, 600), (624, 380), (560, 560)]


def card(width, height):
    """A cream card with a candy-pink rim, icing along its top and a soft shadow."""
    p = k.Picture(width, height)
    p.add(k.el("rect", x=10, y=14, width=width - 14, height=height - 16, rx=36, fill=k.SHADOW, opacity=0.25, filter=k.blur(p, 6)),
          k.el("rect", x=4, y=4, width=width - 12, height=height - 12, rx=36, fill=k.surface(p, "pink"), **k.outline("pink")),
          k.el("rect", x=18, y=30, width=width - 40, height=height - 48, rx=26, fill=k.surface(p, "cream", light=0.6, dark=0.04),
               **k.outline("cream", 2)),
          k.icing_drips(36, 26, width - 72, depth=16, count=max(6, width // 52)),
          k.highlight_stroke("M40 16 H%d" % (width // 2), 5, 0.5))
    return p


def main():
    sk.use_res()
    for width, height, fill in BUTTONS:
        k.write_pair(sk.res_path("GameScene", "Images", file_name(width, height, fill) + ".svg"), face(width, height, fill))
    for width, height in CARDS:
        card(width, height).write(sk.res_path("GameScene", "Images", "aid_card_%dx%d.svg" % (width, height)))


if __name__ == "__main__":
    main()
