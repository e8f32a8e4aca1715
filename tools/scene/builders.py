"""The room generators' builders: particle emitters (with the candle's flame and the fireplace's fire as
their settings) and write_view for a view's whole scene file. Needs nodes and files.
"""
from .files import write_scene
from .nodes import face, particle, view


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
