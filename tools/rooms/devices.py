#!/usr/bin/env python3
"""The devices' scene files and pictures (res/ObjectLayers/Game): the vending machine with its front
panel, coin slot and output pocket; the forklift with its lever and the raised cage seen from below; the
corner with the elephant and the pedal bin, the bin itself and the cardboard box; the sign.

    python3 tools/rooms/devices.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. The vending machine's views are drawn on the
art kit (SVG) as the places are: one picture of the machine with what never changes, plain tap targets
over what opens, and what the code shows or hides laid over it (the lit lamp segments, the display's
words, the bottle, the reels' digits). The other views are still hot spots with a fill and a Chinese
word; their items are the inventory's own pictures. A part whose opacity is its state (a lid, the pressed pedal, the painted
heart) is a filled panel or a picture over the other state drawn beneath it.

The clues drawn here:
- VendingMachine, VendingMachineEx: lamps "1", "2", "3" left to right (the numbers printed under them),
  each of three segments "1" … "3" from the bottom up; the code lights them (the ice machine's order).
- VendingMachineInsert: four reels "1" … "4", white windows left to right; the code writes their digits
  (80 px).
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402

FOLDER = "Game"

WALL = [236, 224, 206, 255]
MACHINE = [60, 120, 200, 255]
MACHINE_DARK = [30, 60, 110, 255]
LAMP_FRAME = [40, 40, 48, 255]
LAMP_OFF = [90, 90, 96, 255]
LAMP_ON = [255, 226, 60, 255]
DISPLAY = [30, 70, 50, 255]
GLOW = [150, 255, 170]
WITCH = [120, 70, 150, 255]
LIGHT_WOOD = [222, 186, 140, 255]
BIN = [110, 150, 120, 255]
BIN_DARK = [50, 70, 56, 255]
CARDBOARD = [200, 160, 110, 255]
CARDBOARD_DARK = [150, 110, 70, 255]
TAPE = [236, 220, 170, 255]
ELEPHANT = [160, 160, 176, 255]
PIZZA_BOX = [190, 80, 60, 255]
WHITE_TEXT = [255, 255, 255]


def block(name, pos, size, words, fill, title_color=None, title_size=26):
    """A picture of a thing that takes no taps itself: a filled box with its word."""
    w, h = size
    return sk.panel(name, pos, size, fill=fill, children=[
        sk.text(name + "_word", words, [w / 2, h / 2], size=title_size, color=title_color)])


def area(name, pos, size):
    """A tap target without a look of its own: the pictures under it show what it is."""
    return sk.node("Button", name, pos=list(pos), size=list(size))


def write(cls, words, fill, children):
    """The view's scene file: its face of colour `fill`, titled `words`."""
    sk.write_view(FOLDER, cls, fill, [sk.title(words)] + children)


# --- The vending machine (SVG, boxes from the upper left) ------------------------------------------------

W, H = sk.VIEW_W, sk.VIEW_H
draw = functools.partial(sk.draw_svg, FOLDER)
DRINKS = ("cup-with-straw", "beverage-box", "bubble-tea", "potable-water")


def lamp_frames(p, xs, top, w, h, digit_y, digit_size):
    """The lamps' dark frames, each with its three dark segments, and the number printed under each
    (1, 2, 3 left to right)."""
    out = []
    for i, cx in enumerate(xs):
        out.append(k.el("rect", x=cx - w / 2, y=top, width=w, height=h, rx=w * 0.16, fill=k.surface(p, "#3a3440"), **k.outline("#3a3440")))
        for box in segment_boxes(cx, top, w, h):
            out.append(k.el("rect", x=box[0], y=box[1], width=box[2], height=box[3], rx=6, fill="#6a6470"))
        out.append(k.el("circle", cx=cx, cy=digit_y - digit_size * 0.35, r=digit_size * 0.62, fill="#ffffff", **k.outline("white", 2)))
        out.append(k.text(cx, digit_y, str(i + 1), size=digit_size))
    return k.group(*out)


def segment_boxes(cx, top, w, h):
    """The three segments of a lamp, from the bottom up, as boxes from the upper left."""
    gap = h * 0.08
    seg_h = (h - 4 * gap) / 3
    return [(cx - w / 2 + gap, top + h - gap - (s + 1) * seg_h - s * gap, w - 2 * gap, seg_h) for s in range(3)]


def lamp_nodes(xs, top, w, h):
    """Lamp k's node "k" holding its three lit segments "1" … "3" from the bottom up (the code fades them)."""
    lit = draw("VendingMachine_segment", 100, 40, lambda p: k.group(
        k.el("rect", x=2, y=2, width=96, height=36, rx=8, fill=k.glossy(p, "lemon"), stroke="#ffffff", stroke_width=3),
        k.glint(10, 6, 30, 8)))
    nodes = []
    for i, cx in enumerate(xs):
        kids = [sk.image(str(s + 1), lit, [bx + bw / 2 - (cx - w / 2), (top + h) - (by + bh / 2)], [bw, bh], opacity=0)
                for s, (bx, by, bw, bh) in enumerate(segment_boxes(cx, top, w, h))]
        nodes.append(sk.group(str(i + 1), [cx - w / 2, H - (top + h)], [w, h], children=kids))
    return nodes


def machine_body(p, x, y, w, h):
    return k.group(k.shadow(p, x + w * 0.55, y + h, w * 0.55, 14),
                   k.rounded(p, x, y, w, h, "sky", radius=26),
                   k.highlight_stroke("M%s %s V%s" % (x + 16, y + 40, y + h - 60), weight=8, opacity=0.4))


def display(p, x, y, w, h):
    return k.el("rect", x=x, y=y, width=w, height=h, rx=10, fill=k.vertical(p, "#1f4a36", "#2f6a4e"), stroke="#1a3328", stroke_width=3)


def coin_slot(p, x, y, w, h):
    """The coin slot's plate with its slit and the return button."""
    return k.group(k.el("rect", x=x, y=y, width=w, height=h, rx=12, fill=k.metal(p), **k.outline("grey")),
                   k.el("rect", x=x + w * 0.42, y=y + h * 0.14, width=w * 0.16, height=h * 0.5, rx=w * 0.06, fill="#241a1a"),
                   k.candy_disc(p, x + w / 2, y + h * 0.82, min(w, h) * 0.09, "strawberry"))


def water_bottle(p):
    """The corked bottle of water the machine gives (60 x 120)."""
    return k.group(k.shadow(p, 34, 116, 24, 4, deviation=3),
                   k.el("path", d="M22 16 H38 V34 Q56 44 56 62 V108 Q56 116 48 116 H12 Q4 116 4 108 V62 Q4 44 22 34 Z",
                        fill=k.glass(p), **k.outline("sky", 2)),
                   k.el("path", d="M6 66 H54 V108 Q54 114 48 114 H12 Q6 114 6 108 Z", fill=k.vertical(p, "#9fd6f7", "#4a9fd8")),
                   k.el("rect", x=20, y=2, width=20, height=18, rx=4, fill=k.surface(p, "wafer"), **k.outline("wafer", 2)),
                   k.glint(12, 50, 8, 44, angle=0))


def vending_machine():
    xs = (215, 320, 425)
    back = draw("VendingMachine_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=470, path=False),
                lambda p: machine_body(p, 110, 30, 420, 690),
                lambda p: lamp_frames(p, xs, 56, 80, 110, 214, 30),
                lambda p: k.el("rect", x=150, y=232, width=340, height=160, rx=12, fill=k.glass(p), **k.outline("grey", 2)),
                lambda p: k.group(*[k.emoji(d, 166 + i * 80, 262, 68) for i, d in enumerate(DRINKS)]),
                lambda p: k.group(*[k.candy_disc(p, 200 + i * 80, 362, 11, "strawberry") for i in range(4)]),
                lambda p: display(p, 170, 408, 300, 54),
                lambda p: k.el("rect", x=150, y=482, width=230, height=84, rx=12, fill=k.surface(p, "white"), **k.outline("white")),
                lambda p: k.group(*[k.candy_disc(p, 185 + i * 54, 524, 16, c) for i, c in enumerate(("mint", "lemon", "strawberry", "pink"))]),
                lambda p: coin_slot(p, 404, 478, 96, 100),
                lambda p: k.el("rect", x=170, y=600, width=300, height=96, rx=14, fill=k.vertical(p, "#241a1a", "#4a3a3a"), **k.outline("grey")),
                lambda p: k.el("rect", x=176, y=604, width=288, height=30, rx=10, fill=k.glass(p), opacity=0.6))
    return sk.write_view(FOLDER, "VendingMachine", None, [
        sk.backdrop(back),
        sk.plain_target("ex", (140, 40, 360, 530)),
        sk.plain_target("insert", (396, 470, 112, 116)),
        sk.plain_target("pocket", (160, 592, 320, 112)),
        *lamp_nodes(xs, 56, 80, 110),
        sk.text("label", "谢谢惠顾！", [320, H - 447], size=30, color=GLOW),
        sk.placed("item", draw("VendingMachine_water", 60, 120, water_bottle), (380, 600, 50, 100)),
    ])


def vending_machine_ex():
    xs = (170, 320, 470)
    back = draw("VendingMachineEx_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "sky")),
                lambda p: k.el("rect", x=40, y=60, width=560, height=420, rx=24, fill=k.surface(p, "white"), **k.outline("white")),
                lambda p: lamp_frames(p, xs, 110, 120, 170, 360, 40),
                lambda p: display(p, 140, 520, 360, 70),
                lambda p: coin_slot(p, 220, 610, 200, 110))
    return sk.write_view(FOLDER, "VendingMachineEx", None, [
        sk.backdrop(back),
        *lamp_nodes(xs, 110, 120, 170),
        sk.text("label", "谢谢惠顾！", [320, H - 566], size=36, color=GLOW),
        sk.plain_target("coin", (210, 600, 220, 130)),
    ])


REELS = (170, 270, 370, 470)


def vending_machine_insert():
    def reels(p):
        out = [k.el("rect", x=100, y=60, width=440, height=200, rx=20, fill=k.surface(p, "#3a3440"), **k.outline("#3a3440"))]
        for x in REELS:
            out.append(k.el("rect", x=x - 42, y=90, width=84, height=140, rx=10, fill=k.vertical(p, "#dcdcdc", "#ffffff", "#dcdcdc"), **k.outline("grey", 2)))
        return k.group(*out)
    back = draw("VendingMachineInsert_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "sky")), reels,
                lambda p: coin_slot(p, 170, 320, 300, 360))
    coin = draw("VendingMachineInsert_coin", 100, 100, lambda p: k.emoji("coin", 0, 0, 100))
    return sk.write_view(FOLDER, "VendingMachineInsert", None, [
        sk.backdrop(back),
        *[sk.text(str(i + 1), "", [x, H - 160], size=80, color=[40, 30, 30]) for i, x in enumerate(REELS)],
        sk.plain_target("obj", (160, 310, 320, 380)),
        sk.placed("action_", coin, (270, 300, 100, 100)),
    ])


def vending_machine_pocket():
    back = draw("VendingMachinePocket_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "sky")),
                lambda p: display(p, 140, 90, 360, 80),
                lambda p: k.el("rect", x=60, y=240, width=520, height=360, rx=28, fill=k.vertical(p, "#241a1a", "#4a3a3a"), **k.outline("grey")),
                lambda p: k.group(k.el("path", d="M60 240 H580 L540 170 H100 Z", fill=k.glass(p), **k.outline("grey", 2))))
    return sk.write_view(FOLDER, "VendingMachinePocket", None, [
        sk.backdrop(back),
        sk.text("label", "谢谢惠顾！", [320, H - 142], size=40, color=GLOW),
        sk.node("Button", "item", pos=sk.from_top(250, 300, 140, 280), size=[140, 280], image=draw(
            "VendingMachinePocket_water", 140, 280, lambda p: k.group(water_bottle(p), transform="scale(2.333)"))),
    ])


# --- The forklift ----------------------------------------------------------------------------------------

def cage_picture(name, pos, words, children=()):
    w, h = 200, 150
    bars = [sk.panel("%s_bar%d" % (name, i), [20 + 32 * i, h / 2], [8, h], fill=sk.DARK_STEEL) for i in range(6)]
    return sk.panel(name, pos, [w, h], fill=[210, 214, 222, 255], children=bars + [
        sk.text(name + "_boy", "男孩", [w / 2, h / 2 - 10], size=24),
        sk.text(name + "_word", words, [w / 2, h - 18], size=20),
    ] + list(children))


def forklift():
    write("Forklift", "叉车", sk.GRASS, [
        sk.panel("mast", [400, 400], [30, 560], fill=sk.DARK_STEEL),
        sk.panel("body", [190, 220], [260, 180], fill=sk.FORKLIFT),
        sk.panel("wheel1", [110, 120], [70, 70], fill=sk.SHADOW),
        sk.panel("wheel2", [270, 120], [70, 70], fill=sk.SHADOW),
        cage_picture("up", [400, 570], "笼子在高处"),
        sk.image("match", "MatchBox.png", [400, 672], [60, 60]),
        cage_picture("down", [400, 190], "笼子放下来了"),
        sk.panel("open", [530, 190], [50, 150], fill=sk.DARK_STEEL, children=[
            sk.text("open_word", "开", [25, 75], size=22, color=WHITE_TEXT)]),
        sk.image("bread", "Bread.png", [460, 170], [60, 60]),
        area("cage", [400, 410], [220, 580]),
        sk.hot_spot("fork", [150, 380], [130, 90], "拉杆", fill=sk.WOOD, title_color=WHITE_TEXT),
        sk.panel("lever", [150, 300], [150, 50], fill=[130, 40, 40, 255], children=[
            sk.text("lever_word", "拉杆扳下了", [75, 25], size=20, color=WHITE_TEXT)]),
        sk.hot_spot("witch", [570, 480], [120, 200], "魔女", fill=WITCH, title_color=WHITE_TEXT),
        sk.image("broom", "Broom.png", [570, 340], [90, 90]),
        sk.image("peel", "PizzaPeel.png", [570, 340], [90, 90]),
    ])


def forklift_lever():
    write("ForkliftLever", "叉车的拉杆", sk.FORKLIFT, [
        sk.panel("base", [320, 200], [300, 60], fill=sk.SHADOW),
        sk.panel("up", [320, 380], [60, 300], fill=[130, 40, 40, 255], children=[
            sk.panel("up_knob", [30, 290], [90, 50], fill=sk.SHADOW),
            sk.text("up_word", "拉杆", [30, 150], size=22, color=WHITE_TEXT)]),
        sk.panel("lever", [430, 240], [260, 50], fill=[130, 40, 40, 255], children=[
            sk.panel("lever_knob", [250, 25], [50, 80], fill=sk.SHADOW),
            sk.text("lever_word", "扳下了", [110, 25], size=22, color=WHITE_TEXT)]),
        sk.image("action", "CandyBroken.png", [360, 560], [130, 130]),
        area("touch", [320, 390], [240, 380]),
        sk.text("stiff", "拉杆很紧，用手扳不动", [320, 110], size=24),
        sk.panel("face", [500, 600], [210, 120],
                 fill=sk.SKY, children=[
                     sk.text("face_word", "笼子放下来了！", [105, 80], size=22),
                     sk.text("face_boy", "男孩：谢谢！", [105, 36], size=22)]),
    ])


def forklift_lookup():
    bars = [sk.panel("bar%d" % i, [30 + 52 * i, 140], [10, 280], fill=sk.DARK_STEEL) for i in range(9)]
    write("ForkliftLookup", "抬头看笼子", sk.SKY, [
        sk.panel("cage", [320, 430], [460, 280], fill=[210, 214, 222, 255], children=bars + [
            sk.text("cage_boy", "男孩", [230, 120], size=30)]),
        sk.panel("roof", [320, 590], [480, 30], fill=sk.DARK_STEEL),
        sk.node("Button", "obj", pos=[460, 635], size=[100, 100], image="MatchBox.png", children=[
            sk.text("obj_name", "火柴盒", [50, 112], size=20)]),
        sk.image("action", "MagicHand.png", [320, 420], [180, 180]),
        sk.text("high", "太高了，手够不着", [320, 160], size=26),
    ])


# --- The trash corner, the bin and the box ---------------------------------------------------------------

def draw_ginger(file_name):
    def paint(c):
        brown, icing = (170, 100, 50, 255), (255, 255, 255, 255)
        c.circle(40, 22, 16, brown)
        c.rect(26, 34, 28, 30, brown)
        c.line(12, 44, 68, 44, 12, brown)
        c.line(32, 62, 20, 78, 12, brown)
        c.line(48, 62, 60, 78, 12, brown)
        c.circle(34, 20, 3, icing)
        c.circle(46, 20, 3, icing)
        c.circle(40, 46, 3, icing)
    return sk.draw_picture(FOLDER, file_name, 80, 84, paint)


def trash_view():
    ginger = draw_ginger("TrashView_ginger.png")
    write("TrashView", "大象和垃圾桶", sk.GRASS, [
        sk.hot_spot("elephant", [130, 380], [200, 300], "大象", fill=ELEPHANT),
        sk.hot_spot("trash", [330, 290], [140, 220], "垃圾桶", fill=BIN, title_color=WHITE_TEXT),
        sk.hot_spot("box", [520, 220], [170, 130], "纸箱", fill=CARDBOARD),
        sk.hot_spot("pizza", [520, 430], [160, 80], "比萨盒", fill=PIZZA_BOX, title_color=WHITE_TEXT),
        sk.panel("open", [330, 420], [150, 40], fill=BIN_DARK, children=[
            sk.text("open_word", "开着", [75, 20], size=18, color=WHITE_TEXT)]),
        sk.image("cutter", "Cutter.png", [330, 452], [50, 50]),
        sk.panel("open_box", [520, 300], [170, 34], fill=CARDBOARD_DARK, children=[
            sk.text("open_box_word", "开着", [30, 17], size=18, color=WHITE_TEXT)]),
        sk.image("candy", "Candy.png", [545, 312], [50, 50]),
        sk.image("money", "Money.png", [130, 570], [70, 70]),
        sk.image("bread", ginger, [70, 570], [60, 63]),
    ])


def draw_heart(file_name, outline):
    def paint(c):
        if outline:
            c.heart(85, 62, 70, (120, 100, 90, 255))
            c.heart(85, 64, 60, tuple(LIGHT_WOOD))
        else:
            c.heart(85, 62, 70, (220, 40, 60, 255))
    return sk.draw_picture(FOLDER, file_name, 170, 150, paint)


def trash():
    write("Trash", "垃圾桶", WALL, [
        # The bin as it stands, shut: the open lid and the pressed pedal are drawn over it.
        block("bin", [220, 320], [220, 300], "垃圾桶", fill=BIN, title_color=WHITE_TEXT, title_size=28),
        sk.panel("lid_shut", [220, 485], [240, 30], fill=BIN_DARK),
        sk.panel("pedal_up", [220, 168], [100, 22], fill=sk.DARK_STEEL),
        sk.text("pedal_word", "踏板（按住）", [220, 128], size=22),
        block("box_shut", [510, 200], [200, 150], "纸箱", fill=CARDBOARD),
        sk.node("Button", "box_open", pos=[510, 200], size=[200, 150], children=[
            sk.panel("box_open_inside", [100, 75], [200, 150], fill=CARDBOARD_DARK),
            sk.text("box_open_word", "开着的纸箱", [100, 130], size=20, color=WHITE_TEXT)]),
        sk.image("candy", "Candy.png", [510, 190], [80, 80]),
        sk.node("Button", "open", pos=[220, 335], size=[240, 430], children=[
            sk.panel("open_mouth", [120, 350], [220, 60], fill=[20, 26, 22, 255]),
            sk.panel("open_lid", [70, 420], [200, 24], fill=BIN_DARK, rotation=-35),
            sk.text("open_word", "盖子开了", [190, 410], size=20)]),
        sk.panel("pedal", [220, 158], [100, 14], fill=[30, 30, 36, 255]),
        sk.image("dumbbell", "Dumbbell.png", [220, 190], [90, 90]),
        sk.pickup("cutter", "Cutter.png", [220, 480], "美工刀", size=80),
        sk.hot_spot("image", [520, 600], [170, 120], "墙上的画", fill=sk.PAPER),
        sk.hot_spot("pizza", [520, 420], [170, 90], "比萨盒", fill=PIZZA_BOX, title_color=WHITE_TEXT),
    ])


def cardboard():
    start, end = (370, 490), (232, 657)
    length = math.hypot(end[0] - start[0], end[1] - start[1]) + 80
    # Clockwise degrees that lay a horizontal strip along the cut.
    angle = math.degrees(math.atan2(start[1] - end[1], end[0] - start[0])) + 180
    centre = [(start[0] + end[0]) / 2, (start[1] + end[1]) / 2]
    write("Cardboard", "纸箱", WALL, [
        sk.panel("box", [320, 450], [480, 440], fill=CARDBOARD, children=[
            sk.text("box_word", "纸箱", [240, 60], size=30)]),
        sk.panel("tape", centre, [length, 34], fill=TAPE, rotation=round(angle, 1), children=[
            sk.text("tape_word", "胶带", [length / 2, 17], size=20)]),
        sk.node("Button", "open", pos=[320, 450], size=[480, 440], children=[
            sk.panel("open_inside", [240, 240], [420, 300], fill=CARDBOARD_DARK),
            sk.panel("open_flap1", [20, 300], [40, 320], fill=CARDBOARD),
            sk.panel("open_flap2", [460, 300], [40, 320], fill=CARDBOARD),
            sk.text("open_word", "打开了", [240, 410], size=26)]),
        sk.pickup("item", "Candy.png", [320, 420], "糖果", size=130),
        sk.group("action", start, children=[sk.image("obj", "Cutter.png", [0, 0], [110, 110])]),
    ])


# --- The sign --------------------------------------------------------------------------------------------

def sign():
    outline = draw_heart("Sign_heart_outline.png", outline=True)
    painted = draw_heart("Sign_heart.png", outline=False)
    write("Sign", "招牌", sk.SKY, [
        sk.panel("post1", [170, 200], [24, 300], fill=sk.WOOD),
        sk.panel("post2", [470, 200], [24, 300], fill=sk.WOOD),
        sk.panel("board", [320, 510], [500, 300], fill=LIGHT_WOOD, children=[
            sk.text("board_word", "拍照的地方", [250, 30], size=26),
            sk.text("mark_word", "记号", [190, 110], size=22)]),
        sk.image("outline", outline, [260, 585], [170, 150]),
        sk.node("Button", "mark", pos=[260, 585], size=[170, 150], image=painted),
        sk.image("action_", "RollerRed.png", [430, 560], [130, 130]),
    ])


def main():
    sk.use_res()
    vending_machine()
    vending_machine_ex()
    vending_machine_insert()
    vending_machine_pocket()
    forklift()
    forklift_lever()
    forklift_lookup()
    trash_view()
    trash()
    cardboard()
    sign()


if __name__ == "__main__":
    main()
