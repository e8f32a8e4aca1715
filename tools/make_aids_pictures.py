#!/usr/bin/env python3
"""Draws the candy buttons and the cards of the play scene's own screens into res/GameScene/Images: the
footer's back, left and right buttons, the menu's, the hint view's and the settings' buttons, each at the
size its scene file gives it, with its pressed picture (darker, 2 px lower), the iced cards the menu, the
settings and the hint view lie on, the settings' switches (track off and on, knob) and the memo pad's mark
behind its chosen tool. The words stay the buttons' titles and the screens' texts.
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


# (width, height): the cards of the menu, the settings, the hint view and the item close-up, and the small
# one under the menu's host-page buttons (tall enough that the small support button stays inside its rim).
CARDS = [(520, 620), (520, 600), (624, 380), (560, 560), (320, 392)]


def card(width, height):
    """A cream card with a candy-pink rim, icing along its top and a soft shadow."""
    p = k.Picture(width, height)
    p.add(k.el("rect", x=10, y=14, width=width - 14, height=height - 16, rx=36, fill=k.SHADOW, opacity=0.25,
               filter=k.blur(p, 6)),
          k.el("rect", x=4, y=4, width=width - 12, height=height - 12, rx=36, fill=k.surface(p, "pink"),
               **k.outline("pink")),
          k.el("rect", x=18, y=30, width=width - 40, height=height - 48, rx=26,
               fill=k.surface(p, "cream", light=0.6, dark=0.04), **k.outline("cream", 2)),
          k.icing_drips(36, 26, width - 72, depth=16, count=max(6, width // 52)),
          k.highlight_stroke("M40 16 H%d" % (width // 2), 5, 0.5))
    return p


def marker(size):
    """The memo pad's mark behind the chosen tool: a glowing candy-pink rounded square."""
    p = k.Picture(size, size)
    p.add(k.el("rect", x=3, y=3, width=size - 6, height=size - 6, rx=26, fill=k.colour("pink", 1), opacity=0.55,
               filter=k.blur(p, 3)),
          k.el("rect", x=6, y=6, width=size - 12, height=size - 12, rx=22, fill=k.surface(p, "strawberry", light=0.5),
               **k.outline("strawberry")))
    return p


def switch_track(on):
    """A settings switch's track: a sunk pill, candy pink and lit when on, pale when off."""
    p = k.Picture(150, 64)
    fill = "strawberry" if on else "lavender"
    p.add(k.el("rect", x=8, y=6, width=134, height=52, rx=26,
               fill=k.vertical(p, k.shade(fill, -0.25), k.shade(fill, 0.3 if on else 0.5)), **k.outline(fill)),
          k.el("rect", x=16, y=12, width=118, height=10, rx=5, fill="#000000", opacity=0.08))
    return p


def switch_knob():
    """A settings switch's knob: a glossy white sweet with its soft shadow."""
    p = k.Picture(56, 56)
    p.add(k.shadow(p, 30, 50, 20, 4, deviation=2), k.candy_disc(p, 28, 27, 23, "white"))
    return p


def main():
    sk.use_res()
    for width, height, fill in BUTTONS:
        k.write_pair(sk.res_path("GameScene", "Images", file_name(width, height, fill) + ".svg"),
                     face(width, height, fill))
    for width, height in CARDS:
        card(width, height).write(sk.res_path("GameScene", "Images", "aid_card_%dx%d.svg" % (width, height)))
    marker(104).write(sk.res_path("GameScene", "Images", "aid_marker_104x104.svg"))
    setting = ("GameScene", "Images")
    switch_track(False).write(sk.res_path(*setting, "setting_track_off.svg"))
    switch_track(True).write(sk.res_path(*setting, "setting_track_on.svg"))
    switch_knob().write(sk.res_path(*setting, "setting_knob.svg"))


if __name__ == "__main__":
    main()
