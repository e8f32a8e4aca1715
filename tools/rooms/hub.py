#!/usr/bin/env python3
"""Writes the hub room's scene file "HomeLayer.csb" and its pictures (res/ObjectLayers/Images/HomeLayer_*.svg).

    python3 tools/rooms/hub.py          (CF_RES_DIR=DIR to write into another res/ folder)

A clearing in the candy forest, four walls of 640 x 736 side by side, each a picture of a real place with
the things the player can open standing in it: "front" (the sweet house with its three chimneys, the post
box, the sign, the tool box, the giraffe), "right" (the elephant by the pedal bin and the cardboard box,
the cash machine, the path to the street), "back" (the blue chest, the ice machine, the rabbit's basket,
the ice man) and "left" (the vending machine, the forklift with the witch and the cage, the unicorn).
Each wall is one background picture; its tap targets are plain buttons laid over what they open (no
word, no box), and every picture whose visibility the code switches is a direct child of its wall drawn
over the target it belongs to, never touchable, so taps reach the target beneath. No two targets' middles
lie on each other, so a tap on a target's middle always opens it.
"""
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, TOOLS)
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402
import make_item_pictures as items  # noqa: E402
import box_and_sign as bs  # noqa: E402
import devices  # noqa: E402  (the vending machine's drinks)

W, H = sk.VIEW_W, sk.VIEW_H
HORIZON = 400


def save(name, picture):
    """Writes the hub's picture "HomeLayer_<name>.svg" and gives the name the scene file uses."""
    return sk.save_svg("", "HomeLayer_" + name, picture)


# --- things that stand in the clearing ------------------------------------------------------------------

def signboard(p, x, y, w, h):
    """A wooden signboard on a stake, the unpainted mark drawn in its middle as the sign's close-up draws
    it: a heart's dashed outline (painted, the "mark" picture covers it)."""
    return k.group(
        k.el("rect", x=x + w / 2 - 7, y=y + h - 10, width=14, height=70, fill=k.surface(p, "chocolate"),
             **k.outline("chocolate", 2)),
        k.el("rect", x=x, y=y, width=w, height=h, rx=10, fill=k.wood(p, "wafer", plank=h / 3), **k.outline("wafer")),
        k.el("path", d=bs.heart_path(x + w / 2, y + h / 2, h * 0.22), fill="#fff6ea", stroke=k.INK, stroke_width=2.5,
             stroke_dasharray="5 4", opacity=0.8))


def pedal_bin(p, x, y, w, h, open_=False):
    """The pedal bin, lid shut or swung up."""
    out = [k.shadow(p, x + w * 0.55, y + h, w * 0.5, 8),
           k.el("path", d="M%s %s H%s L%s %s H%s Z" % (x, y + 12, x + w, x + w * 0.9, y + h, x + w * 0.1),
                fill=k.metal(p, "mint"), **k.outline("mint")),
           k.el("rect", x=x + w * 0.55, y=y + h - 8, width=w * 0.35, height=8, rx=3, fill=k.colour("grey", 2))]
    if open_:
        out.append(k.el("ellipse", cx=x + w / 2, cy=y + 12, rx=w / 2, ry=6, fill=k.colour("chocolate", 2)))
        out.append(k.el("rect", x=x - 4, y=y - h * 0.45, width=10, height=h * 0.5, rx=4, fill=k.metal(p, "mint"),
                        **k.outline("mint", 2), transform="rotate(-12 %s %s)" % (x, y + 10)))
    else:
        out.append(k.el("rect", x=x - 4, y=y, width=w + 8, height=14, rx=6, fill=k.metal(p, "mint"),
                        **k.outline("mint")))
    return k.group(*out)


def cardboard(p, x, y, w, h, open_=False):
    """The cardboard box, taped shut or cut open with its flaps up."""
    out = [k.shadow(p, x + w * 0.55, y + h, w * 0.55, 8),
           k.el("rect", x=x, y=y, width=w, height=h, rx=4, fill=k.surface(p, "wafer"), **k.outline("wafer"))]
    if open_:
        out.append(k.el("path", d="M%s %s L%s %s L%s %s Z M%s %s L%s %s L%s %s Z" % (
            x, y, x - w * 0.2, y - h * 0.3, x + w * 0.35, y, x + w, y, x + w * 1.2, y - h * 0.3, x + w * 0.65, y),
            fill=k.surface(p, "wafer"), **k.outline("wafer", 2)))
        out.append(k.el("rect", x=x + 4, y=y + 2, width=w - 8, height=10, fill=k.colour("chocolate", 1), opacity=0.8))
    else:
        out.append(k.el("rect", x=x + w * 0.42, y=y, width=w * 0.16, height=h, fill=k.colour("wafer", 0), opacity=0.8))
    return k.group(*out)


def post_box(p, cx, top, h):
    """The red pillar box as its close-up draws it, h tall, cx its middle, top its top: the slot, the
    door and the red, yellow and blue dots of its buttons (its padlock, shut or open, is the close-up's)."""
    s = h / 600

    def x(v):
        return round(cx + (v - 320) * s, 1)

    def y(v):
        return round(top + (v - 96) * s, 1)
    out = [k.shadow(p, x(330), y(690), 200 * s, 22 * s),
           k.el("rect", x=x(130), y=y(96), width=380 * s, height=600 * s, rx=60 * s, fill=k.surface(p, "strawberry"),
                **k.outline("strawberry", 2)),
           k.el("path", d="M%s %s Q%s %s %s %s" % (x(130), y(170), x(320), y(60), x(510), y(170)), fill="none",
                stroke=k.shade("strawberry", -0.25), stroke_width=2),
           k.el("rect", x=x(220), y=y(150), width=200 * s, height=26 * s, rx=12 * s, fill=k.INK, opacity=0.85),
           k.el("rect", x=x(174), y=y(224), width=292 * s, height=412 * s, rx=26 * s,
                fill=k.surface(p, k.shade("strawberry", 0.05)), stroke=k.shade("strawberry", -0.3), stroke_width=2)]
    for i, fill in enumerate(("strawberry", "lemon", "sky")):
        out.append(k.candy_disc(p, x(320 + (i - 1) * 50), y(560), 18 * s, fill, weight=1))
    return k.group(*out)


def cash_machine(p, x, y, w, h):
    """The cash machine as its close-up draws it: a grey cabinet with a dark green screen, nine white keys,
    the card slot under them and the drawer below."""
    out = [k.shadow(p, x + w * 0.6, y + h, w * 0.55, 10),
           k.rounded(p, x, y, w, h, "grey", radius=12),
           k.el("rect", x=x + w * 0.12, y=y + h * 0.08, width=w * 0.76, height=h * 0.18, rx=6,
                fill=k.vertical(p, "#1f4b3c", "#2f6b55"))]
    for r in range(3):
        for c in range(3):
            out.append(k.el("rect", x=x + w * (0.2 + c * 0.22), y=y + h * (0.32 + r * 0.085), width=w * 0.16,
                            height=h * 0.06, rx=3, fill=k.colour("white"), **k.outline("white", 1.5)))
    out.append(k.el("rect", x=x + w * 0.16, y=y + h * 0.6, width=w * 0.68, height=h * 0.045, rx=3, fill=k.INK,
                    opacity=0.85))
    out.append(k.el("rect", x=x + w * 0.12, y=y + h * 0.7, width=w * 0.76, height=h * 0.22, rx=5,
                    fill=k.surface(p, k.shade("grey", -0.1)), **k.outline("grey", 2)))
    return k.group(*out)


def vending_machine(p, x, y, w, h):
    """The vending machine as its close-up draws it: a sky-blue cabinet, its three lamps at the top, the
    window of drinks, the green display, the buttons and the coin slot, the pocket below."""
    def box(rx, ry, rw, rh):
        return {"x": x + w * rx, "y": y + h * ry, "width": w * rw, "height": h * rh}
    out = [k.shadow(p, x + w * 0.6, y + h, w * 0.55, 10), k.rounded(p, x, y, w, h, "sky", radius=14)]
    for c in range(3):
        out.append(k.el("rect", **box(0.155 + c * 0.25, 0.04, 0.19, 0.15), rx=4, fill=k.surface(p, "#3a3440"),
                        **k.outline("#3a3440", 1.5)))
    out.append(k.el("rect", **box(0.095, 0.24, 0.81, 0.23), rx=5, fill=k.glass(p), **k.outline("grey", 2)))
    for i, drink in enumerate(devices.DRINKS):
        out.append(k.emoji(drink, x + w * (0.12 + i * 0.19), y + h * 0.28, w * 0.16))
    out.append(k.el("rect", **box(0.143, 0.51, 0.714, 0.07), rx=4, fill=k.vertical(p, "#1f4a36", "#2f6a4e")))
    out.append(k.el("rect", **box(0.095, 0.62, 0.55, 0.12), rx=5, fill=k.surface(p, "white"), **k.outline("white", 2)))
    for i, fill in enumerate(("mint", "lemon", "strawberry", "pink")):
        out.append(k.candy_disc(p, x + w * (0.17 + i * 0.13), y + h * 0.68, w * 0.045, fill, weight=1.5))
    out.append(k.el("rect", **box(0.7, 0.61, 0.22, 0.14), rx=4, fill=k.metal(p), **k.outline("grey", 2)))
    out.append(k.el("rect", **box(0.785, 0.63, 0.05, 0.07), rx=2, fill="#241a1a"))
    out.append(k.el("rect", **box(0.143, 0.8, 0.714, 0.14), rx=6, fill=k.vertical(p, "#241a1a", "#4a3a3a"),
                    **k.outline("grey", 2)))
    return k.group(*out)


def blue_chest(p, x, y, w, h):
    out = [k.shadow(p, x + w * 0.6, y + h, w * 0.55, 10), k.rounded(p, x, y, w, h, "sky", radius=10)]
    for i in range(3):
        out.append(k.drawer(p, x + w * 0.08, y + h * (0.06 + i * 0.31), w * 0.84, h * 0.26, "sky"))
    return k.group(*out)


def ice_machine(p, x, y, w, h):
    """The ice machine as its close-up draws it: a white cabinet, its three grey buttons 1, 2, 3 on a
    plate at the top, the dark window the ice comes out into below."""
    out = [k.shadow(p, x + w * 0.6, y + h, w * 0.55, 10), k.rounded(p, x, y, w, h, "white", radius=14),
           k.rounded(p, x + w * 0.05, y + h * 0.08, w * 0.9, h * 0.28, "grey", radius=8, weight=2),
           k.el("rect", x=x + w * 0.08, y=y + h * 0.55, width=w * 0.84, height=h * 0.34, rx=10,
                fill=k.vertical(p, "#3b4a5e", "#6f86a3")),
           k.el("rect", x=x + w * 0.12, y=y + h * 0.8, width=w * 0.76, height=h * 0.05, rx=4, fill=k.metal(p),
                **k.outline("grey", 2))]
    for n, cx in enumerate((0.23, 0.5, 0.77), start=1):
        out.append(k.rounded(p, x + w * cx - w * 0.1, y + h * 0.13, w * 0.2, h * 0.17, "grey", radius=5, weight=2))
        out.append(k.text(x + w * cx, y + h * 0.26, str(n), size=17, fill="#ffffff", opacity=0.85))
    return k.group(*out)


def basket(p, x, y, w, h):
    """The rabbit's wicker basket, two ear tips peeking over its rim."""
    out = [k.shadow(p, x + w * 0.55, y + h, w * 0.55, 8)]
    for ex in (0.4, 0.58):
        out.append(k.el("ellipse", cx=x + w * ex, cy=y + 4, rx=w * 0.05, ry=h * 0.28, fill="#ffffff",
                        **k.outline("white", 2)))
    out.append(k.el("path", d="M%s %s H%s L%s %s H%s Z" % (x, y + h * 0.2, x + w, x + w * 0.86, y + h, x + w * 0.14),
                    fill=k.wafer(p, "wafer", 14), **k.outline("wafer")))
    out.append(k.el("rect", x=x - 4, y=y + h * 0.14, width=w + 8, height=h * 0.14, rx=6, fill=k.surface(p, "chocolate"),
                    **k.outline("chocolate", 2)))
    return k.group(*out)


def ground_props(p, kinds):
    """Small things in the grass that make the clearing a place."""
    return k.group(*[k.emoji(name, x, y, s) for name, x, y, s in kinds])


# --- the four walls -------------------------------------------------------------------------------------

HOUSE = (170, 560, 300)       # the sweet house: left, ground, width
GIRAFFE = (402, 300, 250)     # the giraffe's emoji box: left, top, size
FORKLIFT = (300, 620, 215)    # left, ground, length
UNICORN = (505, 262, 135)     # the unicorn's emoji box, behind the witch: left, top, size


def witch_scale():
    """The hub's witch against the forklift view's, which is 230 px tall."""
    return fg.witch_by_forklift(*FORKLIFT)[2] / 230


def witch_box():
    """The box of the hub's witch pictures (upper left, size), her feet where the forklift view has them."""
    feet_x, feet_y, _ = fg.witch_by_forklift(*FORKLIFT)
    s = witch_scale()
    w, h = round(160 * s), round(250 * s)
    return feet_x - w / 2, feet_y - h + 4 * s, w, h


def front_back():
    p = k.Picture(W, H)
    p.add(k.room_outdoor(p, W, H, horizon=HORIZON))
    hx, hy, hw = HOUSE
    p.add(fg.candy_house(p, hx, hy, hw))
    for i in range(3):
        cx, cy = fg.chimney_top(hx, hy, hw, i)
        p.add(k.cloud(p, cx + 6, cy - 26, size=0.32, opacity=0.85))
    p.add(post_box(p, 74, 420, 150))
    p.add(signboard(p, 110, 590, 124, 80))
    p.add(k.figure(p, "toolbox", 390, 600, 120))
    gx, gy, gs = GIRAFFE
    p.add(k.figure(p, "giraffe", gx, gy, gs))
    p.add(ground_props(p, [("tulip", 250, 660, 40), ("mushroom", 560, 640, 50), ("blossom", 20, 680, 36)]))
    return save("front_back", p)


def right_back():
    p = k.Picture(W, H)
    p.add(k.room_outdoor(p, W, H, horizon=HORIZON, path=False))
    # The path to the street leaves at the right, past a signpost pointing that way.
    p.add(k.el("path", d="M520 736 Q560 560 640 470 V736 Z",
               fill=k.vertical(p, k.colour("wafer", 0), k.colour("wafer", 1)), **k.outline("wafer", 2)))
    p.add(k.emoji("houses", 540, 340, 100))
    p.add(k.el("rect", x=560, y=470, width=12, height=150, fill=k.surface(p, "chocolate"), **k.outline("chocolate", 2)))
    p.add(k.el("path", d="M520 480 H610 L636 505 L610 530 H520 Z", fill=k.wood(p, "wafer"), **k.outline("wafer")))
    p.add(k.el("path", d="M536 505 H600 M584 492 L600 505 L584 518", fill="none", stroke=k.INK, stroke_width=5,
               stroke_linecap="round", stroke_linejoin="round"))
    p.add(k.figure(p, "elephant", 30, 300, 250))
    p.add(pedal_bin(p, 250, 480, 80, 110))
    p.add(cardboard(p, 50, 560, 120, 80))
    p.add(cash_machine(p, 370, 330, 120, 260))
    p.add(ground_props(p, [("tulip", 200, 650, 40), ("herb", 330, 640, 44)]))
    return save("right_back", p)


def back_back():
    p = k.Picture(W, H)
    p.add(k.room_outdoor(p, W, H, horizon=HORIZON, path=False))
    p.add(blue_chest(p, 30, 380, 170, 230))
    p.add(ice_machine(p, 225, 350, 150, 240))
    p.add(basket(p, 380, 540, 150, 100))
    p.add(k.figure(p, "snowman-without-snow", 450, 250, 190, 300))
    p.add(ground_props(p, [("blossom", 200, 650, 36), ("mushroom", 30, 640, 44)]))
    return save("back_back", p)


def left_back():
    p = k.Picture(W, H)
    p.add(k.room_outdoor(p, W, H, horizon=HORIZON, path=False))
    p.add(vending_machine(p, 20, 270, 160, 330))
    fx, fy, fw = FORKLIFT
    p.add(fg.forklift(p, fx, fy, fw, fork_up=None))      # the fork is the cage pictures', up or down
    ux, uy, us = UNICORN
    p.add(k.figure(p, "unicorn", ux, uy, us))
    p.add(ground_props(p, [("tulip", 200, 660, 40), ("herb", 600, 660, 36)]))
    return save("left_back", p)


# --- switched pictures ----------------------------------------------------------------------------------

def draw(name, w, h, *builders):
    """A switched picture drawn back to front by builders(Picture) -> markup."""
    return sk.draw_svg("", "HomeLayer_" + name, w, h, *builders)


def simple(name, w, h, *markup):
    p = k.Picture(w, h)
    p.add(*markup)
    return save(name, p)


def mood_marks(name, x, y, p):
    """A character's mood beside its head as its close-up shows it: "asking" (a sweat drop) or "glad" (a
    heart), one of which the code shows; x, y the mark's upper left."""
    return sk.group(name, children=[sk.group(mood, children=[sk.placed(None, p["mark_" + mood], (x, y, 40, 40))])
                                    for mood in ("asking", "glad")])


def pictures():
    pp = {}
    for mood in ("asking", "glad"):
        pp["mark_" + mood] = draw("mark_" + mood, 40, 40, lambda q, m=mood: fg.mood_mark(m, 20, 20, 40))
    pp["ginger"] = draw("ginger", 60, 72, lambda q: fg.gingerbread(q, 30, 72, 72))
    # The bread the boy leaves in the open cage, as the item draws it (the hunt's figure takes its place).
    pp["loaf"] = items.lying("", "HomeLayer_bread", "Bread.png", 44, 54)
    # The giraffe's fork, held in her mouth.
    fp = k.Picture(40, 100)
    fp.add(k.el("rect", x=16, y=34, width=8, height=64, rx=4, fill=k.metal(fp), **k.outline("grey", 2)),
           k.el("path", d="M6 36 Q20 46 34 36 V6 M13 36 V6 M20 38 V6 M27 36 V6", fill="none",
                stroke=k.colour("grey", 2), stroke_width=5, stroke_linecap="round"))
    pp["fork"] = save("fork", fp)
    pp["carrot"] = simple("carrot", 40, 72, k.emoji("carrot", 0, 16, 40))
    # The witch beside the forklift, as its view draws her smaller: pleading for her broom until she has
    # it back, then pleased; what she holds stands in her hands.
    s = witch_scale()
    ww, wh = witch_box()[2:]
    for name, mood in (("witch", "asking"), ("witch_glad", "glad")):
        pp[name] = draw(name, ww, wh, lambda q, m=mood: fg.witch(q, ww / 2, wh - 4 * s, 230 * s, mood=m))
    pp["broom"] = draw("broom", round(60 * s), round(170 * s),
                       lambda q: fg.broom_markup(q, 30 * s, 166 * s, 160 * s, angle=-6))
    for name, kw in (("girl_photo", {"holds": "camera"}), ("girl_hungry", {"mood": "hungry"})):
        gp = k.Picture(90, 142)
        gp.add(fg.girl(gp, 42, 140, 130, **kw))
        pp[name] = save(name, gp)
    # The cage with the boy inside (up on the fork or down on the ground), and open and empty: drawn over
    # the full cage, its back wall hides him.
    # The cage stands on the fork, which comes down with it (its seat at 8, 94 in the picture).
    fw = FORKLIFT[2]
    cp = k.Picture(110, 110)
    cp.add(fg.fork(cp, 8 + fw * 0.32, 94 + fw * 0.06, fw, fork_up=False),
           fg.cage(cp, 10, 8, 90, 86, inside=fg.boy(cp, 55, 92, 78, mood="sad", mark=False), back=True))
    pp["cage"] = save("cage", cp)
    cp = k.Picture(136, 100)
    cp.add(fg.cage(cp, 36, 8, 90, 86, open_=True, back=True))
    pp["cage_open"] = save("cage_open", cp)
    ip = k.Picture(122, 42)
    for i, x in enumerate((4, 44, 84)):
        ip.add(k.emoji("ice", x, 4, 34))
    pp["ice"] = save("ice", ip)
    pp["money"] = simple("money", 70, 40, k.emoji("yen-banknote", 10, -5, 50))
    cp = k.Picture(50, 90)
    cp.add(k.el("rect", x=21, y=40, width=9, height=48, rx=4, fill=k.surface(cp, "strawberry"),
                **k.outline("strawberry", 2)),
           k.el("circle", cx=25, cy=24, r=20, fill=k.metal(cp), **k.outline("grey", 2)),
           k.el("circle", cx=25, cy=24, r=5, fill=k.colour("grey", 2)))
    pp["pizzaCutter"] = save("pizza_cutter", cp)
    s = witch_scale()
    pp["peel"] = draw("peel", round(70 * s), round(160 * s), lambda q: fg.peel_markup(q, 35 * s, 156 * s, 150 * s))
    hx, hy, hw = HOUSE
    pp["doorKnob"] = fg.knob_picture(draw, "door_knob", fg.door(hx, hy, hw))
    pp["pet"] = items.lying("", "HomeLayer_bottle", "Water.png", 30, 50)      # the bottle in the pocket
    # The sign's mark painted: the red heart of the sign's close-up, over the outline on the board.
    mp = k.Picture(48, 44)
    mp.add(k.el("path", d=bs.heart_path(24, 22, 18), fill=k.glossy(mp, "strawberry"), **k.outline("strawberry", 2)),
           k.glint(15, 12, 8, 4))
    pp["mark"] = save("mark", mp)
    pp["open_trash"] = save("open_trash", simple_bin_lid())
    pp["open_box"] = save("open_box", open_flaps())
    ct = k.Picture(50, 30)
    ct.add(k.el("rect", x=4, y=8, width=30, height=14, rx=4, fill=k.surface(ct, "lemon"), **k.outline("lemon", 2)),
           k.el("path", d="M34 10 L48 15 L34 20 Z", fill="#dfe3ea", stroke=k.colour("grey", 2), stroke_width=1.5))
    pp["cutter"] = save("cutter", ct)
    mb = k.Picture(46, 30)
    mb.add(fg.match_box(mb, 2, 2, 42))
    pp["match"] = save("match_box", mb)
    return pp


def simple_bin_lid():
    """The bin's lid swung up, drawn over the shut bin."""
    p = k.Picture(96, 70)
    p.add(k.el("ellipse", cx=48, cy=58, rx=40, ry=7, fill=k.colour("chocolate", 2)),
          k.el("rect", x=6, y=6, width=12, height=58, rx=5, fill=k.metal(p, "mint"), **k.outline("mint", 2),
               transform="rotate(-14 12 60)"))
    return p


def open_flaps():
    """The cardboard box's flaps cut open, drawn over its taped top."""
    p = k.Picture(160, 50)
    p.add(k.el("path", d="M20 44 L0 6 L66 44 Z M140 44 L160 6 L94 44 Z", fill=k.surface(p, "wafer"),
               **k.outline("wafer", 2)),
          k.el("rect", x=22, y=40, width=116, height=10, fill=k.colour("chocolate", 1)))
    return p


# --- nodes ----------------------------------------------------------------------------------------------

def wall(name, background, children):
    return sk.face(name=name, children=[sk.image(name + "_picture", background, [W / 2, H / 2], [W, H])] + children)


def front(p):
    hx, hy, hw = HOUSE
    gx, gy, gs = GIRAFFE
    return wall("front", front_back(), [
        sk.plain_target("house", (hx, 250, hw, hy - 250)),
        sk.plain_target("entotsu", (hx + 40, 120, hw - 80, 110)),
        sk.plain_target("post", (14, 420, 120, 150)),
        sk.plain_target("sign", (104, 584, 136, 100)),
        sk.plain_target("box", (386, 590, 128, 120)),
        sk.plain_target("giraffe", (gx + 4, gy, gs - 4, gs)),
        # Switched pictures.
        sk.placed("photo", p["girl_photo"], (196, 446, 90, 142)),
        sk.placed("hungry", p["girl_hungry"], (196, 446, 90, 142)),
        sk.placed("doorKnob", *p["doorKnob"]),
        sk.placed("mark", p["mark"], (148, 608, 48, 44)),
        sk.placed("fork", p["fork"], (gx + 4, gy + 20, 30, 76), rotation=-60),
        sk.placed("bread", p["ginger"], (gx + 10, gy + 60, 44, 54)),
        mood_marks("giraffeMood", gx + 86, gy - 6, p),
    ])


def right(p):
    return wall("right", right_back(), [
        sk.plain_target("elephant", (30, 290, 320, 330)),
        sk.plain_target("atm", (364, 320, 132, 280)),
        sk.plain_target("street", (512, 330, 128, 406)),
        # Switched pictures: the bin's lid up and the cutter in it, the box cut open, what the elephant holds.
        sk.placed("open_trash", p["open_trash"], (246, 432, 96, 70)),
        sk.placed("cutter", p["cutter"], (266, 470, 50, 30)),
        sk.placed("open_box", p["open_box"], (30, 522, 160, 50)),
        # What she offers, held in the curl of her trunk.
        sk.placed("pizzaCutter", p["pizzaCutter"], (36, 398, 50, 90), rotation=-25),
        sk.placed("money", p["money"], (26, 446, 70, 40), rotation=-15),
        mood_marks("elephantMood", 150, 300, p),
    ])


def back(p):
    return wall("back", back_back(), [
        sk.plain_target("drawer", (30, 380, 170, 230)),
        sk.plain_target("iceMachine", (225, 350, 150, 240)),
        sk.plain_target("rabbit", (380, 490, 150, 160)),
        sk.plain_target("iceman", (470, 250, 170, 270)),
        # Switched pictures.
        sk.placed("ice", p["ice"], (239, 488, 122, 42)),      # in the machine's window
        sk.placed("carrot", p["carrot"], (470, 500, 40, 72), rotation=20),
        sk.placed("bread_rabbit", p["ginger"], (405, 490, 44, 54)),
        sk.placed("bread_hand", p["ginger"], (522, 420, 50, 60)),
    ])


def left(p):
    fx, fy, fw = FORKLIFT
    sx, sy = fg.fork_seat(fx, fy, fw, True)
    lx, ly = fg.fork_seat(fx, fy, fw, False)
    cw, ch = 110, 100
    mx, my = fx + fw * 0.135, fy - fw * 1.45       # the middle of the mast's top
    wx, wy, ww, wh = witch_box()
    s = witch_scale()
    (hlx, hly), (hrx, hry) = fg.hands(ww / 2, wh - 4 * s, 230 * s)
    ux, uy, us = UNICORN
    t = us / 190       # the unicorn's things were first placed for a 190 px unicorn

    def by_unicorn(x, y, w, h):
        return ux + x * t, uy + y * t, w * t, h * t
    return wall("left", left_back(), [
        sk.plain_target("vendingMachine", (20, 270, 160, 330)),
        sk.plain_target("forklift", (fx - fw * 0.34, 270, fw * 1.34, fy - 270 + 10)),
        sk.plain_target("horse", by_unicorn(20, 0, 170, 200)),
        # Switched pictures: the cage up on the fork or down on the ground, open, with bread inside; the
        # witch beside the cab with what she holds; the water in the vending machine's pocket.
        sk.placed("up", p["cage"], (sx - 8, sy - ch + 6, cw, ch + 10)),
        sk.placed("down", p["cage"], (lx - 8, ly - ch + 6, cw, ch + 10)),
        sk.placed("open", p["cage_open"], (lx - 8 - 26, ly - ch + 6, 136, ch)),
        # The match box lies on top of the mast, as the forklift's own view shows it.
        sk.placed("match", p["match"], (mx - 23, my - 29, 46, 30)),
        # The witch, her face as the records say: "asking" for her broom, "glad" once she has it; a tap
        # on her opens the forklift's view, where she stands.
        sk.node("Button", "witch", pos=sk.from_top(wx, wy, ww, wh), size=[ww, wh],
                children=[sk.group(mood, children=[sk.image(None, p[picture], [ww / 2, wh / 2], [ww, wh])])
                          for mood, picture in (("asking", "witch"), ("glad", "witch_glad"))]),
        sk.placed("broom", p["broom"], (wx + hrx - 30 * s, wy + hry - 150 * s, round(60 * s), round(170 * s))),
        sk.placed("peel", p["peel"], (wx + hlx - 35 * s, wy + hly - 150 * s, round(70 * s), round(160 * s))),
        sk.placed("pet", p["pet"], (70, 530, 30, 50)),
        sk.placed("bread", p["loaf"], (lx + 6, ly - 64, 44, 54)),
        sk.placed("unicorn_bread", p["ginger"], by_unicorn(26, 100, 44, 54)),
        sk.placed("unicorn_carrot", p["carrot"], by_unicorn(26, 110, 40, 72), rotation=-70),
        mood_marks("unicornMood", *by_unicorn(116, -24, 0, 0)[:2], p),
    ])


def home_layer():
    """The hub's scene file: its four walls, one face each, over the pictures they share."""
    p = pictures()
    root = sk.view("HomeLayer", [front(p), right(p), back(p), left(p)])
    return sk.write_scene("res/ObjectLayers", "HomeLayer.csb", root)


if __name__ == "__main__":
    sk.generate([home_layer])
