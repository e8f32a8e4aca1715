#!/usr/bin/env python3
"""The characters' scene files and pictures (res/ObjectLayers/View2): the witch in the sweet room and on
the forklift, the giraffe, the elephant, the hungry girl and the girl with the camera, the ice man, the
unicorn (close up and in her corner), the rabbit in the basket and the donut stall.

    python3 tools/rooms/characters.py        (CF_RES_DIR=<res> to write elsewhere)

Run it after changing a layout and commit what it writes. Each character is a figure drawn here with
scenekit's Canvas and a word naming it; what a character holds or is given (fork, broom, peel, pizza
cutter, match stick, carrot, the magic hand, the candy knob) is a small picture of its own, drawn at the
size it is shown, and every gingerbread figure of the hunt is the one picture "Characters_gingerbread.png"
(scenekit's figure).
A picture whose opacity is its state is an Image (or a Button with a picture) over the figure; the tap
targets are buttons laid under the pictures, so the pictures never take a tap.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scenekit as sk  # noqa: E402

FOLDER = "View2"

GIRAFFE = (240, 196, 90, 255)
GIRAFFE_SPOT = (176, 112, 52, 255)
ELEPHANT = (160, 164, 178, 255)
ELEPHANT_DARK = (120, 124, 140, 255)
ICE = (200, 232, 250, 255)
ICE_DARK = (140, 190, 225, 255)
UNICORN = (252, 250, 255, 255)
MANE = (240, 140, 200, 255)
HORN = (250, 214, 90, 255)
RABBIT = (250, 246, 240, 255)
RABBIT_PINK = (246, 170, 190, 255)
WICKER = (196, 140, 80, 255)
WICKER_DARK = (150, 100, 50, 255)
WOOD = (170, 110, 60, 255)
STRAW = (230, 196, 100, 255)

WALL = [250, 226, 232, 255]        # inside the sweet house
SWEET_DOOR = [120, 72, 48, 255]


# --- pictures -----------------------------------------------------------------------------------------

def picture(name, width, height, draw):
    return sk.draw_picture(FOLDER, name, width, height, draw)


def witch(c):
    """The witch, 280 × 440: pointed hat, green face, purple robe, arms out to both sides."""
    c.polygon([(140, 0), (84, 110), (196, 110)], sk.WITCH_HAT)
    c.rect(40, 104, 200, 18, sk.WITCH_HAT)
    c.circle(140, 160, 44, sk.WITCH_SKIN)
    c.circle(124, 152, 5, sk.DARK)
    c.circle(156, 152, 5, sk.DARK)
    c.polygon([(140, 160), (158, 178), (140, 182)], sk.WITCH_NOSE)
    c.line(122, 190, 158, 190, 4, sk.DARK)
    c.polygon([(140, 196), (40, 440), (240, 440)], sk.WITCH_ROBE)
    c.line(110, 250, 20, 300, 22, sk.WITCH_ROBE)
    c.line(170, 250, 260, 300, 22, sk.WITCH_ROBE)
    c.circle(20, 300, 14, sk.WITCH_SKIN)
    c.circle(260, 300, 14, sk.WITCH_SKIN)


def fork(c):
    """A fork, 60 × 200, prongs up."""
    c.rect(26, 70, 8, 130, sk.SILVER)
    c.rect(8, 56, 44, 16, sk.SILVER)
    for x in (8, 20, 32, 44):
        c.rect(x, 0, 8, 60, sk.SILVER)


def broom(c):
    """A broom, 90 × 320, the bristles down."""
    c.rect(40, 0, 10, 230, WOOD)
    c.rect(30, 214, 30, 14, (200, 60, 60, 255))
    c.polygon([(45, 220), (0, 320), (90, 320)], STRAW)
    for x in (20, 35, 55, 70):
        c.line(45, 226, x, 316, 2, (190, 150, 70, 255))


def peel(c):
    """A pizza peel, 140 × 300: the round blade up, the handle down."""
    c.ellipse(70, 70, 66, 66, (214, 172, 112, 255))
    c.rect(60, 130, 20, 170, (160, 108, 58, 255))


def pizza_cutter(c):
    """A pizza cutter, 110 × 200: the wheel up, the red handle down."""
    c.circle(55, 55, 50, sk.SILVER)
    c.circle(55, 55, 40, (220, 220, 228, 255))
    c.circle(55, 55, 12, (120, 120, 130, 255))
    c.rect(45, 100, 20, 100, (200, 60, 60, 255))


def match_stick(c):
    """A match stick, 40 × 180, its red head up."""
    c.rect(14, 30, 12, 150, (236, 210, 160, 255))
    c.ellipse(20, 22, 16, 22, (210, 50, 50, 255))


def carrot(c):
    """A carrot, 80 × 170, the leaves up."""
    c.polygon([(12, 50), (68, 50), (40, 170)], (240, 130, 40, 255))
    for y in (80, 110, 140):
        c.line(28, y, 44, y, 2, (200, 100, 30, 255))
    c.polygon([(40, 54), (14, 0), (28, 0), (40, 36), (52, 0), (66, 0)], (80, 170, 70, 255))


def magic_hand(c):
    """The magic hand, 160 × 220: a purple hand on a wand, fingers up."""
    c.rect(72, 120, 16, 100, (250, 214, 90, 255))
    c.ellipse(80, 96, 52, 56, (150, 90, 200, 255))
    for x in (42, 66, 92, 116):
        c.rect(x - 8, 10, 16, 80, (150, 90, 200, 255))
        c.circle(x, 12, 8, (150, 90, 200, 255))
    c.star(130, 170, 22, (255, 230, 120, 255))


def candy_knob(c):
    """The candy door knob, 80 × 80: a round sweet with a red swirl."""
    c.circle(40, 40, 38, sk.WHITE)
    for r, color in ((30, (230, 70, 90, 255)), (22, sk.WHITE), (14, (230, 70, 90, 255)), (6, sk.WHITE)):
        c.circle(40, 40, r, color)


def giraffe(c):
    """The giraffe, 320 × 620: her head high on the left, the long neck down to the body."""
    c.rect(60, 400, 220, 130, GIRAFFE)
    for x in (80, 250, 110, 220):
        c.rect(x - 12, 500, 24, 120, GIRAFFE)
    c.polygon([(60, 90), (110, 90), (150, 430), (80, 430)], GIRAFFE)
    c.ellipse(88, 80, 70, 46, GIRAFFE)
    c.rect(60, 10, 10, 34, GIRAFFE_SPOT)
    c.rect(100, 10, 10, 34, GIRAFFE_SPOT)
    c.circle(65, 10, 9, GIRAFFE_SPOT)
    c.circle(105, 10, 9, GIRAFFE_SPOT)
    c.circle(70, 70, 7, sk.DARK)
    c.circle(150, 96, 5, sk.DARK)
    for x, y, r in ((100, 180, 14), (118, 260, 16), (96, 330, 13), (130, 380, 15), (120, 450, 18),
                    (190, 430, 16), (240, 470, 18), (170, 490, 14), (90, 480, 14)):
        c.circle(x, y, r, GIRAFFE_SPOT)


def elephant(c):
    """The elephant, 380 × 340, facing left, her trunk raised in front (its tip at (22, 56))."""
    c.ellipse(220, 180, 150, 110, ELEPHANT)
    for x in (120, 180, 260, 320):
        c.rect(x - 22, 230, 44, 110, ELEPHANT)
    c.circle(110, 130, 80, ELEPHANT)
    c.ellipse(170, 120, 50, 70, ELEPHANT_DARK)
    c.circle(80, 110, 8, sk.DARK)
    c.line(56, 160, 30, 100, 30, ELEPHANT)
    c.line(30, 100, 22, 56, 24, ELEPHANT)
    c.polygon([(70, 190), (86, 196), (60, 230)], sk.WHITE)


def girl(camera):
    """The girl, 220 × 400: brown hair, pink dress; with her camera raised, or with her hands on her
    tummy, hungry."""
    def draw(c):
        c.circle(110, 70, 62, sk.GIRL_HAIR)
        c.circle(110, 86, 50, sk.SKIN)
        c.rect(50, 50, 120, 24, sk.GIRL_HAIR)
        c.circle(92, 84, 6, sk.DARK)
        c.circle(128, 84, 6, sk.DARK)
        c.polygon([(110, 140), (30, 360), (190, 360)], sk.GIRL_DRESS)
        c.line(84, 360, 84, 396, 14, sk.SKIN)
        c.line(136, 360, 136, 396, 14, sk.SKIN)
        if camera:
            c.line(60, 190, 80, 140, 16, sk.SKIN)
            c.line(160, 190, 140, 140, 16, sk.SKIN)
            c.rect(64, 96, 92, 56, (60, 60, 70, 255))
            c.circle(110, 124, 20, (170, 200, 230, 255))
            c.circle(110, 124, 10, (60, 90, 130, 255))
            c.rect(70, 86, 24, 12, (60, 60, 70, 255))
        else:
            c.line(96, 112, 124, 112, 4, sk.DARK)
            c.line(70, 200, 104, 250, 16, sk.SKIN)
            c.line(150, 200, 116, 250, 16, sk.SKIN)
            c.circle(110, 250, 12, sk.SKIN)
    return draw


def suitcase(c):
    """The girl's suitcase, 170 × 150: pink with a handle and two straps."""
    c.rect(50, 0, 70, 14, (150, 70, 100, 255))
    c.rect(50, 0, 12, 34, (150, 70, 100, 255))
    c.rect(108, 0, 12, 34, (150, 70, 100, 255))
    c.rect(0, 30, 170, 120, (236, 150, 180, 255))
    for x in (40, 118):
        c.rect(x, 30, 12, 120, (214, 120, 156, 255))


def ice_man(c):
    """The ice man, 300 × 480: a body of ice blocks, arms bent in front where his hands meet."""
    c.rect(70, 0, 160, 130, ICE)
    c.rect(80, 10, 40, 20, sk.WHITE)
    c.circle(120, 70, 9, sk.DARK)
    c.circle(180, 70, 9, sk.DARK)
    c.line(120, 104, 180, 104, 5, ICE_DARK)
    c.rect(40, 140, 220, 220, ICE)
    c.rect(60, 160, 30, 60, sk.WHITE)
    c.line(50, 180, 110, 290, 34, ICE_DARK)
    c.line(250, 180, 190, 290, 34, ICE_DARK)
    c.rect(60, 360, 70, 120, ICE)
    c.rect(170, 360, 70, 120, ICE)


def ice_hands(c):
    """The ice man's empty hands, 200 × 120, laid over the figure he may hold."""
    c.ellipse(60, 60, 58, 52, ICE_DARK)
    c.ellipse(140, 60, 58, 52, ICE_DARK)
    c.ellipse(60, 56, 44, 38, ICE)
    c.ellipse(140, 56, 44, 38, ICE)


def unicorn(c):
    """The unicorn, 420 × 400, facing left: white body, pink mane, golden horn, her mouth low left."""
    c.ellipse(260, 230, 140, 90, UNICORN)
    for x in (170, 220, 300, 350):
        c.rect(x - 18, 280, 36, 120, UNICORN)
        c.rect(x - 18, 380, 36, 20, (200, 190, 200, 255))
    c.polygon([(120, 80), (190, 60), (230, 220), (160, 240)], UNICORN)
    c.ellipse(110, 120, 90, 56, UNICORN)
    c.polygon([(120, 70), (150, 0), (150, 76)], HORN)
    for k in range(5):
        c.circle(190 + k * 8, 70 + k * 34, 26, MANE)
    c.circle(392, 230, 26, MANE)
    c.circle(100, 104, 9, sk.DARK)
    c.circle(40, 140, 6, (220, 200, 210, 255))
    c.line(30, 160, 60, 166, 4, (220, 170, 190, 255))


def rabbit(angry):
    """The rabbit, 240 × 260: long ears up; smiling, or angry with slanted brows and a shout."""
    def draw(c):
        for x in (84, 156):
            c.ellipse(x, 70, 26, 70, RABBIT)
            c.ellipse(x, 76, 12, 54, RABBIT_PINK)
        c.circle(120, 180, 80, RABBIT)
        c.circle(92, 170, 9, (200, 40, 40, 255) if angry else sk.DARK)
        c.circle(148, 170, 9, (200, 40, 40, 255) if angry else sk.DARK)
        c.circle(120, 196, 8, RABBIT_PINK)
        if angry:
            c.line(72, 146, 106, 160, 6, sk.DARK)
            c.line(168, 146, 134, 160, 6, sk.DARK)
            c.ellipse(120, 228, 22, 14, (160, 40, 60, 255))
        else:
            c.line(104, 222, 120, 230, 4, sk.DARK)
            c.line(136, 222, 120, 230, 4, sk.DARK)
            c.circle(76, 206, 12, (250, 200, 210, 255))
            c.circle(164, 206, 12, (250, 200, 210, 255))
    return draw


def basket(c):
    """The wicker basket, 380 × 280, with two ear tips peeking over its rim."""
    for x in (160, 220):
        c.ellipse(x, 40, 16, 40, RABBIT)
        c.ellipse(x, 44, 7, 30, RABBIT_PINK)
    c.ellipse(190, 84, 186, 34, WICKER_DARK)
    c.polygon([(6, 84), (374, 84), (330, 280), (50, 280)], WICKER)
    for y in range(110, 280, 34):
        c.line(20, y, 360, y, 6, WICKER_DARK)
    for x in range(50, 340, 48):
        c.line(x, 90, x + 10, 276, 5, WICKER_DARK)
    c.ellipse(190, 84, 186, 20, (120, 80, 40, 255))


def donut(c):
    """A donut, 90 × 90: pink icing with sprinkles."""
    c.circle(45, 45, 42, (214, 160, 100, 255))
    c.circle(45, 43, 36, (246, 160, 196, 255))
    c.circle(45, 45, 14, (0, 0, 0, 0))
    for x, y, color in ((30, 22, (255, 255, 255, 255)), (62, 28, (120, 200, 250, 255)), (24, 58, (250, 230, 90, 255)),
                        (66, 60, (255, 255, 255, 255)), (46, 76, (120, 200, 250, 255))):
        c.rect(x - 4, y - 2, 8, 4, color)


def pictures():
    def ring(c):
        donut(c)
        c.clear_circle(45, 45, 14)
    return {
        "ginger": picture("Characters_gingerbread.png", 60, 72, sk.gingerbread),
        "witch": picture("Characters_witch.png", 280, 440, witch),
        "fork": picture("Characters_fork.png", 60, 200, fork),
        "broom": picture("Characters_broom.png", 90, 320, broom),
        "peel": picture("Characters_peel.png", 140, 300, peel),
        "cutter": picture("Characters_pizza_cutter.png", 110, 200, pizza_cutter),
        "match": picture("Characters_match_stick.png", 40, 180, match_stick),
        "carrot": picture("Characters_carrot.png", 80, 170, carrot),
        "hand": picture("Characters_magic_hand.png", 160, 220, magic_hand),
        "knob": picture("GirlHungry_door_knob.png", 80, 80, candy_knob),
        "giraffe": picture("Giraffe_giraffe.png", 320, 620, giraffe),
        "elephant": picture("Elephant_elephant.png", 380, 340, elephant),
        "photographer": picture("GirlTakePic_girl.png", 220, 400, girl(True)),
        "suitcase": picture("GirlTakePic_suitcase.png", 170, 150, suitcase),
        "hungry": picture("GirlHungry_girl.png", 220, 400, girl(False)),
        "iceman": picture("IceMan_ice_man.png", 300, 480, ice_man),
        "hands": picture("IceMan_hands.png", 200, 120, ice_hands),
        "unicorn": picture("Characters_unicorn.png", 420, 400, unicorn),
        "rabbit": picture("RabbitBasket_rabbit.png", 240, 260, rabbit(False)),
        "angry": picture("RabbitBasket_angry.png", 240, 260, rabbit(True)),
        "basket": picture("RabbitBasket_basket.png", 380, 280, basket),
        "donut": picture("Donuts_donut.png", 90, 90, ring),
    }


# --- nodes ----------------------------------------------------------------------------------------------

def figure(file_name, pos, size, words=None):
    """A character's picture that never changes, with its name under it."""
    return sk.captioned(None, file_name, pos, size, words, word_size=22, gap=16)


def state(name, file_name, pos, size, words=None, opacity=0, **keys):
    """A picture whose opacity (or visibility) is its state; a word under it names the thing."""
    return sk.captioned(name, file_name, pos, size, words, word_size=20, gap=14, opacity=opacity, **keys)


def target(name, pos, size, words=None, title_size=24):
    """A tap target drawn by the pictures over it: an empty button, with a small word at its foot."""
    kids = [sk.label(words, [size[0] / 2, 18], size=title_size)] if words else None
    return sk.node("Button", name, pos=list(pos), size=list(size), children=kids)


def spot(name, pos, size, words, fill, title_size=26):
    """A tap target that is its own picture: a filled box with its name on it."""
    return sk.button(name, pos, size, title=words, title_size=title_size, fill=fill)


def mood(name, *children):
    """A mood of the character ("asking", "glad", "cross"): the code shows one of them as the records say."""
    return sk.group(name, children=list(children))


def bubble(words, pos, size, name=None, opacity=None, **keys):
    """A speech bubble: a white box with the words inside."""
    return sk.panel(name, pos, size, fill=[255, 255, 255, 235], opacity=opacity, children=[
        sk.label(words, [size[0] / 2, size[1] / 2], size=24)], **keys)


# --- views ----------------------------------------------------------------------------------------------

def witches_view(p):
    sk.write_view(FOLDER, "Witch", WALL, [
        sk.title("魔女"),
        sk.panel(None, [320, 60], [640, 120], fill=[214, 170, 150, 255]),
        target("touch", [320, 350], [420, 520]),
        figure(p["witch"], [320, 350], [280, 440]),
        state("broom", p["broom"], [200, 330], [90, 320], "扫帚", opacity=255),
        state("fork", p["fork"], [340, 240], [60, 200], "叉子", rotation=-20),
        state("bread", p["ginger"], [450, 310], [72, 86], "小面包"),
        mood("cross", bubble("谁也别想出去!", [320, 620], [280, 60])),
        mood("asking", bubble("我的扫帚呢……", [320, 620], [280, 60])),
        mood("glad", bubble("扫帚回来了!", [320, 620], [280, 60])),
    ])
    forklift = sk.panel(None, [320, 200], [520, 240], fill=sk.FORKLIFT, children=[
        sk.label("叉车", [260, 120], size=30),
        sk.panel(None, [100, 30], [110, 110], fill=[60, 60, 60, 255]),
        sk.panel(None, [420, 30], [110, 110], fill=[60, 60, 60, 255])])
    sk.write_view(FOLDER, "ForkliftWitch", sk.SKY, [
        sk.title("叉车上的魔女"),
        forklift,
        target("touch", [320, 440], [420, 440]),
        figure(p["witch"], [320, 440], [220, 346]),
        state("peel", p["peel"], [440, 450], [100, 214], "比萨铲"),
        state("broom", p["broom"], [220, 420], [70, 250], "扫帚"),
        mood("asking", bubble("我的扫帚在哪儿?", [500, 640], [230, 56])),
        mood("glad", bubble("嘿嘿, 扫帚到手!", [500, 640], [230, 56])),
    ])


def giraffe_view(p):
    sk.write_view(FOLDER, "Giraffe", sk.SKY, [
        sk.title("长颈鹿"),
        sk.panel(None, [320, 50], [640, 100], fill=sk.GRASS),
        figure(p["giraffe"], [360, 330], [320, 620]),
        target("face", [300, 560], [240, 160], "长颈鹿的头"),
        state("fork", p["fork"], [390, 590], [48, 160], "叉子"),
        state("bread", p["ginger"], [400, 580], [72, 86], "小面包"),
        state("action", p["hand"], [500, 500], [130, 180], "魔法手"),
        mood("asking", bubble("嘻嘻……", [130, 630], [180, 56])),
        mood("glad", bubble("哎呀!", [130, 630], [180, 56])),
    ])


def elephant_view(p):
    sk.write_view(FOLDER, "Elephant", sk.RIGHT_WALL, [
        sk.title("大象"),
        sk.panel(None, [320, 60], [640, 120], fill=sk.FLOOR),
        figure(p["elephant"], [360, 300], [380, 340], "大象"),
        state("pizza", p["cutter"], [192, 484], [82, 150], "比萨刀"),
        state("bread", p["ginger"], [192, 462], [72, 86], "小面包"),
        mood("asking", bubble("给我钱的话, 就给你。", [380, 580], [320, 60])),
        mood("glad", bubble("谢谢!", [380, 580], [320, 60])),
    ])


def girls_view(p):
    sk.write_view(FOLDER, "GirlTakePic", sk.SKY, [
        sk.title("拍照的女孩"),
        sk.panel(None, [320, 60], [640, 120], fill=sk.GRASS),
        figure(p["photographer"], [260, 330], [220, 400], "女孩"),
        bubble("咔嚓! 咔嚓!", [260, 600], [200, 56]),
        sk.node("Button", "suitcase", pos=[500, 190], size=[170, 150], image=p["suitcase"],
                children=[sk.label("行李箱", [85, -16], size=22)]),
    ])
    door = sk.panel(None, [440, 360], [260, 440], fill=SWEET_DOOR, children=[
        sk.label("糖果屋的门", [130, 400], size=22, color=[255, 255, 255])])
    sk.write_view(FOLDER, "GirlHungry", sk.PINK, [
        sk.title("门口的女孩"),
        door,
        sk.image("doorKnob", p["knob"], [530, 360], [60, 60]),
        figure(p["hungry"], [230, 280], [220, 400], "女孩"),
        sk.panel("action", [230, 390], [240, 170], opacity=0, children=[
            sk.image(None, "Bread.png", [120, 70], [120, 120]),
            sk.label("啊呜……好吃!", [120, 150], size=24)]),
        bubble("肚子好饿……", [250, 580], [220, 60], name="hungry", opacity=0),
        sk.label("女孩看起来没有精神", [320, 30], size=20),
    ])


def ice_man_view(p):
    sk.write_view(FOLDER, "IceMan", sk.WALL, [
        sk.title("冰人"),
        figure(p["iceman"], [320, 330], [300, 480], "冰人"),
        state("figure", p["ginger"], [320, 300], [72, 86], opacity=255),
        sk.node("Button", "obj", pos=[320, 300], size=[200, 120], image=p["hands"]),
        state("action", p["hand"], [480, 220], [130, 180], "魔法手"),
    ])


def unicorns_view(p):
    sk.write_view(FOLDER, "Unicorn", sk.LEFT_WALL, [
        sk.title("独角兽"),
        sk.panel(None, [320, 50], [640, 100], fill=sk.GRASS),
        figure(p["unicorn"], [360, 320], [420, 400], "独角兽"),
        # "carrot" takes the carrot anywhere on her head and body; the carrot she eats shows at her mouth.
        sk.node("Button", "carrot", pos=[360, 320], size=[420, 400], opacity=0, children=[
            sk.image(None, p["carrot"], [40, 240], [80, 170], rotation=-90)]),
        mood("asking", bubble("肚子饿了……", [200, 600], [200, 56])),
        mood("glad", bubble("真好吃!", [200, 600], [200, 56])),
        state("bread", p["ginger"], [300, 570], [72, 86], "小面包"),
    ])
    sk.write_view(FOLDER, "UnicornView", sk.LEFT_WALL, [
        sk.title("独角兽的角落"),
        sk.panel(None, [320, 70], [640, 140], fill=sk.GRASS),
        sk.node("Button", "unicorn", pos=[230, 330], size=[336, 320], image=p["unicorn"],
                children=[sk.label("独角兽", [168, -16], size=22)]),
        state("carrot", p["carrot"], [45, 360], [50, 106], rotation=-90),
        state("bread", p["ginger"], [182, 530], [60, 72]),
        spot("donuts", [520, 420], [180, 160], "甜甜圈", fill=[246, 180, 206, 255]),
        spot("sign", [520, 180], [160, 120], "牌子", fill=[214, 170, 120, 255]),
    ])


def rabbit_view(p):
    # The face turns about its centre: the zoom brings the basket up close.
    sk.write_view(FOLDER, "RabbitBasket", sk.WALL, [
        sk.title("篮子"),
        sk.node("Button", "obj", pos=[320, 280], size=[380, 280], image=p["basket"]),
        state("face", p["rabbit"], [320, 450], [240, 260]),
        state("angry", p["angry"], [320, 450], [240, 260], opacity=255, visible=False),
        state("match", p["match"], [480, 250], [40, 180], "火柴棒", opacity=255, rotation=20),
        state("bread", p["ginger"], [190, 240], [72, 86], "小面包"),
        sk.label("篮子里好像有什么在动……", [320, 60], size=22),
    ], anchor=[0.5, 0.5], pos=[320, 368])


def donuts_view(p):
    tray = sk.panel(None, [320, 300], [580, 160], fill=[214, 170, 120, 255], children=[
        sk.label("甜甜圈的托盘", [290, 20], size=20)])
    children = [sk.title("甜甜圈"), bubble("欢迎光临!", [320, 560], [220, 60]), tray]
    for k in range(1, 6):
        children.append(sk.image(str(k), p["donut"], [100 + (k - 1) * 110, 320], [90, 90], visible=False))
    sk.write_view(FOLDER, "Donuts", [255, 236, 242, 255], children)


def main():
    sk.use_res()
    p = pictures()
    witches_view(p)
    giraffe_view(p)
    elephant_view(p)
    girls_view(p)
    ice_man_view(p)
    unicorns_view(p)
    rabbit_view(p)
    donuts_view(p)


if __name__ == "__main__":
    main()
