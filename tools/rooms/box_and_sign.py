#!/usr/bin/env python3
"""Writes the scene files of the cardboard box by the pedal bin and of the sign of the photo spot
(res/ObjectLayers/Game/) and their pictures (res/ObjectLayers/Game/Images/, every name prefixed with its
view's class).

    python3 tools/rooms/box_and_sign.py        (CF_RES_DIR=<res> to write elsewhere)

Each view is one background picture of what never changes (the box taped shut, the heart's outline on
the sign), with the pictures the code shows, hides or fades laid over it:

- Cardboard: "open" the box cut open, "item" the candy in it, "action" the cutter that runs along the tape;
- Sign: "mark" the heart painted red over its outline, "action_" the roller that paints it.

The candy, the cutter and the roller are drawn as their close-ups draw them, without the card (the cutter
turned to run along the cut, blade first).
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import make_item_pictures as ip  # noqa: E402

FOLDER = "Game"
W, H = sk.VIEW_W, sk.VIEW_H


draw = functools.partial(sk.draw_svg, FOLDER)


def target(name, box, **keys):
    x, y, w, h = box
    return sk.node("Button", name, pos=sk.from_top(x, y, w, h), size=[w, h], **keys)


def over(name, picture, box, **keys):
    """A button whose picture (its state, by opacity) fills its box."""
    x, y, w, h = box
    return target(name, box, children=[sk.image(None, picture, [w / 2, h / 2], [w, h])], **keys)


def corner(p):
    """The bin's corner, as the bin's close-up shows it: a dotted mint wall over the floor."""
    return k.room_indoor(p, W, H, floor_y=520, wall="mint", paper="dots")


# --- drawings -------------------------------------------------------------------------------------------

def cardboard_box(p, x, y, w, h, tape=True):
    top = h * 0.28
    out = [k.shadow(p, x + w * 0.58, y + h + 2, w * 0.56, 10),
           k.el("rect", x=x, y=y + top, width=w, height=h - top, rx=4, fill=k.surface(p, "wafer"),
                **k.outline("wafer")),
           k.el("path", d="M%s %s L%s %s H%s L%s %s Z" % (x, y + top, x + w * 0.12, y, x + w * 0.88, x + w, y + top),
                fill=k.surface(p, k.shade("wafer", 0.2)), **k.outline("wafer"))]
    if tape:
        out.append(k.el("path",
                        d="M%s %s L%s %s V%s" % (x + w / 2 - 14, y, x + w / 2 - 14, y + top, y + top + h * 0.25),
                        stroke=k.mix("cream", "lemon", 0.4), stroke_width=22, fill="none", opacity=0.9))
    return k.group(*out)


def box_cut_open(p, x, y, w, h):
    """The box cut open: its flaps folded out, the dark inside."""
    top = h * 0.28
    return k.group(k.el("rect", x=x, y=y + top, width=w, height=h - top, rx=4, fill=k.surface(p, "wafer"),
                        **k.outline("wafer")),
                   k.el("path", d="M%s %s L%s %s H%s L%s %s Z" % (x + 4, y + top, x + w * 0.14, y + 4, x + w * 0.86,
                                                                  x + w - 4, y + top),
                        fill=k.vertical(p, "#3a2418", "#5a3a26")),
                   k.el("path",
                        d="M%s %s L%s %s L%s %s Z" % (x, y + top, x - w * 0.16, y - h * 0.05, x + w * 0.14, y + 4),
                        fill=k.surface(p, "wafer"), **k.outline("wafer", 2)),
                   k.el("path",
                        d="M%s %s L%s %s L%s %s Z" % (x + w, y + top, x + w * 1.16, y - h * 0.05, x + w * 0.86, y + 4),
                        fill=k.surface(p, "wafer"), **k.outline("wafer", 2)))


def cardboard():
    start, end = (370, 490), (232, 657)        # the cut in the face's coordinates (origin lower left)
    x, y, w, h = 80, 60, 480, 470

    def scene(p):
        tape = "M%s %s L%s %s" % (start[0] + 20, H - start[1] + 24, end[0] - 10, H - end[1] + 6)
        return k.group(corner(p), cardboard_box(p, x, y, w, h, tape=False),
                       k.el("path", d=tape, stroke=k.mix("cream", "lemon", 0.4), stroke_width=34, opacity=0.92,
                            stroke_linecap="butt"),
                       k.el("path", d=tape, stroke="#ffffff", stroke_width=4, opacity=0.5,
                            transform="translate(0 -10)"))
    back = draw("Cardboard_back", W, H, scene)
    opened = draw("Cardboard_open", w + 180, h + 60, lambda p: box_cut_open(p, 90, 60, w, h))
    # The cutter runs along the tape blade first: its blade's point in the middle of its picture (the
    # point the code moves), its body trailing behind along the cut.
    heading = math.degrees(math.atan2(start[1] - end[1], end[0] - start[0]))

    def cutter_along(p):
        body = k.group(ip.cutter_body(p),
                       transform="translate(120 120) rotate(%s) scale(0.3) translate(-410 -200)" % round(heading, 1))
        return k.drop_shadow(p, body, 4, 6) + body
    cutter = draw("Cardboard_cutter", 240, 240, cutter_along)
    return sk.write_view(FOLDER, "Cardboard", None, [
        sk.backdrop(back),
        over("open", opened, (x - 90, y - 60, w + 180, h + 60)),
        sk.node("Button", "item", pos=sk.from_top(255, 120, 130, 130), size=[130, 130],
                image=ip.lying(FOLDER, "Cardboard_candy", "Candy.png", 130)),
        sk.group("action", start, children=[sk.image("obj", cutter, [0, 0], [240, 240])]),
    ])


def sign():
    bx, by, bw, bh = 70, 60, 500, 330
    heart = (175, 76, 170, 150)                 # the mark, where the roller paints

    def scene(p):
        hx, hy, hw, hh = heart
        return k.group(k.room_outdoor(p, W, H, horizon=420, path=True),
                       *[k.el("rect", x=px, y=by + bh - 20, width=26, height=330, rx=6, fill=k.wood(p, "chocolate"),
                              **k.outline("chocolate"))
                         for px in (150, 464)],
                       k.drop_shadow(p, k.el("rect", x=bx, y=by, width=bw, height=bh, rx=22, fill="#000")),
                       k.el("rect", x=bx, y=by, width=bw, height=bh, rx=22, fill=k.wood(p, "wafer"),
                            **k.outline("wafer")),
                       k.icing_drips(bx + 10, by, bw - 20, depth=14),
                       k.el("path", d=heart_path(hx + hw / 2, hy + hh / 2 + 6, hw * 0.42), fill="#fff6ea", stroke=k.INK,
                            stroke_width=5, stroke_dasharray="12 8", opacity=0.8),
                       k.emoji("camera-with-flash", 390, 110, 120),
                       k.text(320, by + bh - 40, "拍照的地方", size=44))
    back = draw("Sign_back", W, H, scene)
    painted = draw("Sign_heart", 170, 150, lambda p: k.group(
        k.el("path", d=heart_path(85, 81, 71.4), fill=k.glossy(p, "strawberry"), **k.outline("strawberry")),
        k.glint(40, 40, 30, 12)))
    return sk.write_view(FOLDER, "Sign", None, [
        sk.backdrop(back),
        sk.node("Button", "mark", pos=sk.from_top(*heart), size=[170, 150], image=painted),
        sk.image("action_", ip.lying(FOLDER, "Sign_roller", "RollerRed.png", 130), [430, 560], [130, 130]),
    ])


def heart_path(cx, cy, r):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx, cy + r * 0.9, cx - r * 1.4, cy, cx - r * 0.7, cy - r * 1.1, cx, cy - r * 0.45,
        cx + r * 0.7, cy - r * 1.1, cx + r * 1.4, cy, cx, cy + r * 0.9))


# Each builder writes its view's scene file and gives its path.
VIEWS = (cardboard, sign)


if __name__ == "__main__":
    sk.generate(VIEWS)
