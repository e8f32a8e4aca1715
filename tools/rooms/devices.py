#!/usr/bin/env python3
"""The devices' scene files and pictures (res/ObjectLayers/Game): the vending machine with its front
panel, coin slot and output pocket; the forklift with its lever and the raised cage seen from below; the
corner with the elephant and the pedal bin, the bin itself (the cardboard box's close-up and the sign are
box_and_sign.py's).

    python3 tools/rooms/devices.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. The vending machine's views are drawn on the
art kit (SVG) as the places are: one picture of the machine with what never changes, plain tap targets
over what opens, and what the code shows or hides laid over it (the lit lamp segments, the display's
words, the bottle, the reels' digits); so are the forklift's, the bin's and the corner's. A part whose
opacity is its state (a lid, the pressed pedal) is a picture over the other state drawn beneath it.

The clues drawn here:
- VendingMachine, VendingMachineEx: lamps "1", "2", "3" left to right (the numbers printed under them),
  each of three segments "1" … "3" from the bottom up; the code lights them (the ice machine's order).
- VendingMachineInsert: four reels "1" … "4", white windows left to right; the code writes their digits
  (80 px).
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
import make_item_pictures as ip  # noqa: E402
import box_and_sign as bs  # noqa: E402
import places  # noqa: E402  (the bin's picture on the wall)

FOLDER = "Game"

GLOW = [150, 255, 170]      # the display's words


# --- The vending machine (SVG, boxes from the upper left) ------------------------------------------------

W, H = sk.VIEW_W, sk.VIEW_H
draw = functools.partial(sk.draw_svg, FOLDER)
DRINKS = ("cup-with-straw", "beverage-box", "bubble-tea", "potable-water")


def lamp_frames(p, xs, top, w, h, digit_y, digit_size):
    """The lamps' dark frames, each with its three dark segments, and the number printed under each
    (1, 2, 3 left to right)."""
    out = []
    for i, cx in enumerate(xs):
        out.append(k.el("rect", x=cx - w / 2, y=top, width=w, height=h, rx=w * 0.16, fill=k.surface(p, "#3a3440"),
                        **k.outline("#3a3440")))
        for box in segment_boxes(cx, top, w, h):
            out.append(k.el("rect", x=box[0], y=box[1], width=box[2], height=box[3], rx=6, fill="#6a6470"))
        out.append(k.el("circle", cx=cx, cy=digit_y - digit_size * 0.35, r=digit_size * 0.62, fill="#ffffff",
                        **k.outline("white", 2)))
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
    return k.el("rect", x=x, y=y, width=w, height=h, rx=10, fill=k.vertical(p, "#1f4a36", "#2f6a4e"), stroke="#1a3328",
                stroke_width=3)


def coin_slot(p, x, y, w, h):
    """The coin slot's plate with its slit and the return button."""
    return k.group(k.el("rect", x=x, y=y, width=w, height=h, rx=12, fill=k.metal(p), **k.outline("grey")),
                   k.el("rect", x=x + w * 0.42, y=y + h * 0.14, width=w * 0.16, height=h * 0.5, rx=w * 0.06,
                        fill="#241a1a"),
                   k.candy_disc(p, x + w / 2, y + h * 0.82, min(w, h) * 0.09, "strawberry"))


def vending_machine():
    xs = (215, 320, 425)
    back = draw("VendingMachine_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=470, path=False),
                lambda p: machine_body(p, 110, 30, 420, 690),
                lambda p: lamp_frames(p, xs, 56, 80, 110, 214, 30),
                lambda p: k.el("rect", x=150, y=232, width=340, height=160, rx=12, fill=k.glass(p),
                               **k.outline("grey", 2)),
                lambda p: k.group(*[k.emoji(d, 166 + i * 80, 262, 68) for i, d in enumerate(DRINKS)]),
                lambda p: k.group(*[k.candy_disc(p, 200 + i * 80, 362, 11, "strawberry") for i in range(4)]),
                lambda p: display(p, 170, 408, 300, 54),
                lambda p: k.el("rect", x=150, y=482, width=230, height=84, rx=12, fill=k.surface(p, "white"),
                               **k.outline("white")),
                lambda p: k.group(*[k.candy_disc(p, 185 + i * 54, 524, 16, c)
                                    for i, c in enumerate(("mint", "lemon", "strawberry", "pink"))]),
                lambda p: coin_slot(p, 404, 478, 96, 100),
                lambda p: k.el("rect", x=170, y=600, width=300, height=96, rx=14,
                               fill=k.vertical(p, "#241a1a", "#4a3a3a"), **k.outline("grey")),
                lambda p: k.el("rect", x=176, y=604, width=288, height=30, rx=10, fill=k.glass(p), opacity=0.6))
    return sk.write_view(FOLDER, "VendingMachine", None, [
        sk.backdrop(back),
        sk.plain_target("ex", (140, 40, 360, 530)),
        sk.plain_target("insert", (396, 470, 112, 116)),
        sk.plain_target("pocket", (160, 592, 320, 112)),
        *lamp_nodes(xs, 56, 80, 110),
        sk.text("label", "谢谢惠顾！", [320, H - 447], size=30, color=GLOW),
        sk.placed("item", ip.lying(FOLDER, "VendingMachine_water", "Water.png", 60, 120), (380, 600, 50, 100)),
    ])


def vending_machine_ex():
    xs = (170, 320, 470)
    back = draw("VendingMachineEx_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "sky")),
                lambda p: k.el("rect", x=40, y=60, width=560, height=420, rx=24, fill=k.surface(p, "white"),
                               **k.outline("white")),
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
        out = [k.el("rect", x=100, y=60, width=440, height=200, rx=20, fill=k.surface(p, "#3a3440"),
                    **k.outline("#3a3440"))]
        for x in REELS:
            out.append(k.el("rect", x=x - 42, y=90, width=84, height=140, rx=10,
                            fill=k.vertical(p, "#dcdcdc", "#ffffff", "#dcdcdc"), **k.outline("grey", 2)))
        return k.group(*out)
    back = draw("VendingMachineInsert_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "sky")),
                reels, lambda p: coin_slot(p, 170, 320, 300, 360))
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
                lambda p: k.el("rect", x=60, y=240, width=520, height=360, rx=28,
                               fill=k.vertical(p, "#241a1a", "#4a3a3a"), **k.outline("grey")),
                lambda p: k.group(k.el("path", d="M60 240 H580 L540 170 H100 Z", fill=k.glass(p),
                                       **k.outline("grey", 2))))
    return sk.write_view(FOLDER, "VendingMachinePocket", None, [
        sk.backdrop(back),
        sk.text("label", "谢谢惠顾！", [320, H - 142], size=40, color=GLOW),
        sk.node("Button", "item", pos=sk.from_top(250, 300, 140, 280), size=[140, 280], image=ip.lying(
            FOLDER, "VendingMachinePocket_water", "Water.png", 140, 280)),
    ])


# --- The forklift (SVG, boxes from the upper left) --------------------------------------------------------

FORK = (230, 650, 280)      # the forklift: left end, ground, length
CAGE_W, CAGE_H = 96, 108


def cage_on_fork(p, fork_up, open_=False, boy=True):
    """The boy's cage sitting on the fork, raised or lowered; open, its door swung out and the boy gone."""
    sx, sy = fg.fork_seat(*FORK, fork_up=fork_up)
    inside = "" if open_ or not boy else fg.boy(p, sx + CAGE_W / 2 + 2, sy - 4, CAGE_H - 16, mood="sad", mark=False)
    return fg.cage(p, sx + 2, sy - CAGE_H, CAGE_W, CAGE_H, open_=open_, inside=inside, back=True)


def lever_stick(p, x, y, pulled):
    """The fork's lever standing in the cab at x, y (its foot): upright, or pulled down towards the driver."""
    angle = 62 if pulled else 0
    return k.group(k.el("rect", x=-5, y=-70, width=10, height=70, rx=4, fill=k.metal(p), **k.outline("grey", 2)),
                   k.candy_disc(p, 0, -74, 13, "strawberry"),
                   transform="translate(%s %s) rotate(%s)" % (x, y, angle))


def forklift():
    x, ground, w = FORK
    lever_foot = (x + w * 0.4, ground - w * 0.3)
    back = draw("Forklift_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=430, path=False),
                lambda p: k.gumdrop_tree(p, 90, 440, 180, fill="mint", fade=0.4),
                lambda p: k.lollipop_tree(p, 580, 440, 200, fill="pink", fade=0.3))
    up = draw("Forklift_up", W, H,
              lambda p: fg.forklift(p, x, ground, w, fork_up=True, cage_part=cage_on_fork(p, True)),
              lambda p: lever_stick(p, *lever_foot, pulled=False))
    down = draw("Forklift_down", W, H,
                lambda p: fg.forklift(p, x, ground, w, fork_up=False, cage_part=cage_on_fork(p, False)))
    lx, ly = fg.fork_seat(x, ground, w, fork_up=False)
    opened = draw("Forklift_open", 200, 140, lambda p: fg.cage(p, 60, 20, CAGE_W, CAGE_H, open_=True, back=True))
    lever = draw("Forklift_lever", 120, 100, lambda p: lever_stick(p, 30, 90, pulled=True))
    mx, my = fg.fork_seat(x, ground, w, fork_up=True)
    box = draw("Forklift_match", 60, 40, lambda p: fg.match_box(p, 2, 2, 56))
    # The spot in the open cage: the bread the boy left, and in the hunt the figure (the code swaps them).
    loaf = ip.lying(FOLDER, "Forklift_bread", "Bread.png", 60, 72)
    draw("Forklift_ginger", 60, 72, lambda p: fg.gingerbread(p, 30, 72, 72))
    # Her face as the records say: pleading for her broom, then glad to have it back.
    witch = draw("Forklift_witch", 160, 250, lambda p: fg.witch(p, 80, 246, 230, mood="asking"))
    witch_glad = draw("Forklift_witch_glad", 160, 250, lambda p: fg.witch(p, 80, 246, 230, mood="glad"))
    (hlx, hly), (hrx, hry) = fg.hands(80, 246, 230)
    peel = draw("Forklift_peel", 70, 160, lambda p: fg.peel_markup(p, 35, 156, 150))
    broom = draw("Forklift_broom", 60, 170, lambda p: fg.broom_markup(p, 30, 166, 160, angle=-6))
    feet_x, feet_y, _ = fg.witch_by_forklift(x, ground, w)
    wx, wy = feet_x - 80, feet_y - 246
    return sk.write_view(FOLDER, "Forklift", None, [
        sk.backdrop(back),
        sk.backdrop(up) | {"name": "up"},
        sk.backdrop(down) | {"name": "down"},
        sk.placed("open", opened, (lx + 2 - 60, ly - CAGE_H - 20, 200, 140)),
        sk.placed("bread", loaf, (lx + CAGE_W / 2 - 28, ly - 76, 56, 67)),
        sk.placed("lever", lever, (lever_foot[0] - 30, lever_foot[1] - 90, 120, 100)),
        # The match box lies on top of the mast, out of reach but seen from below.
        sk.placed("match", box, (x + w * 0.08 - 8, ground - w * 1.45 - 38, 60, 40)),
        # The cage, raised or lowered, and the lever in the cab.
        sk.plain_target("cage", (mx - 20, my - CAGE_H - 60, CAGE_W + 60, ground - (my - CAGE_H - 60))),
        sk.plain_target("fork", (lever_foot[0] - 50, lever_foot[1] - 110, 150, 130)),
        # The witch beside the forklift: what she holds leads to her, as she does.
        sk.node("Button", "witch", pos=sk.from_top(wx, wy, 160, 250), size=[160, 250],
                children=[sk.group(mood, children=[sk.image(None, picture, [80, 125], [160, 250])])
                          for mood, picture in (("asking", witch), ("glad", witch_glad))]),
        sk.placed("peel", peel, (wx + hlx - 35, wy + hly - 150, 70, 160)),
        sk.placed("broom", broom, (wx + hrx - 30, wy + hry - 150, 60, 170)),
    ])


def forklift_lever():
    back = draw("ForkliftLever_back", W, H, lambda p: k.el("rect", width=W, height=H, fill=k.surface(p, "lemon")),
                lambda p: k.el("rect", x=60, y=60, width=520, height=600, rx=30, fill=k.surface(p, "lemon"),
                               **k.outline("lemon")),
                lambda p: k.el("rect", x=190, y=500, width=260, height=70, rx=16, fill=k.metal(p), **k.outline("grey")),
                lambda p: k.el("rect", x=280, y=486, width=80, height=30, rx=10, fill=k.colour("grey", 2)))
    # The stick turns about its foot on the plate's boss (320, 496 in the view), upright or pulled over.
    stick = lambda pulled: lambda p: k.group(lever_stick(p, 0, 0, pulled),  # noqa: E731
                                             transform="translate(280 260) scale(3)")
    up = draw("ForkliftLever_up", 560, 300, stick(False))
    pulled = draw("ForkliftLever_lever", 560, 300, stick(True))
    cane = draw("ForkliftLever_cane", 130, 130, lambda p: ip.thing(p, "CandyBroken.png", 0, 0, 130))
    thanks = draw("ForkliftLever_face", 260, 150, lambda p: k.group(
        k.speech_bubble(p, 70, 10, 180, 86, ["谢谢！"], tail=(100, 120), size=36),
        fg.boy(p, 36, 148, 100, mood="glad", mark=False)))
    return sk.write_view(FOLDER, "ForkliftLever", None, [
        sk.backdrop(back),
        sk.placed("up", up, (40, 236, 560, 300)),
        sk.placed("lever", pulled, (40, 236, 560, 300), opacity=0),
        sk.placed("action", cane, (280, 130, 130, 130)),
        sk.plain_target("touch", (140, 100, 400, 480)),
        # Once the fork is down, the boy in the lowered cage thanks the player.
        sk.placed("face", thanks, (360, 560, 260, 150), opacity=0),
    ])


def forklift_lookup():
    def scene(p):
        return k.group(k.el("rect", width=W, height=H, fill=k.vertical(p, "#9fd6f7", "#e6f6ff")),
                       k.cloud(p, 140, 120, 1.0), k.cloud(p, 520, 90, 0.8),
                       k.el("rect", x=250, y=250, width=26, height=H, fill=k.metal(p), **k.outline("grey")),
                       k.el("rect", x=310, y=250, width=26, height=H, fill=k.metal(p), **k.outline("grey")),
                       k.el("rect", x=236, y=244, width=114, height=14, rx=5, fill=k.colour("grey", 2)),
                       k.el("rect", x=10, y=520, width=250, height=22, rx=6, fill=k.metal(p), **k.outline("grey")),
                       fg.cage(p, 24, 290, 220, 230, inside=fg.boy(p, 134, 516, 200, mood="sad", mark=False),
                               back=True))
    back = draw("ForkliftLookup_back", W, H, scene)
    box = draw("ForkliftLookup_obj", 110, 70, lambda p: fg.match_box(p, 4, 4, 100))
    hand = draw("ForkliftLookup_action", 180, 300, lambda p: k.group(
        k.el("rect", x=82, y=120, width=16, height=176, rx=7, fill=k.surface(p, "lemon"), **k.outline("lemon", 2)),
        k.emoji("hand-with-fingers-splayed-default", 20, 0, 140), k.emoji("star", 100, 200, 56)))
    return sk.write_view(FOLDER, "ForkliftLookup", None, [
        sk.backdrop(back),
        sk.node("Button", "obj", pos=sk.from_top(238, 176, 110, 70), size=[110, 70], image=box),
        sk.placed("action", hand, (230, 150, 180, 300)),
    ])


# --- The trash corner, the bin and the box (SVG, boxes from the upper left) -------------------------------

def pedal_bin(p, x, y, w, h):
    """The pedal bin, shut: its body x, y, w, h (the lid on top, the foot band along the bottom)."""
    return k.group(k.shadow(p, x + w * 0.58, y + h, w * 0.55, 12),
                   k.el("path", d="M%s %s H%s L%s %s H%s Z" % (x, y, x + w, x + w - w * 0.07, y + h, x + w * 0.07),
                        fill=k.metal(p, "mint"), **k.outline("mint")),
                   k.highlight_stroke("M%s %s V%s" % (x + w * 0.18, y + 20, y + h - 40), weight=8, opacity=0.45),
                   k.el("ellipse", cx=x + w / 2, cy=y, rx=w / 2 + 6, ry=w * 0.1, fill=k.metal(p, "mint"),
                        **k.outline("mint")),
                   k.el("rect", x=x + w / 2 - 22, y=y - w * 0.1 - 8, width=44, height=12, rx=5,
                        fill=k.colour("mint", 2)))


def bin_foot(p, x, y, w, pressed):
    """The bin's foot band with its pedal: up, or pressed down to the floor."""
    band = k.el("rect", x=x, y=y, width=w, height=30, rx=8, fill=k.colour("mint", 2))
    py = y + (26 if pressed else 6)
    pedal = k.el("rect", x=x + w * 0.3, y=py, width=w * 0.4, height=14, rx=6, fill=k.metal(p), **k.outline("grey", 2))
    return k.group(band, pedal)


def bin_open(p, w):
    """The bin's open mouth with the lid swung up behind it (drawn over the shut lid)."""
    return k.group(k.el("ellipse", cx=w / 2 + 10, cy=150 - w * 0.3, rx=w / 2, ry=w * 0.3, fill=k.metal(p, "mint"),
                        **k.outline("mint")),
                   k.el("ellipse", cx=w / 2 + 10, cy=160, rx=w / 2 + 8, ry=w * 0.12, fill="#1f2a24",
                        **k.outline("mint")))


def cardboard_box(p, x, y, w, h, open_=False):
    """The cardboard box as its close-up draws it: taped shut, or cut open with its flaps out (0.16 w
    beyond each side)."""
    if not open_:
        return bs.cardboard_box(p, x, y, w, h)
    return k.group(k.shadow(p, x + w * 0.58, y + h + 2, w * 0.56, 10), bs.box_cut_open(p, x, y, w, h))


def pizza_box(p, x, y, w, h):
    return k.group(k.shadow(p, x + w * 0.55, y + h, w * 0.55, 8),
                   k.el("rect", x=x, y=y, width=w, height=h, rx=6, fill=k.surface(p, "white"), **k.outline("white")),
                   k.el("circle", cx=x + w / 2, cy=y + h / 2, r=h * 0.32, fill="none", stroke=k.colour("strawberry"),
                        stroke_width=5),
                   k.emoji("pizza", x + w / 2 - h * 0.22, y + h / 2 - h * 0.22, h * 0.44))


def trash_view():
    back = draw("TrashView_back", W, H, lambda p: k.room_outdoor(p, W, H, horizon=380, path=False),
                lambda p: pedal_bin(p, 260, 420, 140, 200), lambda p: bin_foot(p, 270, 606, 120, False),
                lambda p: cardboard_box(p, 440, 480, 170, 130),
                lambda p: pizza_box(p, 440, 630, 170, 60))
    elephant = draw("TrashView_elephant", 240, 260, lambda p: k.figure(p, "elephant", 10, 24, 220))
    opened = draw("TrashView_open", 180, 200, lambda p: bin_open(p, 150))
    box_open = draw("TrashView_open_box", 230, 180, lambda p: cardboard_box(p, 30, 50, 170, 130, open_=True))
    ginger = draw("TrashView_ginger", 60, 72, lambda p: fg.gingerbread(p, 30, 72, 72))
    return sk.write_view(FOLDER, "TrashView", None, [
        sk.backdrop(back),
        # The elephant's target reaches down to its feet; what she holds lies over it: a tap on it opens her.
        sk.node("Button", "elephant", pos=sk.from_top(10, 340, 240, 340), size=[240, 340],
                children=[sk.image(None, elephant, [120, 210], [240, 260])]),
        sk.plain_target("trash", (250, 360, 160, 290)),
        sk.plain_target("box", (430, 440, 190, 180)),
        sk.plain_target("pizza", (430, 624, 190, 76)),
        sk.placed("open", opened, (250, 280, 180, 200)),
        sk.placed("cutter", ip.lying(FOLDER, "TrashView_cutter", "Cutter.png", 50), (300, 420, 50, 50)),
        sk.placed("open_box", box_open, (410, 430, 230, 180)),
        sk.placed("candy", ip.lying(FOLDER, "TrashView_candy", "Candy.png", 50), (500, 462, 50, 50)),
        # As on the hub's wall and in her close-up: what she offers, or the money she was paid, curled in
        # her trunk, and her mood beside her head.
        sk.placed("money", ip.lying(FOLDER, "TrashView_money", "Money.png", 50), (22, 485, 50, 50), rotation=-15),
        sk.placed("bread", ginger, (16, 474, 44, 53)),
        sk.placed("pizzaCutter", ip.lying(FOLDER, "TrashView_pizza_cutter", "PizzaCutter.png", 46, 80),
                  (24, 446, 46, 80), rotation=-25),
        sk.group("elephantMood", children=[
            sk.group(mood, children=[sk.placed(None, draw("TrashView_mood_" + mood, 40, 40,
                                                          lambda p, m=mood: fg.mood_mark(m, 20, 20, 40)),
                                               (126, 364, 36, 36))])
            for mood in ("asking", "glad")]),
    ])


def trash():
    bx, by, bw, bh = 110, 300, 220, 280
    back = draw("Trash_back", W, H, lambda p: k.room_indoor(p, W, H, floor_y=520, wall="mint", paper="dots"),
                lambda p: k.el("rect", x=430, y=70, width=180, height=140, rx=8, fill=k.surface(p, "wafer"),
                               **k.outline("wafer")),
                lambda p: k.el("rect", x=442, y=82, width=156, height=116, rx=4, fill="#ffffff"),
                # The framed picture is the one its close-up shows: the dumbbell holding the bin open.
                lambda p: k.group(places.bin_diagram(p), transform="translate(451 65) scale(0.215)"),
                lambda p: pedal_bin(p, bx, by, bw, bh), lambda p: bin_foot(p, bx + 16, by + bh - 10, bw - 32, False),
                lambda p: k.el("rect", x=400, y=380, width=230, height=18, rx=5, fill=k.wood(p, "chocolate"),
                               **k.outline("chocolate")),
                lambda p: pizza_box(p, 420, 300, 190, 80))
    shut_box = draw("Trash_box_shut", 220, 180, lambda p: cardboard_box(p, 30, 40, 160, 130))
    open_box = draw("Trash_box_open", 220, 180, lambda p: cardboard_box(p, 30, 40, 160, 130, open_=True))
    opened = draw("Trash_open", 260, 260, lambda p: bin_open(p, 230))
    pressed = draw("Trash_pedal", 200, 40, lambda p: bin_foot(p, 6, 4, bw - 32, True))
    dumbbell = ip.lying(FOLDER, "Trash_dumbbell", "Dumbbell.png", 100, 60)
    return sk.write_view(FOLDER, "Trash", None, [
        sk.backdrop(back),
        sk.placed("box_shut", shut_box, (400, 480, 220, 180)),
        sk.node("Button", "box_open", pos=sk.from_top(400, 480, 220, 180), size=[220, 180],
                children=[sk.image(None, open_box, [110, 90], [220, 180])]),
        sk.placed("candy", ip.lying(FOLDER, "Trash_candy", "Candy.png", 80), (470, 500, 80, 80)),
        # The bin: held, its pedal opens the lid (the open lid is this button's picture).
        sk.node("Button", "open", pos=sk.from_top(bx - 20, by - 130, bw + 40, bh + 150), size=[bw + 40, bh + 150],
                children=[sk.image(None, opened, [130, bh + 150 - 40 - 90], [260, 260])]),
        sk.placed("pedal", pressed, (bx + 10, by + bh - 14, 200, 40)),
        sk.placed("dumbbell", dumbbell, (bx + 60, by + bh - 20, 100, 60)),
        sk.node("Button", "cutter", pos=sk.from_top(bx + 70, by - 30, 80, 80), size=[80, 80],
                image=ip.lying(FOLDER, "Trash_cutter", "Cutter.png", 80)),
        sk.plain_target("image", (420, 60, 200, 160)),
        sk.plain_target("pizza", (410, 290, 210, 100)),
    ])


VIEWS = (vending_machine, vending_machine_ex, vending_machine_insert, vending_machine_pocket, forklift, forklift_lever,
         forklift_lookup, trash_view, trash)


if __name__ == "__main__":
    sk.generate(VIEWS)
