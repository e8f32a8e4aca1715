#!/usr/bin/env python3
"""The characters' scene files and pictures (res/ObjectLayers/View2): the witch in the sweet room and on
the forklift, the giraffe, the elephant, the hungry girl and the girl with the camera, the ice man, the
unicorn (close up and in her corner), the rabbit in the basket and the donut stall.

    python3 tools/rooms/characters.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Each view is one background picture (the place
and the character), with the pictures the code switches laid over it: what a character holds or is given
(fork, broom, peel, pizza cutter, match stick, carrot, the magic hand), the hunt's gingerbread figure
(tools/figures.py, as everywhere) and the moods: groups "asking", "glad", "cross" holding the face and the
speech bubble the records call for (CharacterMood). Tap targets are plain buttons over the character's
whole drawn body; the pictures never take a tap. No word names a thing; words are only what a character
says.
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402
from art import svgkit as k  # noqa: E402
import figures as fg  # noqa: E402

FOLDER = "View2"
W, H = sk.VIEW_W, sk.VIEW_H


# draw(name, w, h, *builders): a picture of this folder, drawn back to front by builders(Picture) -> markup.
draw = functools.partial(sk.draw_svg, FOLDER)


# --- nodes ----------------------------------------------------------------------------------------------

def mood(name, *children):
    """A mood of the character ("asking", "glad", "cross"): the code shows one of them as the records say."""
    return sk.group(name, children=list(children))


def say(name, lines, x, y, tail, w=300, size=30):
    """A speech bubble whose box's upper left is x, y in the view, its tail pointing at tail (in the view):
    one picture just big enough for both, placed where they lie."""
    lines = [lines] if isinstance(lines, str) else lines
    h = 40 + 42 * len(lines)
    left, top = min(x, tail[0]) - 12, min(y, tail[1]) - 12
    right, bottom = max(x + w, tail[0]) + 24, max(y + h, tail[1]) + 24
    pw, ph = int(right - left), int(bottom - top)
    file_name = draw(name, pw, ph, lambda p: k.speech_bubble(p, x - left, y - top, w, h, lines,
                                                             tail=(tail[0] - left, tail[1] - top), size=size))
    return sk.placed(None, file_name, (left, top, pw, ph))


def mark(mood_name, x, y, size=56):
    """The mood mark beside a head (anger, sweat, hearts), as a small picture."""
    return draw("Mark_" + mood_name, size, size,
                lambda p: fg.mood_mark(mood_name, size / 2, size / 2, size)), (x, y, size, size)


# --- things held and given ------------------------------------------------------------------------------

def fork(p):
    return k.group(k.el("rect", x=25, y=70, width=10, height=126, rx=5, fill=k.metal(p), **k.outline("grey", 2)),
                   k.el("path", d="M8 74 Q30 92 52 74 V8 M19 74 V8 M30 78 V8 M41 74 V8", fill="none",
                        stroke=k.colour("grey", 2), stroke_width=8, stroke_linecap="round"))


def peel(p):
    return k.group(k.el("rect", x=62, y=130, width=16, height=166, rx=7, fill=k.surface(p, "chocolate"),
                        **k.outline("chocolate")),
                   k.el("ellipse", cx=70, cy=70, rx=64, ry=64, fill=k.wood(p, "wafer"), **k.outline("wafer")),
                   k.glint(30, 30, 40, 14))


def pizza_cutter(p):
    return k.group(k.el("rect", x=44, y=96, width=22, height=100, rx=9, fill=k.surface(p, "strawberry"),
                        **k.outline("strawberry")),
                   k.el("circle", cx=55, cy=52, r=46, fill=k.metal(p), **k.outline("grey")),
                   k.el("circle", cx=55, cy=52, r=12, fill=k.colour("grey", 2)), k.glint(28, 22, 30, 12))


def magic_hand(p):
    """The magic hand: a gloved hand on a golden wand with a star."""
    return k.group(k.el("rect", x=74, y=110, width=14, height=108, rx=6, fill=k.surface(p, "lemon"),
                        **k.outline("lemon", 2)),
                   k.emoji("hand-with-fingers-splayed-default", 14, 0, 130), k.emoji("star", 100, 150, 54))


def ginger(p):
    return fg.gingerbread(p, 36, 86, 86)


def carrot(p):
    return k.emoji("carrot", 0, 45, 80)


def match_stick(p):
    return k.group(k.el("rect", x=14, y=30, width=12, height=146, rx=5, fill=k.surface(p, "wafer"),
                        **k.outline("wafer", 2)),
                   k.el("ellipse", cx=20, cy=24, rx=15, ry=21, fill=k.glossy(p, "strawberry"),
                        **k.outline("strawberry", 2)))


def held():
    return {
        "ginger": draw("Characters_gingerbread", 72, 88, ginger),
        "fork": draw("Characters_fork", 60, 200, fork),
        "broom": draw("Characters_broom", 90, 320, lambda p: fg.broom_markup(p, 45, 318, 314)),
        "peel": draw("Characters_peel", 140, 300, peel),
        "cutter": draw("Characters_pizza_cutter", 110, 200, pizza_cutter),
        "match": draw("Characters_match_stick", 40, 180, match_stick),
        "carrot": draw("Characters_carrot", 80, 170, carrot),
        "hand": draw("Characters_magic_hand", 160, 220, magic_hand),
    }


# --- backgrounds ----------------------------------------------------------------------------------------

def sweet_room(p):
    return k.room_indoor(p, W, H, floor_y=520, wall="pink", paper="stripes", floor="wafer")


def outdoors(p, horizon=420, path=False):
    return k.room_outdoor(p, W, H, horizon=horizon, path=path)


# --- views ----------------------------------------------------------------------------------------------

WITCH = (320, 680, 500)          # feet x, y and height in her close-up


def witch_heads(prefix, x, y, h, moods):
    """The witch's head in each mood, as pictures laid over her calm figure; gives {mood: node}."""
    out = {}
    s = h / 200.0
    box = (x - 60 * s, y - 232 * s, 120 * s, 140 * s)
    for name in moods:
        file_name = draw("%s_%s" % (prefix, name), int(box[2]), int(box[3]),
                         lambda p, n=name: fg.witch(p, 60 * s, 232 * s, h, mood=n, head_only=True, mark=False))
        out[name] = sk.placed(None, file_name, box)
    return out


def witches_view(p):
    x, y, h = WITCH
    (lx, ly), (rx, ry) = fg.hands(x, y, h)
    back = draw("Witch_back", W, H, sweet_room, lambda q: fg.witch(q, x, y, h, mood="calm", mark=False))
    heads = witch_heads("Witch_face", x, y, h, ("cross", "asking", "glad"))
    tail = (x + 30, y - h * 0.82)
    marks = {m: mark(m, x + 80, y - h * 1.02) for m in ("cross", "asking", "glad")}
    sk.write_view(FOLDER, "Witch", None, [
        sk.backdrop(back),
        sk.plain_target("touch", (x - 150, y - h - 10, 300, h + 20)),
        sk.placed("broom", p["broom"], (lx - 45, ly - 190, 90, 320), opacity=255),
        sk.placed("fork", p["fork"], (rx - 40, y - 230, 60, 200), rotation=-20),
        sk.placed("bread", p["ginger"], (rx - 36, ry - 60, 72, 88)),
        mood("cross", heads["cross"], sk.placed(None, *marks["cross"]),
             say("Witch_says_cross", "谁也别想出去！", 300, 40, tail)),
        mood("asking", heads["asking"], sk.placed(None, *marks["asking"]),
             say("Witch_says_asking", "我的扫帚呢……", 300, 40, tail)),
        mood("glad", heads["glad"], sk.placed(None, *marks["glad"]),
             say("Witch_says_glad", "扫帚回来了！", 300, 40, tail)),
    ])
    # On the forklift: she sits in the cab; the peel or her broom in her hand.
    fx, fy, fw = 230, 700, 360
    wx, wy, wh = fx + fw * 0.52, fy - fw * 0.3, 290
    (lx, ly), _ = fg.hands(wx, wy, wh)
    sx, sy = fg.fork_seat(fx, fy, fw, True)
    cw, ch = fw * 0.34, fw * 0.34

    def caged(q):
        """The boy's cage up on the fork: while she sits here, it is always raised."""
        boy = fg.boy(q, sx + 2 + cw / 2, sy - 4, ch - 14, mood="sad", mark=False)
        return fg.cage(q, sx + 2, sy - ch, cw, ch, inside=boy, back=True)

    back = draw("ForkliftWitch_back", W, H, outdoors,
                lambda q: fg.forklift(q, fx, fy, fw, fork_up=True, cage_part=caged(q)),
                lambda q: fg.witch(q, wx, wy, wh, mood="calm", mark=False))
    heads = witch_heads("ForkliftWitch_face", wx, wy, wh, ("asking", "glad"))
    tail = (wx + 20, wy - wh * 0.9)
    sk.write_view(FOLDER, "ForkliftWitch", None, [
        sk.backdrop(back),
        sk.plain_target("touch", (wx - 110, wy - wh - 10, 220, wh + 60)),
        sk.placed("peel", p["peel"], (lx - 50, ly - 170, 100, 214), rotation=-8),
        sk.placed("broom", p["broom"], (lx - 35, ly - 170, 70, 250)),
        mood("asking", heads["asking"], sk.placed(None, *mark("asking", wx + 44, wy - wh * 1.05)),
             say("ForkliftWitch_says_asking", "我的扫帚在哪儿？", 300, 40, tail)),
        mood("glad", heads["glad"], sk.placed(None, *mark("glad", wx + 44, wy - wh * 1.05)),
             say("ForkliftWitch_says_glad", "嘿嘿，扫帚到手！", 300, 40, tail)),
    ])


def giraffe_view(p):
    gx, gy, gs = 70, 110, 600
    mouth = (gx + gs * 0.07, gy + gs * 0.24)
    back = draw("Giraffe_back", W, H, lambda q: outdoors(q, horizon=470), lambda q: k.figure(q, "giraffe", gx, gy, gs))
    mx, my = mouth
    sk.write_view(FOLDER, "Giraffe", None, [
        sk.backdrop(back),
        # The hand reaches for what she holds anywhere on her; what she holds is in her mouth.
        sk.plain_target("face", (gx + 20, gy, gs - 40, gs - 20)),
        sk.placed("fork", p["fork"], (mx - 10, my - 40, 48, 160), rotation=-70),
        sk.placed("bread", p["ginger"], (mx - 18, my - 30, 72, 88)),       # held by its arm in her mouth
        sk.placed("action", p["hand"], (mx - 150, my + 30, 130, 180), rotation=40),
        mood("asking", sk.placed(None, *mark("asking", mx + 120, my - 110)),
             say("Giraffe_says_asking", "嘻嘻，够不着吧？", 300, 30, (mx + 90, my - 60))),
        mood("glad", sk.placed(None, *mark("glad", mx + 120, my - 110)),
             say("Giraffe_says_glad", "哎呀，被拿走了！", 300, 30, (mx + 90, my - 60))),
    ])


def elephant_view(p):
    ex, ey, es = 90, 190, 520
    trunk = (ex + es * 0.13, ey + es * 0.7)        # the curl of her trunk, where she holds things
    back = draw("Elephant_back", W, H, lambda q: outdoors(q, horizon=440),
                lambda q: k.figure(q, "elephant", ex, ey, es))
    tx, ty = trunk
    tail = (ex + es * 0.3, ey + es * 0.2)
    money = draw("Elephant_money", 140, 80, lambda q: k.emoji("yen-banknote", 20, -10, 100))
    sk.write_view(FOLDER, "Elephant", None, [
        sk.backdrop(back),
        sk.placed("pizza", p["cutter"], (tx - 50, ty - 146, 82, 150), rotation=-25),
        sk.placed("bread", p["ginger"], (tx - 60, ty - 84, 72, 88)),
        mood("asking", sk.placed(None, *mark("asking", ex + es * 0.5, ey + es * 0.1)),
             say("Elephant_says_asking", ["给我钱的话，", "就给你。"], 300, 30, tail)),
        # She is glad once paid: then the money she was paid is curled in her trunk, as the hub's wall and
        # the bin corner show it.
        mood("glad", sk.placed(None, money, (tx - 72, ty - 59, 140, 80), rotation=-15),
             sk.placed(None, *mark("glad", ex + es * 0.5, ey + es * 0.1)),
             say("Elephant_says_glad", "谢谢！", 300, 60, tail)),
    ])


def girls_view(p):
    def suitcase(q):
        # The suitcase its close-up opens on: a pink case with a lid, the handle's loop on top and three
        # code wheels on its front (its padlock, shut or open, is the close-up's).
        return k.group(k.el("rect", x=60, y=14, width=50, height=16, rx=7, fill="none", stroke=k.colour("pink", 2),
                            stroke_width=6),
                       k.lid(q, 12, 48, 146, 92, "pink", open_=False, lid_h=34),
                       *[k.digit_wheel(q, 61 + i * 16, 60, 14, 24, "", fill="cream", size=10) for i in range(3)])
    back = draw("GirlTakePic_back", W, H, lambda q: outdoors(q, horizon=380, path=True),
                lambda q: fg.candy_house(q, 330, 420, 260),
                lambda q: fg.girl(q, 220, 650, 400, holds="camera", mark=False),
                lambda q: k.speech_bubble(q, 300, 110, 230, 70, ["咔嚓！咔嚓！"], tail=(260, 300)))
    sk.write_view(FOLDER, "GirlTakePic", None, [
        sk.backdrop(back),
        sk.node("Button", "suitcase", pos=sk.from_top(420, 520, 170, 150), size=[170, 150],
                **sk.button_pictures(FOLDER, "GirlTakePic_suitcase", 170, 150, suitcase)),
    ])
    # At the sweet house's door, hungry.
    door = (330, 150, 250, 460)

    def door_back(q):
        dx, dy, dw, dh = door
        return k.group(k.el("rect", width=W, height=H, fill=k.wafer(q, "wafer", 40)),
                       k.el("rect", width=W, height=H, fill=k.vertical(q, "#ffffff", k.SHADOW), opacity=0.15),
                       k.el("rect", y=610, width=W, height=126,
                            fill=k.vertical(q, k.colour("grass", 0), k.colour("grass", 2))),
                       k.door(q, dx, dy, dw, dh, "chocolate", handle=False))

    dx, dy, dw, dh = door
    back = draw("GirlHungry_back", W, H, door_back, lambda q: fg.girl(q, 180, 690, 420, mood="hungry", mark=False))
    eat = draw("GirlHungry_eating", 300, 460,
               lambda q: fg.girl(q, 150, 450, 420, mood="glad", holds="candles", mark=False),
               lambda q: k.emoji("bread", 90, 170, 120))
    sk.write_view(FOLDER, "GirlHungry", None, [
        sk.backdrop(back),
        sk.placed("doorKnob", *fg.knob_picture(draw, "GirlHungry_door_knob", door)),
        sk.placed("action", eat, (30, 240, 300, 460)),
        dict(say("GirlHungry_says", "肚子好饿……", 26, 66, (176, 300)), name="hungry"),
    ])


def ice_man_view(p):
    sx, sy, ss = 120, 130, 420

    def arms(q):
        """His arms folded over his middle, hiding what he holds."""
        def arm(d, width=54):
            """A knitted sleeve along d: its outline, then the sleeve, then the fold's shade along the lower edge."""
            return k.group(k.el("path", d=d, fill="none", stroke=k.edge("sky"), stroke_width=width + 6,
                                stroke_linecap="round"),
                           k.el("path", d=d, fill="none", stroke=k.colour("sky", 1), stroke_width=width,
                                stroke_linecap="round"),
                           k.el("path", d=d, fill="none", stroke=k.colour("sky", 2), stroke_width=width * 0.3,
                                stroke_linecap="round", transform="translate(0 %s)" % (width * 0.3), opacity=0.7))

        def mitten(cx, cy):
            return k.group(k.el("ellipse", cx=cx, cy=cy, rx=17, ry=19, fill=k.surface(q, "strawberry"),
                                **k.outline("strawberry", 2)),
                           k.el("ellipse", cx=cx + 2, cy=cy - 17, rx=7, ry=9, fill=k.surface(q, "strawberry"),
                                **k.outline("strawberry", 2)),
                           k.glint(cx - 9, cy - 8, 8, 5))
        # The lower arm first, its mitten tucked in at the left; the upper arm lies over it, its mitten on
        # the right elbow. Together they cover what he holds.
        return k.group(arm("M172 84 Q120 86 52 74"), mitten(42, 72),
                       arm("M30 36 Q90 18 158 40"), mitten(168, 44))

    back = draw("IceMan_back", W, H,
                lambda q: k.room_indoor(q, W, H, floor_y=520, wall="sky", paper="dots", floor="cream"),
                lambda q: k.figure(q, "snowman-without-snow", sx, sy, ss, ss * 1.2))
    hx, hy = sx + ss * 0.5, sy + ss * 0.78
    sk.write_view(FOLDER, "IceMan", None, [
        sk.backdrop(back),
        sk.placed("figure", p["ginger"], (hx - 36, hy - 60, 72, 86), opacity=255),
        # "obj" is his whole body, so the hand reaches him anywhere; its picture is his folded arms, which
        # hide what he holds while they are shown.
        sk.node("Button", "obj", pos=sk.from_top(sx, sy, ss, ss * 1.2), size=[ss, ss * 1.2], children=[
            sk.image(None, draw("IceMan_hands", 200, 120, arms), [hx - sx, ss * 1.2 - (hy - sy)], [200, 120])]),
        sk.placed("action", p["hand"], (hx + 60, hy - 60, 130, 180), rotation=-30),
    ])


def unicorns_view(p):
    ux, uy, us = 150, 150, 470
    back = draw("Unicorn_back", W, H, lambda q: outdoors(q, horizon=480), lambda q: k.figure(q, "unicorn", ux, uy, us))
    mouth = (ux + us * 0.1, uy + us * 0.58)
    mx, my = mouth
    tail = (ux + us * 0.3, uy + us * 0.15)
    sk.write_view(FOLDER, "Unicorn", None, [
        sk.backdrop(back),
        # "carrot" takes the carrot anywhere on her head and neck; the carrot she eats shows at her mouth.
        sk.node("Button", "carrot", pos=sk.from_top(ux, uy, us, us), size=[us, us], opacity=0, children=[
            sk.image(None, p["carrot"], [mx - ux - 20, us - (my - uy)], [80, 170], rotation=-100)]),
        sk.placed("bread", p["ginger"], (mx - 40, my - 30, 72, 88)),
        mood("asking", sk.placed(None, *mark("asking", ux + us * 0.55, uy - 10)),
             say("Unicorn_says_asking", "肚子饿了……", 300, 30, tail)),
        mood("glad", sk.placed(None, *mark("glad", ux + us * 0.55, uy - 10)),
             say("Unicorn_says_glad", "真好吃！", 300, 30, tail)),
    ])
    # Her corner: the unicorn, the donut stall and the sign beside her.
    def stall(q):
        # The stall of the donut close-up, its bear baker under the awning behind the counter.
        return k.group(k.shadow(q, 110, 170, 100, 10),
                       k.el("path", d="M0 70 L20 20 H200 L220 70 Z", fill=k.stripes(q, "#ffffff", "pink", 20, 90),
                            **k.outline("pink")),
                       k.emoji("bear", 74, 4, 72),
                       k.rounded(q, 10, 70, 200, 100, "cream", radius=10),
                       *[k.emoji("doughnut", 24 + i * 60, 90, 56) for i in range(3)])

    def sign(q):
        return k.group(k.el("rect", x=72, y=90, width=14, height=70, fill=k.surface(q, "chocolate"),
                            **k.outline("chocolate", 2)),
                       k.el("rect", x=6, y=6, width=146, height=90, rx=10, fill=k.wood(q, "wafer"),
                            **k.outline("wafer")),
                       k.el("rect", x=20, y=22, width=118, height=58, rx=6, fill=k.colour("cream", 0), opacity=0.8),
                       *[k.tool_shape(kind, 36 + i * 29, 51, 24)
                         for i, kind in enumerate(("star", "circle", "triangle", "heart"))])

    back = draw("UnicornView_back", W, H, lambda q: outdoors(q, horizon=430))
    sk.write_view(FOLDER, "UnicornView", None, [
        sk.backdrop(back),
        sk.node("Button", "unicorn", pos=sk.from_top(40, 260, 330, 330), size=[330, 330],
                **sk.button_pictures(FOLDER, "Characters_unicorn", 330, 330,
                                     lambda q: k.figure(q, "unicorn", 0, 0, 320))),
        sk.placed("carrot", p["carrot"], (50, 420, 50, 106), rotation=-100),
        sk.placed("bread", p["ginger"], (60, 440, 60, 72)),
        sk.node("Button", "donuts", pos=sk.from_top(400, 300, 220, 180), size=[220, 180],
                **sk.button_pictures(FOLDER, "UnicornView_stall", 220, 180, stall)),
        sk.node("Button", "sign", pos=sk.from_top(430, 520, 160, 160), size=[160, 160],
                **sk.button_pictures(FOLDER, "UnicornView_sign", 160, 160, sign)),
    ])


def rabbit_view(p):
    def basket(q):
        return k.group(k.shadow(q, 200, 268, 180, 12),
                       *[k.el("ellipse", cx=cx, cy=40, rx=16, ry=40, fill="#ffffff", **k.outline("white", 2))
                         for cx in (160, 220)],
                       k.el("path", d="M6 84 H374 L330 276 H50 Z", fill=k.wafer(q, "wafer", 22), **k.outline("wafer")),
                       k.el("rect", x=0, y=70, width=380, height=30, rx=12, fill=k.surface(q, "chocolate"),
                            **k.outline("chocolate")))

    def rabbit(angry):
        def build(q):
            out = [k.emoji("rabbit-face", 0, 0, 240)]
            if angry:
                out.append(k.emoji("anger-symbol", 170, 0, 64))
                out.append(k.el("path", d="M66 112 L104 126 M174 112 L136 126", stroke=k.INK, stroke_width=8,
                                stroke_linecap="round"))
            else:
                out.append(k.emoji("sparkling-heart", 180, 10, 50))
            return k.group(*out)
        return build

    back = draw("RabbitBasket_back", W, H,
                lambda q: k.room_indoor(q, W, H, floor_y=480, wall="mint", paper="dots", floor="wafer"))
    sk.write_view(FOLDER, "RabbitBasket", None, [
        sk.backdrop(back),
        sk.node("Button", "obj", pos=[320, 280], size=[380, 280],
                **sk.button_pictures(FOLDER, "RabbitBasket_basket", 380, 280, basket)),
        sk.placed("face", draw("RabbitBasket_rabbit", 240, 240, rabbit(False)), (200, 210, 240, 240)),
        sk.placed("angry", draw("RabbitBasket_angry", 240, 240, rabbit(True)), (200, 210, 240, 240), opacity=255,
                  visible=False),
        sk.placed("match", p["match"], (460, 396, 40, 180), rotation=20),
        sk.placed("bread", p["ginger"], (154, 453, 72, 86)),
    ], anchor=[0.5, 0.5], pos=[320, 368])


def donuts_view(p):
    def counter(q):
        return k.group(k.room_indoor(q, W, H, floor_y=560, wall="pink", paper="stripes"),
                       k.el("path", d="M0 0 H640 V90 Q560 130 480 90 Q400 130 320 90 Q240 130 160 90 Q80 130 0 90 Z",
                            fill=k.stripes(q, "#ffffff", "strawberry", 40, 90), **k.outline("strawberry")),
                       # The baker behind the counter, who greets the player.
                       k.emoji("bear", 230, 220, 190),
                       k.shadow(q, 330, 520, 300, 16),
                       k.rounded(q, 30, 400, 580, 120, "wafer", radius=18),
                       k.el("rect", x=30, y=400, width=580, height=120, rx=18, fill=k.wood(q, "wafer"), opacity=0.6),
                       k.speech_bubble(q, 40, 120, 240, 70, ["欢迎光临！"], tail=(250, 270)))
    donut = draw("Donuts_donut", 90, 90, lambda q: k.emoji("doughnut", 0, 0, 90))
    children = [sk.backdrop(draw("Donuts_back", W, H, counter))]
    for i in range(1, 6):
        children.append(sk.image(str(i), donut, [100 + (i - 1) * 110, H - 420], [90, 90], visible=False))
    sk.write_view(FOLDER, "Donuts", None, children)


# Each view lays over it the things the characters hold (held()).
VIEWS = (witches_view, giraffe_view, elephant_view, girls_view, ice_man_view, unicorns_view, rabbit_view, donuts_view)


if __name__ == "__main__":
    sk.generate(VIEWS, shared=held)
