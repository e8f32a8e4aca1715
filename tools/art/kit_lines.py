"""The art kit's lines and light: outline and ink-line stroke keywords, the blur filter, soft contact and
drop shadows, glints and highlight strokes. Light comes from the upper left, so shadows fall down-right.
Needs kit_markup and kit_palette.
"""
from .kit_markup import _num, el, group
from .kit_palette import INK, OUTLINE, SHADOW, edge


# --- outlines, shadows, glints ---------------------------------------------------------------------------

def outline(fill, weight=OUTLINE):
    """Stroke keywords for el(): the outline of a thing filled with fill."""
    return {"stroke": edge(fill), "stroke_width": weight, "stroke_linejoin": "round", "stroke_linecap": "round"}


def ink_line(weight=OUTLINE, opacity=0.7):
    """Stroke keywords for a dark drawn line in INK."""
    return {"stroke": INK, "stroke_opacity": opacity, "stroke_width": weight, "stroke_linejoin": "round",
            "stroke_linecap": "round", "fill": "none"}


def blur(p, deviation=6):
    """url() of a Gaussian blur filter (for shadows and glows)."""
    def markup(i):
        return el("filter", el("feGaussianBlur", stdDeviation=deviation), id=i, x="-50%", y="-50%", width="200%",
                  height="200%")
    return "url(#%s)" % p.define(("blur", deviation), markup)


def shadow(p, cx, cy, rx, ry, opacity=0.25, deviation=6):
    """A soft contact shadow: a blurred dark ellipse, to put under (and a little right of) a thing."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=SHADOW, opacity=opacity, filter=blur(p, deviation))


def drop_shadow(p, markup, dx=6, dy=8, opacity=0.25, deviation=6):
    """The shape of markup again as a blurred dark shadow offset down-right (draw it before markup)."""
    def flat(i):
        return el("filter", el("feFlood", flood_color=SHADOW, flood_opacity=opacity)
                  + el("feComposite", in2="SourceAlpha", operator="in") + el("feGaussianBlur", stdDeviation=deviation),
                  id=i, x="-30%", y="-30%", width="160%", height="160%")
    return group(markup, filter="url(#%s)" % p.define(("dropshadow", opacity, deviation), flat),
                 transform="translate(%s %s)" % (_num(dx), _num(dy)))


def glint(x, y, w, h, opacity=0.7, angle=-30):
    """A white highlight on a glossy thing: a slanted soft ellipse."""
    return el("ellipse", cx=x, cy=y, rx=w / 2, ry=h / 2, fill="#ffffff", opacity=opacity,
              transform="rotate(%s %s %s)" % (_num(angle), _num(x), _num(y)))


def highlight_stroke(d, weight=4, opacity=0.6):
    """A white stroke along path d: the shine along the upper-left edge of a glossy thing."""
    return el("path", d=d, fill="none", stroke="#ffffff", stroke_width=weight, stroke_opacity=opacity,
              stroke_linecap="round")
