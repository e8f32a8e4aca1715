"""The art kit's builders of the things many views share, each state drawn: drawers, boxes with lids and
doors (shut or open, something inside), code wheels, keypad keys, dials, padlocks (shut or sprung), speech
bubbles and candy buttons. Needs kit_markup, kit_palette, kit_lines and kit_shapes.
"""
import math

from .kit_lines import glint, highlight_stroke, ink_line, outline, shadow
from .kit_markup import _num, el, group
from .kit_palette import INK, OUTLINE, colour, edge, glossy, horizontal, shade, surface, vertical
from .kit_shapes import candy_disc, knob, rounded, text


# --- furniture parts -------------------------------------------------------------------------------------

def drawer(p, x, y, w, h, fill="wafer", open_=False, depth=None, inside=None):
    """A drawer front with a knob in a cabinet opening x, y, w, h. Open: pulled out and lower, its dark
    inside showing (inside: markup drawn in it, e.g. a found thing)."""
    hole = el("rect", x=x, y=y, width=w, height=h, rx=6, fill=shade(INK, -0.2), opacity=0.85)
    if not open_:
        return group(hole, rounded(p, x + 3, y + 3, w - 6, h - 6, fill, radius=8),
                     el("rect", x=x + 12, y=y + 10, width=w - 24, height=h - 20, rx=6, fill="none",
                        stroke=shade(fill, -0.2), stroke_width=2, opacity=0.7),
                     knob(p, x + w / 2, y + h / 2, min(12, h / 5)))
    depth = depth or h * 0.9
    grow = w * 0.05
    fx, fy, fw = x - grow, y + depth, w + grow * 2
    sides = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 2), _num(y + 2), _num(x + w - 2), _num(y + 2),
                                                            _num(fx + fw), _num(fy + 8), _num(fx), _num(fy + 8)),
               fill=surface(p, shade(fill, -0.15)), **outline(fill, 2))
    floor = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 12), _num(y + 12), _num(x + w - 12), _num(y + 12),
                                                            _num(fx + fw - 12), _num(fy + 4), _num(fx + 12),
                                                            _num(fy + 4)), fill=shade(fill, -0.5))
    front = group(shadow(p, fx + fw / 2 + 8, fy + h + 6, fw * 0.45, 8),
                  rounded(p, fx, fy, fw, h, fill, radius=8), knob(p, fx + fw / 2, fy + h / 2, min(12, h / 5)))
    return group(hole, sides, floor, inside or "", front)


def lid(p, x, y, w, h, fill="strawberry", open_=False, lid_h=None, inside=None):
    """A box with a lid, body at x, y, w, h. Shut: the lid sits on the body and hides it all. Open: the
    lid stands up behind, the dark inside shows (inside: markup drawn there)."""
    lid_h = lid_h or h * 0.28
    body = group(shadow(p, x + w / 2 + 10, y + h, w * 0.5, 12),
                 rounded(p, x, y, w, h, fill, radius=14),
                 highlight_stroke("M%s %s H%s" % (_num(x + 16), _num(y + 10), _num(x + w * 0.5))))
    if not open_:
        top = rounded(p, x - 8, y - lid_h * 0.6, w + 16, lid_h, shade(fill, 0.1), radius=12)
        return group(body, top,
                     highlight_stroke("M%s %s H%s" % (_num(x + 8), _num(y - lid_h * 0.6 + 8), _num(x + w * 0.4))))
    cavity = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 8), _num(y + 8), _num(x + w - 8), _num(y + 8),
                                                             _num(x + w - 20), _num(y + 40), _num(x + 20),
                                                             _num(y + 40)),
                fill=shade(INK, -0.3), opacity=0.9)
    back = y - lid_h * 0.4
    raised = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x - 6), _num(y + 2), _num(x + w + 6), _num(y + 2),
                                                             _num(x + w + 16), _num(back - lid_h * 1.2), _num(x - 16),
                                                             _num(back - lid_h * 1.2)),
                fill=surface(p, shade(fill, -0.2)), **outline(fill))
    rim = el("rect", x=x - 2, y=y - 4, width=w + 4, height=14, rx=6, fill=surface(p, shade(fill, 0.1)),
             **outline(fill, 2))
    return group(raised, body, cavity, inside or "", rim)


def _doorway(x, y, w, h, arch):
    r = w / 2 if arch else 0
    if arch:
        return "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (_num(x), _num(y + h), _num(y + r), _num(r), _num(r),
                                                        _num(x + w), _num(y + r), _num(y + h))
    return "M%s %s H%s V%s H%s Z" % (_num(x), _num(y), _num(x + w), _num(y + h), _num(x))


def door(p, x, y, w, h, fill="chocolate", open_=False, arch=True, inside=None, handle=True):
    """A panelled door with a glossy knob (handle=False: shut, it has none, only the hole where one
    belongs). Open: swung inwards to a narrow leaf at the left; the doorway's dark inside shows (inside:
    markup drawn there)."""
    frame_d = _doorway(x, y, w, h, arch)
    if not open_:
        inset = _doorway(x + 10, y + 10, w - 20, h - 10, arch)
        panels = "".join(el("rect", x=x + w * 0.2, y=py, width=w * 0.6, height=h * 0.22, rx=8, fill=shade(fill, -0.08),
                            stroke=shade(fill, -0.3), stroke_width=3, opacity=0.8)
                         for py in (y + h * 0.32, y + h * 0.63))
        return group(el("path", d=frame_d, fill=surface(p, fill), **outline(fill)),
                     el("path", d=inset, fill="none", stroke=shade(fill, 0.25), stroke_width=4, opacity=0.6),
                     panels, knob(p, x + w * 0.82, y + h * 0.58, max(8, w * 0.06)) if handle else
                     el("circle", cx=x + w * 0.735, cy=y + h * 0.56, r=max(3, w * 0.047), fill=shade(INK, -0.4)))
    dark = el("path", d=frame_d, fill=vertical(p, shade(INK, -0.1), shade(INK, -0.5)))
    rim = el("path", d=frame_d, fill="none", **outline(fill, OUTLINE + 3))
    top = y + (w * 0.2 if arch else 0)
    leaf = el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (_num(x + 3), _num(top), _num(x + w * 0.2), _num(top - 12),
                                                           _num(x + w * 0.2), _num(y + h + 12), _num(x + 3),
                                                           _num(y + h)),
              fill=surface(p, fill), **outline(fill))
    return group(dark, inside or "", rim, leaf, knob(p, x + w * 0.16, y + h * 0.6, max(6, w * 0.04)))


# --- locks and devices -----------------------------------------------------------------------------------

def digit_wheel(p, x, y, w, h, digit, fill="cream", size=None):
    """A code wheel showing digit in a window; the neighbours peek in above and below, as on a drum."""
    size = size or max(28, h * 0.42)
    d = int(digit) if str(digit).isdigit() else None
    above = "" if d is None else str((d + 9) % 10)
    below = "" if d is None else str((d + 1) % 10)
    cyl = horizontal(p, shade(fill, -0.25), shade(fill, -0.2), middle=shade(fill, 0.4))
    drum = vertical(p, shade(fill, -0.35), shade(fill, -0.35), middle=shade(fill, 0.45))
    clip = p.define(("clip", x, y, w, h),
                    lambda i: el("clipPath", el("rect", x=x, y=y, width=w, height=h, rx=10), id=i))
    body = [el("rect", x=x, y=y, width=w, height=h, rx=10, fill=drum, **outline(fill))]
    body.append(text(x + w / 2, y + h / 2 + size * 0.36, str(digit), size=size))
    body.append(group(text(x + w / 2, y + h * 0.14, above, size=size * 0.6, opacity=0.35),
                      text(x + w / 2, y + h * 1.02, below, size=size * 0.6, opacity=0.35), clip_path="url(#%s)" % clip))
    body.append(el("rect", x=x, y=y, width=w, height=h, rx=10, fill=cyl, opacity=0.25))
    body.append(highlight_stroke("M%s %s V%s" % (_num(x + w * 0.2), _num(y + 10), _num(y + h - 10)), weight=3,
                                 opacity=0.5))
    return group(*body)


def keypad_key(p, x, y, w, h, label="", fill="pink", size=None):
    """A raised keypad key with its label (a digit or symbol)."""
    size = size or max(28, h * 0.5)
    return group(shadow(p, x + w / 2 + 3, y + h + 2, w * 0.45, 6, opacity=0.3, deviation=3),
                 el("rect", x=x, y=y + 5, width=w, height=h, rx=14, fill=shade(fill, -0.3), **outline(fill)),
                 el("rect", x=x, y=y, width=w, height=h - 2, rx=14, fill=surface(p, fill), **outline(fill)),
                 highlight_stroke("M%s %s H%s" % (_num(x + 12), _num(y + 7), _num(x + w * 0.55)), weight=3),
                 text(x + w / 2, y + h / 2 + size * 0.34, label, size=size) if label != "" else "")


def dial(p, cx, cy, r, angle=0, ticks=8, fill="lavender", pointer="strawberry", labels=None):
    """A round dial with ticks and a pointer at angle degrees (0 up, clockwise); labels: one per tick."""
    out = [shadow(p, cx + 8, cy + 10, r, r * 0.95),
           el("circle", cx=cx, cy=cy, r=r, fill=surface(p, fill), **outline(fill)),
           el("circle", cx=cx, cy=cy, r=r * 0.82, fill=glossy(p, shade(fill, 0.5)), stroke=shade(fill, -0.2),
              stroke_width=2)]
    for k in range(ticks):
        a = math.radians(k * 360 / ticks)
        x0, y0 = cx + math.sin(a) * r * 0.7, cy - math.cos(a) * r * 0.7
        x1, y1 = cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8
        out.append(el("path", d="M%s %s L%s %s" % (_num(x0), _num(y0), _num(x1), _num(y1)), **ink_line(3, 0.8)))
        if labels:
            lx, ly = cx + math.sin(a) * r * 0.55, cy - math.cos(a) * r * 0.55
            out.append(text(lx, ly + r * 0.07, str(labels[k]), size=max(20, r * 0.2)))
    a = math.radians(angle)
    tip = (cx + math.sin(a) * r * 0.68, cy - math.cos(a) * r * 0.68)
    side = (math.cos(a) * r * 0.07, math.sin(a) * r * 0.07)
    out.append(el("path", d="M%s %s L%s %s L%s %s Z" % (_num(cx - side[0]), _num(cy - side[1]), _num(tip[0]),
                                                        _num(tip[1]), _num(cx + side[0]), _num(cy + side[1])),
                  fill=colour(pointer), **outline(pointer, 2)))
    out.append(candy_disc(p, cx, cy, r * 0.1, "lemon", weight=2))
    return group(*out)


def padlock(p, cx, cy, size, open_=False):
    """A golden padlock whose body (0.8 size wide) has its top middle at cx, cy. Open:
    its shackle sprung up and turned aside, in a soft glow (a lock that was solved)."""
    s = size / 100.0
    lift = 54 if open_ else 34
    shackle = "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (_num(cx - 26 * s), _num(cy - 6 * s), _num(cy - lift * s),
                                                     _num(26 * s), _num(26 * s), _num(cx + 26 * s), _num(cy - lift * s),
                                                     _num(cy - (42 if open_ else 6) * s))
    turn = "rotate(-30 %s %s)" % (_num(cx - 26 * s), _num(cy - 6 * s)) if open_ else None
    out = [shadow(p, cx + 6 * s, cy + 58 * s, 40 * s, 8 * s)]
    if open_:
        out.append(el("circle", cx=cx, cy=cy - 4 * s, r=62 * s, fill="#fff3a0", opacity=0.55))
    out += [el("path", d=shackle, fill="none", stroke=colour("grey", 2), stroke_width=14 * s, stroke_linecap="round",
               transform=turn),
            el("path", d=shackle, fill="none", stroke="#ffffff", stroke_width=4 * s, opacity=0.45,
               stroke_linecap="round", transform=turn),
            rounded(p, cx - 40 * s, cy - 8 * s, 80 * s, 64 * s, "lemon", radius=14 * s, weight=max(2, 3 * s)),
            el("circle", cx=cx, cy=cy + 16 * s, r=8 * s, fill=INK),
            el("rect", x=cx - 3.5 * s, y=cy + 18 * s, width=7 * s, height=20 * s, rx=3 * s, fill=INK),
            glint(cx - 30 * s, cy - 2 * s, 24 * s, 9 * s)]
    return group(*out)


def speech_bubble(p, x, y, w, h, lines=(), tail=None, size=28, fill="white"):
    """A rounded speech bubble with its words (one string per line) and a tail pointing at tail (x, y): body
    and tail are one outline, so the tail grows out of the bubble without a seam."""
    lines = [lines] if isinstance(lines, str) else list(lines)
    tx, ty = tail if tail else (x + w * 0.3, y + h + 30)
    r = min(28, h / 2)
    half = 16
    bx = min(max(tx, x + r + half), x + w - r - half)
    below = ty > y + h / 2
    n = _num
    top = "M%s %s" % (n(x + r), n(y))
    if not below:
        top += " H%s L%s %s L%s %s" % (n(bx - half), n(tx), n(ty), n(bx + half), n(y))
    bottom = " H%s L%s %s L%s %s" % (n(bx + half), n(tx), n(ty), n(bx - half), n(y + h)) if below else ""
    d = (top + " H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s" % (
        n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r), n(x + w - r), n(y + h))
        + bottom + " H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
        n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r), n(x + r), n(y)))
    out = [shadow(p, x + w / 2 + 6, y + h / 2 + 8, w / 2, h / 2, opacity=0.18),
           el("path", d=d, fill=surface(p, fill, light=0.6, dark=0.05), **outline("white"))]
    gap = size * 1.3
    first = y + h / 2 - gap * (len(lines) - 1) / 2 + size * 0.35
    out.extend(text(x + w / 2, first + k * gap, line, size=size) for k, line in enumerate(lines))
    return group(*out)


def plain_button(p, x, y, w, h, label="", fill="pink", size=None):
    """A candy button: glossy rounded pill with a lower lip and its label (是, 否, 好, ...)."""
    size = size or max(28, h * 0.5)
    r = min(h / 2, 28)
    return group(shadow(p, x + w / 2 + 4, y + h + 2, w * 0.48, 7, opacity=0.25, deviation=4),
                 el("rect", x=x, y=y + 5, width=w, height=h - 4, rx=r, fill=shade(fill, -0.3)),
                 el("rect", x=x, y=y, width=w, height=h - 5, rx=r, fill=surface(p, fill, light=0.45), **outline(fill)),
                 highlight_stroke("M%s %s H%s" % (_num(x + r), _num(y + 9), _num(x + w - r)), weight=4, opacity=0.55),
                 text(x + w / 2, y + (h - 5) / 2 + size * 0.35, label, size=size, fill="#ffffff",
                      stroke=edge(fill), stroke_width=max(2, size * 0.1), paint_order="stroke") if label else "")
