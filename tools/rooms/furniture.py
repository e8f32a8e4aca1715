#!/usr/bin/env python3
"""Writes the scene files of the sweet-room furniture and the street devices (res/ObjectLayers/View5/) and
their pictures (res/ObjectLayers/View5/Images/, every name prefixed with its view's class).

    python3 tools/rooms/furniture.py          (CF_RES_DIR=DIR to write into another res/ folder)

Views: CircleTableView, CircleTable, FireplaceView, Fireplace, FireplaceLookup, Scale, CornView, Corn,
CornOleo, StreetSuitcase, StreetPhoneView, StreetPhone. Every tap target is a button with a word on it or
beside it; a node whose opacity is its state (a lid, a door, an oil puddle) has visible content of its
own; particle emitters that the code starts and stops do not start by themselves. The clues drawn here:
the scale's dial (marks 1-10 clockwise from the top, the needle starting at 287 degrees; a red, a green and
a blue sweet), the witch's tombstone (star, sun, moon) and the girl's four candles (3, 5, 2, 4 flames).
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

FOLDER = "View5"


# --- pictures -----------------------------------------------------------------------------------------

# picture(view, name, width, height, draw): the picture "<view>_<name>.png", drawn by draw(canvas).
picture = functools.partial(sk.view_picture, FOLDER)


def candle(c):
    c.rect(8, 10, 16, 50, sk.WAX)
    c.rect(15, 4, 2, 8, sk.DARK)


def dome(c):
    """The upper half of a glass bell on its rim (the candles show through)."""
    top = [(150 + 144 * math.cos(a), 216 - 200 * math.sin(a)) for a in [i * math.pi / 40 for i in range(41)]]
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        c.line(x0, y0, x1, y1, 4, (150, 190, 220, 255))
    c.line(60, 150, 80, 60, 4, (235, 245, 255, 255))
    c.rect(0, 214, 300, 16, (170, 200, 220, 200))
    c.circle(150, 12, 10, (170, 200, 220, 255))


def dome_broken(c):
    c.rect(0, 214, 300, 16, (170, 200, 220, 200))
    for x0, y0, x1, y1, x2, y2 in ((10, 214, 40, 150, 60, 214), (240, 214, 270, 170, 296, 214),
                                   (90, 228, 110, 205, 130, 228), (170, 228, 200, 200, 215, 228)):
        c.polygon([(x0, y0), (x1, y1), (x2, y2)], (150, 190, 220, 255))


def hammer(c):
    c.rect(26, 30, 10, 90, sk.DARK_WOOD)
    c.rect(0, 4, 62, 30, sk.SILVER)


def match(c):
    c.rect(5, 10, 6, 80, (230, 200, 150, 255))
    c.circle(8, 8, 7, (200, 40, 40, 255))


def tombstone(c):
    """The witch's grave: star, sun, moon, left to right (the yellow chest's bottom drawer)."""
    grey, face = (150, 150, 160, 255), (120, 120, 132, 255)
    c.ellipse(75, 60, 70, 58, grey)
    c.rect(5, 60, 140, 120, grey)
    c.rect(15, 24, 120, 10, face)
    c.star(32, 100, 20, (245, 205, 60, 255))
    c.circle(75, 100, 13, (240, 120, 40, 255))
    for i in range(8):
        a = i * math.pi / 4
        c.line(75 + 16 * math.cos(a), 100 + 16 * math.sin(a), 75 + 22 * math.cos(a), 100 + 22 * math.sin(a), 3,
               (240, 120, 40, 255))
    c.circle(118, 100, 16, (245, 230, 120, 255))
    c.circle(126, 94, 14, grey)


def candy_cane(c):
    for i in range(12):
        color = (230, 50, 60, 255) if i % 2 == 0 else sk.ICING
        c.rect(10, 20 + i * 8, 14, 8, color)
    c.circle(26, 20, 16, (230, 50, 60, 255))
    c.clear_circle(26, 20, 8)
    c.clear_rect(26, 14, 18, 12)
    c.polygon([(10, 116), (24, 116), (14, 124)], sk.ICING)


def oil_jar(c):
    c.rect(14, 0, 16, 10, sk.DARK)
    c.ellipse(22, 36, 20, 26, sk.OIL)
    c.ellipse(16, 28, 5, 8, (255, 240, 170, 255))


def oil_puddle(c):
    c.ellipse(110, 45, 108, 42, (220, 180, 50, 230))
    c.ellipse(80, 35, 30, 10, (255, 240, 170, 200))


def pizza(c):
    c.circle(60, 60, 58, (230, 170, 90, 255))
    c.circle(60, 60, 50, (220, 70, 50, 255))
    for x, y in ((40, 40), (80, 45), (55, 80), (85, 78), (30, 70)):
        c.circle(x, y, 6, (250, 235, 180, 255))


def hand(c):
    c.ellipse(40, 50, 28, 24, sk.SKIN)
    for i, x in enumerate((18, 30, 42, 54)):
        c.rect(x, 8 + (i % 2) * 4, 10, 36, sk.SKIN)
    c.rect(62, 38, 22, 10, sk.SKIN)


def pot(c):
    c.ellipse(110, 30, 100, 24, (90, 90, 100, 255))
    c.rect(10, 30, 200, 110, (110, 110, 120, 255))
    c.ellipse(110, 140, 100, 24, (110, 110, 120, 255))
    c.rect(0, 50, 14, 16, (90, 90, 100, 255))
    c.rect(206, 50, 14, 16, (90, 90, 100, 255))


def lid(c):
    c.ellipse(110, 30, 106, 26, (130, 130, 140, 255))
    c.rect(96, 0, 28, 12, sk.DARK)


def steam(c):
    for x, y, r in ((30, 70, 16), (48, 44, 18), (34, 16, 13), (70, 60, 14)):
        c.circle(x, y, r, (240, 240, 240, 200))


def bottle(c):
    c.rect(12, 0, 12, 12, (70, 120, 220, 255))
    c.rect(4, 12, 28, 58, (170, 210, 250, 255))


def peel_pizza(c):
    c.rect(0, 26, 120, 10, (160, 110, 60, 255))
    c.ellipse(150, 30, 40, 28, (210, 170, 110, 255))
    c.circle(150, 30, 20, (220, 70, 50, 255))


def sweet(color):
    def draw(c):
        c.polygon([(0, 10), (16, 20), (0, 30)], color)
        c.polygon([(80, 10), (64, 20), (80, 30)], color)
        c.ellipse(40, 20, 26, 18, color)
        c.ellipse(34, 14, 8, 5, (255, 255, 255, 160))
    return draw


def dial(c):
    c.circle(170, 170, 168, (90, 90, 100, 255))
    c.circle(170, 170, 158, (255, 255, 250, 255))
    for v in range(10):
        a = math.radians(v * 36)
        x0, y0 = 170 + 140 * math.sin(a), 170 - 140 * math.cos(a)
        x1, y1 = 170 + 156 * math.sin(a), 170 - 156 * math.cos(a)
        c.line(x0, y0, x1, y1, 5, sk.DARK)
    c.circle(170, 170, 10, sk.DARK)


def needle(c):
    """Points up; the pivot is near its lower end (anchor [0.5, 0.08])."""
    c.polygon([(10, 0), (18, 120), (2, 120)], (210, 40, 40, 255))
    c.circle(10, 120, 8, (210, 40, 40, 255))


def screw(c):
    c.circle(30, 30, 28, (120, 120, 130, 255))
    c.circle(30, 30, 24, sk.SILVER)
    c.line(14, 30, 46, 30, 6, sk.DARK)


def girl_with_candles(c):
    """The girl, fed, holding four candles in a row with 3, 5, 2, 4 flames, left to right."""
    c.circle(120, 30, 26, sk.GIRL_HAIR)
    c.circle(120, 38, 20, sk.SKIN)
    c.circle(113, 36, 3, sk.DARK)
    c.circle(127, 36, 3, sk.DARK)
    c.line(113, 48, 127, 48, 3, sk.DARK)
    c.polygon([(120, 58), (70, 250), (170, 250)], sk.GIRL_DRESS)
    for i, flames in enumerate(sk.CANDLE_FLAMES):
        x = 4 + i * 60
        c.rect(x, 130, 52, 60, sk.WAX)
        c.rect(x, 186, 52, 8, sk.SKIN)
        sk.candle_flames(c, x, 52, 126, flames, 34, margin=3)


def phone_box(c):
    c.rect(0, 0, 200, 400, (210, 50, 50, 255))
    c.rect(20, 50, 160, 300, (210, 235, 250, 255))
    for y in (120, 190, 260):
        c.rect(20, y, 160, 6, (210, 50, 50, 255))
    c.rect(94, 50, 6, 300, (210, 50, 50, 255))


def phone(c):
    c.rect(0, 0, 240, 360, (60, 60, 70, 255))
    c.rect(20, 20, 200, 80, (170, 200, 150, 255))
    for row in range(4):
        for col in range(3):
            c.circle(50 + col * 70, 150 + row * 55, 20, (220, 220, 228, 255))


def pictures():
    p = {}
    p["candle"] = picture("CircleTable", "candle", 32, 60, candle)
    p["dome"] = picture("CircleTable", "dome", 300, 230, dome)
    p["dome_broken"] = picture("CircleTable", "dome_broken", 300, 230, dome_broken)
    p["hammer"] = picture("CircleTable", "hammer", 62, 120, hammer)
    p["match"] = picture("CircleTable", "match", 16, 90, match)
    p["rip"] = picture("CircleTable", "rip", 150, 180, tombstone)
    p["candy"] = picture("CircleTable", "candy", 46, 126, candy_cane)
    p["jar"] = picture("CircleTable", "oleo", 44, 64, oil_jar)
    p["pizza"] = picture("CircleTableView", "pizza", 120, 120, pizza)
    p["hand"] = picture("Fireplace", "hand", 86, 76, hand)
    p["broom"] = picture("FireplaceView", "broom", 40, 140, sk.broom)
    p["pot"] = picture("FireplaceLookup", "pot", 220, 166, pot)
    p["lid"] = picture("FireplaceLookup", "lid", 220, 58, lid)
    p["steam"] = picture("FireplaceLookup", "steam", 90, 90, steam)
    p["bottle"] = picture("Fireplace", "bottle", 36, 70, bottle)
    p["peel"] = picture("Fireplace", "peel", 190, 60, peel_pizza)
    p["sweet_red"] = picture("Scale", "sweet_red", 80, 40, sweet((220, 40, 50, 255)))
    p["sweet_green"] = picture("Scale", "sweet_green", 80, 40, sweet((60, 170, 70, 255)))
    p["sweet_blue"] = picture("Scale", "sweet_blue", 80, 40, sweet((60, 100, 220, 255)))
    p["dial"] = picture("Scale", "dial", 340, 340, dial)
    p["needle"] = picture("Scale", "needle", 20, 130, needle)
    p["screw"] = picture("Corn", "screw", 60, 60, screw)
    p["ginger"] = picture("CornOleo", "ginger", 60, 72, sk.gingerbread)
    p["puddle"] = picture("CornOleo", "puddle", 220, 90, oil_puddle)
    p["girl"] = picture("CornView", "girl", 240, 256, girl_with_candles)
    p["boy"] = picture("CornView", "boy", 90, 170, sk.boy)
    p["phone_box"] = picture("StreetPhoneView", "box", 200, 400, phone_box)
    p["phone"] = picture("StreetPhone", "phone", 240, 360, phone)
    return p


# --- nodes ----------------------------------------------------------------------------------------------

PARTICLES = {
    "flame": sk.CANDLE_FLAME,
    "fire": sk.fire_settings(rate=70, life=0.8, speed=70, spread=[150, 10], size=24),
    "small_fire": sk.fire_settings(rate=40, life=0.6, speed=40, spread=[70, 6], size=14),
    "spray": {"rate": 120, "life": 0.6, "speed": 160, "angle": -60, "angleVar": 12, "spread": [6, 6], "size": 10,
              "startColor": [120, 180, 255, 255], "endColor": [200, 230, 255, 0], "gravity": [0, -200]},
    "shards": {"rate": 160, "life": 0.7, "speed": 150, "angle": 90, "angleVar": 180, "spread": [200, 120],
               "size": 9, "startColor": [220, 240, 255, 255], "endColor": [200, 230, 255, 0], "duration": 0.6,
               "gravity": [0, -300]},
}


def fireplace_behind(p, origin, scale_):
    """The fireplace seen behind the round table: its fire, the pizza and the hand in it, the pot's oil."""
    x, y = origin
    w, h = 200 * scale_, 180 * scale_
    return [
        sk.panel(None, [x, y], [w + 30, h + 30], fill=list(sk.BRICK)),
        sk.panel(None, [x, y - 10 * scale_], [w, h - 30 * scale_], fill=list(sk.SOOT)),
        sk.label("壁炉", [x, y + h / 2 + 28], size=16),
        sk.captioned("pizza_fireplace", p["pizza"], [x - 40 * scale_, y - 30 * scale_], [60 * scale_, 60 * scale_]),
        sk.captioned("hand_fireplace", p["hand"], [x + 50 * scale_, y - 40 * scale_], [50 * scale_, 44 * scale_]),
        sk.emitter("particle_fireplace", [x, y - 70 * scale_], PARTICLES["small_fire"], auto=True),
        sk.image(None, p["pot"], [x, y + h / 2 + 50 * scale_], [110 * scale_, 80 * scale_]),
        sk.captioned("oleo", p["jar"], [x + 50 * scale_, y + h / 2 + 90 * scale_], [26 * scale_, 38 * scale_], "油"),
    ]


def candles_at(p, wicks, candle_size, prefix_names=True):
    """Candles whose wicks stand at the given points, each with its flame emitter "1" to "4"."""
    nodes = []
    w, h = candle_size
    for i, (x, y) in enumerate(wicks):
        nodes.append(sk.image(None, p["candle"], [x, y - h / 2 + h * 0.06], [w, h]))
    for i, (x, y) in enumerate(wicks):
        nodes.append(sk.emitter(str(i + 1), [x, y + 4], PARTICLES["flame"]))
    return nodes


# The match's stops in the close-up: a candle stands at each.
TABLE_WICKS = [(117, 396), (202, 388), (169, 500), (321, 514)]


def circle_table_view(p):
    far_wicks = [(320 + (x - 220) * 0.45, 330 + (y - 450) * 0.45) for x, y in TABLE_WICKS]
    return sk.write_view(FOLDER, "CircleTableView", sk.WALL, [
        sk.ground(200, sk.FLOOR),
        sk.heading("圆桌"),
        *fireplace_behind(p, (120, 520), 0.8),
        sk.button("table", [320, 300], [500, 300], children=[
            sk.panel(None, [250, 110], [480, 150], fill=[230, 200, 230, 255]),
            sk.panel(None, [250, 20], [40, 40], fill=sk.DARK_WOOD),
            sk.label("圆桌 · 点击看近处", [250, 12], size=20)]),
        *candles_at(p, far_wicks, (16, 30)),
        sk.image("dome", p["dome"], [300, 340], [150, 115]),
        sk.image("open", p["dome_broken"], [300, 340], [150, 115]),
        sk.captioned("rip", p["rip"], [450, 350], [70, 84], "墓碑"),
        sk.captioned("candy", p["candy"], [450, 410], [22, 60]),
        sk.button("pizza", [150, 320], [120, 90], children=[
            sk.image(None, p["pizza"], [60, 50], [80, 80]), sk.label("比萨", [60, 0], size=18)]),
    ])


def circle_table(p):
    return sk.write_view(FOLDER, "CircleTable", [236, 214, 236, 255], [
        sk.heading("圆桌（选中道具后点桌子）"),
        sk.panel(None, [320, 380], [620, 360], fill=[230, 200, 230, 255]),
        *fireplace_behind(p, (560, 620), 0.45),
        *candles_at(p, TABLE_WICKS, (32, 60)),
        sk.image("dome", p["dome"], [220, 440], [300, 230]),
        sk.image("open", p["dome_broken"], [220, 440], [300, 230]),
        sk.emitter("particle", [220, 440], PARTICLES["shards"]),
        sk.captioned("rip", p["rip"], [500, 300], [150, 180], "魔女的墓碑"),
        sk.captioned("item", p["candy"], [500, 420], [46, 126], touch=True),
        sk.image("hammer", p["hammer"], [460, 470], [62, 120], opacity=0, anchor=[0.5, 0.1]),
        sk.image("match", p["match"], [480, 250], [16, 90], opacity=0, anchor=[0.5, 0.92],
                 children=[sk.emitter("particle", [8, 82], PARTICLES["flame"])]),
    ])


def fireplace_view(p):
    return sk.write_view(FOLDER, "FireplaceView", sk.WALL, [
        sk.ground(140, sk.FLOOR),
        sk.heading("壁炉"),
        sk.button("fireplace", [300, 300], [400, 320], children=[
            sk.panel(None, [200, 160], [400, 320], fill=list(sk.BRICK)),
            sk.panel(None, [200, 130], [300, 220], fill=list(sk.SOOT)),
            sk.label("壁炉 · 点击看里面", [200, 300], size=20, color=[255, 255, 255])]),
        sk.emitter("particle", [300, 200], PARTICLES["fire"], auto=True),
        sk.captioned("pizza", p["pizza"], [240, 240], [90, 90]),
        sk.captioned("hand", p["hand"], [370, 230], [76, 66]),
        sk.button("pot", [300, 540], [200, 150], children=[
            sk.image(None, p["pot"], [100, 80], [180, 136]), sk.label("锅", [100, 80], size=24)]),
        sk.captioned("oleo", p["jar"], [370, 640], [30, 44], "油"),
        sk.captioned("broom", p["broom"], [560, 220], [40, 140], "扫帚", touch=True),
    ])


def fireplace(p):
    door_pos, door_size = [320, 330], [380, 320]
    return sk.write_view(FOLDER, "Fireplace", list(sk.BRICK), [
        sk.heading("壁炉的门"),
        # The inside, behind the door.
        sk.panel(None, door_pos, door_size, fill=list(sk.SOOT)),
        sk.emitter("particle", [320, 210], PARTICLES["fire"]),
        sk.captioned("pizza_open", p["pizza"], [390, 260], [110, 110]),
        # The shut door with its window; through the window the pizza and the hand.
        sk.group("xxx", children=[
            sk.panel("close", door_pos, door_size, fill=sk.DARK_WOOD,
                     children=[sk.text(None, "门 · 点击打开", [190, 60], size=24)])]),
        sk.panel("window", [320, 380], [260, 110], fill=[255, 230, 170, 255]),
        sk.captioned("hand_close", p["hand"], [190, 380], [60, 52]),
        sk.captioned("pizza_close", p["pizza"], [380, 380], [80, 80]),
        # The open door (its state is its opacity): the leaf swung to the left, over the window's hand.
        sk.button("open", door_pos, door_size, opacity=0, children=[
            sk.prop(None, [60, 160], [120, 320], [120, 80, 50, 255], "门开着", word_size=18)]),
        sk.captioned("hand_open", p["hand"], [310, 210], [86, 76], touch=True),
        sk.image("action", p["peel"], [380, 250], [190, 60], opacity=0),
        sk.image("pet", p["bottle"], [420, 450], [36, 70], opacity=0),
        sk.emitter("water", [400, 420], PARTICLES["spray"]),
        sk.captioned("oleo", p["jar"], [320, 600], [36, 52], "锅里有油"),
        sk.label("先开门；再用比萨铲或打开的水", [320, 130], size=18, color=[255, 255, 255]),
    ])


def fireplace_lookup(p):
    return sk.write_view(FOLDER, "FireplaceLookup", sk.WALL, [
        sk.heading("锅"),
        sk.panel(None, [320, 110], [420, 100], fill=list(sk.BRICK)),
        sk.image(None, p["pot"], [320, 280], [360, 270]),
        sk.emitter("particle", [320, 140], PARTICLES["fire"]),
        sk.image(None, p["lid"], [320, 420], [360, 94]),
        sk.captioned("oleo", p["jar"], [430, 440], [30, 44], "油"),
        # The lifted lid (its state is its opacity): the pot's dark mouth and the lid held up beside it.
        sk.button("open", [320, 430], [380, 130], opacity=0, children=[
            sk.panel(None, [190, 50], [340, 60], fill=[40, 40, 48, 255]),
            sk.image(None, p["lid"], [300, 120], [200, 52], rotation=-20)]),
        sk.captioned("item", p["jar"], [320, 470], [60, 86], "油"),
        sk.image("smoke", p["steam"], [320, 520], [90, 90]),
        sk.captioned("broom", p["broom"], [570, 230], [40, 140], "扫帚", touch=True),
        sk.label("锅盖 · 用锅铲打开", [320, 600], size=20),
    ])


def scale(p):
    cx, cy, r = 320, 330, 170
    numbers = []
    for v in range(1, 11):
        a = math.radians((v - 1) * 36)
        numbers.append(sk.label(str(v), [cx + (r - 52) * math.sin(a), cy + (r - 52) * math.cos(a)], size=24))
    return sk.write_view(FOLDER, "Scale", sk.WALL, [
        sk.heading("秤"),
        sk.button("touch", [320, 400], [440, 560], children=[
            sk.panel(None, [220, 260], [400, 470], fill=[236, 150, 180, 255]),
            sk.panel(None, [220, 440], [320, 24], fill=[200, 200, 210, 255])]),
        sk.image(None, p["dial"], [cx, cy], [2 * r, 2 * r]),
        *numbers,
        sk.image("needle", p["needle"], [cx, cy], [20, 130], anchor=[0.5, 0.08], rotation=287),
        sk.captioned("0", p["sweet_red"], [320, 580], [100, 50]),
        sk.captioned("1", p["sweet_green"], [320, 580], [100, 50]),
        sk.captioned("2", p["sweet_blue"], [320, 580], [100, 50]),
        sk.label("点一下秤：换一颗糖", [320, 80], size=20),
    ])


def corn_view(p):
    return sk.write_view(FOLDER, "CornView", sk.STREET, [
        sk.ground(200, sk.ROAD),
        sk.heading("玉米摊"),
        sk.panel(None, [370, 330], [260, 220], fill=[245, 205, 60, 255],
                 children=[sk.text(None, "玉米摊", [130, 150], size=26)]),
        sk.panel(None, [280, 200], [30, 30], fill=sk.BLACK),
        sk.panel(None, [460, 200], [30, 30], fill=sk.BLACK),
        sk.button("obj", [370, 470], [280, 70], title="盖子", title_size=24, fill=[220, 170, 40, 255]),
        sk.captioned("1", p["screw"], [260, 470], [34, 34]),
        sk.captioned("2", p["screw"], [480, 470], [34, 34]),
        # The crack: held, it shows the inside ("action_"); opaque once the lid is off.
        sk.label("缝隙 · 按住偷看", [320, 240], size=16),
        sk.button("break", [320, 290], [110, 70], opacity=0, children=[
            sk.prop(None, [55, 35], [110, 70], [255, 240, 180, 255], "侧板松了", word_size=16)]),
        sk.panel(None, [320, 290], [60, 6], fill=list(sk.DARK)),
        sk.prop("action_", [320, 610], [340, 110], [255, 250, 220, 255], "偷看：里面装满了玉米", word_size=20,
             opacity=0),
        # The oil spot beside the stand; the puddle is its content once poured.
        sk.panel(None, [500, 110], [180, 60], fill=[150, 144, 136, 255]),
        sk.label("地上的斑点", [500, 64], size=16),
        sk.button("oleo", [500, 110], [180, 70], opacity=0, children=[
            sk.image(None, p["puddle"], [90, 35], [180, 70])]),
        sk.button("street", [590, 420], [100, 380], title="街道 →", fill=[200, 196, 186, 255], title_size=20),
        sk.captioned("girl", p["girl"], [120, 360], [240, 256], "女孩拿着蜡烛"),
        sk.captioned("boy", p["boy"], [530, 290], [70, 130], "男孩"),
        sk.button("suitcase", [110, 150], [120, 70], title="行李箱", fill=[160, 100, 70, 255], title_size=18),
    ])


def corn(p):
    return sk.write_view(FOLDER, "Corn", sk.STREET, [
        sk.heading("玉米摊的盖子"),
        sk.prop(None, [320, 380], [520, 300], [220, 170, 40, 255], "用螺丝刀拧下两颗螺丝", word_size=22),
        sk.button("1", [170, 380], [90, 90], image_file=p["screw"]),
        sk.button("2", [470, 380], [90, 90], image_file=p["screw"]),
    ])


def corn_oleo(p):
    return sk.write_view(FOLDER, "CornOleo", sk.ROAD, [
        sk.heading("玉米摊旁边的地面"),
        sk.panel(None, [320, 360], [320, 200], fill=[130, 130, 138, 255],
                 children=[sk.text(None, "井盖", [160, 100], size=26)]),
        # The lid lifted aside (its state is its opacity): a dark hole and the lid beside it.
        sk.button("open", [320, 360], [420, 280], opacity=0, children=[
            sk.panel(None, [210, 140], [320, 200], fill=[30, 30, 34, 255]),
            sk.panel(None, [370, 250], [160, 40], fill=[130, 130, 138, 255])]),
        sk.image("oleo", p["puddle"], [320, 360], [440, 180]),
        sk.captioned("bread", p["ginger"], [320, 360], [60, 72], touch=True),
        sk.label("把油倒在这里", [320, 150], size=20),
    ])


def street_suitcase(p):
    return sk.write_view(FOLDER, "StreetSuitcase", sk.ROAD, [
        sk.heading("行李箱"),
        sk.prop(None, [320, 360], [420, 280], [160, 100, 70, 255], "行李箱 · 点击打开", word_size=24),
        sk.button("open", [320, 360], [420, 280], opacity=0, children=[
            sk.prop(None, [210, 140], [420, 280], [240, 230, 210, 255], "打开了：只有衣服", word_size=24)]),
    ])


def street_phone_view(p):
    return sk.write_view(FOLDER, "StreetPhoneView", sk.STREET, [
        sk.ground(160, sk.ROAD),
        sk.heading("电话亭"),
        sk.image(None, p["phone_box"], [320, 370], [220, 440]),
        sk.label("电话亭 · 点击进去", [320, 120], size=20),
        # The phone box's tap target; in the hunt a figure stands in it (its opacity shows it).
        sk.button("bread", [320, 370], [220, 440], children=[
            sk.image(None, p["ginger"], [110, 160], [70, 84])]),
    ])


def street_phone(p):
    # The face zooms onto the phone: it scales about its centre, where the phone hangs.
    return sk.write_view(FOLDER, "StreetPhone", [210, 235, 250, 255], [
        sk.heading("电话"),
        sk.button("obj", [320, 368], [260, 380], children=[
            sk.image(None, p["phone"], [130, 190], [240, 360])]),
        sk.label("点击电话", [320, 140], size=20),
    ], anchor=[0.5, 0.5], pos=[320, 368])


# Each builder writes its view's scene file and gives its path.
VIEWS = (circle_table_view, circle_table, fireplace_view, fireplace, fireplace_lookup, scale, corn_view, corn,
         corn_oleo, street_suitcase, street_phone_view, street_phone)


def main():
    sk.use_res()
    p = pictures()
    for build in VIEWS:
        print(build(p))


if __name__ == "__main__":
    main()
