#!/usr/bin/env python3
"""The devices' scene files and pictures (res/ObjectLayers/Game): the vending machine with its front
panel, coin slot and output pocket; the forklift with its lever and the raised cage seen from below; the
corner with the elephant and the pedal bin, the bin itself and the cardboard box; the sign.

    python3 tools/rooms/devices.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Every hot spot is a button with a fill and a
Chinese word, or a picture that says what it is, so the views play without art; items are the
inventory's own pictures. A part whose opacity is its state (a lid, the pressed pedal, the painted
heart) is a filled panel or a picture over the other state drawn beneath it.

The clues drawn here:
- VendingMachine, VendingMachineEx: lamps "1", "2", "3" left to right (numbered under them), each of
  three segments "1" … "3" from the bottom up; the code lights them (the ice machine's order).
- VendingMachineInsert: four reels "1" … "4", white windows left to right; the code writes their digits.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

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


# --- The vending machine ---------------------------------------------------------------------------------

def lamp(number, pos, size):
    """Lamp `number`: a dark frame, three dark segments from the bottom up and over each its lit twin "k"
    (shown by the code's fades); the lamp's number under it."""
    w, h = size
    gap = h * 0.08
    seg_h = (h - 4 * gap) / 3
    kids = [sk.panel("lamp_frame", [w / 2, h / 2], size, fill=LAMP_FRAME)]
    for k in range(1, 4):
        y = gap + (k - 1) * (seg_h + gap) + seg_h / 2
        kids.append(sk.panel("lamp_dark%d" % k, [w / 2, y], [w - 2 * gap, seg_h], fill=LAMP_OFF))
    for k in range(1, 4):
        y = gap + (k - 1) * (seg_h + gap) + seg_h / 2
        kids.append(sk.panel(str(k), [w / 2, y], [w - 2 * gap, seg_h], fill=LAMP_ON, opacity=0))
    kids.append(sk.text("lamp_number", str(number), [w / 2, -20], size=24, color=WHITE_TEXT))
    return sk.group(str(number), [pos[0] - w / 2, pos[1] - h / 2], size, children=kids)


def lamps(y, size, xs):
    return [lamp(i + 1, [x, y], size) for i, x in enumerate(xs)]


def vending_machine():
    body = sk.panel("body", [320, 370], [440, 600], fill=MACHINE, children=[
        sk.panel("showcase", [220, 250], [360, 110], fill=[220, 236, 250, 255], children=[
            sk.panel("drink%d" % i, [50 + 65 * i, 55], [40, 84], fill=c)
            for i, c in enumerate([sk.RED, sk.YELLOW, sk.GREEN, sk.PINK, sk.BLUE])]),
        sk.panel("display", [220, 155], [320, 50], fill=DISPLAY),
    ])
    write("VendingMachine", "自动售货机", sk.SKY, [
        body,
        sk.text("lamps_word", "灯", [320, 650], size=22, color=WHITE_TEXT),
    ] + lamps(580, [70, 90], [220, 320, 420]) + [
        sk.text("label", "谢谢惠顾！", [320, 225], size=28, color=GLOW),
        sk.hot_spot("ex", [245, 440], [210, 70], "操作面板", fill=MACHINE_DARK, title_color=WHITE_TEXT),
        sk.hot_spot("insert", [445, 440], [130, 70], "投币口", fill=sk.SHADOW, title_color=WHITE_TEXT),
        sk.hot_spot("pocket", [320, 125], [300, 100], "取物口", fill=sk.SHADOW, title_color=WHITE_TEXT),
        sk.image("item", "Water.png", [430, 125], [90, 90]),
    ])


def vending_machine_ex():
    write("VendingMachineEx", "操作面板", MACHINE, [
        sk.panel("panel", [320, 420], [520, 420], fill=MACHINE_DARK),
        sk.text("lamps_word", "灯会依次亮起", [320, 600], size=24, color=WHITE_TEXT),
    ] + lamps(450, [110, 140], [170, 320, 470]) + [
        sk.panel("display", [320, 130], [360, 60], fill=DISPLAY),
        sk.text("label", "谢谢惠顾！", [320, 130], size=28, color=GLOW),
        sk.hot_spot("coin", [320, 270], [220, 80], "投币口", fill=sk.SHADOW, title_color=WHITE_TEXT),
    ])


def vending_machine_insert():
    reels = [sk.panel("reels", [320, 520], [440, 160], fill=MACHINE_DARK)]
    for i, x in enumerate([170, 270, 370, 470]):
        reels.append(sk.panel("window%d" % (i + 1), [x, 520], [80, 120], fill=sk.WHITE))
    for i, x in enumerate([170, 270, 370, 470]):
        reels.append(sk.text(str(i + 1), "", [x, 520], size=72, color=[30, 30, 30]))
    write("VendingMachineInsert", "投币口", MACHINE, reels + [
        sk.text("reels_word", "转盘", [320, 625], size=24, color=WHITE_TEXT),
        sk.hot_spot("obj", [320, 270], [280, 140], "投币口", fill=sk.SHADOW, title_color=WHITE_TEXT, children=[
            sk.panel("slot", [140, 40], [160, 12], fill=[10, 10, 10, 255])]),
        sk.image("action_", "Coin.png", [320, 340], [100, 100]),
    ])


def vending_machine_pocket():
    write("VendingMachinePocket", "取物口", MACHINE, [
        sk.panel("pocket", [320, 330], [480, 280], fill=sk.SHADOW),
        sk.text("label", "出货了！请取走。", [320, 560], size=30, color=GLOW),
        sk.pickup("item", "Water.png", [320, 330], "水", size=150),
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
