#!/usr/bin/env python3
"""The containers' scene files and pictures: the four locked boxes, the two chests of drawers and the
cash machine with their approach views, the sweet-house door with its knob close-up, and the forklift's
cage with its key close-up (res/ObjectLayers/View1).

    python3 tools/rooms/containers.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Every hot spot is a button with a fill and a
Chinese word, so the views play without art; the items inside are the inventory's own pictures. A lid,
drawer or door whose opacity is its state is a filled panel (the open state) over the shut one drawn
beneath it. The sweet-house knob is drawn here: it carries the treasure box's code as ring stripes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

FOLDER = "View1"

LIGHT_WOOD = [214, 170, 120, 255]
POST_RED = [200, 50, 50, 255]
LIGHT_BLUE = [160, 190, 240, 255]
WARM_LIGHT = [255, 214, 140, 255]
WALL = [236, 200, 170, 255]

# The treasure box's code on the candy knob: rings per stripe, in the colours of the box's bars.
KNOB_STRIPES = [(sk.RED, 2), (sk.YELLOW, 4), (sk.GREEN, 1), (sk.BLUE, 3)]
KNOB_PICTURE = "SweetHouseDoor_knob.png"


def state_panel(name, pos, size, fill, children=None):
    """A picture whose opacity is its state: shut (0) when the view opens."""
    return sk.panel(name, pos, size, fill=fill, children=children, opacity=0)


# --- Locked boxes ---------------------------------------------------------------------------------------

def locked_box(cls, words, body, lid_shut, lid_open, lock_marks, items, lid_pos=(320, 330), lid_size=(340, 240)):
    """A box: its body, the shut lid (with the lock's kind drawn on it), the open lid "open" over it (a
    button: it takes the taps in both states) and the items inside, over everything."""
    w, h = lid_size
    shut = sk.panel("lid_shut", lid_pos, lid_size, fill=lid_shut, children=[
        sk.text("lid_word", "锁着的" + words, [w / 2, h - 30], size=26, color=[255, 255, 255]),
        sk.text("lid_hint", "点击打开", [w / 2, 30], size=22, color=[255, 255, 255]),
    ] + lock_marks(w, h))
    lid = sk.node("Button", "open", pos=list(lid_pos), size=list(lid_size), opacity=0, children=[
        sk.panel("open_inside", [w / 2, h / 2], lid_size, fill=lid_open),
        sk.text("open_word", "打开了", [w / 2, h - 24], size=24, color=[255, 255, 255]),
    ])
    children = [sk.title(words), body, shut, lid] + items
    sk.write_view(FOLDER, cls, sk.CREAM, children)


def dots(colours, w, y, size=34, gap=14):
    """A row of small coloured squares centred at height y (the lock's buttons or bars)."""
    total = len(colours) * size + (len(colours) - 1) * gap
    x0 = (w - total) / 2 + size / 2
    return [sk.panel("mark%d" % (i + 1), [x0 + i * (size + gap), y], [size, size], fill=c)
            for i, c in enumerate(colours)]


def symbols(words, w, y, size=30):
    return [sk.text("mark_symbols", words, [w / 2, y], size=size, color=[255, 255, 255])]


def boxes():
    locked_box("PostView", "邮筒",
               sk.panel("body", [320, 330], [400, 560], fill=POST_RED, children=[
                   sk.panel("slot", [200, 500], [220, 22], fill=sk.SHADOW),
                   sk.text("body_word", "邮筒", [200, 40], size=30, color=[255, 255, 255])]),
               [150, 30, 30, 255], sk.SHADOW,
               lambda w, h: dots([sk.RED, sk.YELLOW, sk.BLUE], w, h / 2, size=40),
               [sk.pickup("item", "Dumbbell.png", [320, 320], "哑铃")])
    locked_box("GirlSuitcase", "行李箱",
               sk.panel("body", [320, 320], [520, 400], fill=sk.PINK, children=[
                   sk.panel("handle", [260, 420], [160, 40], fill=sk.ROSE)]),
               sk.ROSE, [120, 60, 80, 255],
               lambda w, h: symbols("密码锁: □ □ □", w, h / 2),
               [sk.pickup("item", "Strawberry.png", [230, 320], "草莓"),
                sk.pickup("chocolate", "Chocolate_close.png", [410, 320], "巧克力")],
               lid_size=(440, 260))
    locked_box("ToolBox", "工具箱",
               sk.panel("body", [320, 300], [500, 320], fill=sk.GREY, children=[
                   sk.panel("handle", [250, 340], [180, 36], fill=sk.DARK_STEEL)]),
               sk.DARK_STEEL, sk.SHADOW,
               lambda w, h: symbols("图形锁: ? ? ? ?", w, h / 2),
               [sk.pickup("item", "RollerWhite.png", [320, 300], "白色滚筒")],
               lid_pos=(320, 300), lid_size=(420, 240))
    locked_box("TreasureBox", "宝箱",
               sk.panel("body", [320, 300], [500, 340], fill=sk.WOOD, children=[
                   sk.panel("band", [250, 170], [500, 30], fill=sk.YELLOW)]),
               [130, 84, 50, 255], sk.SHADOW,
               lambda w, h: dots([sk.RED, sk.YELLOW, sk.GREEN, sk.BLUE], w, h / 2, size=30),
               [sk.pickup("item", "Hammer.png", [320, 300], "锤子")],
               lid_pos=(320, 300), lid_size=(420, 250))


# --- Chests of drawers and the cash machine -----------------------------------------------------------

def cabinet(cls, words, colour, inside, drawers, frame_size=(480, 520), frame_pos=(320, 340), word_colour=None):
    """Drawer k: a button with tag k, its open picture "k" (hidden) over it, its item "itemk" over that."""
    children = [sk.title(words), sk.panel("frame", frame_pos, frame_size, fill=colour)]
    for k, (words_k, pos, size) in enumerate(drawers, start=1):
        children.append(sk.hot_spot("drawer%d" % k, pos, size, words_k, fill=inside[0], title_color=word_colour, tag=k))
    for k, (words_k, pos, size) in enumerate(drawers, start=1):
        w, h = size[0] + 30, size[1] + 20
        children.append(sk.panel(str(k), pos, [w, h], fill=inside[0], visible=False, children=[
            sk.panel("inside%d" % k, [w / 2, h / 2 - 6], [w - 40, h - 34], fill=inside[1]),
            sk.text("open%d_word" % k, "开着", [40, h - 14], size=18, color=[255, 255, 255])]))
    for k, (words_k, pos, size) in enumerate(drawers, start=1):
        picture, name = items[cls][k - 1]
        item_size = min(110, size[1] - 50)
        children.append(sk.pickup("item%d" % k, picture, [pos[0], pos[1] + 6], name, size=item_size))
    children.append(sk.text("hint", "点抽屉打开, 再点一下关上", [320, 40], size=22))
    sk.write_view(FOLDER, cls, sk.CREAM, children)


items = {
    "YellowDrawer": [("Magic.png", "魔法棒"), ("Driver.png", "螺丝刀"), ("Key.png", "钥匙")],
    "BlueDrawer": [("Carrot.png", "胡萝卜"), ("Card.png", "银行卡"), ("Coin.png", "硬币")],
    "Atm": [("Money.png", "钱"), ("Mixer.png", "搅拌机")],
}


def cabinets():
    three = [("上面的抽屉", [320, 500], [400, 130]), ("中间的抽屉", [320, 340], [400, 130]),
             ("下面的抽屉", [320, 180], [400, 130])]
    cabinet("YellowDrawer", "黄色柜子", sk.YELLOW, (sk.DARK_YELLOW, sk.SHADOW), three)
    cabinet("BlueDrawer", "蓝色柜子", sk.BLUE, (LIGHT_BLUE, sk.SHADOW), three)
    cabinet("Atm", "取款机", sk.STEEL, (sk.DARK_STEEL, sk.SHADOW),
            [("出钞口", [320, 470], [380, 130]), ("下面的柜子", [320, 230], [380, 200])],
            frame_size=(460, 600), frame_pos=(320, 350), word_colour=[255, 255, 255])


def approach_views():
    views = [
        ("YellowDrawerView", "糖果屋里的柜子", WALL,
         [sk.hot_spot("obj", [320, 300], [300, 380], "黄色柜子", fill=sk.YELLOW)]),
        ("AtmView", "取款机", sk.SKY,
         [sk.hot_spot("obj", [320, 320], [300, 460], "取款机", fill=sk.STEEL)]),
        ("BlueDrawerView", "蓝色柜子", sk.PAPER,
         [sk.hot_spot("drawer", [260, 290], [300, 380], "蓝色柜子", fill=sk.BLUE, title_color=[255, 255, 255]),
          sk.hot_spot("sign", [520, 430], [160, 120], "牌子", fill=LIGHT_WOOD)]),
    ]
    for cls, words, fill, spots in views:
        sk.write_view(FOLDER, cls, fill, [sk.title(words)] + spots)


# --- The sweet-house door and its knob -----------------------------------------------------------------

def draw_knob():
    """A wrapped candy seen from the side: four stripes of rings in the bars' colours, left to right."""
    ring, ring_gap, group_gap = 10, 7, 22
    width = sum(n * ring + (n - 1) * ring_gap for _, n in KNOB_STRIPES) + group_gap * (len(KNOB_STRIPES) - 1)
    pad = 34
    w, h = width + 2 * pad, 100
    c = sk.Canvas(w, h)
    c.ellipse(pad, h / 2, pad, h / 2 - 6, [250, 244, 230, 255])
    c.ellipse(w - pad, h / 2, pad, h / 2 - 6, [250, 244, 230, 255])
    c.rect(pad, 6, w - 2 * pad, h - 12, [250, 244, 230, 255])
    x = pad
    for colour, count in KNOB_STRIPES:
        for _ in range(count):
            c.rect(x, 10, ring, h - 20, colour)
            x += ring + ring_gap
        x += group_gap - ring_gap
    c.save(sk.picture_path(FOLDER, KNOB_PICTURE))
    return w, h


def sweet_house_door(knob_size):
    door_pos, door_size = [240, 330], [240, 420]
    shut = sk.panel("door_shut", door_pos, door_size, fill=sk.CHOCOLATE, children=[
        sk.text("door_word", "门", [120, 380], size=30, color=[255, 255, 255]),
        sk.panel("knob_hole", [200, 210], [30, 30], fill=sk.SHADOW)])
    door = sk.node("Button", "open", pos=door_pos, size=door_size, opacity=0, children=[
        sk.panel("door_inside", [120, 210], door_size, fill=WARM_LIGHT),
        sk.text("door_open_word", "门开了, 进去", [120, 210], size=24)])
    knob = sk.image("doorknob", KNOB_PICTURE, [440, 330], size=list(knob_size))
    children = [
        sk.title("糖果屋的门"),
        sk.panel("wall", [320, 330], [600, 540], fill=sk.PINK),
        shut, door,
        # Under the knob, so that the fitted knob covers it.
        sk.text("knob_missing", "没有门把手", [440, 330], size=24, color=sk.SHADOW[:3]),
        knob,
        sk.hot_spot("girl", [62, 180], [110, 240], "女孩", fill=[255, 200, 210, 255]),
        sk.hot_spot("box", [530, 110], [170, 120], "宝箱", fill=sk.WOOD, title_color=[255, 255, 255]),
    ]
    sk.write_view(FOLDER, "SweetHouseDoor", sk.GRASS, children)

    knob_view = [
        sk.title("门把手"),
        sk.panel("door", [320, 360], [420, 560], fill=sk.CHOCOLATE),
        sk.hot_spot("obj", [320, 360], [200, 200], "把手的洞", fill=sk.SHADOW, title_color=[255, 255, 255]),
        sk.image("1", "Candy.png", [320, 360], size=[180, 180], opacity=0),
        sk.image("2", KNOB_PICTURE, [320, 360], size=list(knob_size), opacity=0),
        sk.text("hint", "用糖果做一个门把手", [320, 50], size=22),
    ]
    sk.write_view(FOLDER, "SweetHouseDoorKnob", sk.PINK, knob_view)


# --- The cage and its lock -----------------------------------------------------------------------------

def cage():
    inside = [220, 200, 180, 255]
    bars = [sk.panel("bar%d" % i, [110 + i * 46, 330], [10, 400], fill=sk.DARK_STEEL) for i in range(10)]
    gate = state_panel("open", [480, 330], [190, 400], inside, children=[
        sk.text("open_word", "笼门开了", [95, 370], size=22),
        sk.panel("gate", [180, 200], [16, 400], fill=sk.DARK_STEEL)])
    children = [
        sk.title("笼子"),
        sk.panel("floor", [320, 330], [460, 420], fill=inside),
        sk.node("Button", "boy", pos=[230, 280], size=[150, 260], touch=False, children=[
            sk.panel("boy_body", [75, 130], [150, 260], fill=LIGHT_BLUE),
            sk.text("boy_word", "男孩", [75, 130], size=26)]),
    ] + bars + [
        sk.panel("cage_top", [320, 540], [480, 20], fill=sk.DARK_STEEL),
        sk.panel("cage_bottom", [320, 120], [480, 20], fill=sk.DARK_STEEL),
        gate,
        sk.pickup("bread", "Bread.png", [480, 250], "面包", size=110),
        sk.hot_spot("key", [480, 360], [120, 90], "锁", fill=sk.YELLOW),
    ]
    sk.write_view(FOLDER, "Cage", sk.SKY, children)

    lock = [
        sk.title("笼子的锁"),
        sk.panel("shackle", [320, 480], [220, 160], fill=sk.DARK_STEEL, children=[
            sk.panel("shackle_hole", [110, 60], [140, 120], fill=sk.SKY)]),
        sk.panel("padlock", [320, 320], [320, 260], fill=sk.YELLOW),
        sk.hot_spot("obj", [320, 310], [90, 150], "钥匙孔", fill=sk.SHADOW, title_size=20,
                    title_color=[255, 255, 255]),
        sk.image("1", "Key.png", [320, 310], size=[170, 170], opacity=0),
        sk.panel("2", [320, 540], [260, 80], fill=sk.GREEN, opacity=0, children=[
            sk.text("unlocked_word", "咔嚓! 锁开了", [130, 40], size=26, color=[255, 255, 255])]),
        sk.text("hint", "用钥匙打开笼子", [320, 60], size=22),
    ]
    sk.write_view(FOLDER, "CageKey", sk.SKY, lock)


def main():
    sk.use_res()
    boxes()
    cabinets()
    approach_views()
    sweet_house_door(draw_knob())
    cage()


if __name__ == "__main__":
    main()
