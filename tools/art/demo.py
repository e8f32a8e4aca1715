#!/usr/bin/env python3
"""Draws every builder of the kit once on one sheet, to look at: python3 tools/art/demo.py [OUT.svg]
(default build/art-demo.svg; rasterise it with tools/art/rasterise.py OUT.svg OUT.png)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art import svgkit as k  # noqa: E402


def sheet():
    p = k.Picture(1280, 1400)
    p.add(k.el("rect", width=1280, height=1400, fill=k.colour("cream", 0)))
    p.add(k.group(k.room_indoor(p, 640, 440, paper="stripes", wall="pink"), transform="translate(0 0)"))
    p.add(k.group(k.room_outdoor(p, 640, 440), transform="translate(640 0)"))
    p.add(k.figure(p, "girl-default", 200, 230, 150), k.figure(p, "giraffe", 900, 230, 170, flip=True))
    p.add(k.drawer(p, 40, 480, 260, 110, "wafer"), k.drawer(p, 340, 480, 260, 110, "mint", open_=True,
                                                             inside=k.emoji("key", 430, 540, 60)))
    p.add(k.lid(p, 680, 540, 240, 150, "strawberry"), k.lid(p, 980, 540, 240, 150, "lavender", open_=True))
    p.add(k.door(p, 40, 700, 200, 320, "chocolate"), k.door(p, 280, 700, 200, 320, "strawberry", open_=True))
    p.add(*(k.digit_wheel(p, 540 + 90 * i, 740, 76, 120, d) for i, d in enumerate("3172")))
    p.add(*(k.keypad_key(p, 540 + 96 * (i % 3), 900 + 96 * (i // 3), 84, 84, str(i + 1), "sky") for i in range(6)))
    p.add(k.dial(p, 1080, 830, 110, angle=135, ticks=8, labels=list("12345678")))
    p.add(k.padlock(p, 1130, 1040, 80), k.padlock(p, 1230, 1040, 80, open_=True))
    p.add(k.speech_bubble(p, 60, 1080, 380, 120, ["我好饿呀", "想吃面包"], tail=(120, 1260)))
    p.add(k.plain_button(p, 520, 1120, 160, 76, "是", "strawberry"), k.plain_button(p, 720, 1120, 160, 76, "否", "sky"),
          k.plain_button(p, 920, 1120, 160, 76, "好", "mint"))
    p.add(k.candy_disc(p, 600, 1300, 40, "lemon"), k.lollipop_tree(p, 760, 1380, 180, "pink"),
          k.gumdrop_tree(p, 940, 1380, 180, "mint"))
    button = k.Picture(160, 84)
    button.add(k.plain_button(button, 0, 0, 160, 76, "是", "strawberry"))
    p.add(k.inline(k.pressed(button.svg()), 520, 1220, "pressed-"))
    for i, paper in enumerate(("dots", "wafer")):
        p.add(k.el("rect", x=1040 + 110 * i, y=1220, width=100, height=160, rx=10,
                   fill=k.wallpaper(p, paper, k.colour("lavender"))))
    return p


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "art-demo.svg")
    print(sheet().write(out))
