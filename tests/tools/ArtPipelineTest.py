#!/usr/bin/env python3
"""The picture pipeline of tools/art: emoji expansion, rasterising, staging res/ with its name check, and
the kit's builders (each makes well-formed SVG that librsvg draws). Standard library and rsvg-convert."""
import os
import shutil
import struct
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
from art import compose, rasterise, stage, svgkit as k  # noqa: E402

FIGURE = ('<svg xmlns="http://www.w3.org/2000/svg" fill="none" viewBox="0 0 32 32"><path fill="url(#g)" d="M0 0h32v32z"/>'
          '<defs><linearGradient id="g"><stop stop-color="#f00"/></linearGradient></defs></svg>')


def png_size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])


class Scratch(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="cf-art-")
        self.emoji = os.path.join(self.dir, "emoji")
        os.makedirs(self.emoji)
        with open(os.path.join(self.emoji, "star.svg"), "w") as f:
            f.write(FIGURE)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, relative, text):
        path = os.path.join(self.dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path


class ComposeTest(Scratch):
    def test_each_figure_is_inlined_with_ids_of_its_own(self):
        text = ('<svg width="64" height="32"><image href="emoji:star" x="0" y="0" width="32" height="32"/>'
                '<image xlink:href="emoji:star" x="32" y="0" width="32" height="32" opacity="0.5"/></svg>')
        out = compose.expand(text, self.emoji)
        self.assertNotIn("emoji:", out)
        self.assertEqual(out.count('viewBox="0 0 32 32"'), 2)
        self.assertIn('id="e1-star-g"', out)
        self.assertIn("url(#e2-star-g)", out)
        self.assertIn('<g opacity="0.5"><svg x="32"', out)   # what is not the box goes on a wrapper

    def test_other_images_and_unknown_figures(self):
        kept = '<svg><image href="photo.png" width="3" height="3"/></svg>'
        self.assertEqual(compose.expand(kept, self.emoji), kept)
        for bad, words in (('<image href="emoji:nothing" width="3" height="3"/>', "no emoji named 'nothing'"),
                           ('<image href="emoji:star" width="3"/>', "has no height")):
            with self.assertRaises(compose.ComposeError) as caught:
                compose.expand(bad, self.emoji)
            self.assertIn(words, str(caught.exception))


class RasteriseTest(Scratch):
    def test_draws_at_the_svgs_own_size(self):
        source = self.write("a.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="24">'
                                     '<image href="emoji:star" x="0" y="0" width="24" height="24"/></svg>')
        out = os.path.join(self.dir, "out", "a.png")
        self.assertIsNone(rasterise.rasterise(source, out, emoji=self.emoji))
        self.assertEqual(png_size(out), (40, 24))

    def test_refuses_what_cannot_be_drawn(self):
        cases = [('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>', "width and height in pixels"),
                 ('<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect', "does not render"),
                 ('<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="4"/>', "width and height in pixels")]
        for text, words in cases:
            with self.subTest(text=text):
                out = os.path.join(self.dir, "bad.png")
                error = rasterise.rasterise(self.write("bad.svg", text), out, emoji=self.emoji)
                self.assertIn(words, error or "")
                self.assertFalse(os.path.exists(out))


class StageTest(Scratch):
    def scene(self, picture):
        return '{"type": "Node", "children": [{"type": "Image", "image": "%s"}]}' % picture

    def test_a_named_picture_needs_a_source_or_a_file(self):
        self.write("res/A/Scene.csb", self.scene("Drawn.png"))
        self.write("res/A/Other.csb", self.scene("Kept.png"))
        self.write("res/A/Images/Kept.png", "png")
        self.write("game/Thing.cpp", 'const char* k = "Missing.png"; const char* p = "Paper.jpg";')
        self.write("res/C/Paper.jpg.svg", "<svg/>")
        found = stage.problems(self.dir, stage.res_files(os.path.join(self.dir, "res")))
        self.assertEqual(len(found), 2, found)
        self.assertIn("game/Thing.cpp names the picture Missing.png", found[0])
        self.assertIn("res/A/Scene.csb names the picture Drawn.png, which has no source (Drawn.svg)", found[1])
        self.write("res/A/Images/Drawn.svg", "<svg/>")
        self.write("res/B/Missing.svg", "<svg/>")
        self.assertEqual(stage.problems(self.dir, stage.res_files(os.path.join(self.dir, "res"))), [])

    def test_a_committed_picture_beside_its_source_is_stale(self):
        self.write("res/A/X.svg", "<svg/>")
        self.write("res/A/X.png", "png")
        self.write("res/A/Y.jpg.svg", "<svg/>")
        self.write("res/A/Y.jpg", "jpg")
        found = stage.problems(self.dir, stage.res_files(os.path.join(self.dir, "res")))
        self.assertEqual(found, ["res/A/X.png: committed beside its source res/A/X.svg; remove the picture",
                                 "res/A/Y.jpg: committed beside its source res/A/Y.jpg.svg; remove the picture"])

    def test_item_pictures_need_their_thumbnails(self):
        self.write("game/framework/ItemManager.cpp", '{KEY, "Key.png"},')
        self.write("res/Items/Images/Key.svg", "<svg/>")
        found = stage.problems(self.dir, stage.res_files(os.path.join(self.dir, "res")))
        self.assertEqual(len(found), 1)
        self.assertIn("Key.png.png", found[0])

    def test_copies_all_but_the_sources(self):
        self.write("res/A/Scene.csb", self.scene("X.png"))
        self.write("res/A/X.svg", "<svg/>")
        self.write("res/Empty/.gitkeep", "")
        out = os.path.join(self.dir, "build")
        self.assertEqual(stage.stage(stage.res_files(os.path.join(self.dir, "res")), out, os.path.join(self.dir, "res")), 1)
        self.assertTrue(os.path.isdir(os.path.join(out, "Empty")))
        self.assertTrue(os.path.isfile(os.path.join(out, "A", "Scene.csb")))
        self.assertFalse(os.path.exists(os.path.join(out, "A", "X.svg")))
        self.assertEqual(stage.stage(stage.res_files(os.path.join(self.dir, "res")), out), 0)   # nothing changed


class KitTest(Scratch):
    def test_every_builder_draws(self):
        # The demo sheet calls every builder; it must be XML and render with the real figures.
        sys.path.insert(0, os.path.join(TOOLS, "art"))
        import demo
        picture = demo.sheet()
        ET.fromstring(picture.svg())
        source = picture.write(os.path.join(self.dir, "demo.svg"))
        self.assertIsNone(rasterise.rasterise(source, os.path.join(self.dir, "demo.png")))

    def test_pressed_is_darker_and_lower(self):
        p = k.Picture(100, 60)
        p.add(k.plain_button(p, 0, 0, 100, 50, "好"))
        down = k.pressed(p.svg())
        ET.fromstring(down)
        self.assertIn('<g transform="translate(0 2)" filter="url(#cf-pressed)">', down)

    def test_shades_stay_in_the_palette_family(self):
        self.assertEqual(k.shade("#808080", 0), "#808080")
        self.assertEqual(k.shade("#000000", 1), "#ffffff")
        self.assertEqual(k.shade("pink", -1), k.INK)


if __name__ == "__main__":
    unittest.main()
