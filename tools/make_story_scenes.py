#!/usr/bin/env python3
"""Writes the scene files of the screens around play: "TitleScene.csb", "Opening.csb", "Ending.csb",
"TutorialLayer.csb" and "ClearScene.csb", with the pictures they show (story_pictures.py draws them as
SVG); the story's words are text nodes; the node names are the ones the code looks up.

    python3 tools/make_story_scenes.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
The node maker and the writer are scenekit's.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from scenekit import node  # noqa: E402
import story_pictures  # noqa: E402

sk.use_res()
PICTURES = story_pictures.write_all()
BROWN = [96, 52, 66]
PINK = [214, 120, 156, 255]
WHITE = [255, 255, 255]

# The builders here take the size before the position, and the files keep that key order.
def panel(name, size, pos, fill, **kw): return node("Panel", name, size=size, pos=pos, fill=fill, **kw)
def text(name, s, size, pos, color=BROWN, **kw):
    return node("Text", name, text=s, fontSize=size, pos=pos, color=color, **kw)
COLOURS = {tuple(PINK): "strawberry", (130, 190, 230, 255): "sky"}

def button(name, title, size, pos, fill, titleSize=32, titleColor=WHITE, **kw):
    """A candy button (its picture and pressed picture from story_pictures) with its title on it."""
    image, pressed = story_pictures.candy_button(size[0], size[1], COLOURS[tuple(fill)])
    return node("Button", name, pos=pos, size=size, image=image, pressed=pressed, title=title, titleSize=titleSize,
                titleColor=titleColor, **kw)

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
    return node("Image", name, image=PICTURES["tutorial_card"], size=[w, h], pos=[320, 600], opacity=0, children=[
        text("page", "%d / %d" % (index + 1, len(PAGES)), 24, [w / 2, h - 70], color=[214, 120, 156]),
        text("title", title, 56, [w / 2, h - 128]),
        node("Image", "mark", image=PICTURES["tutorial"][name], size=[320, 240], pos=[w / 2, h - 276]),
        text("body", body, 30, [w / 2, 250], area=[500, 220], align="center"),
        text("next", "▶", 30, [w / 2, 56], color=[214, 120, 156]),
    ])

tutorial = node("Node", "TutorialLayer", size=[640, 1136], children=[
    node("Button", "touch", size=[640, 1136], pos=[320, 568]),
] + [tutorial_page(i, *p) for i, p in enumerate(PAGES)] + [
    button("skip", "跳过 ▶", [160, 64], [540, 1060], PINK, titleSize=30),
])
write("GameScene", "TutorialLayer.csb", tutorial)

# ---------------------------------------------------------------- Opening.csb
def picture(name, file_name, size=(640, 736), pos=(320, 368), **kw):
    return node("Image", name, image=file_name, size=list(size), pos=list(pos), **kw)

def caption(lines):
    """The story's words on a strip of paper along the lower edge of a picture."""
    return [
        panel("captionBack", [600, 92], [320, 52], [255, 248, 240, 215]),
        text("caption", lines, 28, [320, 52], area=[570, 86], align="center"),
    ]

# The story of the puzzle content: lost in the candy forest; the girl hungry and busy with her camera;
# the witch has caged the boy on her forklift.
picture1 = picture("1", PICTURES["opening_lost"], children=caption("女孩和男孩在糖果森林里迷路了。"))
picture2 = picture("2", PICTURES["opening_camera"], visible=False,
                   children=caption("女孩肚子饿了，\n却还是忙着咔嚓咔嚓拍照……"))
picture3 = picture("3", PICTURES["opening_cage"], visible=False,
                   children=caption("魔女把男孩关进了\n叉车上的笼子里！"))
opening = node("Node", "Opening", size=[640, 736], children=[
    panel("front", [640, 736], [320, 368], [30, 24, 40, 255], touch=True),
    picture1, picture2, picture3,
    button("skip", "跳过 ▶", [150, 60], [555, 690], PINK, titleSize=28),
])
write("ObjectLayers", "Opening.csb", opening)

# ---------------------------------------------------------------- Ending.csb
start = picture("start", PICTURES["ending_way"])
home = picture("house", PICTURES["ending_home"], visible=False)
door_open = picture("open", PICTURES["ending_open"], visible=False)
children = picture("girl", PICTURES["ending_children"], size=(240, 260), pos=(320, 186), opacity=0)
fade_panel = panel("fade", [640, 736], [320, 368], [20, 16, 30, 255], opacity=0, children=[
    text("caption", "女孩和男孩终于回到了家。\n\n甜甜的糖果森林，好像一场梦……", 32, [320, 400], color=WHITE,
         area=[560, 200], align="center"),
])
ending = node("Node", "Ending", size=[640, 736], children=[
    node("Node", "front", size=[640, 736], children=[start, home, door_open, children, fade_panel]),
])
write("ObjectLayers", "Ending.csb", ending)

# ---------------------------------------------------------------- TitleScene.csb
title = node("Node", "TitleScene", size=[640, 1136], children=[
    picture("background", PICTURES["title_back"], size=(640, 1136), pos=(320, 568)),
    picture("titleChange", PICTURES["title_cleared"], size=(640, 1136), pos=(320, 568), visible=False),
    picture("obj", PICTURES["title_badge"], size=(160, 120), pos=(320, 1060), visible=False),
    picture("name", PICTURES["title_name"], size=(600, 200), pos=(320, 900), opacity=0),
    # The hunt's invitation: its words and the nine figures to find (a plain node, so the words' tint
    # does not colour the figures).
    node("Node", "challenge", pos=[0, 0], opacity=0, visible=False, children=[
        text(None, "再次挑战！", 36, [320, 770], color=[200, 60, 110]),
        picture(None, PICTURES["title_hunt"], size=(560, 80), pos=(320, 690)),
    ]),
    panel("fade", [640, 1136], [320, 568], [255, 255, 255, 255], touch=False),
])
write("TitleScene", "TitleScene.csb", title)

# ---------------------------------------------------------------- ClearScene.csb
# The background is twice the screen: it starts centred at full size, shrinks to the whole picture, then
# jumps close to one corner of it: the granny at the window (first clear) or the cat (all found).
W, H = 1280, 2272
back = picture("clear_back", PICTURES["clear_back"], size=(W, H), pos=(320, 568), children=[
    # In the sky right of the roof, so the house covers none of the words at the first frame.
    text("clear", "逃出成功！", 60, [810, 1640], color=[200, 60, 110]),
    text("thanks", "谢谢你\n陪女孩和男孩\n走出了糖果森林", 28, [840, 1530], align="center", color=[96, 52, 66]),
])

def panel_frame(name, size, pos, children, opacity=255, **kw):
    w, h = size
    return panel(name, size, pos, [0, 0, 0, 0], opacity=opacity, children=[
        picture("paper", PICTURES["card_frame" if h == 400 else "card_review"], size=(w, h),
                pos=(w / 2, h / 2))] + children, **kw)

# Low on the screen, so the gingerbread notice that opens over the middle leaves its words readable.
frame = panel_frame("frame", [560, 400], [320, 330], opacity=0, children=[
    text("label", "隐藏的小面包出现了！", 34, [280, 220], color=[200, 60, 110], opacity=0),
    picture("obj", PICTURES["new"], size=(200, 90), pos=(280, 150)),
    button("review", "评价", [200, 80], [150, 64], [130, 190, 230, 255], touch=False),
    button("title", "回到标题", [200, 80], [410, 64], PINK, touch=False),
])
review = panel_frame("review", [560, 260], [320, 960], children=[
    text("label", "恭喜！九个小面包全部找到了！", 32, [280, 170], color=[200, 60, 110]),
    text("thanks", "感谢游玩《糖果森林》", 26, [280, 110]),
    picture("obj", PICTURES["new"], size=(160, 72), pos=(280, 222)),
    button("review", "评价", [160, 60], [150, 50], [130, 190, 230, 255], touch=False, opacity=0),
    button("title", "回到标题", [160, 60], [410, 50], PINK, touch=False, opacity=0),
])
clear = node("Node", "ClearScene", size=[640, 1136], children=[
    panel("base", [640, 1136], [320, 568], [250, 214, 228, 255]),
    back, frame, review,
    button("sentence", "下一步 ▶", [260, 80], [320, 76], PINK, opacity=0, touch=False),
    button("ginger", "回到标题 ▶", [260, 80], [320, 76], PINK, opacity=0, touch=False),
])
write("ClearScene", "ClearScene.csb", clear)
