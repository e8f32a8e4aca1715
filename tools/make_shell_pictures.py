#!/usr/bin/env python3
"""Draws the shell's small pictures into res/: the warning icon of the notice frames (an SVG over the art
kit, drawn by the build) and the two preloaded sprite sheets (a PNG each and its JSON description in the
engine's sheet format).

The pictures are drawn from simple shapes, so they can be made again at any time:
    python3 tools/make_shell_pictures.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
Only the standard library is used; the PNG and JSON writers are scenekit's.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
from scenekit import CLEAR  # noqa: E402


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


# The sheet's shapes, like scenekit's, take the point they test: here the pixel's centre.
def star(colour, cx, cy, r):
    """A soft five-pointed star reaching r."""
    def inside(u, v):
        angle = math.atan2(v - cy, u - cx)
        reach = r * (0.55 + 0.45 * abs(math.cos(2.5 * angle)))
        return colour if math.hypot(u - cx, v - cy) <= reach else None
    return inside


def heart(colour, cx, cy, r):
    """The heart curve, about r from its middle to each side."""
    def inside(u, v):
        u, v = (u - cx) / r, (cy - v) / r
        return colour if (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0 else None
    return inside


def leaf(colour, cx, cy, r):
    """A leaf pointing up and down, r from its middle to each tip."""
    def inside(u, v):
        u, v = (u - cx) / r, (v - cy) / r
        return colour if abs(u) + v * v <= 1 and abs(v) <= 1 else None
    return inside


def sheet(name, cell, shapes):
    """A row of square frames, one shape each; writes NAME.png and NAME.plist."""
    frames = {}
    painters = []
    for i, (frame, shape) in enumerate(shapes):
        frames[frame] = [i * cell, 0, cell, cell]
        painters.append(shape(i * cell + cell / 2, cell / 2, cell * 0.42))
    sk.write_png(sk.res_path("Images", name + ".png"), cell * len(shapes), cell, sk.layered(painters))
    sk.write_json(sk.res_path("Images", name + ".plist"), {"texture": name + ".png", "frames": frames}, indent=2)


def main():
    sk.use_res()
    warning_icon().write(sk.res_path("GameScene", "Images", "iconmonstr-warning-3-240.svg"))
    sheet("SpriteSheet11", 32, [
        ("sheet11_candy.png", lambda cx, cy, r: sk.disc((236, 90, 150, 255), cx, cy, r)),
        ("sheet11_leaf.png", lambda cx, cy, r: leaf((90, 170, 80, 255), cx, cy, r)),
    ])
    sheet("SpriteSheet12", 32, [
        ("sheet12_star.png", lambda cx, cy, r: star((250, 200, 60, 255), cx, cy, r)),
        ("sheet12_heart.png", lambda cx, cy, r: heart((220, 60, 80, 255), cx, cy, r * 0.8)),
    ])


if __name__ == "__main__":
    main()
