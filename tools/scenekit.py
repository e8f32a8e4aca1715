"""scenekit: the small toolkit our scene-file and picture generators share.

Scene files are JSON node trees under the game's ".csb" names (the engine's loader reads them; see
docs/engine.md, "Widgets and scene files"). The rooms' views are each one SVG picture of the art kit
with nodes laid over it (drawn_views); the nodes can as well draw a screen from filled panels and text:

    import scenekit as sk
    front = sk.face(fill=sk.CREAM, children=[
        sk.text("title", "邮筒", [320, 690], size=32),
        sk.button("open", [320, 360], [200, 260], title="打开", fill=sk.PINK),
    ])
    sk.write_scene("View1", "PostView.csb", sk.view("PostView", [front]))

Positions are design points, origin lower left, relative to the parent; views are 640 × 736.

This module is the toolkit's one door: the generators import only it, and it gathers the toolkit's
parts, each a module of tools/scene/, so that `sk.name` reaches everything wherever it lives:

- nodes: node builders (node, group, panel, text, image, button, particle, face, view);
- builders: the room generators' own (emitter with the CANDLE_FLAME and fire_settings it takes,
  write_view);
- drawn_views: views drawn as one SVG picture with nodes over it (from_top, plain_target, placed,
  backdrop, save_svg, draw_svg, draw_svg_pair, button_pictures), over the art kit;
- files: where files go (RES, use_res, res_path, picture_path), the writers (write_scene, write_json
  with the layouts the generators use) and generate, a room generator's whole run;
- palette: the colours of views drawn from panels, and the clue figures several pictures repeat;
- raster: Canvas, a raster drawn from shapes, with draw_picture, write_png, and point-test shapes (disc,
  ring, box, ellipse, bar) painted by layered() for pictures defined by what lies under each pixel.

sk.RES is the res/ folder the writers use, read and set through here (use_res() sets it from a tool's
argument).
Only the Python standard library is used.
"""
import sys
import types

from scene import files as _files
from scene.builders import CANDLE_FLAME, emitter, fire_settings, write_view
from scene.drawn_views import (backdrop, button_pictures, draw_svg, draw_svg_pair, drawn, from_top, placed,
                               plain_target, save_svg)
from scene.files import generate, picture_path, res_path, use_res, whole, write_json, write_scene
from scene.nodes import VIEW_H, VIEW_W, button, face, group, image, node, panel, particle, text, view
from scene.palette import (BLACK, BLUE, BROWN, CANDLE_FLAMES, CHOCOLATE, CREAM, GRASS, GREEN, GREY, KNOB_STRIPES,
                           PAPER, PINK, RED, ROSE, SKY, TEXT, WHITE, YELLOW)
from scene.raster import CLEAR, Canvas, bar, box, disc, draw_picture, ellipse, layered, png_bytes, ring, write_png


class _Door(types.ModuleType):
    """RES lives with the writers (scene.files); a copy here would go stale when use_res() moves it."""

    @property
    def RES(self):
        return _files.RES

    @RES.setter
    def RES(self, folder):
        _files.RES = folder


sys.modules[__name__].__class__ = _Door
