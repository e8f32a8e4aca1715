"""Node builders for scene files: JSON node trees under the game's ".csb" names, read by the engine's
loader (docs/engine.md, "Widgets and scene files"). Positions are design points, origin lower left,
relative to the parent; views are VIEW_W × VIEW_H. Needs palette (the text colour).
"""
from .palette import TEXT

VIEW_W, VIEW_H = 640, 736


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
