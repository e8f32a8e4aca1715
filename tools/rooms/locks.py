#!/usr/bin/env python3
"""The code locks' scene files and pictures (res/ObjectLayers/Game): the fourteen code-entry views.

    python3 tools/rooms/locks.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Every input position is a button named by
its number ("1", "2", ...); its own children "1" ... "P" are its value pictures (a selector shows
picture v alone, a level bar pictures 1 ... v, a dial picture v alone), and the code shows and hides
them. The pictures carry the symbols of the clues elsewhere in the game:

- PostInput: buttons 1 red, 2 yellow, 3 blue (the chimneys' colours).
- ToolBoxInput: 1 circle, 2 triangle, 3 square, 4 star, 5 heart (the unicorn's sign).
- TreasureBoxInput: four bars of rings, red, yellow, green, blue from left to right; the sweet-house
  door knob ("containers") draws its stripes in the same colours, left to right.
- YellowDrawerInputTop: eight buttons round a circle, 1 at the top and on clockwise, each with its
  highlight "1" ... "8" (the lit slices of the cut pizza).
- YellowDrawerInputCenter: four candles of up to five flames (the girl's candles).
- YellowDrawerInputBottom: 1 moon, 2 star, 3 sun (the witch's tombstone).
- AtmInputBottom: eight chocolate pieces, 1 one almond, 2 two almonds (the unwrapped chocolate).
- StreetPhoneInput: 1 spade, 2 heart, 3 diamond (the pizza box's number).
- BlueDrawerInputTop: dials red, green, blue with marks 1 ... 10 clockwise from the top (the scale).
- BlueDrawerInputCenter: 1 strawberry, 2 lemon, 3 mint (the ice lollies).
- BlueDrawerInputBottom: five bars of up to four olives (the pizza's slices).
- IceMachine: buttons 1, 2, 3 left to right, lit while pressed; the ice cubes carry 4, 7, 1.
- GirlSuitcaseInput: three digit wheels; AtmInputTop: the keypad, its screen and the card slot.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

FOLDER = "Game"

SLOT = [40, 40, 48, 255]
LIGHT_YELLOW = [250, 232, 160, 255]
LIGHT_BLUE = [176, 204, 244, 255]
ICE = [214, 238, 255, 255]
SCREEN = [40, 90, 70, 255]
MILK = [250, 246, 238, 255]
CANDLE = [250, 240, 220, 255]

pictures_written = []


def picture(file_name, width, height, draw):
    """Draws a picture with `draw(canvas)` into res/ObjectLayers/Game/Images and gives its file name."""
    pictures_written.append(sk.draw_picture(FOLDER, file_name, width, height, draw))
    return file_name


def value_button(n, pos, size, values, fill, tag=None, extra=None):
    """Input position n: a button with a box and its value pictures "1" ... "P" (hidden: the code shows them)."""
    kids = list(extra or [])
    for k, child in enumerate(values, start=1):
        child["name"] = str(k)
        child["visible"] = False
        kids.append(child)
    return sk.button(str(n), pos, size, fill=fill, tag=tag, children=kids)


def centred_image(file_name, size, box, dy=0, caption_words=None):
    """A value picture centred in a box of `box` size, with an optional caption under it."""
    inner = [sk.text("caption", caption_words, [size[0] / 2, -16], size=20)] if caption_words else None
    return sk.image(None, file_name, [box[0] / 2, box[1] / 2 + dy], size=size, children=inner)


# ---------------------------------------------------------------------------------------------------------
# Pictures


def shape_pictures():
    return [picture("ToolBoxInput_%s.png" % name, sk.SYMBOL, sk.SYMBOL, sk.tool_shape(name))
            for name in ("circle", "triangle", "square", "star", "heart")]


def suit_pictures():
    return [picture("StreetPhoneInput_%s.png" % name, sk.SYMBOL, sk.SYMBOL, sk.suit(name))
            for name in ("spade", "heart", "diamond")]


def sky_pictures():
    s = 96

    def moon(c):
        # A crescent: the disc less a second disc shifted up and right.
        for y in range(s):
            for x in range(s):
                inside = (x + 0.5 - s / 2) ** 2 + (y + 0.5 - s / 2) ** 2 <= 38 ** 2
                bitten = (x + 0.5 - s / 2 - 18) ** 2 + (y + 0.5 - s / 2 + 10) ** 2 <= 32 ** 2
                if inside and not bitten:
                    c.rect(x, y, 1, 1, (240, 200, 60, 255))

    def star(c):
        c.star(s / 2, s / 2 + 4, 44, (245, 190, 40, 255))

    def sun(c):
        for i in range(12):
            a = i * math.pi / 6
            c.line(s / 2, s / 2, s / 2 + 44 * math.cos(a), s / 2 + 44 * math.sin(a), 6, (240, 120, 30, 255))
        c.circle(s / 2, s / 2, 26, (250, 160, 40, 255))

    return [picture("YellowDrawerInputBottom_%s.png" % name, s, s, draw) for name, draw in
            [("moon", moon), ("star", star), ("sun", sun)]]


def flavour_pictures():
    s = 96

    def strawberry(c):
        c.polygon([(14, 30), (s - 14, 30), (s / 2, s - 6)], (220, 40, 60, 255))
        c.circle(s / 2 - 17, 34, 19, (220, 40, 60, 255))
        c.circle(s / 2 + 17, 34, 19, (220, 40, 60, 255))
        for x, y in [(34, 40), (52, 44), (62, 36), (42, 56), (56, 60), (48, 74)]:
            c.circle(x, y, 2.5, (255, 230, 120, 255))
        c.polygon([(s / 2 - 20, 20), (s / 2, 8), (s / 2 + 20, 20), (s / 2, 28)], (60, 150, 60, 255))

    def lemon(c):
        c.ellipse(s / 2, s / 2, 40, 28, (245, 215, 40, 255))
        c.circle(10, s / 2, 6, (245, 215, 40, 255))
        c.circle(s - 10, s / 2, 6, (245, 215, 40, 255))

    def mint(c):
        green = (60, 170, 110, 255)
        c.ellipse(s / 2 - 16, s / 2, 16, 30, green)
        c.ellipse(s / 2 + 16, s / 2, 16, 30, green)
        c.line(s / 2, s - 6, s / 2, 20, 5, (40, 120, 70, 255))

    return [picture("BlueDrawerInputCenter_%s.png" % name, s, s, draw) for name, draw in
            [("strawberry", strawberry), ("lemon", lemon), ("mint", mint)]]


def almond_pictures():
    def almonds(count):
        def draw(c):
            xs = [30] if count == 1 else [18, 42]
            for x in xs:
                c.ellipse(x, 40, 10, 18, (214, 170, 110, 255))
                c.ellipse(x - 2, 36, 4, 9, (236, 204, 150, 255))
        return draw
    return [picture("AtmInputBottom_almond%d.png" % n, 60, 80, almonds(n)) for n in (1, 2)]


def flame_picture():
    def draw(c):
        c.polygon([(24, 4), (42, 40), (24, 60), (6, 40)], (250, 150, 30, 255))
        c.circle(24, 42, 17, (250, 150, 30, 255))
        c.circle(24, 44, 9, (255, 230, 120, 255))
    return picture("YellowDrawerInputCenter_flame.png", 48, 64, draw)


def olive_picture():
    def draw(c):
        c.ellipse(30, 24, 26, 18, sk.OLIVE)
        c.circle(30, 24, 8, sk.PIMENTO)
    return picture("BlueDrawerInputBottom_olive.png", 60, 48, draw)


def dial_pictures():
    faces = {}
    for name, colour in [("red", (220, 60, 60, 255)), ("green", (80, 170, 90, 255)), ("blue", (70, 120, 220, 255))]:
        def draw(c, colour=colour):
            c.circle(90, 90, 88, colour)
            c.circle(90, 90, 72, (255, 250, 240, 255))
            for v in range(10):
                a = math.radians(v * 36)
                c.line(90 + 62 * math.sin(a), 90 - 62 * math.cos(a), 90 + 70 * math.sin(a), 90 - 70 * math.cos(a),
                       4, colour)
        faces[name] = picture("BlueDrawerInputTop_dial_%s.png" % name, 180, 180, draw)

    def needle(c):
        c.polygon([(10, 0), (18, 58), (2, 58)], sk.INK)
        c.circle(10, 58, 6, sk.INK)
    return faces, picture("BlueDrawerInputTop_needle.png", 20, 64, needle)


def round_button_pictures():
    def disc(c):
        c.circle(45, 45, 44, (200, 150, 40, 255))
        c.circle(45, 45, 36, (250, 226, 140, 255))

    def glow(c):
        c.circle(50, 50, 50, (255, 255, 255, 150))
        c.circle(50, 50, 40, (255, 240, 120, 220))
    return picture("YellowDrawerInputTop_button.png", 90, 90, disc), picture("YellowDrawerInputTop_glow.png", 100, 100, glow)


# ---------------------------------------------------------------------------------------------------------
# Views


def row(count, spacing, centre=320):
    """x positions of `count` things `spacing` apart, centred on `centre`."""
    return [centre + (i - (count - 1) / 2) * spacing for i in range(count)]


def selector_view(class_name, words, fill, pictures, count, box, spacing, box_fill, captions=None, y=380,
                  picture_size=(84, 84), note="点击切换图案"):
    values_of = lambda: [centred_image(p, picture_size, box, dy=14 if captions else 0,
                                       caption_words=captions[i] if captions else None)
                         for i, p in enumerate(pictures)]
    buttons = [value_button(n, [x, y], box, values_of(), box_fill)
               for n, x in enumerate(row(count, spacing), start=1)]
    sk.write_view(FOLDER, class_name, fill, [sk.title(words)] + buttons + [sk.text("note", note, [320, 150], size=22)])


def post_input():
    colours = [(sk.RED, "红"), (sk.YELLOW, "黄"), (sk.BLUE, "蓝")]
    buttons = [sk.button(str(n), [x, 360], [130, 130], title=word, title_size=40, title_color=[255, 255, 255],
                         fill=colour, tag=n)
               for n, (x, (colour, word)) in enumerate(zip(row(3, 160), colours), start=1)]
    sk.write_view(FOLDER, "PostInput", [200, 70, 70, 255], [
        sk.title("邮筒的按钮"),
        sk.panel("plate", [320, 360], [540, 220], fill=[150, 40, 40, 255]),
        *buttons,
        sk.text("note", "按顺序按下按钮", [320, 180], size=22, color=[255, 240, 230]),
    ])


def ice_machine():
    xs = row(3, 130)
    lamps = [sk.panel("lamp_%d" % n, [x, 520], [100, 100], fill=sk.DARK_STEEL,
                      children=[sk.text("digit", str(n), [50, 50], size=48, color=[255, 255, 255])])
             for n, x in enumerate(xs, start=1)]
    # The buttons themselves are the lit state: shown at full opacity for a moment after each press.
    buttons = [sk.button(str(n), [x, 520], [100, 100], title=str(n), title_size=48, fill=[255, 236, 120, 255],
                         tag=n, opacity=0)
               for n, x in enumerate(xs, start=1)]
    cubes = [sk.panel("ice_%d" % (k + 1), [x, 230], [96, 96], fill=ICE, visible=False,
                      children=[sk.text("digit", digit, [48, 48], size=52, color=sk.DARK_BLUE[:3])])
             for k, (x, digit) in enumerate(zip(xs, ["4", "7", "1"]))]
    sk.write_view(FOLDER, "IceMachine", [214, 226, 236, 255], [
        sk.title("制冰机"),
        sk.panel("body", [320, 390], [480, 560], fill=sk.STEEL),
        sk.panel("panel", [320, 520], [440, 140], fill=[120, 126, 136, 255]),
        *lamps, *buttons,
        sk.panel("tray", [320, 230], [400, 150], fill=SLOT),
        *cubes,
    ])


def yellow_drawer_input_top():
    disc, glow = round_button_pictures()
    centre, radius = (320, 370), 210
    spots = []
    for k in range(1, 9):
        a = math.radians((k - 1) * 45)     # clockwise from the top
        spots.append((k, centre[0] + radius * math.sin(a), centre[1] + radius * math.cos(a)))
    buttons = [sk.node("Button", "button_%d" % k, pos=[x, y], size=[90, 90], image=disc, tag=k) for k, x, y in spots]
    lights = [sk.image(str(k), glow, [x, y], size=[100, 100], visible=False) for k, x, y in spots]
    sk.write_view(FOLDER, "YellowDrawerInputTop", LIGHT_YELLOW, [
        sk.title("黄色柜子·上层"),
        sk.panel("ring", list(centre), [500, 500], fill=[236, 200, 110, 255]),
        sk.panel("hub", list(centre), [200, 200], fill=sk.DARK_YELLOW,
                 children=[sk.text("note", "按顺序按下", [100, 100], size=26, color=[255, 255, 255])]),
        *buttons, *lights,
    ])


def girl_suitcase_input():
    wheels = [sk.button(str(n), [x, 380], [110, 160], title="0", title_size=80, title_color=sk.SHADOW[:3], fill=MILK,
                        tag=n)
              for n, x in enumerate(row(3, 140), start=1)]
    sk.write_view(FOLDER, "GirlSuitcaseInput", [150, 96, 70, 255], [
        sk.title("行李箱的密码锁"),
        sk.panel("lock", [320, 380], [480, 240], fill=sk.DARK_STEEL),
        *wheels,
        sk.text("note", "点击数字转动", [320, 200], size=22, color=[255, 240, 230]),
    ])


def tool_box_input():
    selector_view("ToolBoxInput", "工具箱的锁", [120, 140, 170, 255], shape_pictures(), 4, [116, 116], 136, MILK)


def treasure_box_input():
    colours = [sk.RED, sk.YELLOW, sk.GREEN, sk.BLUE]
    box = [100, 420]
    bars = []
    for n, (x, colour) in enumerate(zip(row(4, 125), colours), start=1):
        rings = [sk.panel(None, [box[0] / 2, 70 + (k - 1) * 95], [80, 70], fill=colour) for k in range(1, 5)]
        cap = sk.panel("colour", [box[0] / 2, 12], [box[0], 24], fill=colour)
        bars.append(value_button(n, [x, 360], box, rings, sk.SHADOW, extra=[cap]))
    sk.write_view(FOLDER, "TreasureBoxInput", sk.WOOD, [
        sk.title("宝箱的锁"),
        *bars,
        sk.text("note", "点击增加圆环", [320, 110], size=22, color=[255, 240, 230]),
    ])


def yellow_drawer_input_center():
    flame = flame_picture()
    box = [110, 460]
    candles = []
    for n, x in enumerate(row(4, 130), start=1):
        flames = [sk.image(None, flame, [box[0] / 2, 170 + (k - 1) * 62], size=[40, 54]) for k in range(1, 6)]
        body = sk.panel("candle", [box[0] / 2, 72], [44, 120], fill=CANDLE)
        candles.append(value_button(n, [x, 370], box, flames, [120, 90, 60, 255], extra=[body]))
    sk.write_view(FOLDER, "YellowDrawerInputCenter", LIGHT_YELLOW, [
        sk.title("黄色柜子·中层"),
        *candles,
        sk.text("note", "点击增加火苗", [320, 110], size=22),
    ])


def yellow_drawer_input_bottom():
    selector_view("YellowDrawerInputBottom", "黄色柜子·下层", LIGHT_YELLOW, sky_pictures(), 3, [130, 130], 160,
                  [60, 60, 110, 255], picture_size=(96, 96))


def atm_input_bottom():
    selector_view("AtmInputBottom", "取款机·下层柜子", sk.STEEL, almond_pictures(), 8, [68, 100], 76,
                  [110, 66, 44, 255], picture_size=(48, 64), note="点击放上杏仁")


def street_phone_input():
    selector_view("StreetPhoneInput", "公用电话", [150, 200, 160, 255], suit_pictures(), 5, [106, 106], 120, MILK,
                  picture_size=(80, 80), note="拨打号码")


def blue_drawer_input_top():
    faces, needle = dial_pictures()
    dials = []
    for n, (x, colour) in enumerate(zip(row(3, 200), ["red", "green", "blue"]), start=1):
        marks = []
        for v in range(1, 11):
            a = math.radians((v - 1) * 36)
            marks.append(sk.text("mark_%d" % v, str(v), [90 + 48 * math.sin(a), 90 + 48 * math.cos(a)], size=18))
        needles = [sk.group(None, children=[sk.image("needle", needle, [90, 90], size=[16, 40], anchor=[0.5, 0],
                                                     rotation=(v - 1) * 36)]) for v in range(1, 11)]
        dials.append(sk.node("Button", str(n), pos=[x, 400], size=[180, 180], image=faces[colour],
                             children=marks + [dict(c, name=str(v), visible=False)
                                               for v, c in enumerate(needles, start=1)]))
    sk.write_view(FOLDER, "BlueDrawerInputTop", LIGHT_BLUE, [
        sk.title("蓝色柜子·上层"),
        *dials,
        sk.text("note", "点击转动指针", [320, 200], size=22),
    ])


def blue_drawer_input_center():
    selector_view("BlueDrawerInputCenter", "蓝色柜子·中层", LIGHT_BLUE, flavour_pictures(), 4, [126, 150], 140,
                  MILK, captions=["草莓", "柠檬", "薄荷"])


def blue_drawer_input_bottom():
    olive = olive_picture()
    box = [100, 380]
    bars = []
    for n, x in enumerate(row(5, 118), start=1):
        olives = [sk.image(None, olive, [box[0] / 2, 60 + (k - 1) * 86], size=[60, 48]) for k in range(1, 5)]
        bars.append(value_button(n, [x, 370], box, olives, [236, 196, 120, 255]))
    sk.write_view(FOLDER, "BlueDrawerInputBottom", LIGHT_BLUE, [
        sk.title("蓝色柜子·下层"),
        *bars,
        sk.text("note", "点击放上橄榄", [320, 130], size=22),
    ])


def atm_input_top():
    keys = []
    for i in range(9):
        x = 330 + (i % 3) * 120
        y = 500 - (i // 3) * 110
        keys.append(sk.button(str(i + 1), [x, y], [100, 90], title=str(i + 1), title_size=40, fill=MILK, tag=i))
    sk.write_view(FOLDER, "AtmInputTop", sk.STEEL, [
        sk.title("取款机"),
        sk.panel("screen", [320, 620], [580, 100], fill=SCREEN),
        sk.text("label", "", [320, 620], size=32, color=[200, 255, 210]),
        sk.button("card", [35, 467], [64, 180], title="卡", title_size=28, title_color=[255, 255, 255], fill=SLOT),
        *keys,
        # The card picture: faded in, then slid into the slot (at the card slot's centre) by the code.
        sk.panel("action", [180, 467], [150, 92], fill=sk.DARK_BLUE, opacity=0,
                 children=[sk.text("name", "银行卡", [75, 46], size=26, color=[255, 255, 255])]),
        sk.text("note", "插入银行卡后输入四位密码", [320, 150], size=22),
    ])


def main():
    sk.use_res()
    for build in [post_input, ice_machine, yellow_drawer_input_top, girl_suitcase_input, tool_box_input,
                  treasure_box_input, yellow_drawer_input_center, yellow_drawer_input_bottom, atm_input_bottom,
                  street_phone_input, blue_drawer_input_top, blue_drawer_input_center, blue_drawer_input_bottom,
                  atm_input_top]:
        build()
    print("wrote 14 scene files and %d pictures under %s" % (len(pictures_written),
                                                             os.path.join(sk.RES, "ObjectLayers", FOLDER)))


if __name__ == "__main__":
    main()
