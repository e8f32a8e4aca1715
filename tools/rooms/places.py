#!/usr/bin/env python3
"""Writes the scene files of the places and of the views that only show a clue (res/ObjectLayers/View3/)
and their pictures (res/ObjectLayers/View3/Images/, every name prefixed with its view's class).

    python3 tools/rooms/places.py          (CF_RES_DIR=DIR to write into another res/ folder)

Places: SweetHouse, SweetRoom, Street, Branch, Street2. Each is one background picture of the place with
the things that never change; every tap target is a plain button over the thing it opens; every picture
the code shows or hides is a sibling drawn after the target it sits on and is never touchable, so taps
reach the target beneath (what is drawn on a target leads where the target leads: the hungry girl by the
door, the broom leaning on the fireplace); particle emitters the code starts and stops do not start by
themselves.

Clues (each drawn with the symbols and colours of the lock it opens, the kit's clue symbols):
- Entotsu: three chimneys, red, yellow, blue (the post box's buttons 1, 2, 3), and six numbered smoke
  clouds; cloud k rises from the chimney of the k-th value of 2, 1, 3, 3, 1, 2.
- UnicornSign: star, circle, triangle, heart in a row (the tool box's shapes 4, 1, 2, 5).
- StickIce: four ice lollies, lemon, mint, strawberry, mint (the blue chest's middle drawer 2, 3, 1, 3).
- PizzaSweetRoom: a pizza of five slices with 3, 1, 4, 2, 4 olives, read clockwise from the flagged one.
- PizzaCase: the pizza box's delivery number: diamond, spade, heart, diamond, spade (3, 1, 2, 3, 1).
- TrashImage: a dumbbell on the bin's pedal, holding the lid open.
- BlueDrawerSign: which clue opens which drawer of the blue chest (the red dial: the scale; the middle
  drawer: the lollies; the bottom drawer: the sweet room's pizza).
- SweetRoom: the witch's tombstone, star, sun, moon (the yellow chest's bottom drawer 2, 3, 1).
- Street: the fed girl holds four candles with 3, 5, 2, 4 flames (the yellow chest's middle drawer).
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
from rooms import furniture as fu  # noqa: E402  (the fireplace's pot)

FOLDER = "View3"
W, H = sk.VIEW_W, sk.VIEW_H

POST_CODE = (2, 1, 3, 3, 1, 2)
SIGN_SHAPES = ("star", "circle", "triangle", "heart")
LOLLIES = ("lemon", "mint", "strawberry", "mint")
PIZZA_OLIVES = (3, 1, 4, 2, 4)
PHONE_SUITS = ("diamond", "spade", "heart", "diamond", "spade")
TOMBSTONE = ("star", "sun", "moon")


# draw(name, w, h, *builders): a picture of this folder, drawn back to front by builders(Picture) -> markup.
draw = functools.partial(sk.draw_svg, FOLDER)


# --- shared drawings ------------------------------------------------------------------------------------

def smoke_cloud(p, cx, cy, number, size=1.0):
    """A puffy smoke cloud carrying its number in a circle (digits 34 px)."""
    return k.group(k.cloud(p, cx - 6 * size, cy - 4 * size, size=size * 0.9),
                   k.el("circle", cx=cx, cy=cy, r=26, fill="#ffffff", stroke=k.INK, stroke_width=3, stroke_opacity=0.7),
                   k.text(cx, cy + 12, str(number), size=34))


def lolly(p, cx, top, w, h, kind):
    """An ice lolly of a flavour's colour with its fruit on it, its stick below."""
    fill = k.FLAVOURS[kind][0]
    return k.group(k.shadow(p, cx + 10, top + h + 70, w * 0.5, 8),
                   k.el("rect", x=cx - 8, y=top + h - 10, width=16, height=80, rx=6, fill=k.surface(p, "wafer"),
                        **k.outline("wafer", 2)),
                   k.el("path", d="M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
                       cx - w / 2, top + h, top + w / 2, cx - w / 2, top, cx, top, cx + w / 2, top, cx + w / 2,
                       top + w / 2, top + h),
                       fill=k.glossy(p, fill), **k.outline(fill)),
                   k.highlight_stroke("M%s %s V%s" % (cx - w * 0.28, top + w * 0.4, top + h - 20), weight=7,
                                      opacity=0.5),
                   k.flavour(kind, cx, top + h * 0.55, w * 0.7))


def pizza(p, cx, cy, r, slices=0, flag=False, olives=()):
    """A pizza, r in radius, with slices cuts from twelve o'clock (0: whole), a little flag on the first
    slice's crust, and olives[k] olives on the k-th slice clockwise from the flag (the sweet room's pizza
    carries PIZZA_OLIVES wherever it is drawn)."""
    out = [k.shadow(p, cx + 10, cy + 14, r, r * 0.95),
           k.el("circle", cx=cx, cy=cy, r=r, fill=k.surface(p, "wafer"), **k.outline("wafer")),
           k.el("circle", cx=cx, cy=cy, r=r * 0.86, fill=k.glossy(p, "#ffcf5a"), stroke="#e8a33a", stroke_width=3)]
    for i in range(slices):
        a = math.radians(-90 + 360 / slices * i)
        out.append(k.el("path", d="M%s %s L%s %s" % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)),
                        stroke=k.colour("wafer", 2), stroke_width=5, stroke_linecap="round"))
    if flag:
        a = math.radians(-90 + 180 / slices)
        pole = r * 70 / 240
        fx, fy = cx + r * 0.93 * math.cos(a), cy + r * 0.93 * math.sin(a)
        out.append(k.el("path", d="M%s %s V%s" % (fx, fy, fy - pole), stroke=k.INK, stroke_width=4 * min(1, r / 120)))
        out.append(k.el("path", d="M%s %s L%s %s L%s %s Z" % (fx, fy - pole, fx + pole * 46 / 70, fy - pole * 56 / 70,
                                                              fx, fy - pole * 42 / 70),
                        fill=k.colour("strawberry"), **k.outline("strawberry", 2)))
    # Olives on rows across their slice.
    for n, count in enumerate(olives):
        middle = -90 + 72 * n + 36
        for j in range(count):
            rr = (r * 0.5) if count <= 2 else (r * (0.42 if j % 2 else 0.7))
            spread = (j - (count - 1) / 2) * (14 if count > 2 else 20)
            a = math.radians(middle + spread)
            out.append(olive(cx + rr * math.cos(a), cy + rr * math.sin(a), r / 15))
    return k.group(*out)


def olive(cx, cy, r=13):
    return k.group(k.el("ellipse", cx=cx, cy=cy, rx=r, ry=r * 0.8, fill="#4a5a2a", stroke="#2c3618", stroke_width=2),
                   k.el("circle", cx=cx, cy=cy, r=r * 0.35, fill=k.colour("strawberry")))


def tombstone(p, x, y, w):
    """The witch's tombstone, x, y its foot's left end, w wide, carrying star, sun, moon (symbols ~0.28 w)."""
    h = w * 0.95
    s = w * 0.28
    return k.group(k.shadow(p, x + w * 0.55, y, w * 0.55, 10),
                   k.el("path", d="M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x, y, y - h + w / 2, w / 2, w / 2, x + w,
                                                                           y - h + w / 2, y), fill=k.surface(p, "grey"),
                        **k.outline("grey")),
                   *[k.sky_symbol(kind, x + w * (0.2 + 0.3 * i), y - h * 0.45, s) for i, kind in enumerate(TOMBSTONE)])


def spatula(p, x, y, s=1.0):
    """The spatula, x, y its blade's upper left, s its scale (100 x 140 at 1)."""
    return k.group(k.el("rect", x=30, y=0, width=40, height=52, rx=6, fill=k.metal(p), **k.outline("grey", 2)),
                   *[k.el("rect", x=bx, y=8, width=4, height=36, rx=2, fill=k.colour("grey", 2))
                     for bx in (38, 48, 58)],
                   k.el("rect", x=45, y=50, width=10, height=88, rx=5, fill=k.surface(p, "chocolate"),
                        **k.outline("chocolate", 2)),
                   transform="translate(%s %s) scale(%s)" % (x, y, s))


def phone_booth(p, x, y, w, h, inside=""):
    """The red phone booth on the street, its glass door showing what is inside."""
    return k.group(k.shadow(p, x + w * 0.6, y + h, w * 0.6, 12),
                   k.rounded(p, x, y, w, h, "strawberry", radius=16),
                   k.el("rect", x=x + w * 0.14, y=y + h * 0.14, width=w * 0.72, height=h * 0.78, rx=6, fill=k.glass(p),
                        **k.outline("grey", 2)),
                   inside,
                   *[k.el("rect", x=x + w * 0.14, y=y + h * f, width=w * 0.72, height=5,
                          fill=k.colour("strawberry", 2)) for f in (0.38, 0.62)],
                   k.el("rect", x=x + w / 2 - 3, y=y + h * 0.14, width=6, height=h * 0.78,
                        fill=k.colour("strawberry", 2)),
                   k.emoji("telephone-receiver", x + w * 0.3, y + h * 0.02, w * 0.4))


# --- places ---------------------------------------------------------------------------------------------

HOUSE = (100, 640, 440)


def sweet_house():
    hx, hy, hw = HOUSE
    dx, dy, dw, dh = fg.door(hx, hy, hw)
    back = draw("SweetHouse_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=360),
                lambda p: fg.candy_house(p, hx, hy, hw))
    tops = [fg.chimney_top(hx, hy, hw, i) for i in range(3)]
    gx = dx + dw + 60
    knob, knob_at = fg.knob_picture(draw, "SweetHouse_doorknob", (dx, dy, dw, dh))
    girl = draw("SweetHouse_girl", 120, 190, lambda p: fg.girl(p, 60, 186, 180, mood="hungry"))
    return sk.write_view(FOLDER, "SweetHouse", None, [
        sk.backdrop(back),
        sk.plain_target("entotsu", (tops[0][0] - 40, tops[1][1] - 20, tops[2][0] - tops[0][0] + 80, 140)),
        # The hungry girl waits by the door: a tap on her, as on the door, goes to the door, where she
        # takes the bread.
        sk.plain_target("door", (dx - 10, dy - 40, dw + 190, dh + 60)),
        sk.placed("doorknob", knob, knob_at),
        sk.placed("girl", girl, (gx, hy - 186, 120, 190)),
    ])


FIRE = (20, 250, 196, 260)     # the fireplace's box
TABLE = (226, 480, 250)        # the round table: left, top of its top, width
WICKS = [(287, 430), (327, 420), (375, 420), (415, 430)]
POT_W = 64                     # the pot on the mantel, across its rim


def sweet_room():
    fx, fy, fw, fh = FIRE
    tx, ty, tw = TABLE
    pot_x, pot_y = fx + fw / 2 - 50 - POT_W / 2, fy - 14 - POT_W * 0.56    # standing on the mantel's left half

    def fireplace(p):
        return k.group(k.el("rect", x=fx, y=fy, width=fw, height=fh, rx=8, fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       k.el("rect", x=fx, y=fy, width=fw, height=fh, rx=8, fill=k.wafer(p, "strawberry", 26),
                            opacity=0.3),
                       k.el("rect", x=fx - 14, y=fy - 16, width=fw + 28, height=24, rx=6,
                            fill=k.surface(p, "chocolate"), **k.outline("chocolate")),
                       k.el("path",
                            d="M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (fx + 36, fy + fh, fy + 100, fw / 2 - 36,
                                                                       fw / 2 - 36, fx + fw - 36, fy + 100, fy + fh),
                            fill=k.vertical(p, "#3b2520", "#1f1210")),
                       k.emoji("wood", fx + fw / 2 - 35, fy + fh - 84, 70),
                       # Its door shut, as the fireplace's close-up shows it; the fire shows through the window.
                       fu.hearth_door(p, fx + 36, fy + 136 - fw / 2, fw - 72, fh - 136 + fw / 2))

    def table(p):
        cx = tx + tw / 2
        return k.group(k.shadow(p, cx + 10, ty + 150, tw * 0.45, 14),
                       k.el("rect", x=cx - 14, y=ty + 20, width=28, height=130, fill=k.surface(p, "chocolate"),
                            **k.outline("chocolate")),
                       k.el("ellipse", cx=cx, cy=ty + 150, rx=70, ry=14, fill=k.surface(p, "chocolate"),
                            **k.outline("chocolate")),
                       k.el("ellipse", cx=cx, cy=ty + 14, rx=tw / 2, ry=34, fill=k.surface(p, "pink"),
                            **k.outline("pink")),
                       k.el("ellipse", cx=cx, cy=ty + 8, rx=tw / 2 - 16, ry=24, fill=k.colour("pink", 0), opacity=0.6),
                       *[k.el("rect", x=wx - 8, y=wy, width=16, height=ty + 12 - wy, rx=4, fill=k.surface(p, "cream"),
                              **k.outline("cream", 2))
                         for wx, wy in WICKS])

    def chest(p):
        out = [k.shadow(p, 560, 560, 80, 12), k.rounded(p, 476, 300, 150, 260, "lemon", radius=10)]
        for i in range(3):
            out.append(k.drawer(p, 488, 314 + i * 80, 126, 66, "lemon"))
        return k.group(*out)

    def frame(p):
        out = [k.el("rect", x=444, y=70, width=170, height=150, rx=8, fill=k.surface(p, "wafer"), **k.outline("wafer")),
               k.el("rect", x=456, y=82, width=146, height=126, rx=4, fill=k.colour("sky", 0))]
        for i, kind in enumerate(LOLLIES):
            out.append(lolly(p, 474 + i * 36, 92, 26, 62, kind))
        return k.group(*out)

    def scale(p):
        # The pink scale stands on a little wall shelf behind the table.
        return k.group(k.el("rect", x=286, y=366, width=128, height=12, rx=4, fill=k.wood(p, "chocolate"),
                            **k.outline("chocolate", 2)),
                       small_scale(p, 350, 266, 84))

    back = draw("SweetRoom_back", W, H, lambda p: k.room_indoor(p, W, H, floor_y=400, wall="pink", paper="stripes"),
                fireplace, frame, scale, chest, table,
                lambda p: fu.pot_body(p, pot_x, pot_y, POT_W))
    hand = draw("SweetRoom_hand", 80, 70, lambda p: k.emoji("hand-with-fingers-splayed-default", 5, 0, 70))
    pizza_pic = draw("SweetRoom_pizza", 80, 80, lambda p: pizza(p, 40, 40, 34))
    # The oil is in the pot on the mantel, as the fireplace's close-ups show it: its lid is on until the
    # oil is taken, then the pot stands open.
    oleo = draw("SweetRoom_oleo", POT_W + 16, 34, lambda p: fu.pot_lid(p, POT_W / 2 + 8, 28, POT_W))
    broom = draw("SweetRoom_broom", 40, 150, lambda p: fg.broom_markup(p, 20, 148, 146))
    witch = draw("SweetRoom_witch", 140, 230, lambda p: fg.witch(p, 70, 226, 210, mood="cross"))
    witch_broom = draw("SweetRoom_witch_broom", 40, 150, lambda p: fg.broom_markup(p, 20, 148, 146))
    cat = draw("SweetRoom_cat", 80, 80, lambda p: k.emoji("black-cat", 0, 0, 80))
    dome = draw("SweetRoom_dome", 200, 140, lambda p: k.group(
        k.el("path", d="M10 130 V90 A90 84 0 0 1 190 90 V130 Z", fill=k.glass(p), stroke="#ffffff", stroke_width=3,
             opacity=0.9),
        k.el("rect", x=0, y=126, width=200, height=10, rx=4, fill=k.metal(p), **k.outline("grey", 2)),
        k.highlight_stroke("M40 60 Q60 30 100 24", weight=8, opacity=0.8)))
    broken = draw("SweetRoom_dome_broken", 200, 140, lambda p: k.group(
        k.el("rect", x=0, y=126, width=200, height=10, rx=4, fill=k.metal(p), **k.outline("grey", 2)),
        *[k.el("path", d=d, fill=k.glass(p), stroke="#ffffff", stroke_width=2) for d in
          ("M12 128 L30 86 L48 128 Z", "M70 128 L90 96 L104 128 Z", "M140 128 L160 80 L184 128 Z",
           "M110 128 L118 110 L126 128 Z")]))
    candy = draw("SweetRoom_candy", 46, 96, lambda p: k.group(
        k.el("path", d="M14 94 V30 A14 14 0 0 1 42 30", fill="none", stroke="#ffffff", stroke_width=12,
             stroke_linecap="round"),
        k.el("path", d="M14 94 V30 A14 14 0 0 1 42 30", fill="none", stroke=k.colour("strawberry"), stroke_width=12,
             stroke_dasharray="8 8")))
    rip = draw("SweetRoom_rip", 200, 200, lambda p: tombstone(p, 10, 196, 180))
    fire = sk.fire_settings(rate=70, life=0.8, speed=50, spread=[80, 6], size=24)   # inside the door's window
    cx = tx + tw / 2
    return sk.write_view(FOLDER, "SweetRoom", None, [
        sk.backdrop(back),
        sk.plain_target("fireplace", (fx - 14, fy - 80, fw + 28, fh + 80)),
        sk.placed("oleo", oleo, (pot_x - 8, pot_y - 28, POT_W + 16, 34)),
        sk.placed("pizza_fireplace", pizza_pic, (fx + 52, fy + fh - 76, 56, 56)),
        sk.placed("hand", hand, (fx + 98, fy + fh - 70, 48, 42)),
        sk.emitter("particle_fireplace", sk.from_top(fx + fw / 2 - 40, fy + fh - 50, 80, 20), fire),
        # Leaning on the fireplace: a tap on it opens the fireplace, where it is picked up.
        sk.placed("broom", broom, (fx + fw - 40, fy + fh - 146, 40, 150)),
        sk.plain_target("ice", (444, 70, 170, 150)),
        sk.plain_target("scale", (296, 262, 108, 90)),
        # The witch in front of the scale while she is here: her picture shows and hides with her target.
        sk.node("Button", "witch", pos=sk.from_top(280, 150, 140, 230), size=[140, 230],
                children=[sk.image(None, witch, [70, 115], [140, 230])]),
        sk.placed("cat", cat, (130, 520, 80, 80)),
        sk.placed("witch_broom", witch_broom, (400, 230, 40, 150)),
        sk.plain_target("drawer", (476, 300, 150, 260)),
        sk.plain_target("table", (tx, ty - 130, tw, 280)),     # the dome and the candles on it too
        *[sk.emitter(str(i + 1), sk.from_top(wx - 2, wy - 4, 4, 4), sk.CANDLE_FLAME)
          for i, (wx, wy) in enumerate(WICKS)],
        sk.placed("dome", dome, (cx - 100, ty - 122, 200, 140)),
        sk.placed("open", broken, (cx - 100, ty - 122, 200, 140)),
        sk.placed("candy", candy, (cx + 70, ty - 60, 30, 62)),
        sk.placed("rip", rip, (440, 560, 180, 180)),
    ])


def street():
    corn = (330, 330, 260, 290)

    def corn_stand(p):
        x, y, w, h = corn
        return k.group(k.shadow(p, x + w * 0.55, y + h, w * 0.55, 12),
                       k.el("rect", x=x, y=y + 70, width=w, height=h - 70, rx=10, fill=k.surface(p, "lemon"),
                            **k.outline("lemon")),
                       k.el("path", d="M%s %s L%s %s H%s L%s %s Z" % (x - 14, y + 74, x + 20, y, x + w - 20, x + w + 14,
                                                                      y + 74),
                            fill=k.stripes(p, "#ffffff", "strawberry", 26, 90), **k.outline("strawberry")),
                       *[k.emoji("ear-of-corn", x + 20 + i * 56, y + 100, 56) for i in range(4)],
                       k.el("rect", x=x + 40, y=y + 170, width=w - 80, height=80, rx=8, fill=k.surface(p, "wafer"),
                            **k.outline("wafer", 2)))

    def scene(p):
        return k.group(k.room_outdoor(p, W, H, horizon=330, path=True),
                       k.emoji("houses", 400, 200, 150), k.emoji("convenience-store", 20, 230, 110),
                       k.lollipop_tree(p, 110, 440, 360, fill="mint"),
                       k.el("path", d="M110 190 Q200 150 280 120", fill="none", stroke=k.colour("chocolate"),
                            stroke_width=16, stroke_linecap="round"),
                       corn_stand(p))

    x, y, w, h = corn
    back = draw("Street_back", W, H, scene)
    item = draw("Street_spatula", 50, 70, lambda p: spatula(p, 0, 0, 0.5))
    opened = draw("Street_opened", 180, 80, lambda p: k.el("rect", x=0, y=0, width=180, height=80, rx=8,
                                                           fill=k.vertical(p, "#4a3020", "#24160e")))
    screw = draw("Street_screw", 28, 28,
                 lambda p: k.group(k.el("circle", cx=14, cy=14, r=12, fill=k.metal(p), **k.outline("grey", 2)),
                                   k.el("path", d="M7 14 H21", stroke=k.colour("grey", 2), stroke_width=3)))
    puddle = draw("Street_puddle", 220, 90,
                  lambda p: k.group(k.el("ellipse", cx=110, cy=46, rx=104, ry=38, fill="#f2c94c", opacity=0.85),
                                    k.glint(50, 30, 60, 14)))
    girl = draw("Street_girl", 300, 330, lambda p: fg.girl(p, 150, 326, 320, mood="glad", holds="candles", mark=False),
                lambda p: fg.candles(p, 20, 226, 260, held_at=150))
    boy = draw("Street_boy", 110, 200, lambda p: fg.boy(p, 55, 196, 190, mood="glad", mark=False))
    return sk.write_view(FOLDER, "Street", None, [
        sk.backdrop(back),
        sk.plain_target("branch", (150, 80, 170, 120)),
        sk.placed("item", item, (250, 130, 40, 56)),
        sk.plain_target("corn", corn),
        sk.placed("break", opened, (x + 40, y + 170, 180, 80)),
        sk.placed("1", screw, (x + 46, y + 176, 24, 24)),
        sk.placed("2", screw, (x + w - 70, y + 176, 24, 24)),
        sk.placed("oleo", puddle, (x + 20, y + h + 10, 200, 80)),
        sk.placed("girl", girl, (10, 380, 300, 330)),
        sk.placed("boy", boy, (300, 500, 110, 200)),
    ])


def branch_view():
    def scene(p):
        return k.group(k.el("rect", width=W, height=H, fill=k.vertical(p, "#9fd6f7", "#e6f6ff")),
                       k.cloud(p, 480, 120, 1.2),
                       # The branch sticks out of the mint lollipop tree by the street, as the street shows it.
                       k.lollipop_tree(p, -40, 953, 733, fill="mint"),
                       k.el("path", d="M0 420 Q300 330 640 200", fill="none", stroke=k.colour("chocolate"),
                            stroke_width=60, stroke_linecap="round"),
                       k.el("path", d="M0 420 Q300 330 640 200", fill="none", stroke=k.colour("chocolate", 0),
                            stroke_width=10, opacity=0.5),
                       k.el("path", d="M370 330 V380", stroke=k.INK, stroke_width=3))
    back = draw("Branch_back", W, H, scene)
    spat = draw("Branch_spatula", 100, 140, lambda p: spatula(p, 0, 0))
    hand = draw("Branch_hand", 130, 240, lambda p: k.group(
        k.el("rect", x=58, y=110, width=14, height=126, rx=6, fill=k.surface(p, "lemon"), **k.outline("lemon", 2)),
        k.emoji("hand-with-fingers-splayed-default", 5, 0, 120), k.emoji("star", 70, 170, 50)))
    return sk.write_view(FOLDER, "Branch", None, [
        sk.backdrop(back),
        sk.node("Button", "item", pos=sk.from_top(310, 370, 130, 170), size=[130, 170],
                children=[sk.image(None, spat, [65, 85], [100, 140])]),
        sk.placed("action", hand, (330, 480, 130, 240), opacity=0),
    ])


def street2():
    bx, by, bw, bh = 360, 170, 200, 420
    back = draw("Street2_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=360, path=True),
                lambda p: k.emoji("houses", 30, 230, 150), lambda p: k.lollipop_tree(p, 250, 420, 220, fill="lemon"),
                lambda p: k.gumdrop_tree(p, 90, 560, 240, fill="mint"), lambda p: phone_booth(p, bx, by, bw, bh))
    ginger = draw("Street2_ginger", 60, 72, lambda p: fg.gingerbread(p, 30, 72, 72))
    return sk.write_view(FOLDER, "Street2", None, [
        sk.backdrop(back),
        sk.plain_target("touch", (bx, by, bw, bh)),
        # The hunt's figure waits inside the booth, where it is found (by the phone).
        sk.placed("bread", ginger, (bx + bw * 0.56, by + bh * 0.64, 60, 72)),
    ])


# --- the clues ------------------------------------------------------------------------------------------

def entotsu():
    xs = [140, 320, 500]
    roof_y = 600

    def scene(p):
        out = [k.el("rect", width=W, height=H, fill=k.vertical(p, "#9fd6f7", "#e6f6ff")),
               k.el("path", d="M0 %s L320 %s L640 %s V736 H0 Z" % (roof_y + 40, roof_y - 30, roof_y + 40),
                    fill=k.surface(p, "pink"), **k.outline("pink"))]
        for i, x in enumerate(xs):
            out.append(fg.chimney(p, x - 40, roof_y + 30, 80, 150, fg.CHIMNEYS[i]))
        # Each cloud sits over its chimney, higher as its number grows, joined to it by puffs.
        heights = {n: roof_y - 160 - 74 * (n - 1) for n in range(1, 7)}
        for i, x in enumerate(xs):
            mine = [n for n, v in enumerate(POST_CODE, 1) if v == i + 1]
            for yy in range(roof_y - 130, heights[max(mine)], -22):
                out.append(k.el("circle", cx=x + 10 * math.sin(yy / 30), cy=yy, r=9, fill="#ffffff", opacity=0.8))
        for n, v in enumerate(POST_CODE, 1):
            out.append(smoke_cloud(p, xs[v - 1], heights[n], n))
        return k.group(*out)
    return sk.write_view(FOLDER, "Entotsu", None, [sk.backdrop(draw("Entotsu_back", W, H, scene))])


def unicorn_sign():
    def scene(p):
        out = [k.room_outdoor(p, W, H, horizon=420, path=False),
               k.el("rect", x=300, y=420, width=40, height=260, fill=k.surface(p, "chocolate"),
                    **k.outline("chocolate")),
               k.shadow(p, 330, 690, 60, 10),
               k.el("rect", x=40, y=230, width=560, height=220, rx=20, fill=k.wood(p, "wafer", plank=70),
                    **k.outline("wafer")),
               k.el("rect", x=64, y=254, width=512, height=172, rx=12, fill=k.colour("cream", 0), opacity=0.85)]
        for i, kind in enumerate(SIGN_SHAPES):
            out.append(k.tool_shape(kind, 130 + i * 126, 340, 100))
        out.append(k.figure(p, "unicorn", 470, 520, 150))
        return k.group(*out)
    return sk.write_view(FOLDER, "UnicornSign", None, [sk.backdrop(draw("UnicornSign_back", W, H, scene))])


def stick_ice():
    def scene(p):
        out = [k.room_indoor(p, W, H, floor_y=640, wall="sky", paper="dots"),
               k.el("rect", x=40, y=110, width=560, height=470, rx=16, fill=k.surface(p, "wafer"),
                    **k.outline("wafer")),
               k.el("rect", x=62, y=132, width=516, height=426, rx=8, fill=k.colour("cream", 0))]
        for i, kind in enumerate(LOLLIES):
            out.append(lolly(p, 130 + i * 127, 170, 96, 250, kind))
        return k.group(*out)
    return sk.write_view(FOLDER, "StickIce", None, [sk.backdrop(draw("StickIce_back", W, H, scene))])


def pizza_sweet_room():
    cx, cy, r = 320, 380, 240

    def scene(p):
        out = [k.room_indoor(p, W, H, floor_y=120, wall="pink", paper="stripes", floor="pink"),
               k.el("ellipse", cx=cx, cy=cy + 10, rx=300, ry=290, fill=k.surface(p, "white"), **k.outline("white")),
               pizza(p, cx, cy, r, slices=5, flag=True, olives=PIZZA_OLIVES)]
        return k.group(*out)
    return sk.write_view(FOLDER, "PizzaSweetRoom", None, [sk.backdrop(draw("PizzaSweetRoom_back", W, H, scene))])


def pizza_case():
    def scene(p):
        out = [k.room_indoor(p, W, H, floor_y=660, wall="lavender", paper="plain"),
               k.shadow(p, 330, 640, 280, 20),
               k.el("rect", x=50, y=100, width=540, height=520, rx=16, fill=k.surface(p, "wafer"),
                    **k.outline("wafer")),
               k.el("rect", x=76, y=126, width=488, height=468, rx=10, fill=k.colour("wafer", 0), opacity=0.6),
               k.el("circle", cx=320, cy=280, r=110, fill="none", stroke=k.colour("strawberry"), stroke_width=16),
               k.emoji("pizza", 255, 215, 130),
               k.text(320, 452, "比萨", size=52, fill=k.colour("strawberry", 2)),
               k.emoji("telephone-receiver", 84, 476, 70)]
        for i, kind in enumerate(PHONE_SUITS):
            out.append(k.suit(kind, 200 + i * 84, 520, 70))
        return k.group(*out)
    return sk.write_view(FOLDER, "PizzaCase", None, [sk.backdrop(draw("PizzaCase_back", W, H, scene))])


def bin_diagram(p):
    """The picture on the card by the bin (drawn on the card 60, 80, 520 x 540): the pedal bin, its lid
    up, kept open by the dumbbell standing on its pedal."""
    return k.group(
        k.el("path", d="M190 300 H450 L420 560 H220 Z", fill=k.metal(p, "mint"), **k.outline("mint")),
        k.el("ellipse", cx=320, cy=300, rx=130, ry=14, fill=k.colour("chocolate", 2)),
        k.el("rect", x=170, y=110, width=24, height=200, rx=10, fill=k.metal(p, "mint"), **k.outline("mint"),
             transform="rotate(-20 182 300)"),
        k.el("rect", x=390, y=552, width=150, height=22, rx=8, fill=k.colour("grey", 2)),
        # The dumbbell standing on the pedal, its weight keeping the lid up.
        k.el("rect", x=430, y=500, width=70, height=12, rx=5, fill=k.metal(p), **k.outline("grey", 2)),
        k.el("rect", x=412, y=470, width=26, height=80, rx=8, fill=k.surface(p, "#4a4a58")),
        k.el("rect", x=492, y=470, width=26, height=80, rx=8, fill=k.surface(p, "#4a4a58")),
        k.el("path", d="M470 440 V380 M452 400 L470 380 L488 400", fill="none", stroke=k.colour("strawberry"),
             stroke_width=8, stroke_linecap="round", stroke_linejoin="round"),
        k.el("path", d="M130 230 Q110 180 150 150", fill="none", stroke=k.colour("strawberry"), stroke_width=8,
             stroke_linecap="round"))


def trash_image():
    def scene(p):
        return k.group(k.room_indoor(p, W, H, floor_y=660, wall="mint", paper="plain"),
                       k.el("rect", x=60, y=80, width=520, height=540, rx=20, fill="#ffffff", **k.outline("white")),
                       bin_diagram(p))
    return sk.write_view(FOLDER, "TrashImage", None, [sk.backdrop(draw("TrashImage_back", W, H, scene))])


def small_scale(p, cx, top, w):
    """The sweet room's pink scale as its close-up (Scale) draws it, w wide (its body; the close-up's is
    420), cx its middle, top the top of its plate: the plate on its stem, the dial with its ten marks and
    the needle near the top left, the feet."""
    s = w / 420

    def x(v):
        return round(cx + (v - 320) * s, 1)

    def y(v):
        return round(top + (v - 168) * s, 1)
    dial_x, dial_y, r = x(320), y(406), 168 * s
    out = [k.shadow(p, x(350), y(672), 220 * s, 18 * s),
           k.el("rect", x=x(300), y=y(190), width=40 * s, height=50 * s, fill=k.metal(p), **k.outline("grey", 2)),
           k.rounded(p, x(110), y(220), 420 * s, 440 * s, "pink", radius=60 * s, weight=2),
           k.el("ellipse", cx=x(320), cy=y(190), rx=150 * s, ry=22 * s, fill=k.metal(p), **k.outline("grey", 2)),
           *[k.el("rect", x=x(fx), y=y(650), width=60 * s, height=20 * s, rx=8 * s, fill=k.surface(p, "chocolate"),
                  **k.outline("chocolate", 2)) for fx in (150, 430)],
           k.el("circle", cx=dial_x, cy=dial_y, r=r, fill=k.metal(p), **k.outline("grey", 2)),
           k.el("circle", cx=dial_x, cy=dial_y, r=r * 0.88, fill="#fffdf6")]

    def spoke(degrees, inner, outer):
        a = math.radians(degrees)
        ends = [(round(dial_x + math.sin(a) * r * f, 1), round(dial_y - math.cos(a) * r * f, 1))
                for f in (inner, outer)]
        return "M%s %s L%s %s" % (*ends[0], *ends[1])
    out += [k.el("path", d=spoke(v * 36, 0.6, 0.8), stroke=k.INK, stroke_width=2, stroke_linecap="round")
            for v in range(10)]
    out.append(k.el("path", d=spoke(287, 0, 0.7), stroke=k.colour("strawberry", 2), stroke_width=3,
                    stroke_linecap="round"))
    out.append(k.el("circle", cx=dial_x, cy=dial_y, r=max(2, r * 0.1), fill=k.colour("lemon")))
    return k.group(*out)


def blue_drawer_sign():
    def chest_icon(p, x, y, drawer):
        out = [k.rounded(p, x, y, 90, 110, "sky", radius=8)]
        for i in range(3):
            fill = "lemon" if i + 1 == drawer else "sky"
            out.append(k.el("rect", x=x + 8, y=y + 8 + i * 33, width=74, height=27, rx=5, fill=k.surface(p, fill),
                            **k.outline(fill, 2)))
        return k.group(*out)

    def arrow(x, y):
        return k.el("path",
                    d="M%s %s H%s M%s %s L%s %s L%s %s" % (x, y, x + 80, x + 60, y - 18, x + 80, y, x + 60, y + 18),
                    fill="none", stroke=k.INK, stroke_width=8, stroke_linecap="round", stroke_linejoin="round")

    def scene(p):
        out = [k.room_outdoor(p, W, H, horizon=430, path=False),
               k.el("rect", x=40, y=60, width=560, height=610, rx=20, fill=k.wood(p, "wafer", plank=80),
                    **k.outline("wafer")),
               k.el("rect", x=62, y=82, width=516, height=566, rx=12, fill=k.colour("cream", 0), opacity=0.9)]
        rows = (110, 300, 490)
        for i, y in enumerate(rows):
            out.append(chest_icon(p, 90, y, i + 1))
            out.append(arrow(250, y + 55))
        # The top drawer's red dial reads the scale; the middle one the lollies; the bottom one the pizza.
        out.append(k.dial(p, 210, 150, 28, angle=0, ticks=10, fill="strawberry"))
        out.append(small_scale(p, 450, 106, 100))
        for j, kind in enumerate(LOLLIES):
            out.append(lolly(p, 380 + j * 44, 300, 34, 70, kind))
        out.append(pizza(p, 450, 550, 60, slices=5, flag=True, olives=PIZZA_OLIVES))
        return k.group(*out)
    return sk.write_view(FOLDER, "BlueDrawerSign", None, [sk.backdrop(draw("BlueDrawerSign_back", W, H, scene))])


# Each builder writes its view's scene file and gives its path.
VIEWS = (sweet_house, sweet_room, street, branch_view, street2, entotsu, unicorn_sign, stick_ice, pizza_sweet_room,
         pizza_case, trash_image, blue_drawer_sign)


if __name__ == "__main__":
    sk.generate(VIEWS)
