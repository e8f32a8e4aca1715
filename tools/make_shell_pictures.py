#!/usr/bin/env python3
"""Draws the shell's small pictures into res/: the warning icon of the notice frames and the two
preloaded sprite sheets (a PNG each and its JSON description in the engine's sheet format).

The pictures are drawn from simple shapes, so they can be made again at any time:
    python3 tools/make_shell_pictures.py [RES_DIR]   (default: the res/ folder beside tools/)
Only the standard library is used (zlib for the PNG data).
"""
import json
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    """Writes an RGBA PNG; pixel(x, y) gives (r, g, b, a) with y = 0 at the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(data)


CLEAR = (0, 0, 0, 0)


def warning_icon(size):
    """A yellow triangle with a dark exclamation mark."""
    def pixel(x, y):
        cx = size / 2
        top, bottom = size * 0.08, size * 0.92
        if y < top or y > bottom:
            return CLEAR
        half = (y - top) / (bottom - top) * size * 0.46
        if abs(x + 0.5 - cx) > half:
            return CLEAR
        if abs(x + 0.5 - cx) > half - size * 0.06:
            return (200, 120, 0, 255)
        bar = abs(x + 0.5 - cx) < size * 0.05
        if bar and size * 0.32 < y < size * 0.68:
            return (60, 40, 20, 255)
        if math.hypot(x + 0.5 - cx, y + 0.5 - size * 0.79) < size * 0.06:
            return (60, 40, 20, 255)
        return (255, 206, 40, 255)
    return pixel


def disc(colour, cx, cy, r):
    return lambda x, y: colour if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r else None


def star(colour, cx, cy, r):
    def inside(x, y):
        angle = math.atan2(y + 0.5 - cy, x + 0.5 - cx)
        reach = r * (0.55 + 0.45 * abs(math.cos(2.5 * angle)))
        return colour if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= reach else None
    return inside


def heart(colour, cx, cy, r):
    def inside(x, y):
        u = (x + 0.5 - cx) / r
        v = (cy - (y + 0.5)) / r
        return colour if (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0 else None
    return inside


def leaf(colour, cx, cy, r):
    def inside(x, y):
        u, v = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
        return colour if abs(u) + v * v <= 1 and abs(v) <= 1 else None
    return inside


def sheet(res, name, cell, shapes):
    """A row of square frames, one shape each; writes NAME.png and NAME.plist."""
    width = cell * len(shapes)
    frames = {}
    painters = []
    for i, (frame, shape) in enumerate(shapes):
        frames[frame] = [i * cell, 0, cell, cell]
        painters.append(shape(i * cell + cell / 2, cell / 2, cell * 0.42))

    def pixel(x, y):
        got = painters[x // cell](x, y)
        return got if got else CLEAR

    folder = os.path.join(res, "Images")
    write_png(os.path.join(folder, name + ".png"), width, cell, pixel)
    with open(os.path.join(folder, name + ".plist"), "w", encoding="utf-8") as out:
        json.dump({"texture": name + ".png", "frames": frames}, out, indent=2)
        out.write("\n")


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    icon_folder = os.path.join(res, "GameScene", "Images")
    os.makedirs(icon_folder, exist_ok=True)
    os.makedirs(os.path.join(res, "Images"), exist_ok=True)
    write_png(os.path.join(icon_folder, "iconmonstr-warning-3-240.png"), 96, 96, warning_icon(96))
    sheet(res, "SpriteSheet11", 32, [
        ("sheet11_candy.png", lambda cx, cy, r: disc((236, 90, 150, 255), cx, cy, r)),
        ("sheet11_leaf.png", lambda cx, cy, r: leaf((90, 170, 80, 255), cx, cy, r)),
    ])
    sheet(res, "SpriteSheet12", 32, [
        ("sheet12_star.png", lambda cx, cy, r: star((250, 200, 60, 255), cx, cy, r)),
        ("sheet12_heart.png", lambda cx, cy, r: heart((220, 60, 80, 255), cx, cy, r * 0.8)),
    ])


if __name__ == "__main__":
    main()
