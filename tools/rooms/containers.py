#!/usr/bin/env python3
"""The containers' scene files and pictures: the four locked boxes, the two chests of drawers and the
cash machine with their approach views, the sweet-house door with its knob close-up, and the forklift's
cage with its key close-up (res/ObjectLayers/View1).

    python3 tools/rooms/containers.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Each view is one background picture (the place
and the container, shut) with the pictures the code switches laid over it:

- a locked box: "lid_shut" (the box shut: nothing of the inside shows), its lock "lock" (shut) and
  "lock_open" (sprung open: the code was found), then "open", the box with its lid up, whose opacity is
  its state, and the items inside over everything;
- a chest: drawer k a button (its shut front, with a pressed look), its lock "lock" k / "lock_open" k on
  the frame beside it, its open picture "k" (pulled out, the inside showing) and its item "item" k;
- the door "open" (opacity: shut 0, open 255) over the shut door drawn in the background.

Items lie as things in their place, drawn as their close-ups draw them but without the card. The
sweet-house knob carries the treasure box's code as four groups of rings, 2, 4, 1, 3, in the colours of
the box's bars, with wide gaps between them.
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
import make_item_pictures as ip  # noqa: E402

FOLDER = "View1"
W, H = sk.VIEW_W, sk.VIEW_H


# --- files and nodes ------------------------------------------------------------------------------------

draw = functools.partial(sk.draw_svg, FOLDER)
draw_pair = functools.partial(sk.draw_svg_pair, FOLDER)


def at(x, y, w, h):
    """A node's centre in the scene (origin lower left) for a box x, y, w, h measured from the top left."""
    return [x + w / 2, H - (y + h / 2)]


def pic(name, file_name, box, **keys):
    x, y, w, h = box
    return sk.image(name, file_name, at(x, y, w, h), [w, h], **keys)


def target(name, box, **keys):
    x, y, w, h = box
    return sk.node("Button", name, pos=at(x, y, w, h), size=[w, h], **keys)


def pickup(view, name, item, centre, size=120):
    """An item to pick up: a button showing the thing lying in its place, drawn as its close-up draws it
    but without the card ("<view>_<name>.png"; centre in top-left coordinates)."""
    picture = ip.lying(FOLDER, "%s_%s" % (view, name), item, size)
    return sk.node("Button", name, pos=[centre[0], H - centre[1]], size=[size, size], image=picture)


def background(file_name):
    return sk.image(None, file_name, [W / 2, H / 2], [W, H])


def indoor(p):
    return k.room_indoor(p, W, H, floor_y=540, wall="pink", paper="stripes", floor="wafer")


def outdoor(p):
    return k.room_outdoor(p, W, H, horizon=470, path=False)


# --- locks drawn on containers ------------------------------------------------------------------------

def lock_pictures(prefix, size):
    """The shut and the sprung padlock of one kind of container, size x size."""
    shut = draw(prefix + "_lock", size, size, lambda p: k.padlock(p, size / 2, size * 0.56, size * 0.62, False))
    sprung = draw(prefix + "_lock_open", size, size, lambda p: k.padlock(p, size / 2, size * 0.58, size * 0.62, True))
    return shut, sprung


# --- locked boxes ---------------------------------------------------------------------------------------

def marks_dots(colours, cx, cy, r=16, gap=14):
    total = len(colours) * 2 * r + (len(colours) - 1) * gap
    x0 = cx - total / 2 + r

    def build(p):
        return k.group(*[k.candy_disc(p, x0 + i * (2 * r + gap), cy, r, c, weight=2) for i, c in enumerate(colours)])
    return build


def locked_box(cls, back, box, shut, opened, lock_at, items, lid_touch=None):
    """A box: shut picture over its place, its lock, the open picture "open" (it takes the taps in both
    states) and the items inside over everything. box: x, y, w, h of both pictures (top-left coordinates)."""
    shut_lock, open_lock = lock_pictures(cls, 140)
    lx, ly = lock_at
    lock_box = (lx - 70, ly - 70, 140, 140)
    children = [background(back), pic("lid_shut", shut, box), pic("lock", shut_lock, lock_box),
                pic("lock_open", open_lock, lock_box, visible=False)]
    x, y, w, h = lid_touch or box
    children.append(sk.node("Button", "open", pos=at(x, y, w, h), size=[w, h], opacity=0, children=[
        sk.image("open_inside", opened, [box[0] - x + box[2] / 2, (y + h) - (box[1] + box[3] / 2)], [box[2], box[3]])]))
    children += items
    sk.write_view(FOLDER, cls, None, children)


def box_pictures(cls, w, h, fill, body_extra=lambda p, shut: "", lid_h=None):
    """The shut and the open picture of a lidded box drawn by the kit, w x h, with room for the raised lid."""
    top = int(h * 0.42)
    bx, by, bw, bh = 20, top, w - 40, h - top - 24

    def shut(p):
        return k.group(k.lid(p, bx, by, bw, bh, fill, open_=False, lid_h=lid_h), body_extra(p, True))

    def opened(p):
        # Seen a little from above: the dark inside fills the upper part of the body, where the items lie.
        inside = k.el("path", d="M%s %s H%s L%s %s H%s Z" % (bx + 10, by + 8, bx + bw - 10, bx + bw - 40, by + bh * 0.7,
                                                             bx + 40),
                      fill=k.vertical(p, k.shade(k.INK, -0.45), k.shade(k.INK, -0.15)))
        return k.group(k.lid(p, bx, by, bw, bh, fill, open_=True, lid_h=lid_h), inside, body_extra(p, False))
    return draw(cls + "_shut", w, h, shut), draw(cls + "_open", w, h, opened)


def boxes():
    # The post box: a red pillar box on the grass; its front door is its lid.
    def post_back(p):
        return k.group(outdoor(p), k.shadow(p, 330, 690, 200, 22),
                       k.el("rect", x=130, y=96, width=380, height=600, rx=60, fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       k.el("path", d="M130 170 Q320 60 510 170", fill="none", stroke=k.shade("strawberry", -0.25),
                            stroke_width=6),
                       k.el("rect", x=220, y=150, width=200, height=26, rx=12, fill=k.INK, opacity=0.85),
                       k.highlight_stroke("M160 200 V520"))
    door_box = (170, 220, 300, 420)

    def post_door(p, open_):
        x, y, w, h = 0, 0, 300, 420
        if not open_:
            return k.group(k.rounded(p, 4, 4, 292, 412, k.shade("strawberry", 0.05), radius=26),
                           k.el("rect", x=30, y=30, width=240, height=360, rx=18, fill="none",
                                stroke=k.shade("strawberry", -0.3), stroke_width=4, opacity=0.7),
                           marks_dots(["strawberry", "lemon", "sky"], 150, 340, r=18)(p))
        return k.group(k.el("rect", x=4, y=4, width=292, height=412, rx=26,
                            fill=k.vertical(p, k.shade(k.INK, -0.2), k.shade(k.INK, -0.5))),
                       k.el("path", d="M8 8 L40 -0 L40 420 L8 412 Z", fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       k.el("rect", x=60, y=330, width=200, height=60, rx=10, fill=k.shade(k.INK, -0.35)))
    post_shut = draw("PostView_shut", 300, 420, lambda p: post_door(p, False))
    post_open = draw("PostView_open", 300, 420, lambda p: post_door(p, True))
    locked_box("PostView", draw("PostView_back", W, H, post_back), door_box, post_shut, post_open, (320, 370),
               [pickup("PostView", "item", "Dumbbell.png", (320, 540), 130)])

    # The girl's pink suitcase on the floor.
    def suitcase_extra(p, shut):
        return k.group(k.el("rect", x=250, y=120, width=140, height=30, rx=14, fill="none", stroke=k.colour("pink", 2),
                            stroke_width=12),
                       *([k.digit_wheel(p, 196 + i * 34, 236, 30, 52, "", fill="cream", size=20)
                          for i in range(3)] if shut else []))
    shut, opened = box_pictures("GirlSuitcase", 640, 520, "pink", suitcase_extra)
    locked_box("GirlSuitcase", draw("GirlSuitcase_back", W, H, indoor), (0, 150, 640, 520), shut, opened, (420, 420),
               [pickup("GirlSuitcase", "item", "Strawberry.png", (230, 430), 120),
                pickup("GirlSuitcase", "chocolate", "Chocolate_close.png", (410, 430), 120)],
               lid_touch=(60, 210, 520, 440))

    # The red tool box with its shape lock, as the hub shows it. The lid shows all five shapes the lock
    # can take, so that a row of four is never read as its code.
    def toolbox_extra(p, shut):
        return k.group(k.el("rect", x=250, y=110, width=140, height=30, rx=14, fill="none", stroke=k.colour("grey", 2),
                            stroke_width=12),
                       *([k.tool_shape(s, 154 + i * 42, 262, 32, fill="white")
                          for i, s in enumerate(k.TOOL_SHAPES)] if shut else []))
    shut, opened = box_pictures("ToolBox", 640, 500, "strawberry", toolbox_extra)
    locked_box("ToolBox", draw("ToolBox_back", W, H, outdoor), (0, 160, 640, 500), shut, opened, (420, 420),
               [pickup("ToolBox", "item", "RollerWhite.png", (320, 440), 130)], lid_touch=(60, 220, 520, 420))

    # The treasure chest: chocolate wood with golden bands; its lock four bars of coloured rings.
    def chest_extra(p, shut):
        bands = [k.el("rect", x=x, y=230, width=24, height=240, fill=k.surface(p, "lemon"), **k.outline("lemon", 2))
                 for x in (90, 526)]
        marks = [k.el("rect", x=170 + i * 32, y=246, width=22, height=40, rx=8, fill=k.glossy(p, c), **k.outline(c, 2))
                 for i, c in enumerate(["strawberry", "lemon", "mint", "sky"])] if shut else []
        return k.group(*bands, *marks)
    shut, opened = box_pictures("TreasureBox", 640, 500, "chocolate", chest_extra)
    locked_box("TreasureBox", draw("TreasureBox_back", W, H, indoor), (0, 160, 640, 500), shut, opened, (420, 420),
               [pickup("TreasureBox", "item", "Hammer.png", (320, 440), 130)], lid_touch=(60, 220, 520, 420))


# --- chests of drawers and the cash machine ------------------------------------------------------------

items = {
    "YellowDrawer": ["Magic.png", "Driver.png", "Key.png"],
    "BlueDrawer": ["Carrot.png", "Card.png", "Coin.png"],
    "Atm": ["Money.png", "Mixer.png"],
}


def cabinet(cls, fill, back_builder, drawers, frame, extra=lambda p: ""):
    """Drawer k (top first): its hole (x, y, w, h, top-left coordinates) in the frame. The shut fronts
    are buttons with a pressed look, the open pictures "k" lie over them, the items over those."""
    fx, fy, fw, fh = frame

    def frame_picture(p):
        out = [back_builder(p), k.shadow(p, fx + fw / 2 + 14, fy + fh, fw * 0.55, 20),
               k.rounded(p, fx, fy, fw, fh, fill, radius=22),
               k.el("rect", x=fx - 14, y=fy - 22, width=fw + 28, height=30, rx=12,
                    fill=k.surface(p, k.shade(fill, 0.1)), **k.outline(fill)),
               k.highlight_stroke("M%d %d H%d" % (fx + 20, fy + 14, fx + fw * 0.5))]
        for (x, y, w, h) in drawers:
            out.append(k.el("rect", x=x, y=y, width=w, height=h, rx=8, fill=k.shade(k.INK, -0.2), opacity=0.85))
        out.append(extra(p))
        return k.group(*out)
    shut_lock, open_lock = lock_pictures(cls, 72)
    children = [background(draw(cls + "_back", W, H, frame_picture))]
    opened = []
    for n, (x, y, w, h) in enumerate(drawers, start=1):
        pair = draw_pair("%s_drawer%d" % (cls, n), w, h + 2,
                         lambda p, w=w, h=h: k.drawer(p, 0, 0, w, h, fill, open_=False))
        children.append(sk.node("Button", "drawer%d" % n, pos=at(x, y, w, h + 2), size=[w, h + 2], image=pair[0],
                                pressed=pair[1], tag=n))
        children.append(pic("lock%d" % n, shut_lock, (x + w + 2, y + h / 2 - 36, 72, 72)))
        children.append(pic("lock_open%d" % n, open_lock, (x + w + 2, y + h / 2 - 36, 72, 72), visible=False))
        depth = h * 0.6
        grow = w * 0.05
        ow, oh = int(w + grow * 2 + 10), int(h + depth + 24)
        open_file = draw("%s_open%d" % (cls, n), ow, oh, lambda p, w=w, h=h, depth=depth, grow=grow: k.drawer(
            p, grow + 5, 0, w, h, fill, open_=True, depth=depth))
        opened.append(pic(str(n), open_file, (x - grow - 5, y, ow, oh), visible=False))
        picture = items[cls][n - 1]
        size = min(110, int(h - 10))
        children_item = pickup(cls, "item%d" % n, picture, (x + w / 2, y + depth + h / 2 - 6), size)
        opened.append(children_item)
    # Open pictures and their items over every shut front (an open drawer hangs over the one below).
    sk.write_view(FOLDER, cls, None, children + [c for c in opened if c["name"].isdigit()] +
                  [c for c in opened if not c["name"].isdigit()])


def cabinets():
    three = [(140, 180, 360, 112), (140, 320, 360, 112), (140, 460, 360, 112)]
    cabinet("YellowDrawer", "lemon", indoor, three, (110, 150, 420, 450))
    cabinet("BlueDrawer", "sky", outdoor, three, (110, 150, 420, 450))
    def cash_machine(p):
        # The screen above the cash slot and the keys between the slot and the locker: a cash machine.
        return k.group(k.el("rect", x=150, y=122, width=340, height=64, rx=10, fill=k.vertical(p, "#1f4b3c", "#2f6b55"),
                            **k.outline("grey", 2)),
                       k.highlight_stroke("M164 132 H300", opacity=0.3),
                       *[k.keypad_key(p, 178 + i * 48, 318, 40, 36, "", "white") for i in range(6)])
    cabinet("Atm", "grey", outdoor, [(150, 200, 340, 100), (150, 380, 340, 180)], (110, 110, 420, 500), cash_machine)


def approach_views():
    def chest(fill, x, y, w, h):
        def build(p):
            out = [k.shadow(p, x + w / 2 + 10, y + h, w * 0.55, 14), k.rounded(p, x, y, w, h, fill, radius=16),
                   k.el("rect", x=x - 10, y=y - 16, width=w + 20, height=22, rx=10,
                        fill=k.surface(p, k.shade(fill, 0.1)), **k.outline(fill))]
            dh = (h - 40) / 3
            for i in range(3):
                out.append(k.drawer(p, x + 20, y + 16 + i * (dh + 4), w - 40, dh - 6, fill))
            return k.group(*out)
        return build

    def atm(p):
        x, y, w, h = 190, 120, 260, 520
        return k.group(k.shadow(p, x + w / 2 + 12, y + h, w * 0.6, 16), k.rounded(p, x, y, w, h, "grey", radius=22),
                       k.el("rect", x=x + 30, y=y + 40, width=w - 60, height=90, rx=10,
                            fill=k.vertical(p, "#1f4b3c", "#2f6b55")),
                       *[k.keypad_key(p, x + 50 + (i % 3) * 56, y + 160 + (i // 3) * 44, 44, 36, "", "white")
                         for i in range(9)],
                       k.el("rect", x=x + 40, y=y + 310, width=w - 80, height=24, rx=10, fill=k.INK, opacity=0.85),
                       k.el("rect", x=x + 30, y=y + 360, width=w - 60, height=130, rx=12,
                            fill=k.surface(p, k.shade("grey", -0.1)), **k.outline("grey", 2)))
    sk.write_view(FOLDER, "YellowDrawerView", None, [
        background(draw("YellowDrawerView_back", W, H, indoor, chest("lemon", 170, 220, 300, 380))),
        target("obj", (160, 190, 320, 420))])
    sk.write_view(FOLDER, "AtmView", None, [
        background(draw("AtmView_back", W, H, outdoor, atm)), target("obj", (180, 110, 280, 540))])

    def sign(p):
        return k.group(k.el("rect", x=512, y=360, width=16, height=200, fill=k.surface(p, "chocolate"),
                            **k.outline("chocolate", 2)),
                       k.rounded(p, 450, 270, 140, 110, "wafer", radius=10),
                       k.el("circle", cx=488, cy=310, r=16, fill=k.colour("strawberry")),
                       k.el("path", d="M512 310 H570 M470 350 H570", **k.ink_line(4, 0.6)))
    sk.write_view(FOLDER, "BlueDrawerView", None, [
        background(draw("BlueDrawerView_back", W, H, outdoor, chest("sky", 90, 230, 300, 380), sign)),
        target("drawer", (80, 200, 320, 420)), target("sign", (440, 260, 160, 300))])


# --- the sweet-house door and its knob -----------------------------------------------------------------

def sweet_house_door():
    knob_w, knob_h = 320, 90
    knob = draw("SweetHouseDoor_knob", knob_w, knob_h, lambda p: fg.candy_knob(p, knob_w, knob_h))
    door_box = (150, 140, 340, 500)

    def back(p):
        return k.group(k.el("rect", x=0, y=0, width=W, height=H, fill=k.wallpaper(p, "dots", k.colour("pink", 0))),
                       k.icing_drips(0, 0, W, 30),
                       k.el("rect", x=0, y=640, width=W, height=96,
                            fill=k.vertical(p, k.colour("wafer", 1), k.colour("wafer", 2))),
                       k.el("rect", x=130, y=120, width=380, height=530, rx=190, fill=k.surface(p, "strawberry"),
                            **k.outline("strawberry")),
                       # Shut and without a knob: only the hole where the candy knob is fitted.
                       k.door(p, *door_box, fill="chocolate", handle=False))

    def open_door(p):
        # The warm room beyond, in the doorway's own arched shape.
        warm = k.group(k.el("path", d="M0 500 V170 A170 170 0 0 1 340 170 V500 Z",
                            fill=k.vertical(p, "#ffd98a", "#f7a95c")),
                       k.el("rect", x=60, y=330, width=220, height=170, fill=k.wood(p, "wafer"), opacity=0.8),
                       k.el("circle", cx=230, cy=150, r=40, fill="#fff3c4", opacity=0.8))
        return k.door(p, 0, 0, 340, 500, fill="chocolate", open_=True, inside=warm)
    door_open = draw("SweetHouseDoor_open", 340, 500, open_door)
    girl = draw("SweetHouseDoor_girl", 130, 260, lambda p: fg.girl(p, 65, 256, 250, mood="asking"))
    chest = draw("SweetHouseDoor_box", 170, 130, lambda p: k.group(
        k.lid(p, 14, 46, 142, 70, "chocolate", open_=False),
        k.el("rect", x=76, y=70, width=18, height=24, rx=4, fill=k.colour("lemon"), **k.outline("lemon", 2))))
    sk.write_view(FOLDER, "SweetHouseDoor", None, [
        background(draw("SweetHouseDoor_back", W, H, back)),
        sk.node("Button", "open", pos=at(*door_box), size=list(door_box[2:]), opacity=0, children=[
            sk.image("door_inside", door_open, [door_box[2] / 2, door_box[3] / 2], list(door_box[2:]))]),
        pic("doorknob", knob, (door_box[0] + 90, 375, knob_w, knob_h)),
        sk.node("Button", "girl", pos=at(0, 380, 130, 260), size=[130, 260], image=girl),
        sk.node("Button", "box", pos=at(466, 530, 170, 130), size=[170, 130], image=chest),
    ])

    def knob_back(p):
        return k.group(k.el("rect", x=0, y=0, width=W, height=H, fill=k.wood(p, "chocolate", plank=90)),
                       k.el("rect", x=0, y=0, width=W, height=H, fill=k.vertical(p, "#ffffff", k.INK), opacity=0.12),
                       k.el("circle", cx=320, cy=376, r=120, fill=k.surface(p, "grey"), **k.outline("grey")),
                       k.el("circle", cx=320, cy=376, r=60, fill=k.shade(k.INK, -0.4)),
                       k.el("circle", cx=320, cy=376, r=60, fill="none", stroke=k.shade("grey", -0.3), stroke_width=4))
    sk.write_view(FOLDER, "SweetHouseDoorKnob", None, [
        background(draw("SweetHouseDoorKnob_back", W, H, knob_back)),
        target("obj", (200, 256, 240, 240)),
        sk.image("1", ip.lying(FOLDER, "SweetHouseDoorKnob_candy", "Candy.png", 180), [320, H - 376], size=[180, 180],
                 opacity=0),
        pic("2", knob, (320 - knob_w / 2 - 80, 376 - knob_h / 2 - 20, knob_w + 160, knob_h + 40), opacity=0),
    ])


# --- the cage and its lock -----------------------------------------------------------------------------

def cage():
    cx, cy, cw, ch = 120, 170, 400, 420

    def scene(p, open_):
        boy = fg.boy(p, 300, cy + ch - 20, 300, mood="glad" if open_ else "sad")
        return k.group(outdoor(p), k.shadow(p, 330, cy + ch + 10, 230, 20),
                       fg.cage(p, cx, cy, cw, ch, open_=open_, inside=boy, back=True))
    shut = draw("Cage_back", W, H, lambda p: scene(p, False))
    opened = draw("Cage_open", W, H, lambda p: scene(p, True))
    padlock_pic = draw("Cage_padlock", 110, 120, lambda p: k.padlock(p, 55, 52, 90, False))
    # In the hunt the code shows the gingerbread figure on "bread" instead of the bread.
    draw("Cage_ginger", 110, 110, lambda p: fg.gingerbread(p, 55, 106, 100))
    sk.write_view(FOLDER, "Cage", None, [
        background(shut),
        sk.node("Button", "open", pos=[W / 2, H / 2], size=[W, H], opacity=0, touch=False, children=[
            sk.image("open_inside", opened, [W / 2, H / 2], [W, H])]),
        target("boy", (220, 260, 170, 320), touch=False),
        pickup("Cage", "bread", "Bread.png", (450, 520), 110),
        sk.node("Button", "key", pos=at(470, 330, 110, 120), size=[110, 120], image=padlock_pic),
    ])

    def lock_back(p, open_):
        return k.group(k.el("rect", x=0, y=0, width=W, height=H, fill=k.vertical(p, "#9fd6f7", "#e6f6ff")),
                       k.cloud(p, 140, 120), k.cloud(p, 520, 90, 0.8),
                       *[k.el("rect", x=x, y=0, width=22, height=H, rx=8, fill=k.metal(p, "lavender"),
                              **k.outline("lavender", 2))
                         for x in (60, 558)],
                       k.padlock(p, 320, 400, 330, open_))
    sk.write_view(FOLDER, "CageKey", None, [
        background(draw("CageKey_back", W, H, lambda p: lock_back(p, False))),
        target("obj", (260, 400, 120, 160)),
        sk.image("1", ip.lying(FOLDER, "CageKey_key", "Key.png", 170), [320, H - 470], size=[170, 170], opacity=0),
        sk.image("2", draw("CageKey_open", W, H, lambda p: lock_back(p, True)), [W / 2, H / 2], [W, H], opacity=0),
    ])


VIEWS = (boxes, cabinets, approach_views, sweet_house_door, cage)


if __name__ == "__main__":
    sk.generate(VIEWS)
