#!/usr/bin/env python3
"""Writes the scene files of the corn stand, the girl's suitcase and the phone box on the street, and of the
scale in the sweet room (res/ObjectLayers/View5/), and their pictures (res/ObjectLayers/View5/Images/, every
name prefixed with its view's class).

    python3 tools/rooms/street_stand.py          (CF_RES_DIR=DIR to write into another res/ folder)

Views: CornView (the stand, the fed girl and the boy beside it, the manhole cover at its foot, the road on
behind it), Corn (the stand's front board and its two screws), CornOleo (the manhole cover, the oil poured
on it, and in the hunt the figure under it), StreetPhoneView (the phone box) and StreetPhone (the phone on
its wall). Each view is one background picture of what never changes, with the pictures the code shows,
hides or fades laid over it, each drawn in its own look:

- CornView: "obj" the screwed-on front board (gone once both screws are out), "1" / "2" its screws,
  "break" the open front once the board is off, "action_" what the crack above the board shows while held
  (corn), "oleo" the oil spilt over the manhole cover, "girl" holding four candles of 3, 5, 2, 4 flames
  (the yellow chest's middle drawer), "boy", "suitcase" the girl's suitcase;
- Corn: the board with the two screw holes; the screws "1" / "2" are buttons over the holes;
- CornOleo: "open" the lifted cover (a dark hole, the cover aside), "oleo" the puddle, "bread" the figure;
- StreetPhoneView: "bread" the whole booth as tap target, its picture the figure standing by the phone;
- StreetPhone: "obj" the phone on the booth's wall;
- StreetSuitcase: "open" the case lying open, only clothes inside, over the shut case it is the target of;
- Scale: the dial, marks 1 to 10 clockwise from the top (mark v at (v - 1) x 36 degrees), "needle" turning
  about the dial's centre (287 degrees at first, near 9), the sweets "0", "1", "2" (red, green, blue) on
  the plate, the whole scale "touch".
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
import places  # noqa: E402

FOLDER = "View5"
W, H = sk.VIEW_W, sk.VIEW_H


draw = functools.partial(sk.draw_svg, FOLDER)


def pair(name, w, h, *builders):
    return sk.button_pictures(FOLDER, name, int(w), int(h), *builders)


def picture_button(name, pictures, box, **keys):
    """A button drawn by its own picture and pressed picture, box from the upper left."""
    x, y, w, h = box
    return sk.node("Button", name, pos=sk.from_top(x, y, w, h), size=[w, h], **pictures, **keys)


# --- shared drawings ------------------------------------------------------------------------------------

def screw(p, cx, cy, r):
    """A silver screw head with its slot, lit from the upper left."""
    return k.group(k.shadow(p, cx + r * 0.3, cy + r * 0.4, r, r * 0.9, deviation=3),
                   k.el("circle", cx=cx, cy=cy, r=r, fill=k.metal(p), **k.outline("grey", 2)),
                   k.el("path", d="M%s %s L%s %s" % (cx - r * 0.62, cy + r * 0.3, cx + r * 0.62, cy - r * 0.3),
                        stroke=k.colour("grey", 2), stroke_width=max(3, r * 0.22), stroke_linecap="round"),
                   k.glint(cx - r * 0.6, cy - r * 0.6, r * 0.7, r * 0.3))


def screw_hole(p, cx, cy, r):
    return k.group(k.el("circle", cx=cx, cy=cy, r=r * 0.55, fill="#3a2418", stroke=k.colour("wafer", 2),
                        stroke_width=2),
                   k.el("circle", cx=cx + r * 0.12, cy=cy + r * 0.12, r=r * 0.3, fill="#1e120b"))


def board(p, x, y, w, h):
    """The stand's front board: wafer planks in a frame."""
    return k.group(k.drop_shadow(p, k.el("rect", x=x, y=y, width=w, height=h, rx=8, fill="#000")),
                   k.el("rect", x=x, y=y, width=w, height=h, rx=8, fill=k.wood(p, "wafer", plank=h / 3),
                        **k.outline("wafer")),
                   k.highlight_stroke("M%s %s H%s" % (x + 10, y + 5, x + w - 10)))


def manhole(p, cx, cy, rx, ry):
    """A round iron cover on the ground, seen from the front (an ellipse with a cross-hatch)."""
    bars = [k.el("path", d="M%s %s H%s" % (cx - rx * f, cy + ry * t, cx + rx * f), stroke=k.colour("grey", 2),
                 stroke_width=3, opacity=0.7) for t, f in ((-0.5, 0.8), (0, 0.95), (0.5, 0.8))]
    return k.group(k.el("ellipse", cx=cx + 4, cy=cy + 6, rx=rx + 8, ry=ry + 6, fill=k.colour("grey", 2), opacity=0.6),
                   k.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=k.metal(p), **k.outline("grey")),
                   k.el("ellipse", cx=cx, cy=cy, rx=rx * 0.8, ry=ry * 0.78, fill="none", stroke=k.colour("grey", 2),
                        stroke_width=3),
                   *bars)


def puddle(p, cx, cy, rx, ry):
    """Golden oil spilt on the ground, glossy."""
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx - rx, cy, cx - rx * 0.9, cy - ry * 1.1, cx - rx * 0.1, cy - ry, cx + rx * 0.8, cy - ry * 1.15, cx + rx,
        cy - ry * 0.1, cx + rx * 1.05, cy + ry, cx + rx * 0.1, cy + ry * 0.9, cx - rx * 0.7, cy + ry * 1.2, cx - rx, cy)
    return k.group(k.el("path", d=d, fill=k.glossy(p, "#f2c94c"), opacity=0.9, stroke="#d9a520", stroke_width=3),
                   k.glint(cx - rx * 0.5, cy - ry * 0.5, rx * 0.5, ry * 0.3),
                   k.glint(cx + rx * 0.25, cy + ry * 0.1, rx * 0.25, ry * 0.2, opacity=0.5))


def suitcase(p, x, y, w, h):
    """The girl's little pink suitcase on its wheels, shut."""
    return k.group(k.shadow(p, x + w * 0.6, y + h, w * 0.55, 8),
                   k.el("path", d="M%s %s V%s H%s V%s" % (x + w * 0.32, y + h * 0.2, y, x + w * 0.68, y + h * 0.2),
                        fill="none", stroke=k.colour("grey", 2), stroke_width=6, stroke_linejoin="round"),
                   k.rounded(p, x, y + h * 0.18, w, h * 0.72, "strawberry", radius=12),
                   *[k.el("rect", x=x + w * f - 4, y=y + h * 0.18, width=8, height=h * 0.72,
                          fill=k.colour("strawberry", 2), opacity=0.6) for f in (0.3, 0.7)],
                   *[k.el("circle", cx=x + w * f, cy=y + h * 0.94, r=h * 0.06, fill=k.colour("grey", 2))
                     for f in (0.18, 0.82)],
                   *[k.el("rect", x=x + w * f - w * 0.05, y=y + h * 0.2, width=w * 0.1, height=h * 0.1, rx=3,
                          fill=k.metal(p, "lemon"), **k.outline("lemon", 2)) for f in (0.3, 0.7)],
                   k.highlight_stroke("M%s %s H%s" % (x + 14, y + h * 0.18 + 6, x + w * 0.5)))


# --- the corn stand ---------------------------------------------------------------------------------------

STAND = (330, 230, 250, 330)                    # x, y, w, h of the stand, awning to wheels
BOARD = (360, 430, 190, 96)                     # the front board the screws hold
CRACK = (360, 398, 190, 28)                     # the gap above it, to peek through
SCREWS = ((384, 452), (526, 452))
COVER = (500, 650, 110, 40)                     # the manhole cover at the stand's foot: cx, cy, rx, ry
ROAD_END = (585, 300, 55, 250)                  # where the road goes on behind the stand


def stand(p):
    x, y, w, h = STAND
    bx, by, bw, bh = BOARD
    cx, cy, cw, ch = CRACK
    return k.group(
        k.shadow(p, x + w * 0.56, y + h, w * 0.6, 14),
        # Body, awning and the corn on the counter.
        k.el("rect", x=x, y=y + 80, width=w, height=h - 110, rx=10, fill=k.surface(p, "lemon"), **k.outline("lemon")),
        *[k.emoji("ear-of-corn", x + 14 + i * 56, y + 92, 58) for i in range(4)],
        k.el("rect", x=x - 6, y=y + 144, width=w + 12, height=14, rx=6, fill=k.surface(p, "chocolate"),
             **k.outline("chocolate", 2)),
        k.el("path", d="M%s %s L%s %s H%s L%s %s Z" % (x - 18, y + 84, x + 18, y, x + w - 18, x + w + 18, y + 84),
             fill=k.stripes(p, "#ffffff", "strawberry", 28, 90), **k.outline("strawberry")),
        k.icing_drips(x - 18, y + 84, w + 36, depth=14),
        # The crack above the board: a dark gap between two boards, wide enough to peek through.
        k.el("rect", x=cx, y=cy, width=cw, height=ch, rx=6, fill=k.vertical(p, "#24160e", "#4a3020"),
             **k.outline("wafer", 2)),
        # Behind the board: the dark inside with its axle (the open front shows it).
        k.el("rect", x=bx, y=by, width=bw, height=bh, rx=8, fill=k.vertical(p, "#4a3020", "#24160e")),
        # Wheels.
        *[k.group(k.el("circle", cx=wx, cy=y + h - 24, r=24, fill=k.surface(p, "grey"), **k.outline("grey")),
                  k.el("circle", cx=wx, cy=y + h - 24, r=8, fill=k.colour("grey", 2))) for wx in (x + 50, x + w - 50)])


def street_place(p):
    rx, ry, rw, rh = ROAD_END
    road = "M%s %s L%s %s L%s %s L%s %s Z" % (230, H, 640, 370, 640, 330, 120, H)
    return k.group(k.room_outdoor(p, W, H, horizon=330, path=False),
                   k.emoji("houses", 40, 200, 140),
                   k.lollipop_tree(p, 600, 340, 200, fill="pink", fade=0.35),
                   k.el("path", d="M60 %s Q300 520 %s %s L%s %s Q340 560 180 %s Z" % (H, W, 335, W, 380, H),
                        fill=k.surface(p, "wafer"), **k.outline("wafer", 2)),
                   k.el("path", d="M130 %s Q330 540 %s 357" % (H, W), fill="none", stroke="#ffffff", stroke_width=5,
                        stroke_dasharray="22 20", opacity=0.8),
                   manhole(p, *COVER),
                   stand(p))


def corn_view():
    x, y, w, h = STAND
    bx, by, bw, bh = BOARD
    cx, cy, cw, ch = CRACK
    back = draw("CornView_back", W, H, street_place)
    lid = pair("CornView_lid", bw, bh, lambda p: board(p, 0, 0, bw, bh - 4))
    screw_pic = draw("CornView_screw", 30, 30, lambda p: screw(p, 15, 15, 12))
    # The open front: the board taken off and leant against the wheel, the dark inside with its axle.
    opened = draw("CornView_break", bw + 40, bh + ch + 20, lambda p: k.group(
        k.el("rect", x=4, y=ch + 4, width=bw - 8, height=bh - 8, rx=6, fill=k.vertical(p, "#24160e", "#4a3020")),
        k.el("rect", x=14, y=ch + bh * 0.55, width=bw - 28, height=12, rx=6, fill=k.metal(p), **k.outline("grey", 2)),
        k.el("rect", x=bw - 40, y=ch + 30, width=60, height=bh + 6, rx=6, fill=k.wood(p, "wafer", plank=30),
             transform="rotate(12 %s %s)" % (bw - 10, ch + bh), **k.outline("wafer", 2))))
    peek = draw("CornView_peek", 240, 200, lambda p: k.group(
        k.el("ellipse", cx=120, cy=100, rx=116, ry=94, fill="#3a2418", stroke=k.colour("lemon", 2), stroke_width=6),
        *[k.emoji("ear-of-corn", 18 + (i % 4) * 50, 30 + (i // 4) * 52, 62) for i in range(8)],
        k.el("ellipse", cx=120, cy=100, rx=116, ry=94, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6)))
    spill = draw("CornView_oil", 240, 100, lambda p: puddle(p, 120, 50, 104, 34))
    girl = draw("CornView_girl", 320, 300,
                lambda p: fg.girl(p, 130, 296, 290, mood="glad", holds="candles", mark=False),
                lambda p: fg.candles(p, 8, 206, 250, held_at=130))
    boy = draw("CornView_boy", 100, 190, lambda p: fg.boy(p, 50, 186, 180, mood="glad", mark=False))
    case = pair("CornView_suitcase", 110, 112, lambda p: suitcase(p, 4, 2, 100, 104))
    ox, oy, orx, ory = COVER
    return sk.write_view(FOLDER, "CornView", None, [
        sk.backdrop(back),
        sk.plain_target("street", ROAD_END),
        # Held, the crack shows the corn inside ("action_"); once the board is off it draws the open front.
        # Its box is the crack alone (the board lies over the rest); its picture reaches down over the board.
        sk.node("Button", "break", pos=sk.from_top(*CRACK), size=[cw, ch], opacity=0,
                children=[sk.image(None, opened, [(bw + 40) / 2, ch - (bh + ch + 20) / 2], [bw + 40, bh + ch + 20])]),
        sk.placed("action_", peek, (210, 20, 240, 200), opacity=0),
        picture_button("obj", lid, BOARD),
        *[sk.placed(str(i + 1), screw_pic, (sx - 15, sy - 15, 30, 30)) for i, (sx, sy) in enumerate(SCREWS)],
        sk.node("Button", "oleo", pos=sk.from_top(ox - 120, oy - 50, 240, 100), size=[240, 100], opacity=0,
                children=[sk.image(None, spill, [120, 50], [240, 100])]),
        sk.placed("boy", boy, (235, 420, 100, 190)),
        # Far enough in that her tray, rim and all, stays on screen: its flames are the drawer's code.
        sk.placed("girl", girl, (14, 400, 320, 300)),
        picture_button("suitcase", case, (220, 600, 110, 112)),
    ])


def corn():
    bx, by, bw, bh = 70, 250, 500, 250
    holes = ((bx + 60, by + 60), (bx + bw - 60, by + 60))

    def scene(p):
        return k.group(k.room_outdoor(p, W, H, horizon=200, path=False, trees=False),
                       k.el("rect", x=20, y=120, width=600, height=480, rx=16, fill=k.surface(p, "lemon"),
                            **k.outline("lemon")),
                       k.el("rect", x=bx, y=by - 60, width=bw, height=40, rx=8,
                            fill=k.vertical(p, "#24160e", "#4a3020"), **k.outline("wafer", 2)),
                       board(p, bx, by, bw, bh),
                       *[screw_hole(p, hx, hy, 34) for hx, hy in holes])
    back = draw("Corn_back", W, H, scene)
    head = pair("Corn_screw", 90, 90, lambda p: screw(p, 45, 44, 34))
    return sk.write_view(FOLDER, "Corn", None, [
        sk.backdrop(back),
        *[picture_button(str(i + 1), head, (hx - 45, hy - 45, 90, 90)) for i, (hx, hy) in enumerate(holes)],
    ])


def corn_oleo():
    cx, cy, rx, ry = 320, 420, 230, 90

    def scene(p):
        return k.group(k.el("rect", width=W, height=H, fill=k.vertical(p, "#d8c3a5", "#b89a78")),
                       *[k.el("circle", cx=(i * 97) % W, cy=(i * 61) % H, r=3 + i % 4, fill="#ffffff", opacity=0.25)
                         for i in range(40)],
                       k.el("rect", x=0, y=0, width=W, height=150, fill=k.surface(p, "lemon"), **k.outline("lemon")),
                       *[k.group(k.el("circle", cx=wx, cy=150, r=50, fill=k.surface(p, "grey"), **k.outline("grey")),
                                 k.el("circle", cx=wx, cy=150, r=16, fill=k.colour("grey", 2))) for wx in (140, 500)],
                       k.shadow(p, 330, 190, 300, 30),
                       manhole(p, cx, cy, rx, ry))
    back = draw("CornOleo_back", W, H, scene)
    lifted = draw("CornOleo_open", 560, 300, lambda p: k.group(
        k.el("ellipse", cx=240, cy=140, rx=rx * 0.82, ry=ry * 0.8, fill=k.vertical(p, "#1e120b", "#3a2418")),
        k.group(manhole(p, 440, 230, 110, 44), transform="rotate(-8 440 230)")))
    spill = draw("CornOleo_oil", 520, 220, lambda p: puddle(p, 260, 110, 240, 90))
    ginger = draw("CornOleo_ginger", 70, 84, lambda p: fg.gingerbread(p, 35, 84, 84))
    return sk.write_view(FOLDER, "CornOleo", None, [
        sk.backdrop(back),
        sk.node("Button", "open", pos=sk.from_top(cx - 240, cy - 140, 560, 300), size=[560, 300], opacity=0,
                children=[sk.image(None, lifted, [280, 150], [560, 300])]),
        sk.placed("oleo", spill, (cx - 260, cy - 110, 520, 220)),
        sk.node("Button", "bread", pos=sk.from_top(cx - 45, cy - 70, 90, 100), size=[90, 100],
                children=[sk.image(None, ginger, [45, 50], [70, 84])]),
    ])


# --- the phone box --------------------------------------------------------------------------------------

BOOTH = (210, 150, 220, 460)


def street_phone_view():
    bx, by, bw, bh = BOOTH
    back = draw("StreetPhoneView_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=380, path=True),
                lambda p: k.lollipop_tree(p, 90, 520, 260, fill="lemon"),
                lambda p: k.gumdrop_tree(p, 560, 560, 240, fill="mint"),
                lambda p: places.phone_booth(p, bx, by, bw, bh))
    # The hunt's figure stands inside, by the phone, seen through the glass.
    figure = draw("StreetPhoneView_ginger", bw, bh, lambda p: fg.gingerbread(p, bw * 0.64, bh * 0.88, 84))
    return sk.write_view(FOLDER, "StreetPhoneView", None, [
        sk.backdrop(back),
        sk.node("Button", "bread", pos=sk.from_top(bx, by, bw, bh), size=[bw, bh],
                children=[sk.image(None, figure, [bw / 2, bh / 2], [bw, bh])]),
    ])


def phone(p, x, y, w, h):
    """A wall phone: a metal body, the receiver on its hook, a keypad of twelve keys."""
    out = [k.drop_shadow(p, k.el("rect", x=x, y=y, width=w, height=h, rx=20, fill="#000")),
           k.el("rect", x=x, y=y, width=w, height=h, rx=20, fill=k.metal(p), **k.outline("grey")),
           k.el("rect", x=x + 24, y=y + 24, width=w - 48, height=60, rx=8, fill=k.vertical(p, "#b8e0c4", "#8cc7a0"),
                **k.outline("mint", 2)),
           k.el("path", d="M%s %s Q%s %s %s %s" % (x + 14, y + h * 0.5, x - 30, y + h * 0.8, x + 10, y + h - 10),
                fill="none", stroke=k.INK, stroke_width=5, opacity=0.7, stroke_dasharray="6 5")]
    kw = (w - 80) / 3
    for row in range(4):
        for col in range(3):
            out.append(k.keypad_key(p, x + 40 + col * kw + 4, y + 110 + row * (kw * 0.8), kw - 8, kw * 0.8 - 8, "",
                                    "cream"))
    out.append(k.el("rect", x=x + w - 20, y=y + 40, width=40, height=h * 0.6, rx=16, fill=k.surface(p, "strawberry"),
                    **k.outline("strawberry")))
    out.append(k.glint(x + w - 14, y + 60, 10, 40))
    return k.group(*out)


def street_phone():
    def scene(p):
        return k.group(k.el("rect", width=W, height=H, fill=k.vertical(p, "#c8ecff", "#9fd0ee")),
                       k.el("rect", x=0, y=0, width=60, height=H, fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       k.el("rect", x=W - 60, y=0, width=60, height=H, fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       k.el("path", d="M90 60 L200 400", stroke="#ffffff", stroke_width=24, opacity=0.35),
                       k.el("path", d="M470 80 L560 340", stroke="#ffffff", stroke_width=14, opacity=0.3),
                       k.el("rect", x=60, y=620, width=W - 120, height=H - 620, fill=k.surface(p, "grey")))
    back = draw("StreetPhone_back", W, H, scene)
    handset = pair("StreetPhone_phone", 280, 392, lambda p: phone(p, 20, 10, 220, 370))
    # The face zooms onto the phone: it scales about its centre, where the phone hangs.
    return sk.write_view(FOLDER, "StreetPhone", None, [
        sk.backdrop(back),
        picture_button("obj", handset, (180, 172, 280, 392)),
    ], anchor=[0.5, 0.5], pos=[320, 368])


# --- the girl's suitcase --------------------------------------------------------------------------------

CASE = (110, 230, 420, 280)                     # the suitcase in its close-up, shut or open: x, y, w, h


def open_suitcase(p, w, h):
    """The suitcase lying open: its lid standing up behind, clothes folded in the case."""
    lid_h = h * 0.42
    return k.group(k.shadow(p, w * 0.55, h - 6, w * 0.5, 12),
                   k.rounded(p, 10, 4, w - 20, lid_h, "strawberry", radius=16),
                   k.el("rect", x=28, y=18, width=w - 56, height=lid_h - 28, rx=10, fill=k.surface(p, "pink", 0.2),
                        **k.outline("pink", 2)),
                   k.rounded(p, 0, lid_h - 4, w, h - lid_h - 10, "strawberry", radius=16),
                   k.el("rect", x=18, y=lid_h + 8, width=w - 36, height=h - lid_h - 40, rx=10,
                        fill=k.surface(p, "cream"), **k.outline("cream", 2)),
                   k.emoji("t-shirt", 36, lid_h + 4, 110), k.emoji("dress", 150, lid_h, 116),
                   k.emoji("socks", 270, lid_h + 16, 90), k.emoji("scarf", 300, 20, 80, opacity=0.9))


def street_suitcase():
    x, y, w, h = CASE

    def scene(p):
        return k.group(k.room_outdoor(p, W, H, horizon=180, path=False, trees=False),
                       k.el("rect", x=0, y=430, width=W, height=H - 430, fill=k.surface(p, "wafer")),
                       suitcase(p, x, y - 40, w, h + 80))
    back = draw("StreetSuitcase_back", W, H, scene)
    opened = draw("StreetSuitcase_open", w + 40, h + 80, lambda p: open_suitcase(p, w + 40, h + 80))
    return sk.write_view(FOLDER, "StreetSuitcase", None, [
        sk.backdrop(back),
        # The open case (its state is its opacity) covers the shut one; the shut case is its tap target.
        sk.node("Button", "open", pos=sk.from_top(x, y - 40, w, h + 80), size=[w, h + 80], opacity=0,
                children=[sk.image(None, opened, [w / 2, (h + 80) / 2], [w + 40, h + 80])]),
    ])


# --- the scale in the sweet room ------------------------------------------------------------------------

DIAL = (320, 406, 170)                          # centre and radius of the dial, from the top left
SWEETS = ("strawberry", "mint", "sky")          # the sweets of states 0, 1, 2: red, green, blue


def scale_dial(p, r):
    """The dial face: marks 1 to 10 clockwise from the top (mark v at (v - 1) x 36 degrees), 30 px digits."""
    c = r
    out = [k.el("circle", cx=c, cy=c, r=r - 2, fill=k.metal(p), **k.outline("grey")),
           k.el("circle", cx=c, cy=c, r=r - 14, fill="#fffdf6", stroke=k.colour("grey", 2), stroke_width=3)]
    for v in range(1, 11):
        a = math.radians((v - 1) * 36)
        sx, sy = math.sin(a), -math.cos(a)
        out.append(k.el("path", d="M%s %s L%s %s" % (c + sx * (r - 44), c + sy * (r - 44), c + sx * (r - 20),
                                                     c + sy * (r - 20)), stroke=k.INK, stroke_width=5,
                        stroke_linecap="round"))
        out.append(k.text(c + sx * (r - 66), c + sy * (r - 66) + 11, str(v), size=32))
        half = math.radians((v - 1) * 36 + 18)
        out.append(k.el("circle", cx=c + math.sin(half) * (r - 30), cy=c - math.cos(half) * (r - 30), r=3, fill=k.INK,
                        opacity=0.6))
    out.append(k.glint(c - r * 0.6, c - r * 0.75, r * 0.5, r * 0.12, opacity=0.5))
    return k.group(*out)


def scale_needle(p, w, h):
    """The needle, pointing up; its pivot 8 % above its lower end (the node's anchor)."""
    pivot = h * 0.92
    return k.group(k.el("path", d="M%s 2 L%s %s L%s %s Z" % (w / 2, w / 2 + 6, pivot, w / 2 - 6, pivot),
                        fill=k.colour("strawberry", 2), stroke=k.edge("strawberry"), stroke_width=1.5,
                        stroke_linejoin="round"),
                   k.el("circle", cx=w / 2, cy=pivot, r=w / 2 - 1, fill=k.metal(p, "lemon"), **k.outline("lemon", 2)))


def wrapped_sweet(p, w, h, fill):
    """A round sweet in its wrapper, the twists at both ends."""
    cx, cy, r = w / 2, h / 2, h * 0.42
    twist = lambda side: k.el("path",
                              d="M%s %s L%s %s L%s %s Z" % (cx + side * r * 0.8, cy, cx + side * (w / 2 - 2),
                                                            cy - h * 0.4, cx + side * (w / 2 - 2), cy + h * 0.4),
                              fill=k.surface(p, fill), **k.outline(fill, 2))
    return k.group(k.shadow(p, cx + 4, h - 4, r, 4, deviation=3), twist(-1), twist(1),
                   k.candy_disc(p, cx, cy, r, fill, weight=2))


def scale_view():
    cx, cy, r = DIAL

    def scene(p):
        return k.group(k.room_indoor(p, W, H, floor_y=560, wall="pink", paper="dots", floor="wafer"),
                       k.shadow(p, 350, 672, 220, 18),
                       # Plate on its stem, body with the dial, feet.
                       k.el("rect", x=300, y=190, width=40, height=50, fill=k.metal(p), **k.outline("grey", 2)),
                       k.rounded(p, 110, 220, 420, 440, "pink", radius=60),
                       k.el("ellipse", cx=320, cy=190, rx=150, ry=22, fill=k.metal(p), **k.outline("grey")),
                       k.el("path", d="M190 182 Q320 170 450 182", fill="none", stroke="#ffffff", stroke_width=4,
                            opacity=0.7),
                       *[k.el("rect", x=fx, y=650, width=60, height=20, rx=8, fill=k.surface(p, "chocolate"),
                              **k.outline("chocolate", 2))
                         for fx in (150, 430)],
                       k.group(scale_dial(p, r), transform="translate(%s %s)" % (cx - r, cy - r)))
    back = draw("Scale_back", W, H, scene)
    needle = draw("Scale_needle", 24, 100, lambda p: scale_needle(p, 24, 100))
    sweets = [draw("Scale_sweet_%d" % i, 100, 50, lambda p, fill=fill: wrapped_sweet(p, 100, 50, fill))
              for i, fill in enumerate(SWEETS)]
    return sk.write_view(FOLDER, "Scale", None, [
        sk.backdrop(back),
        sk.plain_target("touch", (100, 120, 440, 560)),
        sk.image("needle", needle, [cx, H - cy], [24, 100], anchor=[0.5, 0.08], rotation=287),
        *[sk.placed(str(i), pic, (270, 130, 100, 50)) for i, pic in enumerate(sweets)],
    ])


# Each builder writes its view's scene file and gives its path.
VIEWS = (corn_view, corn, corn_oleo, street_phone_view, street_phone, street_suitcase, scale_view)


if __name__ == "__main__":
    sk.generate(VIEWS)
