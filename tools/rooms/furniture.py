#!/usr/bin/env python3
"""Writes the scene files of the sweet-room furniture and the street devices (res/ObjectLayers/View5/) and
their pictures (res/ObjectLayers/View5/Images/, every name prefixed with its view's class).

    python3 tools/rooms/furniture.py          (CF_RES_DIR=DIR to write into another res/ folder)

Views: CircleTableView, CircleTable, FireplaceView, Fireplace, FireplaceLookup (the scale, the corn stand, the
girl's suitcase and the phone box are street_stand.py's). A node whose opacity is its state (a lid, a door,
an oil puddle) has visible content of its own; particle emitters that the code starts and stops do not
start by themselves. The clue drawn here: the witch's tombstone (star, sun, moon).

The round table and the fireplace are drawn on the art kit (SVG) as the places are: one picture of the
place with what never changes, a plain tap target over what the view opens, and every picture the code
shows or hides laid over it untouchable, so a tap on it reaches the target beneath (the pizza and the hand
in the fire lead into the fireplace, where they are reached). The pot's lid, the fireplace's door, the
dome and the candles each draw every state they have; the pot's lid goes with the oil ("oleo"), so the
pot stands open once the oil is taken. The items (the hand, the oil, the water, the broken candy) are
drawn as their close-ups draw them, without the card.
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
import places as pl  # noqa: E402
import make_item_pictures as ip  # noqa: E402

FOLDER = "View5"
W, H = sk.VIEW_W, sk.VIEW_H

# draw(name, w, h, *builders): an SVG picture of this folder, drawn back to front by builders(Picture).
draw = functools.partial(sk.draw_svg, FOLDER)


# --- nodes ----------------------------------------------------------------------------------------------

PARTICLES = {
    "flame": sk.CANDLE_FLAME,
    "spray": {"rate": 120, "life": 0.6, "speed": 160, "angle": -60, "angleVar": 12, "spread": [6, 6], "size": 10,
              "startColor": [120, 180, 255, 255], "endColor": [200, 230, 255, 0], "gravity": [0, -200]},
    "shards": {"rate": 160, "life": 0.7, "speed": 150, "angle": 90, "angleVar": 180, "spread": [200, 120],
               "size": 9, "startColor": [220, 240, 255, 255], "endColor": [200, 230, 255, 0], "duration": 0.6,
               "gravity": [0, -300]},
}


# --- the fireplace: its approach, its door and the pot on it (SVG, boxes from the upper left) -------------

FIRE_EMBERS = sk.fire_settings(rate=80, life=0.9, speed=80, spread=[130, 8], size=28)


def pot_body(p, x, y, w):
    """The iron pot, its rim's left end at x, y, w wide (0.56 w deep), with its two handles; its mouth is
    dark, so that a pot whose lid is off shows it open (pot_lid covers it)."""
    h = w * 0.56
    ry = w * 0.08
    return k.group(
        k.shadow(p, x + w * 0.56, y + h, w * 0.52, 10),
        *[k.el("ellipse", cx=hx, cy=y + h * 0.3, rx=w * 0.07, ry=w * 0.05, fill="none", stroke=k.colour("grey", 2),
               stroke_width=w * 0.03)
          for hx in (x - w * 0.02, x + w * 1.02)],
        k.el("path", d="M%s %s H%s V%s Q%s %s %s %s Q%s %s %s %s Z" % (
            x, y, x + w, y + h * 0.55, x + w, y + h, x + w / 2, y + h, x, y + h, x, y + h * 0.55),
            fill=k.metal(p, "grey"), **k.outline("grey")),
        k.highlight_stroke("M%s %s V%s" % (x + w * 0.12, y + h * 0.2, y + h * 0.6), weight=w * 0.04, opacity=0.5),
        k.el("ellipse", cx=x + w / 2, cy=y, rx=w / 2 + 6, ry=ry, fill=k.metal(p, "grey"), **k.outline("grey")),
        k.el("ellipse", cx=x + w / 2, cy=y + 1, rx=w / 2 - 2, ry=ry - 2, fill="#241612"))


def pot_lid(p, cx, y, w):
    """The pot's lid sitting on its rim at y (cx its middle, w wide), its knob on top; its flat underside
    covers the pot's mouth."""
    return k.group(
        k.el("ellipse", cx=cx, cy=y, rx=w / 2, ry=w * 0.07, fill=k.metal(p, "grey"), **k.outline("grey", 2)),
        k.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (cx - w / 2, y, cx - w * 0.4, y - w * 0.26, cx,
                                                               y - w * 0.26, cx + w * 0.4, y - w * 0.26, cx + w / 2, y),
             fill=k.metal(p, "grey"), **k.outline("grey")),
        k.highlight_stroke("M%s %s Q%s %s %s %s" % (cx - w * 0.34, y - w * 0.06, cx - w * 0.28, y - w * 0.2,
                                                    cx - w * 0.1, y - w * 0.23),
                           weight=w * 0.03, opacity=0.7),
        k.candy_disc(p, cx, y - w * 0.28, w * 0.07, "chocolate"))


def oil_drips(p, w, h):
    """Golden oil run out under the lid and down the pot's side."""
    gold = k.vertical(p, "#ffe27a", "#e0a92a")
    return k.group(k.el("path", d="M%s 0 H%s V%s Q%s %s %s %s Q%s %s %s %s Z" % (
        w * 0.15, w * 0.85, h * 0.7, w * 0.85, h, w / 2, h, w * 0.15, h, w * 0.15, h * 0.7), fill=gold,
                        stroke="#c98a1a", stroke_width=2),
        k.glint(w * 0.3, h * 0.2, w * 0.2, h * 0.3, opacity=0.8, angle=0))


def fire_pizza(p, size):
    """The pizza lying in the fire, with its olives."""
    r = size * 0.44
    c = size / 2
    return k.group(pl.pizza(p, c, c, r), *[pl.olive(c + r * fx, c + r * fy, size * 0.08) for fx, fy in
                                           ((-0.4, -0.3), (0.35, -0.35), (0.05, 0.1), (-0.3, 0.45), (0.45, 0.35))])


def hand_picture(size):
    """The hand lying in the fire, as the item's close-up draws it."""
    return lambda p: ip.thing(p, "Hand.png", 0, 0, size)


def logs(p, x, y, w):
    """The grate and the logs on it, x, y the grate's left end, w wide."""
    return k.group(k.emoji("wood", x + w * 0.18, y - w * 0.52, w * 0.64),
                   k.el("rect", x=x, y=y, width=w, height=12, rx=5, fill=k.metal(p, "grey"), **k.outline("grey", 2)),
                   *[k.el("rect", x=x + w * f, y=y + 8, width=10, height=26, rx=3, fill=k.colour("grey", 2))
                     for f in (0.1, 0.86)])


def bricks(p, x, y, w, h):
    """A brick face with its mortar lines."""
    return k.group(k.el("rect", x=x, y=y, width=w, height=h, rx=8, fill=k.surface(p, "strawberry"),
                        **k.outline("strawberry")),
                   k.el("rect", x=x, y=y, width=w, height=h, rx=8, fill=k.wafer(p, "strawberry", 26), opacity=0.3))


def hearth_hole(p, x, y, w, h):
    """The dark hollow of the fireplace, arched at the top (x, y its upper left)."""
    return k.el("path",
                d="M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h),
                fill=k.vertical(p, "#1f1210", "#4a2a1e"), stroke=k.colour("strawberry", 2), stroke_width=3)


def hearth_door(p, x, y, w, h):
    """The fireplace's wooden door shut in its arched mouth (x, y, w, h as hearth_hole), as its close-up
    draws it: bolts, a golden handle and a window low down (hearth_window), through which the fire and
    what lies in it show. Drawn for a 300 x 320 mouth, to scale for any other."""
    s = w / 300
    i = 8 * s
    r = w / 2 - i
    leaf = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (x + i, y + h, y + w / 2, r, r, x + w - i, y + w / 2, y + h)
    wx, wy, ww, wh = hearth_window(x, y, w, h)
    hole = "M%s %s V%s H%s V%s Z" % (wx, wy, wy + wh, wx + ww, wy)
    return k.group(k.el("path", d=leaf + hole, fill=k.wood(p, "chocolate", plank=40 * s), fill_rule="evenodd",
                        **k.outline("chocolate", max(1.5, 3 * s))),
                   k.el("path", d=hole, fill="none", stroke=k.colour("grey", 2), stroke_width=6 * s),
                   *[k.el("circle", cx=cx, cy=cy, r=5 * s, fill=k.metal(p), **k.outline("grey", 1.5 * s))
                     for cx in (x + 30 * s, x + w - 30 * s) for cy in (y + w / 2, y + h - 24 * h / 320)],
                   k.el("rect", x=x + w - 48 * s, y=y + w / 2 - 20 * s, width=14 * s, height=56 * s, rx=6 * s,
                        fill=k.metal(p, "lemon"), **k.outline("lemon", 2 * s)))


def hearth_window(x, y, w, h):
    """The window of hearth_door's door: its box from the upper left."""
    return x + w * 0.1, y + h * 0.5625, w * 0.8, h * 0.369


def broom_picture(length, angle=-5):
    return lambda p: fg.broom_markup(p, 30, length - 4, length - 10, angle=angle)


def fireplace_view():
    back = draw("FireplaceView_back", W, H, lambda p: k.room_indoor(p, W, H, floor_y=560, wall="pink", paper="stripes"),
                lambda p: bricks(p, 100, 250, 440, 400),
                lambda p: hearth_hole(p, 170, 330, 300, 320),
                lambda p: logs(p, 220, 610, 200),
                # Shut, as the fireplace's close-up shows it at every opening; the fire shows through its window.
                lambda p: hearth_door(p, 170, 330, 300, 320),
                lambda p: k.el("rect", x=76, y=226, width=488, height=32, rx=6, fill=k.wood(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: pot_body(p, 250, 150, 140))
    pizza = draw("FireplaceView_pizza", 100, 100, lambda p: fire_pizza(p, 100))
    hand = draw("FireplaceView_hand", 84, 84, hand_picture(84))
    # The lid and the oil run out under it go together: once the oil is taken the lid lies off.
    lid = draw("FireplaceView_oleo", 160, 128, lambda p: pot_lid(p, 80, 58, 150),
               lambda p: k.group(oil_drips(p, 24, 50), transform="translate(124 76)"))
    broom = draw("FireplaceView_broom", 60, 230, broom_picture(230))
    return sk.write_view(FOLDER, "FireplaceView", None, [
        sk.backdrop(back),
        sk.plain_target("fireplace", (90, 250, 450, 400)),
        sk.plain_target("pot", (230, 90, 180, 136)),
        # What lies in the fire leads into the fireplace, where it is reached.
        sk.placed("pizza", pizza, (206, 524, 100, 100)),
        sk.placed("hand", hand, (350, 534, 84, 84)),
        sk.emitter("particle", [320, H - 600], FIRE_EMBERS, auto=True),
        sk.placed("oleo", lid, (240, 92, 160, 128)),
        sk.placed("broom", broom, (544, 420, 60, 230), touch=True),
    ])


DOOR = (110, 190, 420, 450)      # the fireplace's mouth and its door, in the door's close-up
WINDOW = (150, 450, 340, 160)    # the door's window, where the pizza and the hand show


def fireplace_door(p):
    x, y, w, h = DOOR
    wx, wy, ww, wh = WINDOW
    leaf = "M%s %s H%s V%s H%s Z" % (x, y, x + w, y + h, x)
    hole = "M%s %s V%s H%s V%s Z" % (wx, wy, wy + wh, wx + ww, wy)
    return k.group(k.shadow(p, x + w * 0.56, y + h, w * 0.5, 12),
                   k.el("path", d=leaf + hole, fill=k.wood(p, "chocolate", plank=70), fill_rule="evenodd",
                        **k.outline("chocolate")),
                   k.el("path", d=hole, fill="none", stroke=k.colour("grey", 2), stroke_width=10),
                   *[k.el("circle", cx=cx, cy=cy, r=7, fill=k.metal(p), **k.outline("grey", 2))
                     for cx in (x + 24, x + w - 24) for cy in (y + 24, y + h / 2, y + h - 24)],
                   k.el("rect", x=x + w - 60, y=y + 150, width=22, height=90, rx=10, fill=k.metal(p, "lemon"),
                        **k.outline("lemon")))


def fireplace_leaf(p):
    """The door swung open to the left, seen edge-on."""
    return k.group(k.el("path", d="M104 12 L10 60 V420 L104 466 Z", fill=k.wood(p, "chocolate", plank=40),
                        **k.outline("chocolate")),
                   k.el("path", d="M92 280 L24 306 V410 L92 430 Z", fill=k.colour("grey", 2), opacity=0.8),
                   k.el("rect", x=30, y=170, width=14, height=70, rx=6, fill=k.metal(p, "lemon"),
                        **k.outline("lemon", 2)))


def fireplace():
    x, y, w, h = DOOR
    wx, wy, ww, wh = WINDOW
    back = draw("Fireplace_back", W, H, lambda p: bricks(p, -10, 60, W + 20, H - 60),
                lambda p: k.el("rect", width=W, height=70, fill=k.stripes(p, "#ffffff", "pink", 24, 90)),
                lambda p: pot_body(p, 250, -14, 140),
                lambda p: k.el("rect", x=-10, y=62, width=W + 20, height=34, rx=6, fill=k.wood(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: k.el("rect", x=x - 20, y=y - 20, width=w + 40, height=h + 40, rx=24,
                               fill=k.surface(p, "grey"), **k.outline("grey")),
                lambda p: k.el("rect", x=x, y=y, width=w, height=h, rx=12, fill=k.vertical(p, "#1f1210", "#4a2a1e")),
                lambda p: logs(p, 200, 590, 240),
                lambda p: k.el("rect", x=x - 40, y=y + h + 20, width=w + 80, height=40, rx=8, fill=k.surface(p, "grey"),
                               **k.outline("grey")))
    pizza = draw("Fireplace_pizza", 120, 120, lambda p: fire_pizza(p, 120))
    hand = draw("Fireplace_fire_hand", 100, 100, hand_picture(100))
    door = draw("Fireplace_door", W, H, fireplace_door)
    glass = draw("Fireplace_glass", ww, wh,
                 lambda p: k.group(k.el("rect", width=ww, height=wh, fill=k.glass(p), opacity=0.35),
                                   k.highlight_stroke("M20 %s L70 20" % (wh - 30), weight=10, opacity=0.5),
                                   k.highlight_stroke("M60 %s L110 20" % (wh - 20), weight=5, opacity=0.4)))
    leaf = draw("Fireplace_leaf", 110, 480, fireplace_leaf)
    peel = draw("Fireplace_peel", 360, 90, lambda p: k.group(
        k.el("rect", x=130, y=36, width=226, height=20, rx=9, fill=k.surface(p, "wafer"), **k.outline("wafer")),
        k.el("ellipse", cx=75, cy=46, rx=72, ry=40, fill=k.wood(p, "wafer"), **k.outline("wafer"))))
    bottle = ip.lying(FOLDER, "Fireplace_water", "Water_open.png", 50, 100)
    drips = draw("Fireplace_oleo", 24, 50, lambda p: oil_drips(p, 24, 50))
    pizza_box, hand_box = (170, 470, 120, 120), (380, 496, 100, 100)
    return sk.write_view(FOLDER, "Fireplace", None, [
        sk.backdrop(back),
        sk.emitter("particle", [320, H - 590], FIRE_EMBERS),
        sk.placed("pizza_open", pizza, pizza_box),
        # The shut door: through its window the pizza, the hand and the fire show.
        sk.group("xxx", children=[sk.backdrop(door) | {"name": "close"}]),
        sk.placed("pizza_close", pizza, pizza_box),
        sk.placed("hand_close", hand, hand_box),
        sk.placed("window", glass, WINDOW),
        # The open door (its state is its opacity): the leaf swung to the left.
        sk.node("Button", "open", pos=sk.from_top(*DOOR), size=[w, h], opacity=0,
                children=[sk.image(None, leaf, [-55, h / 2 + 10], [110, 480])]),
        sk.placed("hand_open", hand, hand_box, touch=True),
        sk.placed("action", peel, (160, 514, 360, 90), opacity=0),
        sk.placed("pet", bottle, (430, 300, 50, 100), opacity=0),
        sk.emitter("water", [435, H - 380], PARTICLES["spray"]),
        sk.placed("oleo", drips, (364, 10, 24, 50)),
    ])


def fireplace_lookup():
    back = draw("FireplaceLookup_back", W, H,
                lambda p: k.room_indoor(p, W, H, floor_y=None, wall="pink", paper="stripes"),
                lambda p: bricks(p, 30, 500, 580, 260), lambda p: hearth_hole(p, 170, 580, 300, 180),
                lambda p: logs(p, 230, 720, 180), lambda p: hearth_door(p, 170, 580, 300, 180),
                lambda p: k.el("rect", x=10, y=466, width=620, height=40, rx=6, fill=k.wood(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: pot_body(p, 170, 300, 300))
    lid_pic = draw("FireplaceLookup_lid", 340, 130, lambda p: pot_lid(p, 170, 102, 320))
    opened = draw("FireplaceLookup_open", 450, 280, lambda p: k.group(
        k.el("ellipse", cx=280, cy=102, rx=150, ry=22, fill="#241612"),
        k.group(pot_lid(p, 0, 0, 320), transform="translate(70 200) rotate(-70) scale(0.6)")))
    drips = draw("FireplaceLookup_oleo", 36, 80, lambda p: oil_drips(p, 36, 80))
    jar = ip.lying(FOLDER, "FireplaceLookup_item", "Oleo.png", 80, 100)
    steam = draw("FireplaceLookup_smoke", 100, 100, lambda p: k.group(
        *[k.el("circle", cx=cx, cy=cy, r=r, fill="#ffffff", opacity=0.75, filter=k.blur(p, 4)) for cx, cy, r in
          ((34, 76, 18), (56, 50, 20), (38, 22, 15), (74, 72, 15))]))
    broom = draw("FireplaceLookup_broom", 60, 480, broom_picture(480, angle=-3))
    # Only the top of the door's window shows above the view's lower edge: the embers start low and die
    # before they reach its top, and stay clear of its sides (their size and sway included).
    wx, wy, ww, _ = hearth_window(170, 580, 300, 180)
    embers = sk.fire_settings(rate=60, life=0.8, speed=round((H - wy - 24) / 0.8), spread=[ww - 56, 4], size=16)
    return sk.write_view(FOLDER, "FireplaceLookup", None, [
        sk.backdrop(back),
        sk.emitter("particle", [wx + ww / 2, 8], embers),
        sk.placed("lid", lid_pic, (150, 200, 340, 130)),
        sk.placed("oleo", drips, (398, 300, 36, 80)),
        # The lifted lid (its state is its opacity): the pot's dark mouth, the lid leaning beside it; the oil
    # shows as its jar ("item") until it is taken.
        sk.node("Button", "open", pos=sk.from_top(40, 200, 450, 280), size=[450, 280], opacity=0,
                children=[sk.image(None, opened, [225, 140], [450, 280])]),
        sk.placed("item", jar, (280, 222, 80, 100)),
        sk.placed("smoke", steam, (270, 130, 100, 100)),
        sk.placed("broom", broom, (556, 250, 60, 480), touch=True),
    ])


# --- the round table: from afar and close up (SVG, boxes from the upper left) ----------------------------

def wax_candle(p, wick_x, wick_y, w, h):
    """A candle whose wick stands at wick_x, wick_y, w wide and h tall below it."""
    x = wick_x - w / 2
    return k.group(k.el("rect", x=x, y=wick_y + 4, width=w, height=h, rx=w * 0.3, fill=k.surface(p, "cream"),
                        **k.outline("cream", 2)),
                   k.el("path", d="M%s %s q%s %s %s 0" % (x + w * 0.1, wick_y + 8, w * 0.4, w * 0.3, w * 0.8),
                        fill="none", stroke="#ffffff", stroke_width=2, opacity=0.8),
                   k.el("rect", x=wick_x - 1.5, y=wick_y - 4, width=3, height=10, fill=k.INK))


def glass_dome(p, w, h, broken=False):
    """The glass bell on its silver rim, w x h; broken, only its rim and the shards on it are left."""
    base = h - 12
    rim = k.el("rect", x=0, y=base, width=w, height=12, rx=5, fill=k.metal(p), **k.outline("grey", 2))
    if broken:
        shards = [(0.04, 0.32, 0.2), (0.3, 0.22, 0.42), (0.62, 0.4, 0.78), (0.8, 0.2, 0.96)]
        return k.group(rim,
                       *[k.el("path",
                              d="M%s %s L%s %s L%s %s Z" % (w * a, base, w * (a + b * 0.4), base - h * b, w * c, base),
                              fill=k.glass(p), stroke="#ffffff", stroke_width=2) for a, b, c in shards])
    top = h * 0.46
    return k.group(k.el("path",
                        d="M4 %s V%s A%s %s 0 0 1 %s %s V%s Z" % (base, top, w / 2 - 4, top - 6, w - 4, top, base),
                        fill=k.glass(p), stroke="#ffffff", stroke_width=3, opacity=0.85),
                   k.el("circle", cx=w / 2, cy=8, r=7, fill=k.metal(p), **k.outline("grey", 2)),
                   k.highlight_stroke("M%s %s Q%s %s %s %s" % (w * 0.18, top + h * 0.1, w * 0.2, h * 0.2, w * 0.42,
                                                               h * 0.1), weight=w * 0.04, opacity=0.8),
                   rim)


def hammer_picture(p):
    return k.group(k.el("rect", x=26, y=30, width=12, height=88, rx=5, fill=k.surface(p, "chocolate"),
                        **k.outline("chocolate", 2)),
                   k.el("rect", x=2, y=4, width=58, height=30, rx=6, fill=k.metal(p), **k.outline("grey", 2)))


def match_picture(p):
    return k.group(k.el("rect", x=5, y=10, width=6, height=78, rx=2, fill=k.surface(p, "wafer"),
                        **k.outline("wafer", 1.5)),
                   k.el("ellipse", cx=8, cy=9, rx=7, ry=9, fill=k.glossy(p, "strawberry"),
                        **k.outline("strawberry", 1.5)))


def fire_corner(p, x, y, w):
    """The fireplace seen behind the table, x, y its upper left, w wide (0.95 w tall), the pot on its shelf,
    its door shut."""
    h = w * 0.95
    hole = (x + w * 0.16, y + h * 0.3, w * 0.68, h * 0.7)
    return k.group(bricks(p, x, y, w, h), hearth_hole(p, *hole),
                   logs(p, x + w * 0.28, y + h * 0.92, w * 0.44), hearth_door(p, *hole),
                   k.el("rect", x=x - w * 0.06, y=y - w * 0.07, width=w * 1.12, height=w * 0.08, rx=4,
                        fill=k.wood(p, "chocolate"), **k.outline("chocolate", 2)),
                   pot_body(p, x + w * 0.34, y - w * 0.24, w * 0.32))


def fire_corner_lid(p):
    """The lid of the pot behind the table and the oil run out under it, as for a corner 200 wide: the
    picture's box is 0.4 w x 0.42 w from x + 0.3 w, y - 0.4 w of the corner."""
    return k.group(pot_lid(p, 40, 32, 68), k.group(oil_drips(p, 16, 31), transform="translate(60 40)"))


def fire_corner_nodes(x, y, w):
    """What changes in the fireplace behind the table: its pizza, its hand, its fire and the pot's oil."""
    h = w * 0.95
    s = w / 200
    return [sk.placed("pizza_fireplace", draw("CircleTableView_fire_pizza", 100, 100, lambda p: fire_pizza(p, 100)),
                      (x + w * 0.23, y + h * 0.69, 46 * s, 46 * s)),
            sk.placed("hand_fireplace", draw("CircleTableView_fire_hand", 84, 84, hand_picture(84)),
                      (x + w * 0.55, y + h * 0.68, 44 * s, 44 * s)),
            sk.emitter("particle_fireplace", [x + w / 2, H - (y + h * 0.9)],
                       sk.fire_settings(rate=60, life=0.7, speed=50 * s + 10, spread=[60 * s, 6], size=22 * s),
                       auto=True),
            # The lid goes with the oil: once the oil is taken the pot stands open.
            sk.placed("oleo", draw("CircleTable_oleo_drip", 80, 84, fire_corner_lid),
                      (x + w * 0.3, y - w * 0.4, 80 * s, 84 * s))]


# The match's stops in the close-up (a candle stands at each), from the lower left as the match moves.
TABLE_WICKS = [(117, 396), (202, 388), (169, 500), (321, 514)]
DOME_BOX = (50, 150, 340, 290)


def circle_table_view():
    # The candles stand as in the close-up, seen from farther away.
    far = [(340 + (x - 220) * 0.5, 400 + (H - y - 296) * 0.5) for x, y in TABLE_WICKS]
    back = draw("CircleTableView_back", W, H,
                lambda p: k.room_indoor(p, W, H, floor_y=420, wall="pink", paper="stripes"),
                lambda p: fire_corner(p, 20, 240, 170), lambda p: k.shadow(p, 360, 690, 170, 16),
                lambda p: k.el("path", d="M310 470 L296 680 H384 L370 470 Z", fill=k.surface(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: k.el("ellipse", cx=340, cy=684, rx=90, ry=16, fill=k.surface(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: k.el("ellipse", cx=340, cy=452, rx=286, ry=80, fill=k.colour("pink", 2)),
                lambda p: k.el("ellipse", cx=340, cy=440, rx=286, ry=80, fill=k.surface(p, "pink"),
                               **k.outline("pink")),
                lambda p: k.el("ellipse", cx=340, cy=436, rx=250, ry=62, fill=k.colour("pink", 0), opacity=0.5),
                lambda p: k.el("ellipse", cx=170, cy=470, rx=64, ry=20, fill=k.surface(p, "white"),
                               **k.outline("white", 2)),
                *[lambda p, x=x, y=y: wax_candle(p, x, y, 16, 34) for x, y in sorted(far, key=lambda w: w[1])])
    dome = draw("CircleTable_dome", 340, 290, lambda p: glass_dome(p, 340, 290))
    broken = draw("CircleTable_dome_broken", 340, 290, lambda p: glass_dome(p, 340, 290, broken=True))
    rip = draw("CircleTable_rip", 200, 200, lambda p: pl.tombstone(p, 10, 196, 180))
    candy = ip.lying(FOLDER, "CircleTable_candy", "CandyBroken.png", 100)
    pizza_pic = draw("CircleTableView_pizza", 120, 120,
                     lambda p: pl.pizza(p, 60, 66, 50, slices=5, flag=True, olives=pl.PIZZA_OLIVES))
    dx, dy, dw, dh = DOME_BOX
    fx, fy = 340 - dw * 0.25, 400 - (296 - dy) * 0.5
    return sk.write_view(FOLDER, "CircleTableView", None, [
        sk.backdrop(back),
        *fire_corner_nodes(20, 240, 170),
        sk.plain_target("table", (54, 300, 572, 400)),
        *[sk.emitter(str(i + 1), [x, H - y + 2], PARTICLES["flame"]) for i, (x, y) in enumerate(far)],
        sk.placed("dome", dome, (fx, fy, dw / 2, dh / 2)),
        sk.placed("open", broken, (fx, fy, dw / 2, dh / 2)),
        sk.placed("rip", rip, (470, 520, 160, 160)),
        sk.placed("candy", candy, (436, 622, 64, 64)),
        # The pizza on its plate: a close look at it reads the olives.
        sk.node("Button", "pizza", pos=sk.from_top(110, 404, 120, 84), size=[120, 84],
                children=[sk.image(None, pizza_pic, [60, 50], [84, 84])]),
    ])


def circle_table():
    back = draw("CircleTable_back", W, H, lambda p: k.room_indoor(p, W, H, floor_y=None, wall="pink", paper="stripes"),
                lambda p: fire_corner(p, 470, 40, 150),
                lambda p: k.el("ellipse", cx=300, cy=470, rx=360, ry=250, fill=k.colour("pink", 2)),
                lambda p: k.el("ellipse", cx=300, cy=450, rx=360, ry=250, fill=k.surface(p, "pink"),
                               **k.outline("pink")),
                lambda p: k.el("ellipse", cx=300, cy=440, rx=320, ry=210, fill=k.colour("pink", 0), opacity=0.5),
                lambda p: k.shadow(p, 240, DOME_BOX[1] + DOME_BOX[3] - 4, 180, 16),
                # Each candle stands on the table inside the rim, the farther ones taller, up to their wick.
                *[lambda p, x=x, y=y: wax_candle(p, x, H - y, 32, (395 if H - y < 300 else 418) - (H - y)) for x, y in
                  sorted(TABLE_WICKS, key=lambda w: -w[1])])
    hammer = draw("CircleTable_hammer", 62, 120, hammer_picture)
    match_ = draw("CircleTable_match", 16, 90, match_picture)
    return sk.write_view(FOLDER, "CircleTable", None, [
        sk.backdrop(back),
        *fire_corner_nodes(470, 40, 150),
        *[sk.emitter(str(i + 1), [x, y + 4], PARTICLES["flame"]) for i, (x, y) in enumerate(TABLE_WICKS)],
        sk.placed("dome", "CircleTable_dome.png", DOME_BOX),
        sk.placed("open", "CircleTable_dome_broken.png", DOME_BOX),
        sk.emitter("particle", sk.from_top(*DOME_BOX), PARTICLES["shards"]),
        sk.placed("rip", "CircleTable_rip.png", (420, 430, 220, 220)),
        sk.placed("item", "CircleTable_candy.png", (366, 586, 100, 100), touch=True),
        sk.image("hammer", hammer, [460, 470], [62, 120], opacity=0, anchor=[0.5, 0.1]),
        sk.image("match", match_, [480, 250], [16, 90], opacity=0, anchor=[0.5, 0.92],
                 children=[sk.emitter("particle", [8, 82], PARTICLES["flame"])]),
    ])


# Each builder writes its view's scene file and gives its path.
VIEWS = (circle_table_view, circle_table, fireplace_view, fireplace, fireplace_lookup)


if __name__ == "__main__":
    sk.generate(VIEWS)
