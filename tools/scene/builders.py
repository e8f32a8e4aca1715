"""The room generators' builders: a close-up's title and heading, the ground a view stands on, labels,
captioned pictures, props, hot spots, pickups, particle emitters (with the candle's flame and the
fireplace's fire as their settings), and write_view for a view's whole scene file. Needs nodes and
files.
"""
from .files import write_scene
from .nodes import VIEW_W, face, image, node, panel, particle, text, view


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
