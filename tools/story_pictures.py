"""story_pictures: the pictures of the screens around play, as SVG, for make_story_scenes.py.

    import story_pictures as sp
    sp.write_all()      # every picture into res/ (scenekit's RES), each at the size the screen draws it

The title (its background, the lettering, the cleared variant, the cleared badge, the hunt's nine
figures), the opening's three pictures (the girl and the boy lost in the candy forest; the hungry girl
busy with her camera; the boy caged on the witch's forklift), the ending's (the way out, home, the door
open) and the clear scene's big picture. Each function returns the file name the scene file uses.
"""
import os

import scenekit as sk
from art import svgkit as k
import figures as fg

TITLE = ("TitleScene", "Images")
STORY = ("ObjectLayers", "Images")
CLEAR = ("ClearScene", "Images")


def save(folder, name, picture):
    """Writes picture as res/<folder>/<name>.svg and gives "<name>.png", the name the game loads."""
    picture.write(os.path.join(sk.RES, *folder, name + ".svg"))
    return name + ".png"


def forest(p, w, h, horizon, dusk=False):
    """The candy forest: sky, clouds, trees near and far, grass and the path (dusk: the evening's sky)."""
    out = [k.room_outdoor(p, w, h, horizon=horizon)]
    if dusk:
        out.append(k.el("rect", width=w, height=horizon + 4, fill=k.vertical(p, "#7a63b8", "#ffc3a8"), opacity=0.75))
    for x, hh, kind, fill in ((40, 0.34, k.lollipop_tree, "pink"), (w - 50, 0.3, k.gumdrop_tree, "mint"),
                              (w * 0.16, 0.22, k.gumdrop_tree, "lemon"), (w * 0.86, 0.24, k.lollipop_tree, "lavender")):
        out.append(kind(p, x, horizon + h * 0.06, h * hh * 0.7, fill=fill))
    return k.group(*out)


# --- the title ------------------------------------------------------------------------------------------

def title_back():
    p = k.Picture(640, 1136)
    p.add(forest(p, 640, 1136, 720))
    p.add(fg.candy_house(p, 150, 860, 340))
    p.add(fg.girl(p, 150, 1010, 230, mood="glad", mark=False))
    p.add(fg.boy(p, 500, 1010, 230, mood="glad", mark=False))
    for x, y, name, s in ((90, 560, "candy", 64), (540, 600, "lollipop", 70)):
        p.add(k.emoji(name, x - s / 2, y - s / 2, s))
    return save(TITLE, "Title_back", p)


def title_cleared():
    """The title after the first clear: the evening forest, nine gingerbread figures about."""
    p = k.Picture(640, 1136)
    p.add(forest(p, 640, 1136, 720, dusk=True))
    p.add(fg.candy_house(p, 150, 860, 340))
    p.add(fg.girl(p, 150, 1010, 230, mood="glad", mark=False))
    p.add(fg.boy(p, 500, 1010, 230, mood="glad", mark=False))
    for x, y in ((60, 780), (250, 900), (420, 880), (590, 790), (120, 1110), (330, 1120), (560, 1110), (470, 760),
                 (200, 760)):
        p.add(fg.gingerbread(p, x, y, 54))
    return save(TITLE, "Title_cleared", p)


def title_name():
    """The lettering 糖果森林: white candy letters with a pink rim and a lemon shadow."""
    p = k.Picture(600, 200)
    words = "糖果森林"
    p.add(k.text(304, 150, words, size=132, fill=k.colour("strawberry", 2), opacity=0.35, transform="translate(4 6)"))
    p.add(k.text(300, 150, words, size=132, fill=k.colour("strawberry", 1), stroke=k.colour("strawberry", 2),
                 stroke_width=14, stroke_linejoin="round", paint_order="stroke"))
    p.add(k.text(300, 150, words, size=132, fill=k.vertical(p, "#ffffff", k.colour("pink", 0)), stroke="#ffffff",
                 stroke_width=4, stroke_linejoin="round", paint_order="stroke"))
    for x, y, fill in ((40, 40, "lemon"), (560, 60, "mint"), (520, 180, "sky")):
        p.add(k.candy_disc(p, x, y, 14, fill))
    return save(TITLE, "Title_name", p)


def title_badge():
    """The cleared badge: a crown on a ribbon."""
    p = k.Picture(160, 120)
    p.add(k.emoji("ribbon", 20, 40, 120, 80), k.emoji("crown", 40, 0, 80))
    return save(TITLE, "Title_badge", p)


def title_hunt():
    """The hunt's promise under the lettering: nine gingerbread figures in a row."""
    p = k.Picture(560, 80)
    for i in range(9):
        p.add(fg.gingerbread(p, 32 + i * 62, 76, 66))
    return save(TITLE, "Title_hunt", p)


# --- the opening ----------------------------------------------------------------------------------------

def opening_lost():
    """The girl and the boy, hand in hand, lost among the candy trees at dusk."""
    p = k.Picture(640, 736)
    p.add(forest(p, 640, 736, 380, dusk=True))
    p.add(k.lollipop_tree(p, 110, 640, 360, fill="pink"), k.gumdrop_tree(p, 540, 650, 340, fill="mint"))
    p.add(fg.girl(p, 270, 600, 250, mood="sad"), fg.boy(p, 380, 600, 250, mood="sad"))
    p.add(k.el("path", d="M300 470 Q325 485 350 470", fill="none", stroke=fg.SKIN, stroke_width=10,
               stroke_linecap="round"))
    for x, y in ((60, 120), (200, 70), (470, 110), (590, 60)):
        p.add(k.emoji("sparkles", x, y, 30))
    return save(STORY, "Opening_lost", p)


def opening_camera():
    """The sweet house found: the girl, her tummy rumbling, takes photo after photo; the boy waits."""
    p = k.Picture(640, 736)
    p.add(forest(p, 640, 736, 380))
    p.add(fg.candy_house(p, 250, 470, 330))
    p.add(fg.girl(p, 170, 615, 250, holds="camera"))
    p.add(fg.boy(p, 520, 610, 210, mood="calm", mark=False))
    p.add(k.emoji("sweat-droplets", 210, 330, 40), k.emoji("sparkles", 90, 330, 50))
    return save(STORY, "Opening_camera", p)


def opening_cage():
    """The witch has caged the boy on her forklift, high on its fork; the girl runs up."""
    p = k.Picture(640, 736)
    p.add(forest(p, 640, 736, 380, dusk=True))
    x, y, w = 250, 610, 260
    sx, sy = fg.fork_seat(x, y, w)
    inside = fg.boy(p, sx + w * 0.18, sy - 6, 110, mood="sad")
    p.add(fg.forklift(p, x, y, w, cage_part=fg.cage(p, sx, sy - 130, w * 0.36, 130, inside=inside)))
    p.add(fg.witch(p, 555, 630, 240, mood="cross"))     # her broom is lost: she asks for it later
    p.add(fg.girl(p, 100, 630, 220, mood="wow"))
    return save(STORY, "Opening_cage", p)


# --- the ending -----------------------------------------------------------------------------------------

def ending_way():
    """The way out: the path runs towards a bright gap in the trees."""
    p = k.Picture(640, 736)
    p.add(forest(p, 640, 736, 360))
    glow = p.define(("exitglow",), lambda i: k.el("radialGradient", k.el("stop", offset=0, stop_color="#fffbe0")
                                                   + k.el("stop", offset=1, stop_color="#fffbe0", stop_opacity=0),
                                                  id=i))
    p.add(k.el("ellipse", cx=320, cy=340, rx=200, ry=140, fill="url(#%s)" % glow))
    for x, fill in ((70, "pink"), (200, "lemon"), (450, "lavender"), (580, "mint")):
        p.add(k.lollipop_tree(p, x, 520 + abs(320 - x) * 0.4, 300, fill=fill))
    p.add(fg.girl(p, 290, 690, 150, mood="glad", mark=False), fg.boy(p, 350, 690, 150, mood="glad", mark=False))
    return save(STORY, "Ending_way", p)


def ending_home(door_open):
    """Home: a white house with a red roof at the forest's edge; its door shut, or open on the warm light."""
    p = k.Picture(640, 736)
    p.add(k.room_outdoor(p, 640, 736, horizon=420, trees=True))
    p.add(k.shadow(p, 340, 600, 230, 20))
    # The chimney with a curl of smoke: someone is home.
    p.add(k.el("rect", x=420, y=190, width=44, height=110, fill=k.surface(p, "wafer"), **k.outline("wafer")))
    p.add(k.el("rect", x=412, y=180, width=60, height=18, rx=5, fill=k.surface(p, "wafer"), **k.outline("wafer")))
    for i, (cx, cy, size) in enumerate(((446, 150, 0.28), (470, 112, 0.22), (490, 80, 0.18))):
        p.add(k.cloud(p, cx, cy, size=size, opacity=0.85 - i * 0.15))
    p.add(k.el("rect", x=130, y=330, width=380, height=270, fill=k.surface(p, "cream"), **k.outline("cream")))
    p.add(k.el("rect", x=130, y=330, width=380, height=270, fill=k.wood(p, "cream", plank=45), opacity=0.35))
    p.add(k.el("path", d="M100 340 L320 170 L540 340 Z", fill=k.surface(p, "strawberry"), **k.outline("strawberry")))
    p.add(k.highlight_stroke("M140 318 L320 182", 5, 0.4))
    for wx in (170, 400):
        # Warm light in the windows, a cross of glazing bars and a box of flowers under each.
        p.add(k.el("rect", x=wx, y=380, width=70, height=70, rx=6, fill=k.vertical(p, "#fff3c4", "#ffc978"),
                   **k.outline("wafer")))
        p.add(k.el("path", d="M%d 380 V450 M%d 415 H%d" % (wx + 35, wx, wx + 70), stroke=k.colour("wafer", 2),
                   stroke_width=5))
        p.add(k.el("rect", x=wx - 6, y=452, width=82, height=16, rx=5, fill=k.surface(p, "chocolate"),
                   **k.outline("chocolate", 2)))
        for fx, flower in ((wx + 6, "tulip"), (wx + 30, "blossom"), (wx + 54, "tulip")):
            p.add(k.emoji(flower, fx - 2, 428, 26))
    inside = k.el("rect", x=270, y=440, width=100, height=160,
                  fill=k.vertical(p, "#fff3c4", "#ffd27a")) if door_open else ""
    p.add(k.door(p, 270, 440, 100, 160, "wafer", open_=door_open, arch=False, inside=inside))
    return save(STORY, "Ending_home_open" if door_open else "Ending_home", p)


def ending_children():
    """The girl and the boy at their door."""
    p = k.Picture(240, 260)
    p.add(fg.girl(p, 80, 250, 220, mood="glad", mark=False), fg.boy(p, 165, 250, 220, mood="glad", mark=False))
    return save(STORY, "Ending_children", p)


# --- the clear scene ------------------------------------------------------------------------------------

def clear_back():
    """The clear scene's big picture (twice the screen): the candy forest in the evening, the sweet house
    with the witch in its open door (the first clear's close-up lands there, about 419, 1000) and the cat
    with a gingerbread figure in the grass (the final clear's, about 486, 1571)."""
    p = k.Picture(1280, 2272)
    p.add(forest(p, 1280, 2272, 1200, dusk=True))
    witch = fg.witch(p, 419, 1296, 240, mood="cross")
    p.add(fg.candy_house(p, 69, 1300, 700, door_open=True, door_inside=witch))
    p.add(k.emoji("black-cat", 400, 1490, 150), fg.gingerbread(p, 548, 1640, 76))
    p.add(fg.girl(p, 860, 1960, 320, mood="glad"), fg.boy(p, 1030, 1960, 320, mood="glad"))
    for x, y in ((900, 1300), (1100, 1380), (760, 1440)):
        p.add(k.emoji("party-popper", x, y, 90))
    return save(CLEAR, "Clear_back", p)


# --- the tutorial's gestures ----------------------------------------------------------------------------

GAME = ("GameScene", "Images")
HAND = "backhand-index-pointing-up-default"


def _screen(p, x, y, w, h):
    """A small phone screen showing the game, on which the gesture is made."""
    return k.group(k.el("rect", x=x - 10, y=y - 10, width=w + 20, height=h + 20, rx=22, fill=k.surface(p, "lavender"),
                        **k.outline("lavender")),
                   k.el("rect", x=x, y=y, width=w, height=h, rx=12, fill=k.vertical(p, "#bfe6ff", "#e9f8d8")))


def _ripple(cx, cy, radii):
    return "".join(k.el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=k.colour("strawberry"), stroke_width=4,
                        opacity=1 - i / len(radii) * 0.7) for i, r in enumerate(radii))


def tutorial_gesture(kind):
    """The picture of one tutorial page: the gesture made on a small screen, or what the page is about."""
    p = k.Picture(320, 240)
    if kind in ("tap", "press_hold", "swipe"):
        p.add(_screen(p, 40, 20, 240, 200))
        if kind == "tap":
            # A sweet in the little room, the finger just touching its lower right: rings spread from there.
            p.add(k.emoji("candy", 96, 50, 84), _ripple(160, 112, (14, 26, 38)))
            p.add(k.emoji(HAND, 128, 104, 100))
        elif kind == "press_hold":
            p.add(_ripple(160, 110, (16, 28, 40, 52)), k.emoji(HAND, 145, 105, 100))
            p.add(k.emoji("hourglass-not-done", 62, 36, 54))
        else:
            p.add(k.el("path", d="M268 110 H120", stroke=k.colour("strawberry"), stroke_width=8, stroke_linecap="round",
                       stroke_dasharray="4 16"))
            p.add(k.el("path", d="M136 92 L112 110 L136 128", fill="none", stroke=k.colour("strawberry"),
                       stroke_width=8, stroke_linecap="round", stroke_linejoin="round"))
            p.add(k.emoji(HAND, 190, 100, 100), k.emoji("memo", 56, 40, 60))
    else:
        name = {"music": "musical-notes", "memo": "memo", "hint": "light-bulb"}[kind]
        extra = {"music": "speaker-high-volume", "memo": "pencil", "hint": "sparkles"}[kind]
        p.add(k.shadow(p, 165, 215, 90, 12), k.emoji(name, 80, 30, 170), k.emoji(extra, 210, 120, 80))
    return save(GAME, "Tutorial_" + kind, p)


# --- buttons and cards of the screens around play -------------------------------------------------------

def candy_button(w, h, fill):
    """A candy button's picture and its pressed one (its title is the button's own text); gives both names."""
    p = k.Picture(w, h)
    p.add(k.plain_button(p, 2, 1, w - 6, h - 8, "", fill))
    name = "Story_button_%s_%dx%d" % (fill, w, h)
    k.write_pair(os.path.join(sk.RES, *GAME, name + ".svg"), p)
    return name + ".png", name + "_pressed.png"


def tutorial_card(w, h):
    """A tutorial page's card: cream paper with a pink rim, icing along its top and a soft shadow."""
    p = k.Picture(w, h)
    p.add(k.el("rect", x=12, y=16, width=w - 16, height=h - 18, rx=34, fill=k.SHADOW, opacity=0.3, filter=k.blur(p, 6)),
          k.el("rect", x=4, y=4, width=w - 14, height=h - 14, rx=34, fill=k.surface(p, "pink"), **k.outline("pink")),
          k.el("rect", x=18, y=28, width=w - 42, height=h - 52, rx=24, fill=k.surface(p, "cream", light=0.6, dark=0.04),
               **k.outline("cream", 2)),
          k.icing_drips(34, 24, w - 74, depth=18, count=12),
          k.highlight_stroke("M40 16 H%s" % (w * 0.55), 5, 0.5))
    return save(GAME, "Tutorial_card", p)


def card(w, h):
    """The clear scene's paper card: cream with a pink rim, icing along its top and a figure at its left,
    clear of the words (high on the tall card, low on the short one)."""
    p = k.Picture(w, h)
    p.add(k.shadow(p, w / 2 + 8, h / 2 + 10, w / 2 - 10, h / 2 - 10, opacity=0.2),
          k.el("rect", x=6, y=6, width=w - 16, height=h - 18, rx=26, fill=k.surface(p, "cream"),
               **k.outline("pink", 6)),
          k.icing_drips(20, 10, w - 44, depth=18),
          fg.gingerbread(p, 56, 116 if h > 300 else h - 22, 64))
    return save(CLEAR, "Clear_card_%dx%d" % (w, h), p)


def new_mark():
    """The blinking mark of the clear scene's notice: a gingerbread figure in sparkles."""
    p = k.Picture(200, 90)
    p.add(k.emoji("sparkles", 20, 14, 60), fg.gingerbread(p, 100, 86, 80), k.emoji("sparkles", 122, 14, 60))
    return save(CLEAR, "Clear_new", p)


def write_all():
    """Every picture; returns their file names by what they show."""
    return {
        "title_back": title_back(), "title_cleared": title_cleared(), "title_name": title_name(),
        "title_badge": title_badge(), "title_hunt": title_hunt(),
        "opening_lost": opening_lost(), "opening_camera": opening_camera(), "opening_cage": opening_cage(),
        "ending_way": ending_way(), "ending_home": ending_home(False), "ending_open": ending_home(True),
        "ending_children": ending_children(), "clear_back": clear_back(),
        "card_frame": card(560, 400), "card_review": card(560, 260), "new": new_mark(),
        "tutorial": {kind: tutorial_gesture(kind) for kind in ("tap", "press_hold", "swipe", "music", "memo", "hint")},
        "tutorial_card": tutorial_card(560, 760),
    }
