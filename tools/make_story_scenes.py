#!/usr/bin/env python3
"""Writes the scene files of the screens around play: "TitleScene.csb", "Opening.csb", "Ending.csb",
"TutorialLayer.csb" and "ClearScene.csb". Their pictures are drawn from filled panels and their words
are text nodes, so every screen reads without any art; the node names are the ones the code looks up.

    python3 tools/make_story_scenes.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
The node maker and the writer are scenekit's.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from scenekit import node  # noqa: E402

sk.use_res()
BROWN = [96, 52, 66]
PINK = [214, 120, 156, 255]
LIGHT = [255, 244, 248, 255]
WHITE = [255, 255, 255]

# The builders here take the size before the position, and the files keep that key order.
def panel(name, size, pos, fill, **kw): return node("Panel", name, size=size, pos=pos, fill=fill, **kw)
def text(name, s, size, pos, color=BROWN, **kw): return node("Text", name, text=s, fontSize=size, pos=pos, color=color, **kw)
def button(name, title, size, pos, fill, titleSize=32, titleColor=WHITE, **kw):
    face = panel("face", size, [size[0] / 2, size[1] / 2], fill, z=-1)
    kids = kw.pop("children", [])
    return node("Button", name, pos=pos, size=size, title=title, titleSize=titleSize, titleColor=titleColor,
                children=[face] + kids, **kw)

def write(folder, fname, root):
    """Writes res/<folder>/<fname>, whole numbers without a fraction so the files read as hand-written ones."""
    print("wrote", sk.write_scene("res/" + folder, fname, root, indent=2, whole_numbers=True))

# ---------------------------------------------------------------- TutorialLayer.csb
PAGES = [
    ("tap", "点击", "●", "点击画面中可疑的地方，\n就能调查它、拿起道具。\n选中道具栏里的道具后再点击，\n就能使用道具。"),
    ("press_hold", "长按", "● ● ●", "有些机关要按住不放，\n才会有反应。\n遇到打不开的东西时，\n试着长按一下吧。"),
    ("swipe", "滑动", "← ← ←", "从画面右边缘向左滑动，\n就能打开备忘录。\n用画面下方的 < > 按钮\n可以转向房间的其他墙面。"),
    ("music", "音乐", "♪", "在菜单的「设置」里，\n可以打开或关闭音乐和音效。"),
    ("memo", "备忘录", "☆", "在备忘录上可以写写画画，\n也可以输入文字，\n把线索和密码记下来吧。"),
    ("hint", "提示", "？", "卡住的时候，\n打开菜单里的「提示」看看吧。\n提示会告诉你下一步该做什么。"),
]

def tutorial_page(index, name, title, mark, body):
    w, h = 560, 760
    last = index == len(PAGES) - 1
    return node("Image", name, size=[w, h], pos=[320, 600], opacity=0, children=[
        panel("border", [w, h], [w / 2, h / 2], PINK),
        panel("paper", [w - 16, h - 16], [w / 2, h / 2], LIGHT),
        text("page", "%d / %d" % (index + 1, len(PAGES)), 24, [w / 2, h - 44], color=[214, 120, 156]),
        text("title", title, 56, [w / 2, h - 120]),
        text("mark", mark, 96, [w / 2, h - 280], color=[214, 120, 156]),
        text("body", body, 30, [w / 2, 250], area=[500, 220], align="center"),
        text("next", "点击画面开始游戏" if last else "点击画面翻页", 24, [w / 2, 56], color=[150, 110, 120]),
    ])

tutorial = node("Node", "TutorialLayer", size=[640, 1136], children=[
    node("Button", "touch", size=[640, 1136], pos=[320, 568]),
] + [tutorial_page(i, *p) for i, p in enumerate(PAGES)] + [
    button("skip", "跳过 ▶", [160, 64], [540, 1060], PINK, titleSize=30),
])
write("GameScene", "TutorialLayer.csb", tutorial)

# ---------------------------------------------------------------- Opening.csb
def caption(lines, hint):
    return [
        panel("captionBack", [600, 176], [320, 108], [255, 244, 248, 230]),
        text("caption", lines, 30, [320, 134], area=[560, 120], align="center"),
        text("tapHint", hint, 22, [320, 38], color=[150, 110, 120]),
    ]

def house(x, y, scale=1.0):
    s = scale
    return [
        panel("roof", [260 * s, 70 * s], [x, y + 150 * s], [236, 120, 160, 255]),
        panel("roofTop", [180 * s, 50 * s], [x, y + 205 * s], [246, 160, 190, 255]),
        panel("wall", [220 * s, 200 * s], [x, y + 15 * s], [222, 170, 120, 255]),
        panel("icing", [220 * s, 16 * s], [x, y + 107 * s], [255, 255, 255, 255]),
        panel("door", [64 * s, 110 * s], [x, y - 30 * s], [150, 90, 60, 255]),
        panel("windowL", [44 * s, 44 * s], [x - 68 * s, y + 40 * s], [255, 236, 150, 255]),
        panel("windowR", [44 * s, 44 * s], [x + 68 * s, y + 40 * s], [255, 236, 150, 255]),
    ]

def tree(x, y, name="tree"):
    return [panel(name + "Trunk", [24, 70], [x, y], [120, 80, 60, 255]),
            panel(name + "Leaves", [90, 110], [x, y + 80], [70, 130, 90, 255])]

def girl(x, y, name="girl", **kw):
    return node("Node", name, pos=[x, y], **kw, children=[
        panel("hair", [64, 64], [0, 118], [120, 70, 50, 255]),
        panel("head", [50, 50], [0, 110], [255, 222, 200, 255]),
        panel("dress", [70, 90], [0, 40], [240, 110, 140, 255]),
        panel("legs", [36, 30], [0, -18], [255, 222, 200, 255]),
    ])

TAP_HINT = "点击画面继续"
picture1 = panel("1", [640, 736], [320, 368], [44, 70, 80, 255], children=[
    panel("moon", [80, 80], [200, 630], [255, 246, 200, 255]),
    panel("ground", [640, 300], [320, 150], [80, 120, 80, 255]),
    *tree(90, 330), *tree(560, 300, "tree2"),
    *house(320, 360),
    *caption("很久很久以前，森林深处\n有一座用糖果做成的房子。", TAP_HINT),
])
picture2 = panel("2", [640, 736], [320, 368], [250, 214, 228, 255], visible=False, children=[
    panel("ground", [640, 300], [320, 150], [150, 200, 140, 255]),
    *house(430, 360, 0.8),
    girl(190, 300),
    panel("camera", [56, 40], [232, 410], [60, 60, 70, 255]),
    text("click", "咔嚓！", 34, [250, 480], color=[200, 60, 110]),
    *caption("被甜甜的香味吸引的女孩，\n举起相机咔嚓咔嚓拍个不停……", TAP_HINT),
])
picture3 = panel("3", [640, 736], [320, 368], [70, 46, 80, 255], visible=False, children=[
    panel("ground", [640, 300], [320, 150], [60, 80, 60, 255]),
    node("Node", "granny", pos=[420, 300], children=[
        panel("hat", [120, 90], [0, 200], [40, 30, 50, 255]),
        panel("face", [70, 64], [0, 140], [230, 210, 190, 255]),
        panel("robe", [120, 150], [0, 40], [100, 60, 120, 255]),
    ]),
    girl(170, 300, "scaredGirl"),
    text("shout", "“是谁在我家门口吵闹？”", 30, [320, 600], color=[255, 236, 150]),
    *caption("糖果屋的老婆婆出现了！\n女孩被关进了屋子里……\n想办法逃出去吧！", "点击画面开始冒险"),
])
opening = node("Node", "Opening", size=[640, 736], children=[
    panel("front", [640, 736], [320, 368], [30, 24, 40, 255], touch=True),
    picture1, picture2, picture3,
    button("skip", "跳过 ▶", [150, 60], [555, 690], PINK, titleSize=28),
])
write("ObjectLayers", "Opening.csb", opening)

# ---------------------------------------------------------------- Ending.csb
start = panel("start", [640, 736], [320, 368], [40, 80, 60, 255], children=[
    panel("sky", [640, 300], [320, 586], [250, 214, 228, 255]),
    panel("light", [120, 90], [320, 420], [255, 246, 200, 255]),
    panel("pathFar", [120, 60], [320, 350], [200, 170, 120, 255]),
    panel("pathMid", [260, 120], [320, 260], [190, 160, 110, 255]),
    panel("pathNear", [460, 200], [320, 100], [180, 150, 100, 255]),
    *tree(110, 380), *tree(530, 400, "tree2"), *tree(40, 200, "tree3"), *tree(600, 180, "tree4"),
    text("caption", "女孩沿着林间小路，朝着光亮一直走……", 28, [320, 690], color=[96, 52, 66]),
])
home = panel("house", [640, 736], [320, 368], [190, 220, 250, 255], visible=False, children=[
    panel("ground", [640, 240], [320, 120], [150, 200, 140, 255]),
    panel("roof", [360, 90], [320, 590], [180, 80, 70, 255]),
    panel("wall", [320, 300], [320, 400], [245, 235, 215, 255]),
    panel("door", [100, 170], [320, 335], [150, 90, 60, 255]),
    panel("knob", [12, 12], [350, 330], [240, 200, 80, 255]),
    panel("windowL", [70, 70], [220, 460], [255, 236, 150, 255]),
    panel("windowR", [70, 70], [420, 460], [255, 236, 150, 255]),
    text("caption", "是自己的家！", 30, [320, 690], color=[96, 52, 66]),
])
door_open = panel("open", [100, 170], [320, 335], [255, 236, 170, 255], visible=False, children=[
    panel("doorLeaf", [24, 170], [-12, 85], [150, 90, 60, 255]),
])
fade_panel = panel("fade", [640, 736], [320, 368], [20, 16, 30, 255], opacity=0, children=[
    text("caption", "女孩终于回到了家。\n\n甜甜的糖果森林，好像一场梦……", 32, [320, 400], color=WHITE, area=[560, 200], align="center"),
])
ending = node("Node", "Ending", size=[640, 736], children=[
    node("Node", "front", size=[640, 736], children=[start, home, door_open, girl(320, 170, opacity=0), fade_panel]),
])
write("ObjectLayers", "Ending.csb", ending)

# ---------------------------------------------------------------- TitleScene.csb
def candy(name, x, y, fill):
    return node("Node", name, pos=[x, y], children=[
        panel("wrapL", [30, 36], [-38, 0], [255, 255, 255, 200]),
        panel("wrapR", [30, 36], [38, 0], [255, 255, 255, 200]),
        panel("sweet", [56, 44], [0, 0], fill),
    ])

title = node("Node", "TitleScene", size=[640, 1136], children=[
    panel("background", [640, 1136], [320, 568], [250, 214, 228, 255]),
    panel("titleChange", [640, 1136], [320, 568], [255, 234, 190, 255], visible=False, children=[
        panel("stripe", [640, 40], [320, 1040], [246, 200, 120, 255]),
    ]),
    panel("ground", [640, 360], [320, 180], [150, 200, 140, 255]),
    *tree(80, 380), *tree(570, 350, "tree2"), *tree(150, 250, "tree3"),
    *house(400, 320, 0.9),
    candy("candy1", 120, 940, [236, 120, 160, 255]),
    candy("candy2", 520, 1010, [130, 190, 230, 255]),
    candy("candy3", 470, 880, [250, 200, 90, 255]),
    text("obj", "★ 已通关 ★", 30, [320, 1070], color=[200, 120, 40], visible=False),
    text("name", "糖果森林", 100, [320, 720], color=[200, 60, 110], opacity=0, children=[
        text("start", "点击开始", 36, [200, -70], color=[96, 52, 66]),
    ]),
    text("challenge", "再次挑战：找出藏起来的九个小面包！", 28, [320, 860], color=[150, 80, 40],
         opacity=0, visible=False),
    panel("fade", [640, 1136], [320, 568], [255, 255, 255, 255], touch=False),
])
write("TitleScene", "TitleScene.csb", title)

# ---------------------------------------------------------------- ClearScene.csb
# The background is twice the screen: it starts centred at full size, shrinks to the whole picture, then
# jumps close to one corner of it: the granny at the window (first clear) or the cat (all found).
W, H = 1280, 2272
back = panel("clear_back", [W, H], [320, 568], [190, 220, 250, 255], children=[
    panel("sky", [W, 700], [W / 2, H - 350], [250, 214, 228, 255]),
    panel("ground", [W, 900], [W / 2, 450], [150, 200, 140, 255]),
    panel("path", [220, 900], [W / 2 + 200, 450], [200, 170, 120, 255]),
    *[t for i, x in enumerate([120, 260, 1000, 1160]) for t in tree(x, 980 + (i % 2) * 60, "tree%d" % i)],
    # the candy house, its window with the granny, high on the left
    panel("houseRoof", [560, 160], [419, 1620], [236, 120, 160, 255]),
    panel("houseWall", [480, 560], [419, 1260], [222, 170, 120, 255]),
    panel("houseIcing", [480, 24], [419, 1530], [255, 255, 255, 255]),
    panel("window", [260, 240], [419, 1300], [255, 236, 150, 255], children=[
        node("Node", "granny", pos=[130, 40], children=[
            panel("hat", [120, 90], [0, 180], [40, 30, 50, 255]),
            panel("face", [70, 64], [0, 120], [230, 210, 190, 255]),
            panel("robe", [120, 110], [0, 40], [100, 60, 120, 255]),
        ]),
    ]),
    text("grannySays", "“哼，下次可别想再逃出去！”", 26, [419, 1480], color=[96, 52, 66]),
    # the cat with a gingerbread, low in the middle
    node("Node", "cat", pos=[486, 640], children=[
        panel("body", [90, 60], [0, 30], [90, 80, 80, 255]),
        panel("head", [56, 50], [-40, 80], [90, 80, 80, 255]),
        panel("earL", [14, 18], [-56, 112], [90, 80, 80, 255]),
        panel("earR", [14, 18], [-24, 112], [90, 80, 80, 255]),
        panel("bread", [36, 44], [50, 30], [200, 130, 70, 255]),
    ]),
    text("catSays", "喵～", 24, [545, 715], color=[96, 52, 66]),
    # the middle: the greeting that the player sees first
    text("clear", "逃出成功！", 64, [800, 1300], color=[200, 60, 110]),
    text("thanks", "谢谢你\n陪女孩走出了糖果森林", 28, [800, 1180], align="center", color=[96, 52, 66]),
])

def panel_frame(name, size, pos, children, opacity=255, **kw):
    w, h = size
    return panel(name, size, pos, PINK, opacity=opacity, children=[
        panel("paper", [w - 16, h - 16], [w / 2, h / 2], LIGHT)] + children, **kw)

frame = panel_frame("frame", [560, 400], [320, 380], opacity=0, children=[
    text("label", "隐藏的小面包出现了！", 34, [280, 320], color=[200, 60, 110], opacity=0),
    text("obj", "★ NEW ★", 30, [280, 250], color=[230, 150, 40]),
    button("review", "评价", [200, 80], [150, 100], [130, 190, 230, 255], touch=False),
    button("title", "回到标题", [200, 80], [410, 100], PINK, touch=False),
])
review = panel_frame("review", [560, 260], [320, 960], children=[
    text("label", "恭喜！九个小面包全部找到了！", 32, [280, 170], color=[200, 60, 110]),
    text("thanks", "感谢游玩《糖果森林》", 26, [280, 110]),
    text("obj", "★ ★ ★", 26, [280, 225], color=[230, 150, 40]),
    button("review", "评价", [160, 60], [150, 50], [130, 190, 230, 255], touch=False, opacity=0),
    button("title", "回到标题", [160, 60], [410, 50], PINK, touch=False, opacity=0),
])
clear = node("Node", "ClearScene", size=[640, 1136], children=[
    panel("base", [640, 1136], [320, 568], [250, 214, 228, 255]),
    back, frame, review,
    button("sentence", "下一步 ▶", [260, 80], [320, 110], PINK, opacity=0, touch=False),
    button("ginger", "回到标题 ▶", [260, 80], [320, 110], PINK, opacity=0, touch=False),
])
write("ClearScene", "ClearScene.csb", clear)
