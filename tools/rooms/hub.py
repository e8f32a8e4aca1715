#!/usr/bin/env python3
"""Writes the hub room's scene file "HomeLayer.csb" and its pictures (res/ObjectLayers/Images/HomeLayer_*).

    python3 tools/rooms/hub.py          (CF_RES_DIR=DIR to write into another res/ folder)

Four walls of 640 × 736 side by side: "front" (the sweet house, the post box, the giraffe, the sign and
the tool box), "right" (the elephant by the bin and the cardboard box, the cash machine, the way to the
street), "back" (the blue chest, the ice machine, the rabbit's basket, the ice man) and "left" (the
vending machine, the forklift with the witch and the cage, the unicorn). Every tap target is a button
with its name written on it; every picture whose visibility the code switches is a direct child of its
wall, drawn over the target it belongs to and never touchable, so taps reach the target beneath.
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

WALL_FILLS = {"front": sk.SKY, "right": sk.RIGHT_WALL, "back": sk.WALL, "left": sk.LEFT_WALL}


# --- pictures -----------------------------------------------------------------------------------------

# picture(name, width, height, draw): the hub's picture "HomeLayer_<name>.png", drawn by draw(canvas).
picture = functools.partial(sk.view_picture, "", "HomeLayer")


def fork(c):
    c.rect(13, 30, 6, 48, (190, 190, 200, 255))
    c.rect(4, 22, 24, 10, (190, 190, 200, 255))
    for x in (4, 11, 18, 24):
        c.rect(x, 2, 4, 22, (190, 190, 200, 255))


def carrot(c):
    c.polygon([(6, 18), (26, 18), (16, 70)], (240, 130, 40, 255))
    c.polygon([(16, 20), (6, 2), (12, 2), (16, 14), (20, 2), (26, 2)], (80, 170, 70, 255))


def witch(c):
    c.polygon([(45, 0), (20, 40), (70, 40)], sk.WITCH_HAT)
    c.rect(10, 38, 70, 8, sk.WITCH_HAT)
    c.circle(45, 60, 16, sk.WITCH_SKIN)
    c.circle(39, 57, 2, sk.DARK)
    c.circle(51, 57, 2, sk.DARK)
    c.polygon([(45, 60), (52, 66), (45, 68)], sk.WITCH_NOSE)
    c.polygon([(45, 74), (14, 130), (76, 130)], sk.WITCH_ROBE)


def camera(c):
    """The girl's camera, held to her face."""
    c.rect(26, 40, 38, 22, (60, 60, 70, 255))
    c.circle(45, 51, 8, (170, 200, 230, 255))
    c.rect(28, 36, 10, 6, (60, 60, 70, 255))


def cage(c):
    c.rect(0, 0, 100, 8, sk.DARK)
    c.rect(0, 92, 100, 8, sk.DARK)
    for x in range(0, 101, 16):
        c.rect(min(x, 96), 0, 4, 100, sk.DARK)


def cage_door(c):
    """The cage's door swung open to the side."""
    c.rect(0, 0, 40, 6, sk.DARK)
    c.rect(0, 94, 40, 6, sk.DARK)
    for x in range(0, 40, 12):
        c.rect(x, 0, 4, 100, sk.DARK)


def ice_cubes(c):
    for x in (4, 44, 84):
        c.rect(x, 4, 34, 34, (200, 235, 255, 255))
        c.rect(x + 4, 8, 10, 6, (255, 255, 255, 255))


def smoke(c):
    for x, y, r in ((20, 60, 14), (34, 38, 16), (24, 14, 12)):
        c.circle(x, y, r, (235, 235, 235, 220))


def banknote(c):
    c.rect(0, 0, 70, 36, (120, 190, 110, 255))
    c.circle(35, 18, 10, (80, 150, 80, 255))


def pizza_cutter(c):
    c.circle(22, 22, 20, (190, 190, 200, 255))
    c.circle(22, 22, 6, (120, 120, 130, 255))
    c.line(22, 30, 22, 80, 8, (200, 60, 60, 255))


def peel(c):
    c.ellipse(30, 24, 28, 22, (210, 170, 110, 255))
    c.rect(26, 40, 8, 70, (160, 110, 60, 255))


def candy_knob(c):
    c.circle(16, 16, 15, (255, 255, 255, 255))
    for r, color in ((11, (230, 70, 90, 255)), (7, (255, 255, 255, 255)), (4, (230, 70, 90, 255))):
        c.circle(16, 16, r, color)


def bottle(c):
    c.rect(12, 0, 12, 10, (70, 120, 220, 255))
    c.rect(4, 10, 28, 50, (170, 210, 250, 255))


def pictures():
    return {
        "ginger": picture("ginger", 60, 72, sk.gingerbread),
        "fork": picture("fork", 32, 80, fork),
        "carrot": picture("carrot", 32, 72, carrot),
        "broom": picture("broom", 40, 140, sk.broom),
        "witch": picture("witch", 90, 132, witch),
        "photo": picture("girl_photo", 90, 142, sk.small_girl(camera)),
        "hungry": picture("girl_hungry", 90, 142, sk.small_girl()),
        "cage": picture("cage", 100, 100, cage),
        "cage_door": picture("cage_door", 40, 100, cage_door),
        "ice": picture("ice", 122, 42, ice_cubes),
        "smoke": picture("smoke", 50, 76, smoke),
        "money": picture("money", 70, 36, banknote),
        "pizzaCutter": picture("pizza_cutter", 44, 84, pizza_cutter),
        "peel": picture("peel", 60, 110, peel),
        "doorKnob": picture("door_knob", 32, 32, candy_knob),
        "pet": picture("bottle", 36, 60, bottle),
    }


# --- nodes ----------------------------------------------------------------------------------------------

def target(name, pos, size, words, fill, children=None, title_size=26):
    """A tap target: a filled box with its name on it. The box and the drawing inside it sit beneath the
    button's own title (local z −1), so the name always reads."""
    kids = [dict(kid, z=-1) for kid in children or []]
    return sk.button(name, pos, size, title=words, title_size=title_size, fill=fill, children=kids)


def pic(name, file_name, pos, size, words=None):
    """A switched picture from a generated image, with an optional word under it."""
    return sk.captioned(name, file_name, pos, size, words, gap=10)


def wall(name, title, children):
    floor = sk.ground(120, sk.FLOOR, name=name + "_floor")
    return sk.face(fill=WALL_FILLS[name], name=name, children=[floor, sk.heading(title, size=22)] + children)


def front(p):
    return wall("front", "糖果森林 · 前", [
        target("post", [75, 230], [90, 190], "邮筒", [220, 70, 60, 255],
               children=[sk.panel(None, [45, 150], [60, 10], fill=sk.BLACK)]),
        target("sign", [205, 150], [150, 110], "招牌", [235, 215, 170, 255]),
        sk.panel(None, [205, 70], [12, 50], fill=sk.BROWN),
        target("house", [330, 420], [250, 260], "糖果屋", sk.PINK,
               children=[sk.panel(None, [185, 60], [70, 120], fill=sk.CHOCOLATE),
                         sk.panel(None, [60, 170], [60, 50], fill=sk.WHITE)]),
        sk.panel(None, [330, 590], [290, 70], fill=sk.ROSE),
        target("entotsu", [410, 655], [56, 84], "烟囱", sk.BROWN, title_size=20),
        sk.image(None, p["smoke"], [440, 715], [40, 40]),
        target("giraffe", [560, 370], [120, 400], "长颈鹿", sk.YELLOW,
               children=[sk.panel(None, [30, 300], [14, 14], fill=sk.BROWN),
                         sk.panel(None, [80, 200], [18, 18], fill=sk.BROWN),
                         sk.panel(None, [50, 100], [16, 16], fill=sk.BROWN)]),
        target("box", [400, 130], [150, 90], "工具箱", [200, 80, 70, 255]),
        # Switched pictures.
        pic("photo", p["photo"], [290, 380], [90, 142], "拍照的女孩"),
        pic("hungry", p["hungry"], [290, 380], [90, 142], "饿了的女孩"),
        pic("doorKnob", p["doorKnob"], [395, 355], [28, 28]),
        sk.prop("mark", [160, 180], [40, 36], sk.RED, "记号", word_size=14),
        pic("fork", p["fork"], [600, 580], [32, 80], "叉子"),
        pic("bread", p["ginger"], [535, 250], [50, 60]),
    ])


def right(p):
    return wall("right", "糖果森林 · 右", [
        target("elephant", [180, 300], [320, 300], "大象", [190, 190, 200, 255],
               children=[sk.panel(None, [110, 190], [150, 120], fill=[160, 160, 172, 255]),
                         sk.panel(None, [40, 140], [24, 110], fill=[160, 160, 172, 255])]),
        sk.prop("trash", [280, 210], [70, 90], [90, 140, 90, 255], "垃圾桶"),
        sk.prop("cardboard", [80, 200], [90, 70], [200, 160, 110, 255], "纸箱"),
        target("atm", [420, 330], [130, 220], "取款机", [120, 160, 200, 255]),
        target("street", [565, 420], [130, 480], "街道 →", [210, 200, 180, 255]),
        # Switched pictures.
        sk.prop("open_trash", [280, 270], [80, 20], [60, 110, 60, 255], "盖子开了", word_size=12),
        sk.prop("open_box", [80, 245], [100, 22], [170, 130, 80, 255], "打开了", word_size=14),
        sk.prop("cutter", [280, 230], [50, 24], [240, 200, 60, 255], "美工刀", word_size=12),
        pic("pizzaCutter", p["pizzaCutter"], [230, 420], [44, 84], "比萨刀"),
        pic("money", p["money"], [130, 420], [70, 36], "钱"),
    ])


def back(p):
    return wall("back", "糖果森林 · 后", [
        target("drawer", [110, 250], [160, 260], "蓝色柜子", sk.BLUE,
               children=[sk.panel(None, [80, 200], [130, 50], fill=[100, 150, 235, 255]),
                         sk.panel(None, [80, 130], [130, 50], fill=[100, 150, 235, 255]),
                         sk.panel(None, [80, 60], [130, 50], fill=[100, 150, 235, 255])]),
        target("iceMachine", [290, 280], [150, 220], "制冰机", [210, 235, 245, 255]),
        target("rabbit", [450, 160], [140, 120], "兔子篮子", [220, 180, 120, 255],
               children=[sk.panel(None, [40, 130], [20, 40], fill=sk.WHITE),
                         sk.panel(None, [60, 130], [20, 40], fill=sk.WHITE)]),
        target("iceman", [560, 420], [120, 300], "冰人", [235, 248, 255, 255]),
        # Switched pictures.
        pic("ice", p["ice"], [290, 415], [122, 42], "冰块"),
        pic("carrot", p["carrot"], [500, 250], [32, 72], "胡萝卜"),
        pic("bread_rabbit", p["ginger"], [420, 260], [50, 60]),
        pic("bread_hand", p["ginger"], [520, 470], [50, 60]),
    ])


def left(p):
    return wall("left", "糖果森林 · 左", [
        target("vendingMachine", [100, 330], [160, 320], "自动售货机", [230, 90, 90, 255], title_size=22,
               children=[sk.panel(None, [80, 40], [100, 40], fill=sk.BLACK)]),
        target("forklift", [330, 300], [220, 380], "叉车", [245, 190, 60, 255],
               children=[sk.panel(None, [40, 190], [10, 360], fill=sk.DARK[:3] + (255,)),
                         sk.panel(None, [150, 60], [120, 80], fill=[220, 160, 40, 255])]),
        target("horse", [540, 330], [170, 300], "独角兽", [250, 240, 250, 255],
               children=[sk.panel(None, [130, 280], [10, 40], fill=sk.YELLOW)]),
        # Switched pictures: the cage up on the fork or down on the ground, open, with bread inside.
        pic("up", p["cage"], [280, 470], [100, 100], "笼子在上"),
        pic("down", p["cage"], [280, 200], [100, 100], "笼子在下"),
        pic("open", p["cage_door"], [205, 200], [40, 100], "开了"),
        sk.prop("match", [280, 535], [60, 26], [200, 80, 60, 255], "火柴盒", word_size=14),
        pic("witch", p["witch"], [390, 420], [80, 118], "魔女"),
        pic("broom", p["broom"], [440, 420], [36, 126], "扫帚"),
        pic("peel", p["peel"], [430, 410], [48, 88], "比萨铲"),
        pic("pet", p["pet"], [100, 200], [30, 50], "水"),
        pic("bread", p["ginger"], [280, 200], [50, 60]),
        pic("unicorn_bread", p["ginger"], [500, 420], [50, 60]),
        pic("unicorn_carrot", p["carrot"], [585, 420], [32, 72], "胡萝卜"),
    ])


def main():
    sk.use_res()
    p = pictures()
    root = sk.view("HomeLayer", [front(p), right(p), back(p), left(p)])
    print(sk.write_scene("res/ObjectLayers", "HomeLayer.csb", root))


if __name__ == "__main__":
    main()
