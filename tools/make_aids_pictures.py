#!/usr/bin/env python3
"""Draws the candy buttons of the play scene's own screens into res/GameScene/Images: the footer's back,
left and right buttons, the menu's, the hint view's and the settings' buttons, each at the size its scene
file gives it, with its pressed picture (darker, 2 px lower). The words stay the buttons' titles.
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
]


def file_name(width, height, fill):
    return "aid_button_%dx%d_%s" % (width, height, fill)


def face(width, height, fill):
    p = k.Picture(width, height)
    p.add(k.plain_button(p, 4, 2, width - 8, height - 6, "", fill))
    return p


def main():
    sk.use_res()
    for width, height, fill in BUTTONS:
        k.write_pair(sk.res_path("GameScene", "Images", file_name(width, height, fill) + ".svg"), face(width, height, fill))


if __name__ == "__main__":
    main()
