"""Views drawn as one SVG picture with nodes laid over it: boxes x, y, w, h measured from the view's upper
left (y down), as pictures are drawn, turned into nodes here (from_top, plain_target, placed, backdrop),
and the writers of the pictures themselves over the art kit (save_svg, draw_svg, draw_svg_pair,
button_pictures). Needs nodes, files and the art kit (tools/art/).
"""
from art import svgkit

from .files import picture_path
from .nodes import VIEW_H, VIEW_W, image, node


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


def drawn(w, h, builders):
    """A w x h Picture of the art kit (sizes taken as whole pixels) drawn by builders, each a function of the
    Picture giving its markup (in order, back to front)."""
    picture = svgkit.Picture(int(w), int(h))
    for build in builders:
        picture.add(build(picture))
    return picture


def draw_svg(folder, name, w, h, *builders):
    """save_svg for a w x h picture drawn by builders (as drawn() draws it)."""
    return save_svg(folder, name, drawn(w, h, builders))


def button_pictures(folder, name, w, h, *builders):
    """A button's picture drawn as draw_svg draws it, and its pressed picture (the art kit's: darker, 2 px
    lower), written side by side; gives the button's keys {"image": ..., "pressed": ...}."""
    svgkit.write_pair(picture_path(folder, name + ".svg"), drawn(w, h, builders))
    return {"image": name + ".png", "pressed": name + "_pressed.png"}


def draw_svg_pair(folder, name, w, h, build):
    """button_pictures for a button drawn by one builder; gives the two names a scene file uses, (normal,
    pressed)."""
    keys = button_pictures(folder, name, w, h, build)
    return keys["image"], keys["pressed"]
