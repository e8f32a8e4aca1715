#!/usr/bin/env python3
"""Writes the scene files of the places and of the views that only show a clue (res/ObjectLayers/View3/)
and their pictures (res/ObjectLayers/View3/Images/, every name prefixed with its view's class).

    python3 tools/rooms/places.py          (CF_RES_DIR=DIR to write into another res/ folder)

Places: SweetHouse, SweetRoom, Street, Branch, Street2. Every tap target is a button with its word on it
or beside it; every picture the code shows or hides is a sibling drawn after the target it sits on and
is never touchable, so taps reach the target beneath; particle emitters the code starts and stops do not
start by themselves.

Clues (each drawn with the symbols and colours of the lock it opens):
- Entotsu: three chimneys, red, yellow, blue (the post box's buttons 1, 2, 3), and six numbered smoke
  clouds; cloud k rises from the chimney of the k-th value of 2, 1, 3, 3, 1, 2.
- UnicornSign: star, circle, triangle, heart in a row (the tool box's shapes 4, 1, 2, 5).
- StickIce: four ice lollies, lemon, mint, strawberry, mint (the blue chest's middle drawer 2, 3, 1, 3).
- PizzaSweetRoom: a pizza of five slices with 3, 1, 4, 2, 4 olives, read clockwise from the marked one.
- PizzaCase: the pizza box's delivery number: diamond, spade, heart, diamond, spade (3, 1, 2, 3, 1).
- TrashImage: a dumbbell on the bin's pedal, holding the lid open.
- BlueDrawerSign: which clue opens which drawer of the blue chest.
- Street: the fed girl holds four candles with 3, 5, 2, 4 flames (the yellow chest's middle drawer).
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

FOLDER = "View3"

GLASS = (200, 230, 250, 255)
GLEAM = (255, 255, 254, 255)

# The post box's buttons, left to right: 1 red, 2 yellow, 3 blue.
CHIMNEY_COLOURS = [(220, 60, 60, 255), (245, 205, 60, 255), (70, 120, 220, 255)]
POST_CODE = (2, 1, 3, 3, 1, 2)
SIGN_SHAPES = ("star", "circle", "triangle", "heart")
LOLLIES = ("lemon", "mint", "strawberry", "mint")
FLAVOUR_WORDS = {"lemon": "柠檬", "mint": "薄荷", "strawberry": "草莓"}
PIZZA_OLIVES = (3, 1, 4, 2, 4)
PHONE_SUITS = ("diamond", "spade", "heart", "diamond", "spade")
CIRCLED = "①②③④⑤⑥"


# --- pictures -----------------------------------------------------------------------------------------

# picture(view, name, width, height, draw): the picture "<view>_<name>.png", drawn by draw(canvas).
picture = functools.partial(sk.view_picture, FOLDER)


def house(c):
    """The gingerbread house: roof, walls with icing, two windows (the door and chimneys are nodes)."""
    c.rect(40, 170, 360, 250, sk.GINGER)
    c.polygon([(0, 176), (220, 20), (440, 176)], (214, 120, 156, 255))
    for x in range(10, 440, 40):
        c.circle(x, 178, 14, sk.ICING)
    for x in (80, 290):
        c.rect(x, 230, 70, 70, (250, 240, 200, 255))
        c.rect(x + 32, 230, 6, 70, sk.ICING)
        c.rect(x, 262, 70, 6, sk.ICING)
    for x in range(60, 400, 50):
        c.circle(x, 400, 8, (240, 120, 160, 255))


def chimney(color):
    def draw(c):
        c.rect(6, 0, 48, 12, color)
        c.rect(10, 10, 40, 90, color)
        for y in (30, 60):
            c.rect(10, y, 40, 4, (255, 255, 255, 120))
    return draw


def cloud(c):
    for x, y, r in ((34, 44, 26), (62, 34, 30), (92, 46, 24), (62, 56, 24)):
        c.circle(x, y, r, (245, 245, 245, 255))
    for x, y, r in ((34, 46, 22), (62, 36, 26), (92, 48, 20)):
        c.circle(x, y, r, (255, 255, 255, 255))


def puff(c):
    c.circle(10, 10, 9, (235, 235, 235, 230))


def hungry(c):
    """The hungry girl's open mouth and her hand on her belly."""
    c.circle(45, 38, 3, sk.DARK)
    c.circle(40, 96, 10, sk.SKIN)


def girl_with_candles(c):
    """The girl, fed, holding four candles with 3, 5, 2, 4 flames, left to right."""
    c.circle(120, 34, 28, sk.GIRL_HAIR)
    c.circle(120, 42, 22, sk.SKIN)
    c.circle(112, 40, 3, sk.DARK)
    c.circle(128, 40, 3, sk.DARK)
    c.line(112, 52, 128, 52, 3, sk.DARK)
    c.polygon([(120, 62), (74, 236), (166, 236)], sk.GIRL_DRESS)
    c.rect(30, 150, 180, 10, sk.SKIN)
    for i, flames in enumerate(sk.CANDLE_FLAMES):
        x = 6 + i * 58
        c.rect(x, 100, 52, 60, sk.WAX)
        c.rect(x, 100, 52, 2, sk.DARK)
        sk.candle_flames(c, x, 52, 98, flames, 28, margin=4, widest=12)


def candy_knob(c):
    c.circle(20, 20, 19, sk.ICING)
    for r, color in ((14, (230, 70, 90, 255)), (9, sk.ICING), (5, (230, 70, 90, 255))):
        c.circle(20, 20, r, color)


def witch(c):
    c.polygon([(60, 0), (26, 56), (94, 56)], sk.WITCH_HAT)
    c.rect(10, 52, 100, 10, sk.WITCH_HAT)
    c.circle(60, 84, 22, sk.WITCH_SKIN)
    c.circle(52, 80, 3, sk.DARK)
    c.circle(68, 80, 3, sk.DARK)
    c.polygon([(60, 84), (70, 92), (60, 95)], sk.WITCH_NOSE)
    c.polygon([(60, 104), (16, 220), (104, 220)], sk.WITCH_ROBE)


def cat(c):
    black = (40, 36, 44, 255)
    c.ellipse(40, 62, 26, 18, black)
    c.circle(22, 40, 14, black)
    c.polygon([(10, 32), (12, 18), (20, 28)], black)
    c.polygon([(24, 28), (32, 18), (34, 32)], black)
    c.circle(17, 40, 2.5, (240, 220, 60, 255))
    c.circle(27, 40, 2.5, (240, 220, 60, 255))
    c.line(64, 62, 78, 30, 5, black)


def hand(c):
    c.ellipse(40, 44, 30, 24, sk.SKIN)
    for i in range(4):
        c.ellipse(18 + i * 14, 16, 6, 14, sk.SKIN)
    c.ellipse(74, 40, 12, 6, sk.SKIN)


def pizza_whole(c):
    c.circle(40, 40, 38, (220, 170, 90, 255))
    c.circle(40, 40, 32, (250, 210, 100, 255))
    for x, y in ((28, 30), (50, 28), (40, 52), (26, 50), (54, 48)):
        c.circle(x, y, 5, (200, 60, 50, 255))


def pot(c):
    c.ellipse(50, 20, 46, 12, (80, 80, 90, 255))
    c.rect(8, 20, 84, 44, (90, 90, 100, 255))
    c.ellipse(50, 64, 42, 10, (70, 70, 80, 255))
    c.rect(40, 0, 20, 10, (70, 70, 80, 255))


def oil_jar(c):
    c.rect(14, 0, 16, 10, (150, 100, 60, 255))
    c.rect(4, 10, 36, 54, (250, 240, 210, 200))
    c.rect(6, 26, 32, 36, sk.OIL)


def see_through(c, colour, alpha):
    """Pixels of `colour` become translucent (blending onto an empty canvas would darken them)."""
    for p in c.pixels:
        if tuple(p[:3]) == colour[:3]:
            p[3] = alpha


def dome(c):
    c.ellipse(75, 80, 70, 76, GLASS)
    c.ellipse(50, 50, 10, 24, GLEAM)
    c.rect(0, 110, 150, 10, (170, 190, 210, 255))
    see_through(c, GLASS, 110)
    see_through(c, GLEAM, 170)


def dome_broken(c):
    c.rect(0, 110, 150, 10, (170, 190, 210, 255))
    for pts in ([(10, 110), (30, 70), (44, 110)], [(60, 110), (80, 80), (96, 110)],
                [(110, 110), (126, 60), (140, 110)]):
        c.polygon(pts, GLASS)
    see_through(c, GLASS, 150)


def candle(c):
    c.rect(6, 8, 12, 40, sk.WAX)
    c.rect(11, 2, 2, 8, sk.DARK)


def candy_cane(c):
    red = (220, 40, 50, 255)
    c.rect(8, 30, 12, 60, sk.ICING)
    for y in range(32, 90, 14):
        c.rect(8, y, 12, 6, red)
    c.line(14, 30, 14, 14, 12, red)
    c.line(14, 14, 34, 10, 12, sk.ICING)


def sky_symbol(kind, s, c, x0, y0):
    """The tombstone's symbols, drawn as the yellow chest's bottom drawer draws them."""
    cx, cy = x0 + s / 2, y0 + s / 2
    if kind == "star":
        c.star(cx, cy + 1, s * 0.46, (245, 190, 40, 255))
    elif kind == "sun":
        for i in range(12):
            a = i * math.pi / 6
            c.line(cx, cy, cx + s * 0.46 * math.cos(a), cy + s * 0.46 * math.sin(a), 2, (240, 120, 30, 255))
        c.circle(cx, cy, s * 0.27, (250, 160, 40, 255))
    else:
        r = s * 0.4
        for y in range(int(y0), int(y0 + s)):
            for x in range(int(x0), int(x0 + s)):
                inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r ** 2
                bitten = (x + 0.5 - cx - r * 0.47) ** 2 + (y + 0.5 - cy + r * 0.26) ** 2 <= (r * 0.84) ** 2
                if inside and not bitten:
                    c.rect(x, y, 1, 1, (240, 200, 60, 255))


def tombstone(c):
    c.rect(10, 40, 80, 76, (150, 150, 160, 255))
    c.circle(50, 42, 40, (150, 150, 160, 255))
    c.rect(0, 112, 100, 8, (110, 110, 120, 255))
    for i, kind in enumerate(("star", "sun", "moon")):
        sky_symbol(kind, 24, c, 12 + i * 26, 56)


def lolly(flavour):
    colours = {"lemon": (245, 215, 40, 255), "mint": (60, 170, 110, 255), "strawberry": (220, 40, 60, 255)}

    def draw(c):
        c.rect(38, 150, 14, 70, (222, 190, 140, 255))
        c.rect(8, 10, 74, 150, colours[flavour])
        c.circle(45, 12, 37, colours[flavour])
        c.rect(16, 30, 8, 100, (255, 255, 255, 90))
        # The fruit on the wrapper, as the drawer's pictures show it.
        if flavour == "lemon":
            c.ellipse(45, 100, 24, 17, (255, 240, 150, 255))
            c.circle(19, 100, 4, (255, 240, 150, 255))
            c.circle(71, 100, 4, (255, 240, 150, 255))
        elif flavour == "mint":
            c.ellipse(35, 100, 10, 19, (200, 245, 210, 255))
            c.ellipse(55, 100, 10, 19, (200, 245, 210, 255))
            c.line(45, 124, 45, 84, 3, (200, 245, 210, 255))
        else:
            c.polygon([(27, 90), (63, 90), (45, 128)], (255, 200, 210, 255))
            c.circle(35, 92, 11, (255, 200, 210, 255))
            c.circle(55, 92, 11, (255, 200, 210, 255))
            c.polygon([(33, 84), (45, 76), (57, 84), (45, 90)], (60, 150, 60, 255))
    return draw


def olive(c):
    c.ellipse(15, 12, 13, 9, sk.OLIVE)
    c.circle(15, 12, 4, sk.PIMENTO)


def pizza_slices(c):
    """Five slices, the first from twelve o'clock clockwise; their olives are nodes of the scene."""
    s = 440
    cx = cy = s / 2
    c.circle(cx, cy, 218, (210, 160, 80, 255))
    c.circle(cx, cy, 192, (250, 214, 110, 255))
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        c.line(cx, cy, cx + 214 * math.cos(a), cy + 214 * math.sin(a), 5, (170, 120, 60, 255))
    # The marked slice wears a little flag on its crust.
    a = math.radians(-90 + 36)
    fx, fy = cx + 204 * math.cos(a), cy + 204 * math.sin(a)
    c.line(fx, fy, fx, fy - 60, 4, sk.DARK)
    c.polygon([(fx, fy - 60), (fx + 40, fy - 48), (fx, fy - 36)], (220, 40, 50, 255))


def bin_with_dumbbell(c):
    """The pedal bin, its lid up, held open by the dumbbell standing on the pedal in front of it."""
    body = (120, 150, 130, 255)
    rim = (90, 120, 100, 255)
    c.polygon([(110, 150), (330, 150), (310, 400), (130, 400)], body)
    c.rect(100, 138, 240, 16, rim)
    c.line(104, 132, 196, 24, 14, rim)                 # the lid, swung up
    c.rect(290, 390, 120, 18, (80, 80, 90, 255))       # the pedal, out in front
    c.rect(330, 372, 60, 8, (80, 80, 90, 255))         # the dumbbell on it
    for x in (326, 394):
        c.rect(x - 9, 352, 18, 38, (60, 60, 70, 255))


def arrow(c):
    c.rect(0, 14, 50, 12, sk.INK)
    c.polygon([(46, 0), (80, 20), (46, 40)], sk.INK)


def red_dial(c):
    c.circle(40, 40, 38, (220, 60, 60, 255))
    c.circle(40, 40, 30, (250, 230, 230, 255))
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        c.line(40 + 24 * math.cos(a), 40 + 24 * math.sin(a), 40 + 30 * math.cos(a), 40 + 30 * math.sin(a), 3, sk.INK)
    c.line(40, 40, 40, 16, 4, sk.INK)


def scale_icon(c):
    c.rect(10, 20, 60, 10, sk.SILVER)
    c.rect(34, 30, 12, 30, sk.SILVER)
    c.rect(14, 60, 52, 20, sk.SILVER)
    c.circle(40, 70, 8, (250, 250, 250, 255))


def chest(drawer):
    """The blue chest with drawer 1, 2 or 3 (top to bottom) picked out."""
    def draw(c):
        c.rect(0, 0, 80, 96, (70, 110, 200, 255))
        for k in range(3):
            fill = (250, 220, 90, 255) if k + 1 == drawer else (140, 170, 230, 255)
            c.rect(6, 6 + k * 30, 68, 24, fill)
            c.rect(34, 14 + k * 30, 12, 6, sk.DARK)
    return draw


def spatula(c):
    c.rect(30, 0, 40, 50, sk.SILVER)
    for x in (38, 48, 58):
        c.rect(x, 6, 3, 36, (150, 150, 160, 255))
    c.rect(46, 50, 8, 90, (150, 100, 60, 255))


def magic_hand(c):
    c.rect(58, 120, 14, 120, (170, 120, 200, 255))
    c.star(65, 120, 16, (250, 220, 80, 255))
    c.ellipse(65, 80, 34, 28, sk.SKIN)
    for i in range(4):
        c.ellipse(41 + i * 16, 48, 7, 16, sk.SKIN)


def branch(c):
    c.line(0, 200, 420, 80, 36, sk.DARK_WOOD)
    c.line(250, 130, 340, 20, 18, sk.DARK_WOOD)
    for x, y in ((120, 150), (300, 70), (380, 110), (200, 180)):
        c.circle(x, y, 36, (110, 170, 90, 230))


def tree(c):
    c.rect(50, 120, 40, 280, sk.DARK_WOOD)
    c.line(70, 160, 200, 90, 22, sk.DARK_WOOD)
    for x, y, r in ((70, 90, 70), (150, 60, 60), (200, 110, 46)):
        c.circle(x, y, r, (110, 170, 90, 255))


def corn_stand(c):
    c.rect(0, 70, 240, 190, (245, 205, 60, 255))
    c.rect(0, 60, 240, 16, (200, 150, 40, 255))
    c.polygon([(-10, 64), (120, 0), (250, 64)], (220, 80, 60, 255))
    for x in range(20, 240, 40):
        c.ellipse(x, 200, 12, 26, (250, 230, 120, 255))
    c.rect(20, 250, 20, 30, sk.DARK)
    c.rect(200, 250, 20, 30, sk.DARK)


def opened_side(c):
    c.rect(0, 0, 140, 80, (60, 44, 30, 255))
    c.rect(0, 0, 140, 6, (200, 150, 40, 255))


def screw(c):
    c.circle(14, 14, 13, sk.SILVER)
    c.line(6, 14, 22, 14, 4, (90, 90, 100, 255))


def oil_puddle(c):
    c.ellipse(110, 45, 106, 40, (230, 190, 60, 220))
    c.ellipse(90, 38, 40, 12, (255, 240, 170, 200))


def phone_box(c):
    c.rect(0, 0, 160, 320, (210, 50, 50, 255))
    c.rect(16, 40, 128, 240, (210, 235, 250, 255))
    for y in (100, 160, 220):
        c.rect(16, y, 128, 5, (210, 50, 50, 255))
    c.rect(76, 40, 5, 240, (210, 50, 50, 255))


def pizza_box(c):
    c.rect(0, 0, 420, 420, (200, 160, 110, 255))
    c.rect(14, 14, 392, 392, (220, 185, 135, 255))
    c.circle(210, 150, 90, (200, 60, 50, 255))
    c.circle(210, 150, 76, (220, 185, 135, 255))


def pictures():
    p = {}
    p["house"] = picture("SweetHouse", "house", 440, 420, house)
    for i, colour in enumerate(CHIMNEY_COLOURS):
        p["chimney%d" % (i + 1)] = picture("Entotsu", "chimney%d" % (i + 1), 60, 100, chimney(colour))
    p["cloud"] = picture("Entotsu", "cloud", 124, 84, cloud)
    p["puff"] = picture("Entotsu", "puff", 20, 20, puff)
    p["hungry_girl"] = picture("SweetHouse", "girl", 90, 140, sk.small_girl(hungry))
    p["doorknob"] = picture("SweetHouse", "doorknob", 40, 40, candy_knob)
    p["witch"] = picture("SweetRoom", "witch", 120, 220, witch)
    p["cat"] = picture("SweetRoom", "cat", 80, 80, cat)
    p["broom"] = picture("SweetRoom", "broom", 40, 140, sk.broom)
    p["hand"] = picture("SweetRoom", "hand", 86, 70, hand)
    p["pizza"] = picture("SweetRoom", "pizza", 80, 80, pizza_whole)
    p["pot"] = picture("SweetRoom", "pot", 100, 70, pot)
    p["oleo"] = picture("SweetRoom", "oleo", 44, 64, oil_jar)
    p["dome"] = picture("SweetRoom", "dome", 150, 120, dome)
    p["dome_broken"] = picture("SweetRoom", "dome_broken", 150, 120, dome_broken)
    p["candle"] = picture("SweetRoom", "candle", 24, 48, candle)
    p["candy"] = picture("SweetRoom", "candy", 46, 96, candy_cane)
    p["rip"] = picture("SweetRoom", "rip", 100, 120, tombstone)
    for flavour in ("lemon", "mint", "strawberry"):
        p["lolly_" + flavour] = picture("StickIce", flavour, 90, 220, lolly(flavour))
    p["olive"] = picture("PizzaSweetRoom", "olive", 30, 24, olive)
    p["slices"] = picture("PizzaSweetRoom", "pizza", 440, 440, pizza_slices)
    for kind in ("spade", "heart", "diamond"):
        p["suit_" + kind] = picture("PizzaCase", kind, sk.SYMBOL, sk.SYMBOL, sk.suit(kind))
    p["pizza_box"] = picture("PizzaCase", "box", 420, 420, pizza_box)
    for kind in SIGN_SHAPES:
        p["shape_" + kind] = picture("UnicornSign", kind, sk.SYMBOL, sk.SYMBOL, sk.tool_shape(kind))
    p["bin"] = picture("TrashImage", "bin", 440, 440, bin_with_dumbbell)
    p["arrow"] = picture("BlueDrawerSign", "arrow", 80, 40, arrow)
    p["red_dial"] = picture("BlueDrawerSign", "dial", 80, 80, red_dial)
    p["scale"] = picture("BlueDrawerSign", "scale", 80, 80, scale_icon)
    for k in (1, 2, 3):
        p["chest%d" % k] = picture("BlueDrawerSign", "chest%d" % k, 80, 96, chest(k))
    p["spatula"] = picture("Branch", "spatula", 100, 140, spatula)
    p["magic_hand"] = picture("Branch", "hand", 130, 240, magic_hand)
    p["branch"] = picture("Branch", "branch", 420, 220, branch)
    p["tree"] = picture("Street", "tree", 250, 400, tree)
    p["corn"] = picture("Street", "corn", 240, 280, corn_stand)
    p["opened"] = picture("Street", "opened", 140, 80, opened_side)
    p["screw"] = picture("Street", "screw", 28, 28, screw)
    p["puddle"] = picture("Street", "puddle", 220, 90, oil_puddle)
    p["candle_girl"] = picture("Street", "girl", 240, 240, girl_with_candles)
    p["boy"] = picture("Street", "boy", 90, 170, sk.boy)
    p["small_spatula"] = picture("Street", "spatula", 50, 70, spatula_small)
    p["ginger"] = picture("Street2", "ginger", 60, 72, sk.gingerbread)
    p["phone_box"] = picture("Street2", "phone_box", 160, 320, phone_box)
    return p


def spatula_small(c):
    c.rect(15, 0, 20, 25, sk.SILVER)
    c.rect(22, 25, 6, 45, (150, 100, 60, 255))


# --- nodes ----------------------------------------------------------------------------------------------

PARTICLES = {
    "flame": sk.CANDLE_FLAME,
    "fire": sk.fire_settings(rate=50, life=0.7, speed=60, spread=[120, 8], size=20),
}


def sweet_house(p):
    return sk.write_view(FOLDER, "SweetHouse", [236, 224, 246, 255], [
        sk.ground(120, sk.GRASS),
        sk.heading("糖果屋"),
        *[sk.image(None, p["chimney%d" % (i + 1)], [x, y], [44, 74]) for i, (x, y) in
          enumerate([(230, 490), (320, 550), (410, 490)])],
        sk.image(None, p["house"], [320, 330], [440, 420]),
        sk.button("entotsu", [320, 540], [260, 160], children=[sk.label("烟囱", [130, 146], size=20)]),
        # The hungry girl waits by the door: a tap on her, as on the door, goes to the door, where she takes
        # the bread.
        sk.button("door", [370, 200], [220, 180], children=[
            sk.panel(None, [60, 85], [120, 170], fill=[176, 118, 80, 255])]),
        sk.image("doorknob", p["doorknob"], [360, 200], [30, 30]),
        sk.image("girl", p["hungry_girl"], [430, 185], [90, 140]),
    ])


TABLE_WICKS = [(250, 250), (290, 262), (370, 262), (410, 250)]


def sweet_room(p):
    fire_x, fire_y = 130, 330
    return sk.write_view(FOLDER, "SweetRoom", sk.WALL, [
        sk.ground(200, sk.FLOOR),
        sk.heading("糖果屋里"),
        # The fireplace, with what burns or lies in it and the pot on it.
        sk.button("fireplace", [fire_x, fire_y], [220, 260], fill=list(sk.BRICK), children=[
            sk.panel(None, [110, 100], [170, 150], fill=list(sk.SOOT)),
            sk.label("壁炉", [110, 236], size=20, color=[255, 240, 220])]),
        sk.image(None, p["pot"], [fire_x - 20, fire_y + 160], [90, 60]),
        sk.image("oleo", p["oleo"], [fire_x + 55, fire_y + 160], [28, 40]),
        sk.captioned("pizza_fireplace", p["pizza"], [fire_x - 40, fire_y - 20], [60, 60]),
        sk.captioned("hand", p["hand"], [fire_x + 45, fire_y - 30], [50, 40]),
        sk.emitter("particle_fireplace", [fire_x, fire_y - 70], PARTICLES["fire"]),
        # Leaning on the fireplace: a tap on it opens the fireplace, where it is picked up.
        sk.image("broom", p["broom"], [222, 300], [28, 100]),
        # The ice lollies framed on the wall.
        sk.button("ice", [535, 580], [170, 150], fill=[230, 246, 250, 255], children=[
            *[sk.image(None, p["lolly_" + f], [28 + i * 38, 84], [30, 74]) for i, f in enumerate(LOLLIES)],
            sk.label("冰棒", [85, 22], size=20)]),
        # The scale at the back, and the witch in front of it while she is here.
        sk.button("scale", [330, 470], [140, 140], fill=[226, 226, 232, 255], children=[
            sk.image(None, p["scale"], [75, 85], [100, 100]), sk.label("秤", [75, 18], size=20)]),
        sk.button("witch", [330, 460], [140, 220], children=[
            sk.image(None, p["witch"], [70, 120], [100, 184]), sk.label("魔女", [70, 12], size=20)]),
        sk.captioned("cat", p["cat"], [90, 130], [64, 64], "黑猫"),
        sk.captioned("witch_broom", p["broom"], [420, 470], [36, 120], "魔女的扫帚", word_size=14),
        # The yellow chest.
        sk.button("drawer", [540, 260], [170, 240], fill=[245, 205, 60, 255], children=[
            *[sk.panel(None, [85, 40 + k * 70], [140, 56], fill=[250, 230, 140, 255]) for k in range(3)],
            sk.label("黄色柜子", [85, 226], size=18)]),
        # The round table with the dome, the candles and what lies on it.
        sk.button("table", [330, 150], [280, 150], children=[
            sk.panel(None, [140, 100], [280, 60], fill=[230, 200, 230, 255]),
            sk.panel(None, [140, 40], [30, 80], fill=sk.DARK_WOOD),
            sk.label("圆桌", [140, 12], size=20)]),
        *[sk.image(None, p["candle"], [x, y - 22], [16, 36]) for x, y in TABLE_WICKS],
        *[sk.emitter(str(i + 1), [x, y], PARTICLES["flame"]) for i, (x, y) in enumerate(TABLE_WICKS)],
        sk.image("dome", p["dome"], [330, 250], [200, 110]),
        sk.image("open", p["dome_broken"], [330, 250], [200, 110]),
        sk.image("candy", p["candy"], [445, 235], [22, 46]),
        sk.captioned("rip", p["rip"], [545, 80], [60, 72], "墓碑"),
    ])


def street(p):
    corn_x, corn_y = 420, 250
    return sk.write_view(FOLDER, "Street", sk.STREET, [
        sk.ground(240, sk.ROAD),
        sk.heading("街道"),
        sk.image(None, p["tree"], [130, 480], [250, 400]),
        sk.button("branch", [170, 600], [220, 130], children=[sk.label("树枝", [110, 120], size=20)]),
        sk.captioned("item", p["small_spatula"], [230, 580], [40, 56], "锅铲"),
        sk.button("corn", [corn_x, corn_y], [240, 280], children=[
            sk.image(None, p["corn"], [120, 140], [240, 280]), sk.label("玉米摊", [120, 40], size=22)]),
        sk.captioned("break", p["opened"], [corn_x, corn_y + 30], [140, 80], "盖子拆下了"),
        sk.image("1", p["screw"], [corn_x - 60, corn_y + 30], [24, 24]),
        sk.image("2", p["screw"], [corn_x + 60, corn_y + 30], [24, 24]),
        sk.captioned("oleo", p["puddle"], [corn_x + 60, 70], [200, 80], "油"),
        sk.captioned("girl", p["candle_girl"], [150, 170], [240, 240], "吃饱的女孩"),
        sk.image("boy", p["boy"], [290, 150], [80, 150]),
    ])


def branch_view(p):
    return sk.write_view(FOLDER, "Branch", sk.STREET, [
        sk.heading("树枝（选中道具后点锅铲）"),
        sk.image(None, p["branch"], [320, 480], [560, 290]),
        sk.button("item", [380, 400], [120, 160], children=[
            sk.image(None, p["spatula"], [60, 90], [100, 140]), sk.label("锅铲", [60, 6], size=20)]),
        sk.image("action", p["magic_hand"], [380, 240], [130, 240], opacity=0),
        sk.label("太高了，手够不着", [320, 120], size=22),
    ])


def street2(p):
    return sk.write_view(FOLDER, "Street2", [226, 232, 246, 255], [
        sk.ground(220, sk.ROAD),
        sk.heading("街道的尽头"),
        sk.button("touch", [420, 330], [180, 340], children=[
            sk.image(None, p["phone_box"], [90, 170], [160, 320]), sk.label("电话亭", [90, 360], size=22)]),
        sk.captioned("bread", p["ginger"], [250, 200], [60, 72], "小面包"),
    ])


# --- the clues ------------------------------------------------------------------------------------------

def entotsu(p):
    xs = [160, 320, 480]
    top = 246
    kids = [
        sk.ground(180, [214, 120, 156, 255]),
        sk.heading("烟囱"),
    ]
    for i, x in enumerate(xs):
        kids.append(sk.image(None, p["chimney%d" % (i + 1)], [x, 210], [70, 120]))
    # Each cloud sits over its chimney, higher as its number grows, joined to it by puffs.
    heights = {k: top + 66 * k for k in range(1, 7)}
    for i, x in enumerate(xs):
        mine = [k for k, v in enumerate(POST_CODE, 1) if v == i + 1]
        for y in range(top + 24, heights[max(mine)], 26):
            kids.append(sk.image(None, p["puff"], [x + 10 * math.sin(y / 30), y], [18, 18]))
    for k, v in enumerate(POST_CODE, 1):
        x = xs[v - 1]
        kids.append(sk.image(None, p["cloud"], [x, heights[k]], [112, 64],
                             children=[sk.text(None, CIRCLED[k - 1], [56, 32], size=36, color=[70, 40, 30])]))
    return sk.write_view(FOLDER, "Entotsu", [200, 228, 246, 255], kids)


def unicorn_sign(p):
    kids = [
        sk.heading("独角兽旁边的牌子"),
        sk.panel(None, [320, 200], [24, 260], fill=sk.DARK_WOOD),
        sk.panel(None, [320, 420], [560, 200], fill=[226, 190, 146, 255]),
        sk.panel(None, [320, 420], [530, 170], fill=[246, 226, 190, 255]),
    ]
    for i, kind in enumerate(SIGN_SHAPES):
        kids.append(sk.image(None, p["shape_" + kind], [140 + i * 120, 420], [96, 96]))
    return sk.write_view(FOLDER, "UnicornSign", sk.LEFT_WALL, kids)


def stick_ice(p):
    kids = [sk.heading("冰棒")]
    for i, flavour in enumerate(LOLLIES):
        x = 110 + i * 140
        kids.append(sk.image(None, p["lolly_" + flavour], [x, 400], [90, 220]))
        kids.append(sk.label(FLAVOUR_WORDS[flavour], [x, 260], size=28))
    return sk.write_view(FOLDER, "StickIce", [230, 246, 250, 255], kids)


def pizza_sweet_room(p):
    cx, cy = 320, 380
    kids = [
        sk.heading("圆桌上的比萨"),
        sk.image(None, p["slices"], [cx, cy], [440, 440]),
        sk.label("从插着小旗的一块开始，顺时针看", [320, 110], size=22),
    ]
    # Olives in the k-th slice clockwise from twelve o'clock (screen y grows upwards: angles run the other way).
    for k, count in enumerate(PIZZA_OLIVES):
        middle = 90 - 72 * k - 36
        for j in range(count):
            spread = (j - (count - 1) / 2) * 13
            r = 120 if count <= 2 else (96 if j % 2 else 150)
            a = math.radians(middle + spread)
            kids.append(sk.image(None, p["olive"], [cx + r * math.cos(a), cy + r * math.sin(a)], [36, 28]))
    return sk.write_view(FOLDER, "PizzaSweetRoom", [236, 214, 236, 255], kids)


def pizza_case(p):
    kids = [
        sk.heading("比萨盒"),
        sk.image(None, p["pizza_box"], [320, 400], [500, 500]),
        sk.label("比萨", [320, 471], size=40, color=[200, 60, 50]),
        sk.label("外卖电话", [320, 330], size=24),
    ]
    for i, kind in enumerate(PHONE_SUITS):
        kids.append(sk.image(None, p["suit_" + kind], [160 + i * 80, 260], [70, 70]))
    return sk.write_view(FOLDER, "PizzaCase", sk.RIGHT_WALL, kids)


def trash_image(p):
    kids = [
        sk.heading("垃圾桶上的图"),
        sk.panel(None, [320, 400], [500, 500], fill=[255, 255, 255, 255]),
        sk.image(None, p["bin"], [320, 400], [440, 440]),
        sk.label("哑铃", [460, 300], size=22),
        sk.label("踏板", [560, 218], size=22),
        sk.label("盖子开着", [170, 540], size=22),
    ]
    return sk.write_view(FOLDER, "TrashImage", sk.RIGHT_WALL, kids)


def blue_drawer_sign(p):
    rows = [
        (p["chest1"], p["red_dial"], p["scale"], "红色转盘 → 秤"),
        (p["chest2"], None, p["lolly_lemon"], "中间的抽屉 → 冰棒"),
        (p["chest3"], None, p["slices"], "下面的抽屉 → 糖果屋里的比萨"),
    ]
    kids = [sk.heading("蓝色柜子的牌子"), sk.panel(None, [320, 380], [580, 560], fill=[246, 226, 190, 255])]
    for i, (chest_pic, extra, clue, words) in enumerate(rows):
        y = 560 - i * 170
        kids.append(sk.image(None, chest_pic, [110, y], [80, 96]))
        if extra:
            kids.append(sk.image(None, extra, [200, y], [64, 64]))
        kids.append(sk.image(None, p["arrow"], [290, y], [70, 36]))
        kids.append(sk.image(None, clue, [400, y], [90, 90] if clue != p["lolly_lemon"] else [40, 96]))
        kids.append(sk.label(words, [320, y - 70], size=22))
    return sk.write_view(FOLDER, "BlueDrawerSign", [214, 226, 246, 255], kids)


# Each builder writes its view's scene file and gives its path.
VIEWS = (sweet_house, sweet_room, street, branch_view, street2, entotsu, unicorn_sign, stick_ice, pizza_sweet_room,
         pizza_case, trash_image, blue_drawer_sign)


def main():
    sk.use_res()
    p = pictures()
    for build in VIEWS:
        print(build(p))


if __name__ == "__main__":
    main()
