"""The art kit's scenery: back walls (`wallpaper`), a room indoors with its floor in perspective, the
outdoors with sky, clouds, candy trees, grass and a path, and white icing along a top edge. Needs
kit_markup, kit_palette and kit_lines.
"""
import math

from .kit_lines import blur, glint, outline, shadow
from .kit_markup import _num, el, group
from .kit_palette import (PALETTE, SHADOW, colour, dots, glossy, shade, stripes, surface, vertical,
                          wafer)


# --- icing -----------------------------------------------------------------------------------------------

def icing_drips(x, y, w, depth=18, count=None, fill="#ffffff"):
    """A band of white icing along a top edge at y, with rounded drips hanging down."""
    count = count or max(3, int(w / 46))
    step = w / count
    d = "M%s %s H%s V%s" % (_num(x), _num(y - 6), _num(x + w), _num(y + 4))
    for k in range(count, 0, -1):
        right = x + k * step
        mid = right - step / 2
        deep = depth * (0.6 + 0.4 * ((k * 7) % 3) / 2)
        d += " Q%s %s %s %s" % (_num(right - step * 0.1), _num(y + 4), _num(mid + step * 0.18), _num(y + deep))
        d += " A%s %s 0 0 1 %s %s" % (_num(step * 0.18), _num(step * 0.18), _num(mid - step * 0.18), _num(y + deep))
        d += " Q%s %s %s %s" % (_num(right - step * 0.9), _num(y + 4), _num(right - step), _num(y + 4))
    d += " Z"
    return el("path", d=d, fill=fill, stroke=PALETTE["white"][2], stroke_width=1.5, stroke_linejoin="round")


# --- scenery: rooms and outdoors ------------------------------------------------------------------------

WALLPAPERS = ("stripes", "dots", "wafer", "plain")


def wallpaper(p, kind, fill):
    """url() (or colour) of a back wall: candy stripes, candy dots, wafer panels or plain."""
    if kind == "stripes":
        return stripes(p, shade(fill, 0.55), shade(fill, 0.25), width=30)
    if kind == "dots":
        return dots(p, shade(fill, 0.55), None, spacing=56, r=7,
                    colours=[shade(fill, -0.05), "#ffffff", PALETTE["mint"][1], PALETTE["lemon"][1]])
    if kind == "wafer":
        return wafer(p, fill, cell=44)
    return surface(p, fill)


def room_indoor(p, w, h, floor_y=None, wall="pink", paper="stripes", floor="wafer", vanish=None):
    """A room: back wall with wallpaper and a soft light from the upper left, skirting, a floor in
    perspective (planks converging on vanish, default the wall's centre)."""
    floor_y = floor_y if floor_y is not None else round(h * 0.68)
    vx = w / 2 if vanish is None else vanish
    out = [el("rect", width=w, height=floor_y, fill=wallpaper(p, paper, colour(wall)))]
    light = p.define(("roomlight", w, h), lambda i: el(
        "radialGradient", el("stop", offset=0, stop_color="#ffffff", stop_opacity=0.45)
        + el("stop", offset=1, stop_color="#ffffff", stop_opacity=0), id=i, cx=0.15, cy=0.1, r=0.9))
    out.append(el("rect", width=w, height=floor_y, fill="url(#%s)" % light))
    dusk = p.define(("dusk",), lambda i: el("linearGradient", el("stop", offset=0, stop_color=SHADOW, stop_opacity=0)
                                             + el("stop", offset=1, stop_color=SHADOW, stop_opacity=0.2), id=i, x1=0,
                                            y1=0, x2=0, y2=1))
    out.append(el("rect", y=floor_y - 60, width=w, height=60, fill="url(#%s)" % dusk))
    fb = colour(floor)
    out.append(el("rect", y=floor_y, width=w, height=h - floor_y, fill=vertical(p, shade(fb, 0.1), shade(fb, -0.25))))
    for k in range(-8, 9):
        bottom_x = vx + k * w / 7
        top_x = vx + k * w / 7 * 0.45
        out.append(el("path", d="M%s %s L%s %s" % (_num(top_x), _num(floor_y), _num(bottom_x), _num(h)),
                      stroke=shade(fb, -0.3), stroke_width=2, opacity=0.55))
    gap = 26
    y = floor_y + 18
    while y < h:
        out.append(el("path", d="M0 %s H%s" % (_num(y), _num(w)), stroke=shade(fb, -0.3), stroke_width=1.5,
                      opacity=0.35))
        gap *= 1.35
        y += gap
    skirting = shade(wall, -0.35)
    out.append(el("rect", y=floor_y - 14, width=w, height=16, fill=vertical(p, shade(skirting, 0.3), skirting)))
    out.append(el("path", d="M0 %sH%s" % (_num(floor_y + 2), _num(w)), stroke=shade(skirting, -0.4), stroke_width=2,
                  opacity=0.6))
    return group(*out)


def cloud(p, cx, cy, size=1.0, opacity=0.95):
    """A soft round cloud, lit from above."""
    blobs = [(-40, 8, 30), (-8, -10, 40), (30, 0, 32), (58, 12, 22), (0, 16, 34)]
    body = "".join(el("circle", cx=cx + dx * size, cy=cy + dy * size, r=r * size) for dx, dy, r in blobs)
    return group(group(body, fill=PALETTE["sky"][1], opacity=0.35, transform="translate(4 8)", filter=blur(p, 4)),
                 group(body, fill=vertical(p, "#ffffff", "#eef6ff")), opacity=opacity)


def lollipop_tree(p, x, ground_y, height, fill="pink", swirl="white", fade=0.0):
    """A candy-forest tree: a striped stick and a round swirled lollipop top; fade pales it (farther back)."""
    r = height * 0.3
    cx, cy = x, ground_y - height + r
    out = [shadow(p, x + r * 0.3, ground_y, r * 0.6, r * 0.12)]
    out.append(el("rect", x=x - height * 0.03, y=cy, width=height * 0.06, height=ground_y - cy,
                  fill=stripes(p, "#ffffff", PALETTE["strawberry"][1], width=max(4, height * 0.03), angle=35),
                  **outline("cream", 2)))
    out.append(el("circle", cx=cx, cy=cy, r=r, fill=glossy(p, fill), **outline(fill)))
    turns = 3
    d = "M%s %s" % (_num(cx), _num(cy))
    for k in range(1, 60):
        a = k / 60 * turns * 2 * math.pi
        rr = r * 0.88 * k / 60
        d += " L%s %s" % (_num(cx + rr * math.cos(a)), _num(cy + rr * math.sin(a)))
    out.append(el("path", d=d, fill="none", stroke=colour(swirl), stroke_width=max(3, r * 0.14), stroke_linecap="round",
                  opacity=0.8))
    out.append(glint(cx - r * 0.4, cy - r * 0.45, r * 0.5, r * 0.22))
    g = group(*out)
    return group(g, opacity=1 - fade) if fade else g


def gumdrop_tree(p, x, ground_y, height, fill="mint", fade=0.0):
    """A candy-forest tree of three stacked gumdrops on a wafer trunk."""
    out = [shadow(p, x + height * 0.12, ground_y, height * 0.3, height * 0.05)]
    out.append(el("rect", x=x - height * 0.05, y=ground_y - height * 0.25, width=height * 0.1, height=height * 0.25,
                  fill=surface(p, "wafer"), **outline("wafer", 2)))
    for k, (wk, yk) in enumerate(((0.42, 0.28), (0.34, 0.52), (0.24, 0.74))):
        half = height * wk
        base = ground_y - height * yk
        top = base - height * 0.3
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (_num(x - half), _num(base), _num(x - half * 0.8), _num(top),
                                                    _num(x), _num(top), _num(x + half * 0.8), _num(top), _num(x + half),
                                                    _num(base))
        out.append(el("path", d=d, fill=glossy(p, fill), **outline(fill)))
        out.append(glint(x - half * 0.35, top + height * 0.09, half * 0.35, height * 0.05))
        out.append(el("path", d="M%s %s Q%s %s %s %s" % (_num(x - half * 0.85), _num(base - 3), _num(x), _num(base + 6),
                                                         _num(x + half * 0.85), _num(base - 3)), fill="none",
                      stroke="#ffffff", stroke_width=3, opacity=0.55, stroke_dasharray="2 9", stroke_linecap="round"))
    g = group(*out)
    return group(g, opacity=1 - fade) if fade else g


def room_outdoor(p, w, h, horizon=None, path=True, trees=True):
    """Outdoors: a sky gradient with soft clouds, pale far trees, grass with highlights, a path."""
    horizon = horizon if horizon is not None else round(h * 0.62)
    out = [el("rect", width=w, height=horizon + 4, fill=vertical(p, "#9fd6f7", "#e6f6ff"))]
    out.append(cloud(p, w * 0.22, h * 0.12, size=w / 640))
    out.append(cloud(p, w * 0.78, h * 0.2, size=w / 900, opacity=0.85))
    if trees:
        for k, fx in enumerate((0.08, 0.3, 0.55, 0.8, 0.95)):
            kind = lollipop_tree if k % 2 else gumdrop_tree
            fill = ("mint", "pink", "lemon", "lavender", "mint")[k]
            out.append(kind(p, w * fx, horizon + 6, h * 0.14, fill=fill, fade=0.45))
    grass = PALETTE["grass"]
    out.append(el("path", d="M0 %s Q%s %s %s %s V%s H0 Z" % (_num(horizon), _num(w * 0.5), _num(horizon - 16), _num(w),
                                                             _num(horizon), _num(h)),
                  fill=vertical(p, grass[0], grass[2], grass[1])))
    for k in range(22):
        gx = (k * 97) % w
        gy = horizon + 20 + ((k * 53) % max(1, int(h - horizon - 30)))
        out.append(el("path", d="M%s %s q4 -14 8 0 q4 -10 8 0" % (_num(gx), _num(gy)), fill="none",
                      stroke=grass[0], stroke_width=2.5, opacity=0.8, stroke_linecap="round"))
    if path:
        top_w, bottom_w = w * 0.08, w * 0.42
        d = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            _num(w / 2 - top_w / 2), _num(horizon), _num(w * 0.4), _num(horizon + (h - horizon) * 0.5),
            _num(w / 2 - bottom_w / 2), _num(h), _num(w / 2 + bottom_w / 2), _num(h), _num(w * 0.62),
            _num(horizon + (h - horizon) * 0.5), _num(w / 2 + top_w / 2), _num(horizon))
        out.append(el("path", d=d, fill=vertical(p, PALETTE["wafer"][0], PALETTE["wafer"][1]), **outline("wafer", 2)))
    return group(*out)
