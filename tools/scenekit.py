"""scenekit: the small toolkit our scene-file and picture generators share.

Scene files are JSON node trees under the game's ".csb" names (the engine's loader reads them; see
docs/engine.md, "Widgets and scene files"). Until the game has its art, views are drawn from filled
panels, simple generated pictures and text nodes, so every screen reads and every clue can be seen.

    import scenekit as sk
    front = sk.face(fill=sk.CREAM, children=[
        sk.text("title", "邮筒", [320, 690], size=32),
        sk.button("open", [320, 360], [200, 260], title="打开", fill=sk.PINK),
    ])
    sk.write_scene("View1", "PostView.csb", sk.view("PostView", [front]))

Positions are design points, origin lower left, relative to the parent; views are 640 × 736.

What is here: node builders (node, group, panel, text, image, button, particle, face, view) and the room
generators' own (title, heading, ground, label, captioned, prop, hot_spot, pickup, emitter with the
CANDLE_FLAME and fire_settings it takes, write_view); a palette, the rooms' colours among it; writers
(write_scene, write_json with the layouts the generators use, write_png); where files go (RES, taken
from CF_RES_DIR, else the res/ folder beside tools/; use_res for a tool's RES_DIR argument; res_path,
picture_path); Canvas, a raster drawn from shapes, with draw_picture (view_picture names a room's
picture after its view) and the figures and things several rooms draw alike (the hunt's gingerbread, the
broom, the boy, the small girl, candle flames, the lock symbols tool_shape and suit that the clues
repeat); point-test shapes (disc, ring, box, ellipse, bar) painted by layered() for pictures defined by
what lies under each pixel.
Only the Python standard library is used.
"""
import json
import math
import os
import re
import struct
import sys
import zlib

RES = os.path.normpath(os.environ.get("CF_RES_DIR") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res"))
VIEW_W, VIEW_H = 640, 736

# A palette shared by the generated views, so they look like one game.
CREAM = [255, 248, 236, 255]
PAPER = [241, 238, 233, 255]
PINK = [236, 150, 180, 255]
ROSE = [214, 120, 156, 255]
BROWN = [96, 60, 44, 255]
CHOCOLATE = [120, 72, 48, 255]
GRASS = [150, 200, 140, 255]
SKY = [200, 228, 246, 255]
WHITE = [255, 255, 255, 255]
BLACK = [0, 0, 0, 255]
GREY = [150, 150, 150, 255]
RED = [220, 60, 60, 255]
YELLOW = [245, 205, 60, 255]
BLUE = [70, 120, 220, 255]
GREEN = [80, 170, 90, 255]
TEXT = [70, 40, 30]

# The rooms' own colours, each used by several room generators: the figures and the sweet house...
SKIN = (250, 218, 190, 255)
DARK = (60, 40, 40, 255)               # a figure's eyes and dark lines, a wick
WALL = [250, 236, 214, 255]            # the sweet room's walls, the hub's back wall
FLOOR = [196, 170, 132, 255]
RIGHT_WALL = [226, 222, 240, 255]      # the hub's right wall and the close-ups of what stands by it
LEFT_WALL = [222, 240, 226, 255]       # the hub's left wall and the unicorn's close-ups
STREET = [214, 226, 236, 255]          # the street's sky
ROAD = [176, 170, 160, 255]
BRICK = (150, 70, 50, 255)
SOOT = (40, 28, 24, 255)
DARK_WOOD = [150, 100, 60, 255]        # the sweet room's furniture, the street's trees
SILVER = (190, 190, 200, 255)          # a fork, a screw, a spatula
FLAME = (255, 160, 40, 255)
WAX = (250, 246, 230, 255)
OIL = (230, 190, 60, 255)
INK = (70, 40, 30, 255)                # TEXT, as a picture's colour
WITCH_HAT = (70, 40, 110, 255)         # the witch, in whichever room she is drawn
WITCH_SKIN = (170, 220, 150, 255)
WITCH_NOSE = (120, 170, 100, 255)
WITCH_ROBE = (90, 50, 130, 255)
GIRL_HAIR = (120, 70, 40, 255)          # the girl, hungry, taking pictures or holding the candles
GIRL_DRESS = (236, 120, 150, 255)
OLIVE = (70, 90, 40, 255)
PIMENTO = (210, 60, 50, 255)
FORKLIFT = [245, 190, 40, 255]
# ... and the machines and boxes.
SHADOW = [60, 40, 34, 255]             # a slot, a keyhole, a wheel
WOOD = [176, 122, 80, 255]
STEEL = [170, 175, 185, 255]
DARK_STEEL = [90, 95, 105, 255]
DARK_YELLOW = [200, 160, 40, 255]
DARK_BLUE = [40, 80, 170, 255]

# The girl's four candles, a clue for the yellow chest's middle drawer: their flames, left to right.
CANDLE_FLAMES = (3, 5, 2, 4)

# The treasure box's code on the candy door knob: rings per stripe, in the colours of the box's bars.
KNOB_STRIPES = [("strawberry", 2), ("lemon", 4), ("mint", 1), ("sky", 3)]


def node(kind, name=None, **keys):
    """One node: kind is a loader type (Node, Layer, Sprite, Image, Button, Text, Panel, Particle)."""
    out = {"type": kind}
    if name is not None:
        out["name"] = name
    children = keys.pop("children", None)
    out.update({k: v for k, v in keys.items() if v is not None})
    if children:
        out["children"] = children
    return out


def group(name, pos=(0, 0), size=None, children=None, **keys):
    """A plain node (anchor lower left) holding children."""
    return node("Node", name, pos=list(pos), size=list(size) if size else None, children=children, **keys)


def panel(name, pos, size, fill=None, children=None, anchor=None, **keys):
    """A filled rectangle; anchor [0.5, 0.5] unless given (pos is then its centre)."""
    return node("Panel", name, pos=list(pos), size=list(size), fill=fill, anchor=anchor, children=children, **keys)


def text(name, words, pos, size=28, color=None, area=None, align=None, **keys):
    """A label; color is the node tint [r, g, b] (text is drawn white and tinted)."""
    return node("Text", name, text=words, pos=list(pos), fontSize=size, color=color or TEXT,
                area=list(area) if area else None, align=align, **keys)


def image(name, picture, pos, size=None, **keys):
    """A picture file (or sprite-frame name), stretched over size when given."""
    return node("Image", name, image=picture, pos=list(pos), size=list(size) if size else None, **keys)


def button(name, pos, size, title=None, title_size=26, title_color=None, image_file=None, fill=None,
           children=None, **keys):
    """A tap target. Without a picture it draws nothing but its title; give fill to show a box behind it."""
    kids = list(children or [])
    if fill is not None:
        # Local z −1 draws the box before the button itself, so the title stays on top of it.
        kids.insert(0, panel(name + "_box", [size[0] / 2, size[1] / 2], size, fill=fill, z=-1))
    return node("Button", name, pos=list(pos), size=list(size), image=image_file, title=title,
                titleSize=title_size if title else None, titleColor=(title_color or TEXT) if title else None,
                children=kids, **keys)


def particle(name, pos, settings, **keys):
    """A particle emitter (settings as in engine/scene/ParticleEmitter.h)."""
    return node("Particle", name, pos=list(pos), particle=settings, **keys)


def face(fill=None, children=None, name="front"):
    """A view's face: a 640 × 736 panel anchored at the lower left (every view has one named "front")."""
    return node("Panel", name, anchor=[0, 0], pos=[0, 0], size=[VIEW_W, VIEW_H], fill=fill, children=children)


def view(class_name, faces):
    """The root of a view's scene file."""
    return node("Node", class_name, size=[len(faces) * VIEW_W if len(faces) > 1 else VIEW_W, VIEW_H],
                children=faces)


# --- the room generators' builders ----------------------------------------------------------------------

def title(words):
    """A close-up's title at the top, the text node "title"."""
    return text("title", words, [320, 696], size=34)


def heading(words, size=24):
    """A view's unnamed heading along its top edge."""
    return text(None, words, [320, 712], size=size)


def ground(height, fill, name=None):
    """What a view stands on (a floor, a road, grass, a roof): a strip height points tall along its lower edge."""
    return panel(name, [0, 0], [VIEW_W, height], fill=fill, anchor=[0, 0])


def label(words, pos, size=20, color=None, name=None, area=None):
    """A word in a view (unnamed unless name is given)."""
    return text(name, words, pos, size=size, color=color, area=area)


def captioned(name, picture, pos, size, words=None, word_size=16, gap=12, **keys):
    """A picture with its word under it (gap points below its lower edge); the word shows and hides with it."""
    kids = [text(None, words, [size[0] / 2, -gap], size=word_size)] if words else None
    return image(name, picture, pos, size, children=kids, **keys)


def prop(name, pos, size, fill, words, word_size=18, **keys):
    """A thing drawn as a filled panel with its word in the middle (a picture the code may switch)."""
    kids = [text(None, words, [size[0] / 2, size[1] / 2], size=word_size)]
    return panel(name, pos, size, fill=fill, children=kids, **keys)


def hot_spot(name, pos, size, words, fill, title_size=26, title_color=None, tag=None, children=None, **keys):
    """A tap target: a button drawing a filled box "<name>_box" with its word "<name>_word" on it (not the
    button's own title: children given here are drawn over both)."""
    w, h = size
    kids = [panel(name + "_box", [w / 2, h / 2], size, fill=fill),
            text(name + "_word", words, [w / 2, h / 2], size=title_size, color=title_color)]
    return node("Button", name, pos=list(pos), size=list(size), tag=tag, children=kids + list(children or []),
                **keys)


def pickup(name, picture, pos, words, size=120):
    """An item to pick up: a square button showing the inventory's picture of it, its name "<name>_name" under it."""
    return node("Button", name, pos=list(pos), size=[size, size], image=picture,
                children=[text(name + "_name", words, [size / 2, -14], size=20)])


# Views drawn as pictures are laid out as pictures are drawn: boxes x, y, w, h measured from the view's
# upper left (y down), turned into nodes here.

def from_top(x, y, w, h):
    """A node's centre in a view (origin lower left) for a box x, y, w, h measured from the upper left."""
    return [x + w / 2, VIEW_H - (y + h / 2)]


def plain_target(name, box, **keys):
    """A tap target over what a view's picture draws: a button with no picture and no word, box from the upper left."""
    x, y, w, h = box
    return node("Button", name, pos=from_top(x, y, w, h), size=[w, h], **keys)


def placed(name, picture, box, **keys):
    """A picture laid over a view, box from the upper left."""
    x, y, w, h = box
    return image(name, picture, from_top(x, y, w, h), [w, h], **keys)


def backdrop(picture):
    """A picture covering the whole view: its place and what never changes in it."""
    return image(None, picture, [VIEW_W / 2, VIEW_H / 2], [VIEW_W, VIEW_H])


def save_svg(folder, name, picture):
    """Writes an SVG picture (an art kit Picture) as res/ObjectLayers/<folder>/Images/<name>.svg (folder "":
    res/ObjectLayers/Images) and gives "<name>.png", the name a scene file uses (the build draws it)."""
    picture.write(picture_path(folder, name + ".svg"))
    return name + ".png"


def draw_svg(folder, name, w, h, *builders):
    """save_svg for a w x h picture of the art kit drawn by builders, each a function of the Picture giving
    its markup (in order, back to front)."""
    from art import svgkit  # the art kit lives beside scenekit in tools/
    picture = svgkit.Picture(w, h)
    for build in builders:
        picture.add(build(picture))
    return save_svg(folder, name, picture)


def draw_svg_pair(folder, name, w, h, build):
    """draw_svg for a button: its picture and the kit's pressed twin "<name>_pressed.svg"; gives the two
    names a scene file uses, (normal, pressed)."""
    from art import svgkit
    picture = svgkit.Picture(w, h)
    picture.add(build(picture))
    svgkit.write_pair(picture_path(folder, name + ".svg"), picture)
    return name + ".png", name + "_pressed.png"


def button_pictures(folder, name, w, h, *builders):
    """A button's picture drawn as draw_svg draws it, and its pressed picture (the art kit's: darker, 2 px
    lower), written side by side; gives the button's keys {"image": ..., "pressed": ...}."""
    from art import svgkit
    picture = svgkit.Picture(w, h)
    for build in builders:
        picture.add(build(picture))
    svgkit.write_pair(picture_path(folder, name + ".svg"), picture)
    return {"image": name + ".png", "pressed": name + "_pressed.png"}


# A candle's flame, as an emitter's settings (engine/scene/ParticleEmitter.h).
CANDLE_FLAME = {"rate": 30, "life": 0.45, "speed": 34, "angle": 90, "angleVar": 12, "spread": [4, 2], "size": 10,
                "startColor": [255, 190, 60, 255], "endColor": [255, 70, 20, 0]}


def fire_settings(rate, life, speed, spread, size):
    """The sweet room's fireplace fire as an emitter's settings, at the scale a view shows it (the colours
    and the upward rise stay)."""
    return {"rate": rate, "life": life, "speed": speed, "angle": 90, "angleVar": 15, "spread": list(spread),
            "size": size, "startColor": [255, 170, 40, 255], "endColor": [230, 40, 20, 0]}


def emitter(name, pos, settings, auto=False):
    """A particle emitter that starts by itself only when auto is true (the code starts and stops the rest)."""
    settings = dict(settings)
    settings["autoStart"] = auto
    return particle(name, pos, settings)


def write_view(folder, class_name, fill, children, **face_keys):
    """Writes the scene file of a view with one face of colour fill (face_keys added to it) and gives its path."""
    front = face(fill=fill, children=children)
    front.update(face_keys)
    return write_scene(folder, class_name + ".csb", view(class_name, [front]))


def write_scene(folder, file_name, root, indent=1, whole_numbers=False, inline_numbers=False):
    """Writes res/ObjectLayers/<folder>/<file_name> (or res/<folder> when folder starts with "res/").

    The layout options are write_json's; the defaults are the room generators' layout."""
    base = os.path.join(RES, folder[4:]) if folder.startswith("res/") else os.path.join(RES, "ObjectLayers", folder)
    return write_json(os.path.join(base, file_name), root, indent=indent, whole_numbers=whole_numbers,
                      inline_numbers=inline_numbers)


def use_res(argv=None):
    """Points every writer here at the res/ folder a tool was given (python3 tool.py RES_DIR) and returns it.

    Without an argument RES stays as it is: CF_RES_DIR, else the res/ folder beside tools/."""
    global RES
    args = sys.argv[1:] if argv is None else argv
    if args:
        RES = os.path.normpath(args[0])
    return RES


def res_path(*parts):
    """A path under the res/ folder in use."""
    return os.path.join(RES, *parts)


def whole(value):
    """The same JSON value with every whole float written as an int (160.0 reads as 160)."""
    if isinstance(value, dict):
        return {k: whole(v) for k, v in value.items()}
    if isinstance(value, list):
        return [whole(v) for v in value]
    if isinstance(value, float) and value.is_integer():
        return int(value)
    return value


def write_json(path, data, indent=1, whole_numbers=False, inline_numbers=False, ensure_ascii=False):
    """Writes data as UTF-8 JSON ending in a newline, making the folder; returns the path.

    whole_numbers writes 160.0 as 160; inline_numbers keeps lists of numbers (positions, sizes, colours)
    on one line, as people write them."""
    if whole_numbers:
        data = whole(data)
    words = json.dumps(data, ensure_ascii=ensure_ascii, indent=indent)
    if inline_numbers:
        words = re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda m: "[" + re.sub(r",\s+", ", ", m.group(1)) + "]", words)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(words + "\n")
    return path


class Canvas:
    """A small RGBA picture drawn from shapes and written as PNG (y = 0 at the top, as in image files)."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(background) for _ in range(width * height)]

    def _blend(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            a = color[3] / 255.0 if len(color) > 3 else 1.0
            p = self.pixels[y * self.width + x]
            for i in range(3):
                p[i] = int(p[i] * (1 - a) + color[i] * a + 0.5)
            p[3] = max(p[3], int(a * 255))

    def rect(self, x, y, w, h, color):
        for yy in range(max(0, int(y)), min(self.height, int(y + h))):
            for xx in range(max(0, int(x)), min(self.width, int(x + w))):
                self._blend(xx, yy, color)

    def ellipse(self, cx, cy, rx, ry, color):
        for yy in range(max(0, int(cy - ry)), min(self.height, int(cy + ry) + 1)):
            for xx in range(max(0, int(cx - rx)), min(self.width, int(cx + rx) + 1)):
                if ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self._blend(xx, yy, color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def clear_circle(self, cx, cy, r):
        """Makes a disc fully transparent again (a hole; drawing in a clear colour changes nothing)."""
        for yy in range(max(0, int(cy - r)), min(self.height, int(cy + r) + 1)):
            for xx in range(max(0, int(cx - r)), min(self.width, int(cx + r) + 1)):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r:
                    self.pixels[yy * self.width + xx] = [0, 0, 0, 0]

    def clear_rect(self, x, y, w, h):
        """Makes a rectangle fully transparent again."""
        for yy in range(max(0, int(y)), min(self.height, int(y + h))):
            for xx in range(max(0, int(x)), min(self.width, int(x + w))):
                self.pixels[yy * self.width + xx] = [0, 0, 0, 0]

    def polygon(self, points, color):
        """A filled polygon (even-odd rule)."""
        ys = [p[1] for p in points]
        for yy in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            y = yy + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for xx in range(max(0, int(a + 0.5)), min(self.width, int(b + 0.5))):
                    self._blend(xx, yy, color)

    def line(self, x0, y0, x1, y1, width, color):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, color)

    def star(self, cx, cy, r, color, points=5):
        pts = []
        for i in range(points * 2):
            radius = r if i % 2 == 0 else r * 0.45
            angle = math.pi / 2 + i * math.pi / points
            pts.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
        self.polygon(pts, color)

    def heart(self, cx, cy, r, color):
        self.circle(cx - r * 0.5, cy - r * 0.25, r * 0.55, color)
        self.circle(cx + r * 0.5, cy - r * 0.25, r * 0.55, color)
        self.polygon([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r)], color)

    def save(self, path):
        return write_png(path, self.width, self.height, lambda x, y: self.pixels[y * self.width + x])


def picture_path(folder, file_name):
    """Where a generated picture goes: res/ObjectLayers/<folder>/Images/<file_name> (folder "": the hub's
    res/ObjectLayers/Images)."""
    return os.path.join(RES, "ObjectLayers", folder, "Images", file_name)


GINGER = (186, 112, 58, 255)
ICING = (255, 255, 255, 255)


def gingerbread(c):
    """Draws the bonus hunt's small gingerbread figure on a 60 × 72 canvas (as draw_picture's draw)."""
    c.circle(30, 16, 13, GINGER)
    c.rect(16, 26, 28, 30, GINGER)
    c.line(6, 34, 54, 34, 11, GINGER)
    c.line(22, 52, 12, 68, 11, GINGER)
    c.line(38, 52, 48, 68, 11, GINGER)
    for x in (25, 35):
        c.circle(x, 13, 2, DARK)
    for y in (34, 44):
        c.circle(30, y, 2.5, ICING)


def broom(c):
    """Draws the broom that leans in the sweet room and by the forklift, 40 × 140, its bristles down."""
    c.rect(17, 0, 6, 100, (140, 90, 50, 255))
    c.polygon([(20, 92), (0, 140), (40, 140)], (220, 190, 90, 255))


def boy(c):
    """Draws the boy from the cage, 90 × 170."""
    c.circle(45, 30, 22, (60, 40, 30, 255))
    c.circle(45, 36, 18, SKIN)
    c.circle(39, 34, 2, DARK)
    c.circle(51, 34, 2, DARK)
    c.rect(20, 56, 50, 70, (80, 130, 220, 255))
    c.rect(24, 126, 16, 40, (60, 60, 90, 255))
    c.rect(50, 126, 16, 40, (60, 60, 90, 255))


def small_girl(details=None):
    """The small girl of the hub and the sweet house as a draw (90 × 140): hair, face and eyes, then
    details(c) (what she holds to her face, her open mouth), else her plain mouth, then her dress."""
    def draw(c):
        c.circle(45, 24, 20, GIRL_HAIR)
        c.circle(45, 30, 16, SKIN)
        c.circle(39, 28, 2, DARK)
        c.circle(51, 28, 2, DARK)
        if details:
            details(c)
        else:
            c.line(38, 38, 52, 38, 2, DARK)
        c.polygon([(45, 46), (16, 130), (74, 130)], GIRL_DRESS)
        c.line(30, 130, 30, 140, 6, SKIN)
        c.line(60, 130, 60, 140, 6, SKIN)
    return draw


# The symbols a lock's keys show and its clue elsewhere repeats, each a draw on a SYMBOL × SYMBOL canvas.
SYMBOL = 96
SUIT_BLACK = (30, 30, 36, 255)
SUIT_RED = (210, 40, 50, 255)


def symbol(lock, kind, draws):
    """The draw for kind among a lock's draws; asking for a kind the lock lacks stops the tool, naming both."""
    assert kind in draws, "%s has no symbol %r: use one of %s" % (lock, kind, ", ".join(draws))
    return draws[kind]


def tool_shape(kind):
    """The tool box's shape ("circle", "triangle", "square", "star", "heart"), all in ink, so that only the
    shape tells them apart (the unicorn's sign)."""
    s = SYMBOL
    return symbol("The tool box", kind, {
        "circle": lambda c: c.circle(s / 2, s / 2, 38, INK),
        "triangle": lambda c: c.polygon([(s / 2, 8), (s - 8, s - 12), (8, s - 12)], INK),
        "square": lambda c: c.rect(14, 14, s - 28, s - 28, INK),
        "star": lambda c: c.star(s / 2, s / 2 + 4, 44, INK),
        "heart": lambda c: c.heart(s / 2, s / 2 - 6, 40, INK),
    })


def suit(kind):
    """The phone's card suit ("spade", "heart", "diamond"), the spade black, the others red (the pizza
    box's delivery number)."""
    s = SYMBOL

    def spade(c):
        c.circle(s / 2 - 18, s / 2 + 4, 20, SUIT_BLACK)
        c.circle(s / 2 + 18, s / 2 + 4, 20, SUIT_BLACK)
        c.polygon([(s / 2, 6), (s / 2 + 38, s / 2 + 2), (s / 2 - 38, s / 2 + 2)], SUIT_BLACK)
        c.polygon([(s / 2, s / 2), (s / 2 + 14, s - 8), (s / 2 - 14, s - 8)], SUIT_BLACK)
    return symbol("The phone", kind, {
        "spade": spade,
        "heart": lambda c: c.heart(s / 2, s / 2 - 4, 40, SUIT_RED),
        "diamond": lambda c: c.polygon([(s / 2, 6), (s - 16, s / 2), (s / 2, s - 6), (16, s / 2)], SUIT_RED),
    })


def flame(c, cx, base, w, h, color=FLAME):
    """Draws a candle flame w wide and h tall standing on (cx, base)."""
    c.polygon([(cx - w / 2, base), (cx + w / 2, base), (cx, base - h)], color)
    c.circle(cx, base - w * 0.35, w / 2, color)


def candle_flames(c, x, width, base, count, height, margin, widest=None):
    """Draws count flames side by side over a candle width wide from x, standing on base: each as wide as
    its share less margin (at most widest)."""
    step = width / count
    for f in range(count):
        w = step - margin if widest is None else min(step - margin, widest)
        flame(c, x + step * (f + 0.5), base, w, height)


def draw_picture(folder, file_name, width, height, draw):
    """Draws draw(canvas) on a clear width × height Canvas, saves it at picture_path(folder, file_name) and
    gives back file_name, the name a scene file uses."""
    canvas = Canvas(width, height)
    draw(canvas)
    canvas.save(picture_path(folder, file_name))
    return file_name


def view_picture(folder, view, name, width, height, draw):
    """draw_picture for the picture "<view>_<name>.png" in folder: the rooms name each picture after its view."""
    return draw_picture(folder, "%s_%s.png" % (view, name), width, height, draw)


# --- pictures from pixels -------------------------------------------------------------------------------

def png_bytes(width, height, pixel):
    """An RGBA PNG file's bytes; pixel(x, y) gives (r, g, b, a) with y = 0 at the top (rows unfiltered)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    """Writes png_bytes(width, height, pixel) to path, making the folder; returns the path."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixel))
    return path


# Shapes as tests: each returns a function (u, v) -> colour, or None outside the shape, over whatever
# coordinates the caller samples (a unit square, or pixel centres), so one drawing serves every size.
# layered() paints them into a pixel function for write_png.
CLEAR = (0, 0, 0, 0)


def disc(colour, cx, cy, r):
    """A filled circle."""
    return lambda u, v: colour if math.hypot(u - cx, v - cy) <= r else None


def ring(colour, cx, cy, r, width):
    """A circle's outline, width across, centred on radius r."""
    return lambda u, v: colour if abs(math.hypot(u - cx, v - cy) - r) <= width / 2 else None


def box(colour, x0, y0, x1, y1):
    """A filled rectangle between two corners (edges included)."""
    return lambda u, v: colour if x0 <= u <= x1 and y0 <= v <= y1 else None


def ellipse(colour, cx, cy, rx, ry):
    """A filled ellipse."""
    return lambda u, v: colour if ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1 else None


def bar(colour, x0, y0, x1, y1, width):
    """A thick line with round ends from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(u, v):
        t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / length2))
        return colour if math.hypot(u - x0 - t * dx, v - y0 - t * dy) <= width / 2 else None
    return inside


def layered(shapes, scale=1):
    """A pixel function for write_png: the topmost shape (last listed) that holds the pixel's centre, else
    CLEAR. Shapes see the centre divided by scale (the picture's size for unit-square shapes)."""
    def pixel(x, y):
        u, v = (x + 0.5) / scale, (y + 0.5) / scale
        for shape in reversed(shapes):
            got = shape(u, v)
            if got:
                return got
        return CLEAR
    return pixel
