#!/usr/bin/env python3
"""scenekit's writers and shapes: the PNG it writes reads back to the pixels drawn, the JSON layouts the
generators ask for, where the files go, and which res/ folder wins.

    python3 tests/tools/ScenekitTest.py
"""
import contextlib
import io
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import scenekit as sk  # noqa: E402


def read_png(path):
    """(width, height, rows of (r, g, b, a)) from an unfiltered RGBA PNG, checking every chunk's CRC."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "%s: not a PNG" % path
    at, chunks = 8, {}
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert crc == zlib.crc32(kind + body) & 0xFFFFFFFF, "%s: bad CRC in %s" % (path, kind)
        chunks.setdefault(kind, b"")
        chunks[kind] += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert (depth, colour, interlace) == (8, 6, 0)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + width * 4
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "row %d is filtered" % y
        rows.append([tuple(line[1 + x * 4:5 + x * 4]) for x in range(width)])
    assert b"IEND" in chunks
    return width, height, rows


class ScratchRes(unittest.TestCase):
    """Each test writes into a scratch res/ folder of its own."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="cf-scenekit-")
        self.kept = sk.RES
        sk.use_res([self.scratch.name])

    def tearDown(self):
        sk.use_res([self.kept])
        self.scratch.cleanup()


class PngTest(ScratchRes):
    def test_pixel_function_reads_back_unchanged(self):
        colours = {(0, 0): (255, 0, 0, 255), (2, 0): (0, 0, 0, 0), (1, 1): (1, 2, 3, 4), (2, 1): (0, 255, 0, 128)}
        path = sk.write_png(sk.res_path("deep", "folder", "p.png"), 3, 2,
                            lambda x, y: colours.get((x, y), (9, 9, 9, 255)))
        width, height, rows = read_png(path)
        self.assertEqual((width, height), (3, 2))
        for (x, y), colour in colours.items():
            self.assertEqual(rows[y][x], colour, (x, y))
        self.assertEqual(rows[0][1], (9, 9, 9, 255))

    def test_canvas_rows_run_top_down_and_blend_over_the_background(self):
        canvas = sk.Canvas(4, 4, background=(0, 0, 255, 255))
        canvas.rect(0, 0, 4, 1, (255, 0, 0, 255))         # the top row, as in image files
        canvas.rect(0, 3, 4, 1, (255, 255, 255, 128))      # half white over blue, on the bottom row
        _, _, rows = read_png(canvas.save(sk.res_path("c.png")))
        self.assertEqual(rows[0][2], (255, 0, 0, 255))
        self.assertEqual(rows[1][2], (0, 0, 255, 255))
        self.assertEqual(rows[3][0], (128, 128, 255, 255))

    def test_layered_takes_the_topmost_shape_at_each_pixel_centre(self):
        # Unit-square shapes on a 4 × 4 picture: pixel centres at 0.125, 0.375, 0.625, 0.875.
        under, over = (10, 10, 10, 255), (200, 0, 0, 255)
        pixel = sk.layered([sk.box(under, 0, 0, 0.5, 1), sk.disc(over, 0.375, 0.375, 0.1)], 4)
        self.assertEqual(pixel(1, 1), over)
        self.assertEqual(pixel(0, 3), under)
        self.assertEqual(pixel(3, 0), sk.CLEAR)


class ShapeTest(unittest.TestCase):
    def test_edges(self):
        c = (1, 2, 3, 255)
        cases = [  # shape, point, inside
            (sk.box(c, 0, 0, 1, 1), (1, 1), True),            # edges belong to the box
            (sk.box(c, 0, 0, 1, 1), (1.01, 0.5), False),
            (sk.disc(c, 0, 0, 1), (0.6, 0.8), True),           # on the circle
            (sk.disc(c, 0, 0, 1), (0.8, 0.8), False),
            (sk.ring(c, 0, 0, 1, 0.2), (0, 0), False),         # a ring is hollow
            (sk.ring(c, 0, 0, 1, 0.2), (1.09, 0), True),
            (sk.ellipse(c, 0, 0, 2, 1), (1.9, 0), True),
            (sk.ellipse(c, 0, 0, 2, 1), (0, 1.1), False),
            (sk.bar(c, 0, 0, 10, 0, 2), (5, 0.9), True),       # along the line
            (sk.bar(c, 0, 0, 10, 0, 2), (10.9, 0), True),      # round end
            (sk.bar(c, 0, 0, 10, 0, 2), (5, 1.2), False),
        ]
        for shape, point, inside in cases:
            with self.subTest(point=point):
                self.assertEqual(shape(*point), c if inside else None)


class JsonTest(ScratchRes):
    TREE = sk.node("Node", "root", size=[640.0, 736], children=[
        sk.node("Image", "a", pos=[1.5, 2.0], visible=None)])

    def test_scene_layouts(self):
        cases = [  # options, text the file must hold
            ({}, '\n "size": [\n  640.0,\n  736\n ],'),
            ({"indent": 2, "whole_numbers": True}, '\n  "size": [\n    640,\n    736\n  ],'),
            ({"indent": 2, "inline_numbers": True}, '"size": [640.0, 736]'),
            ({"indent": 2, "whole_numbers": True, "inline_numbers": True}, '"pos": [1.5, 2]'),
        ]
        for options, expected in cases:
            with self.subTest(options=options):
                path = sk.write_scene("View1", "Layout.csb", self.TREE, **options)
                with open(path, encoding="utf-8") as f:
                    words = f.read()
                self.assertIn(expected, words)
                self.assertTrue(words.endswith("}\n"))
                self.assertEqual(json.loads(words)["children"][0], {"type": "Image", "name": "a", "pos": [1.5, 2]})

    def test_words_stay_readable(self):
        path = sk.write_json(sk.res_path("w.json"), {"title": "菜单"})
        with open(path, encoding="utf-8") as f:
            self.assertIn("菜单", f.read())

    def test_folders(self):
        cases = [  # folder given, where the file lands under res/
            ("View1", os.path.join("ObjectLayers", "View1", "X.csb")),
            ("res/GameScene", os.path.join("GameScene", "X.csb")),
            ("res/ObjectLayers", os.path.join("ObjectLayers", "X.csb")),
        ]
        for folder, expected in cases:
            with self.subTest(folder=folder):
                path = sk.write_scene(folder, "X.csb", self.TREE)
                self.assertEqual(path, os.path.join(self.scratch.name, expected))
                self.assertTrue(os.path.isfile(path))
        self.assertEqual(sk.draw_picture("View2", "p.png", 2, 2, lambda c: None), "p.png")
        self.assertTrue(os.path.isfile(os.path.join(self.scratch.name, "ObjectLayers", "View2", "Images", "p.png")))


class ResTest(ScratchRes):
    def test_a_folder_set_on_scenekit_is_where_every_writer_writes(self):
        other = os.path.join(self.scratch.name, "other")
        sk.RES = other
        self.assertEqual(sk.RES, other)
        self.assertEqual(sk.res_path("a.json"), os.path.join(other, "a.json"))
        self.assertEqual(sk.picture_path("View2", "p.svg"),
                         os.path.join(other, "ObjectLayers", "View2", "Images", "p.svg"))
        self.assertEqual(sk.write_scene("View1", "X.csb", sk.view("X", [sk.face()])),
                         os.path.join(other, "ObjectLayers", "View1", "X.csb"))


class GenerateTest(ScratchRes):
    def test_builds_run_in_order_into_the_folder_given_over_what_shared_made(self):
        calls = []

        def shared():
            calls.append("shared")
            return "pictures"

        def build(name):
            def run(given):
                calls.append((name, given))
                return None if name == "quiet" else sk.write_scene("View1", name + ".csb", sk.view(name, [sk.face()]))
            return run
        other = os.path.join(self.scratch.name, "other")
        with contextlib.redirect_stdout(io.StringIO()) as out:
            sk.generate([build("A"), build("quiet"), build("B")], shared=shared, argv=[other])
        self.assertEqual(calls, ["shared", ("A", "pictures"), ("quiet", "pictures"), ("B", "pictures")])
        made = [os.path.join(other, "ObjectLayers", "View1", name + ".csb") for name in ("A", "B")]
        self.assertEqual(out.getvalue().splitlines(), made)   # a build that gives nothing prints nothing
        self.assertTrue(all(os.path.isfile(path) for path in made))


class ResFolderTest(unittest.TestCase):
    def res_seen(self, args, environment):
        """The folder scenekit writes into, in a fresh process with these arguments and CF_RES_DIR."""
        env = {k: v for k, v in os.environ.items() if k != "CF_RES_DIR"}
        env.update(environment)
        code = "import sys; sys.path.insert(0, %r); import scenekit as sk; print(sk.use_res(sys.argv[1:]))" % TOOLS
        run = subprocess.run([sys.executable, "-c", code] + args, env=env, capture_output=True, text=True, check=True)
        return run.stdout.strip()

    def test_argument_over_environment_over_the_folder_beside_tools(self):
        beside = os.path.normpath(os.path.join(TOOLS, "..", "res"))
        cases = [  # arguments, environment, folder
            ([], {}, beside),
            ([], {"CF_RES_DIR": "/tmp/from-env"}, "/tmp/from-env"),
            (["/tmp/from-arg/"], {"CF_RES_DIR": "/tmp/from-env"}, "/tmp/from-arg"),
            ([], {"CF_RES_DIR": ""}, beside),
        ]
        for args, environment, expected in cases:
            with self.subTest(args=args, environment=environment):
                self.assertEqual(self.res_seen(args, environment), expected)


if __name__ == "__main__":
    unittest.main()
