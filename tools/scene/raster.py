"""Pictures from pixels: Canvas, a small RGBA raster drawn from shapes, with draw_picture to save one where
a room's pictures go; the PNG writer; point-test shapes (disc, ring, box, ellipse, bar) painted by
layered() for pictures defined by what lies under each pixel. Needs files.
"""
import math
import os
import struct
import zlib

from .files import picture_path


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


def draw_picture(folder, file_name, width, height, draw):
    """Draws draw(canvas) on a clear width × height Canvas, saves it at picture_path(folder, file_name) and
    gives back file_name, the name a scene file uses."""
    canvas = Canvas(width, height)
    draw(canvas)
    canvas.save(picture_path(folder, file_name))
    return file_name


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
