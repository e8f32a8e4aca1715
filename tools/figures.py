"""figures: the story's people and the hunt's figure, drawn once for every picture they appear in.

    from art import svgkit as k
    import figures as fg
    p = k.Picture(640, 736)
    p.add(fg.girl(p, 200, 600, 260, mood="hungry"), fg.witch(p, 440, 600, 300, mood="cross"))

Each builder takes the Picture first (gradients are registered there), then the point between the
figure's feet and its height in pixels; the figure is drawn in its own 100 x 200 box (feet at 0, 0) and
scaled, so it looks the same in the hub and close up. Moods are drawn on the face (eyes, brows, mouth) and
by a mark beside the head: "cross" (the anger mark), "asking" / "hungry" (a sweat drop), "glad" (hearts).
The fed girl's candles (candles(), CANDLE_FLAMES) are the clue the street and the corn stand both show.
Standard library and the art kit only.
"""
from art import svgkit as k
from scenekit import CANDLE_FLAMES   # the candles' flames, left to right: one number for every picture of them
from scenekit import KNOB_STRIPES    # the knob's rings: the treasure box's code, in its bars' colours

SKIN = "#ffd9bf"
SKIN_DARK = "#e9b596"
GIRL_HAIR = "#8a5434"
BOY_HAIR = "#5a3a28"
WITCH_SKIN = "#b9e0a2"
WITCH_ROBE = "#7b4fa6"
WITCH_HAT = "#4b2f70"
GINGER = "#c07a43"


def _scaled(x, y, height, *body, flip=False):
    s = height / 200.0
    turn = " scale(-1 1)" if flip else ""
    return k.group(*body, transform="translate(%s %s) scale(%s)%s" % (k._num(x), k._num(y), k._num(s), turn))


def _eyes(cx, cy, gap, mood, r=4.5, lift=7):
    """Two eyes (closed arcs when glad), brows slanted by mood, their lower end lift above the eyes."""
    out = []
    for side in (-1, 1):
        ex = cx + side * gap
        if mood == "glad":
            out.append(k.el("path", d="M%s %s q%s -%s %s 0" % (ex - r * 1.3, cy + 1, r * 1.3, r * 1.6, r * 2.6),
                            fill="none", stroke=k.INK, stroke_width=3, stroke_linecap="round"))
        else:
            out.append(k.el("ellipse", cx=ex, cy=cy, rx=r, ry=r * 1.25, fill="#3b2620"))
            out.append(k.el("circle", cx=ex - r * 0.35, cy=cy - r * 0.45, r=r * 0.4, fill="#ffffff"))
        inner, outer = ex - side * 6, ex + side * 6
        if mood == "cross":          # brows down towards the nose
            out.append(k.el("path", d="M%s %s L%s %s" % (inner, cy - lift, outer, cy - lift - 6),
                            stroke=k.INK, stroke_width=3, stroke_linecap="round"))
        elif mood in ("asking", "hungry", "sad"):     # brows up towards the middle
            out.append(k.el("path", d="M%s %s L%s %s" % (inner, cy - lift - 6, outer, cy - lift - 1),
                            stroke=k.INK, stroke_width=2.5, stroke_linecap="round"))
    return "".join(out)


def _mouth(cx, cy, mood, w=9):
    if mood == "glad":
        return k.el("path", d="M%s %s q%s %s %s 0 Z" % (cx - w, cy, w, w * 1.2, w * 2), fill="#c84a5a",
                    stroke=k.INK, stroke_width=2, stroke_linejoin="round")
    if mood in ("asking", "hungry", "sad"):
        return k.el("path", d="M%s %s q%s -%s %s 0" % (cx - w * 0.7, cy + 3, w * 0.7, w * 0.8, w * 1.4), fill="none",
                    stroke=k.INK, stroke_width=2.5, stroke_linecap="round")
    if mood == "cross":
        return k.el("path", d="M%s %s h%s" % (cx - w * 0.8, cy + 2, w * 1.6), stroke=k.INK, stroke_width=3,
                    stroke_linecap="round")
    if mood == "wow":
        return k.el("ellipse", cx=cx, cy=cy + 2, rx=w * 0.45, ry=w * 0.6, fill="#c84a5a", stroke=k.INK, stroke_width=2)
    return k.el("path", d="M%s %s q%s %s %s 0" % (cx - w * 0.7, cy, w * 0.7, w * 0.7, w * 1.4), fill="none",
                stroke=k.INK, stroke_width=2.5, stroke_linecap="round")


def mood_mark(mood, x, y, size):
    """The mark beside a head that says the mood at a glance (none for a calm face)."""
    name = {"cross": "anger-symbol", "asking": "sweat-droplets", "hungry": "sweat-droplets",
            "sad": "sweat-droplets", "glad": "sparkling-heart"}.get(mood)
    return k.emoji(name, x - size / 2, y - size / 2, size) if name else ""


def _cheeks(cx, cy, gap):
    return "".join(k.el("ellipse", cx=cx + s * gap, cy=cy, rx=6, ry=3.5, fill="#ff8fa8", opacity=0.55) for s in (-1, 1))


def girl(p, x, y, height, mood="calm", holds=None, mark=True):
    """The girl: brown pigtails, a pink dress. holds: None (hands on her tummy when hungry), "camera"
    (raised to her eye) or "candles" (drawn by the caller in front of her hands)."""
    dress = k.colour("pink", 1)
    parts = [k.shadow(p, 8, -2, 34, 7)]
    # Legs and shoes.
    for lx in (-12, 12):
        parts.append(k.el("rect", x=lx - 5, y=-40, width=10, height=36, rx=4, fill=SKIN, stroke=SKIN_DARK,
                          stroke_width=2))
        parts.append(k.el("ellipse", cx=lx + 2, cy=-4, rx=10, ry=6, fill="#c8455a", stroke=k.edge("strawberry"),
                          stroke_width=2))
    # Dress.
    parts.append(k.el("path", d="M-14 -118 Q-20 -90 -42 -38 Q0 -28 42 -38 Q20 -90 14 -118 Z",
                      fill=k.surface(p, "pink"), **k.outline("pink")))
    parts.append(k.el("path", d="M-40 -44 Q0 -34 40 -44", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.8,
                      stroke_dasharray="1 7", stroke_linecap="round"))
    # Arms.
    if holds == "camera":
        parts.append(k.el("path", d="M-14 -110 Q-34 -120 -20 -146", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
        parts.append(k.el("path", d="M14 -110 Q34 -120 20 -146", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
    elif holds == "candles":
        parts.append(k.el("path", d="M-14 -108 Q-30 -90 -12 -78", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
        parts.append(k.el("path", d="M14 -108 Q30 -90 12 -78", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
    elif mood == "hungry":
        parts.append(k.el("path", d="M-14 -110 Q-28 -86 -4 -80", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
        parts.append(k.el("path", d="M14 -110 Q28 -86 4 -80", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
    else:
        parts.append(k.el("path", d="M-15 -110 Q-30 -92 -30 -72", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
        parts.append(k.el("path", d="M15 -110 Q30 -92 30 -72", fill="none", stroke=SKIN, stroke_width=9,
                          stroke_linecap="round"))
    # Head: pigtails behind, face, fringe.
    for side in (-1, 1):
        parts.append(k.el("ellipse", cx=side * 40, cy=-150, rx=13, ry=19, fill=GIRL_HAIR,
                          stroke=k.shade(GIRL_HAIR, -0.4), stroke_width=2.5))
        parts.append(k.el("circle", cx=side * 30, cy=-162, r=6, fill=k.colour("strawberry")))
    parts.append(k.el("circle", cx=0, cy=-156, r=36, fill=GIRL_HAIR, stroke=k.shade(GIRL_HAIR, -0.4), stroke_width=3))
    parts.append(k.el("ellipse", cx=0, cy=-148, rx=29, ry=27, fill=SKIN))
    parts.append(k.el("path", d="M-32 -156 Q-20 -186 0 -184 Q22 -186 32 -156 Q14 -170 4 -164 Q-10 -172 -32 -156 Z",
                      fill=GIRL_HAIR))
    if holds == "camera":
        parts.append(k.emoji("camera-with-flash", -34, -176, 52))
        parts.append(_mouth(6, -128, "glad", w=6))
    else:
        parts.append(_eyes(0, -148, 12, mood))
        parts.append(_cheeks(0, -136, 18))
        parts.append(_mouth(0, -130, mood, w=7))
    if mark:
        parts.append(mood_mark(mood, 44, -186, 30))
    return _scaled(x, y, height, *parts)


def boy(p, x, y, height, mood="calm", mark=True):
    """The boy: short dark hair, a blue shirt, brown trousers."""
    parts = [k.shadow(p, 8, -2, 34, 7)]
    for lx in (-12, 12):
        parts.append(k.el("rect", x=lx - 7, y=-62, width=14, height=58, rx=5, fill=k.surface(p, "chocolate"),
                          **k.outline("chocolate", 2)))
        parts.append(k.el("ellipse", cx=lx + 2, cy=-4, rx=11, ry=6, fill="#3d4a6b"))
    parts.append(k.el("path", d="M-26 -120 Q-30 -90 -28 -58 H28 Q30 -90 26 -120 Q0 -128 -26 -120 Z",
                      fill=k.surface(p, "sky"), **k.outline("sky")))
    for side in (-1, 1):
        parts.append(k.el("path", d="M%s -116 Q%s -92 %s -70" % (side * 24, side * 38, side * 34), fill="none",
                          stroke=k.colour("sky", 1), stroke_width=11, stroke_linecap="round"))
        parts.append(k.el("circle", cx=side * 34, cy=-68, r=6, fill=SKIN))
    parts.append(k.el("ellipse", cx=0, cy=-152, rx=30, ry=29, fill=SKIN, stroke=SKIN_DARK, stroke_width=2))
    parts.append(k.el("path", d="M-31 -152 Q-30 -188 0 -186 Q30 -188 31 -152 Q24 -168 10 -166 Q-2 -176 -14 -166"
                                " Q-24 -170 -31 -152 Z", fill=BOY_HAIR))
    parts.append(_eyes(0, -150, 12, mood))
    parts.append(_cheeks(0, -138, 18))
    parts.append(_mouth(0, -132, mood, w=7))
    if mark:
        parts.append(mood_mark(mood, 42, -186, 30))
    return _scaled(x, y, height, *parts)


def witch(p, x, y, height, mood="cross", holds=None, flip=False, mark=True, head_only=False):
    """The witch: green face, long nose, a pointed hat and a purple robe; holds: None, "broom" (in her
    right hand, her left side as seen) or any other markup the caller lays over her hands. head_only
    draws her head alone, to lay a mood over the same figure drawn calm (her hands: hands(x, y, height))."""
    parts = []
    if not head_only:
        parts.append(k.shadow(p, 10, -2, 46, 8))
        if holds == "broom":
            parts.append(broom_markup(p, -50, -12, 150, angle=-12))
        parts.append(k.el("path", d="M-18 -122 Q-30 -70 -52 -6 Q0 4 52 -6 Q30 -70 18 -122 Z",
                          fill=k.surface(p, WITCH_ROBE), **k.outline(WITCH_ROBE)))
        parts.append(k.el("path", d="M-6 -118 L0 -20 L6 -118", fill="none", stroke="#ffffff", stroke_width=2,
                          opacity=0.35))
        for side in (-1, 1):
            parts.append(k.el("path", d="M%s -112 Q%s -86 %s -64" % (side * 16, side * 40, side * 42), fill="none",
                              stroke=k.shade(WITCH_ROBE, -0.1), stroke_width=13, stroke_linecap="round"))
            parts.append(k.el("circle", cx=side * 42, cy=-62, r=7, fill=WITCH_SKIN, stroke=k.shade(WITCH_SKIN, -0.35),
                              stroke_width=2))
    parts.append(k.el("path", d="M-30 -146 Q-38 -110 -22 -100 L-16 -128 Z M30 -146 Q38 -110 22 -100 L16 -128 Z",
                      fill="#d8d2e6"))
    parts.append(k.el("ellipse", cx=0, cy=-140, rx=25, ry=27, fill=WITCH_SKIN, stroke=k.shade(WITCH_SKIN, -0.35),
                      stroke_width=2.5))
    parts.append(k.el("path", d="M-2 -142 Q16 -132 14 -122 Q6 -124 0 -128 Z", fill=k.shade(WITCH_SKIN, -0.2),
                      stroke=k.shade(WITCH_SKIN, -0.45), stroke_width=2))
    # Eyes and brows low enough that the hat's brim leaves the brows, and so the mood, in sight.
    parts.append(_eyes(-1, -143, 10, mood, r=4, lift=6))
    parts.append(_mouth(0, -119, mood, w=8))
    # The hat.
    parts.append(k.group(
        k.el("ellipse", cx=0, cy=-160, rx=44, ry=9, fill=k.surface(p, WITCH_HAT), **k.outline(WITCH_HAT)),
        k.el("path", d="M-24 -162 Q-14 -200 6 -214 Q14 -220 22 -204 Q10 -202 14 -190 Q18 -176 24 -162 Z",
             fill=k.surface(p, WITCH_HAT), **k.outline(WITCH_HAT)),
        k.el("path", d="M-23 -168 Q0 -162 23 -168 L22 -162 Q0 -156 -23 -162 Z", fill=k.colour("lemon")),
        transform="translate(0 -6)"))
    if mark:
        parts.append(mood_mark(mood, 46, -194, 30))
    return _scaled(x, y, height, *parts, flip=flip)


def hands(x, y, height):
    """Where the witch's two hands are (left and right as seen) for a witch standing on x, y, height tall."""
    s = height / 200.0
    return (x - 42 * s, y - 62 * s), (x + 42 * s, y - 62 * s)


def broom_markup(p, x, y, length, angle=0):
    """A witch's broom standing on x, y (its bristles down), length px tall, leaning by angle degrees."""
    w = length * 0.3
    body = [
        k.el("rect", x=-3.5, y=-length, width=7, height=length * 0.78, rx=3, fill=k.surface(p, "#9a6234"),
             **k.outline("#9a6234", 2)),
        k.el("rect", x=-9, y=-length * 0.25, width=18, height=10, rx=3, fill=k.colour("strawberry")),
        k.el("path", d="M-8 %s Q%s %s %s 0 H%s Q%s %s 8 %s Z" % (
            k._num(-length * 0.22), k._num(-w * 0.7), k._num(-length * 0.1), k._num(-w / 2), k._num(w / 2),
            k._num(w * 0.7), k._num(-length * 0.1), k._num(-length * 0.22)), fill=k.surface(p, "lemon"),
             **k.outline("lemon", 2)),
    ]
    for dx in (-0.3, -0.1, 0.1, 0.3):
        body.append(k.el("path", d="M%s %s L%s -2" % (k._num(dx * w * 0.4), k._num(-length * 0.2), k._num(dx * w)),
                         stroke=k.shade("lemon", -0.35), stroke_width=1.5))
    return k.group(*body, transform="translate(%s %s) rotate(%s)" % (k._num(x), k._num(y), k._num(angle)))


def gingerbread(p, x, y, height):
    """The hunt's small gingerbread figure standing on x, y (its feet), height px tall: icing eyes,
    smile and buttons, so it reads as a figure to find, not as a bread roll."""
    s = height / 72.0
    line = min(2.5, k.OUTLINE / s)      # the outline stays one weight however large the figure is drawn
    ginger = k.surface(p, GINGER)
    body = [
        k.shadow(p, 34, 71, 20, 3.5, deviation=3),
        k.el("circle", cx=30, cy=16, r=13, fill=ginger, stroke=k.shade(GINGER, -0.4), stroke_width=line),
        k.el("path", d="M17 27 H43 L56 36 Q60 42 54 45 L44 40 L44 52 L52 66 Q52 72 45 71 "
                       "L30 58 L15 71 Q8 72 8 66 L16 52 L16 40 L6 45 Q0 42 4 36 Z",
             fill=ginger, stroke=k.shade(GINGER, -0.4), stroke_width=line, stroke_linejoin="round"),
        k.el("rect", x=21, y=22, width=18, height=8, fill=k.colour(GINGER)),
        k.el("circle", cx=25, cy=14, r=2.2, fill="#ffffff"),
        k.el("circle", cx=35, cy=14, r=2.2, fill="#ffffff"),
        k.el("path", d="M24 20 q6 5 12 0", fill="none", stroke="#ffffff", stroke_width=2, stroke_linecap="round"),
        k.el("circle", cx=30, cy=35, r=2.4, fill=k.colour("strawberry")),
        k.el("circle", cx=30, cy=45, r=2.4, fill=k.colour("mint")),
        k.el("path", d="M9 39 l5 -3 M51 39 l-5 -3 M12 64 l6 -2 M48 64 l-6 -2", stroke="#ffffff", stroke_width=2,
             stroke_linecap="round"),
        k.glint(21, 5, 9, 4, opacity=0.5),
    ]
    return k.group(*body, transform="translate(%s %s) scale(%s)" % (k._num(x - 30 * s), k._num(y - 72 * s), k._num(s)))


CHIMNEYS = ("strawberry", "lemon", "sky")       # the post box's buttons 1, 2, 3: red, yellow, blue


def chimney(p, x, y, w, h, fill):
    """One chimney standing on x, y (its foot), w wide and h tall, in a candy colour with white bands."""
    top = y - h
    return k.group(
        k.el("rect", x=x, y=top + 10, width=w, height=h - 10, fill=k.surface(p, fill), **k.outline(fill)),
        k.el("rect", x=x - 5, y=top, width=w + 10, height=16, rx=4, fill=k.surface(p, fill), **k.outline(fill)),
        k.el("rect", x=x, y=top + h * 0.45, width=w, height=7, fill="#ffffff", opacity=0.7),
        k.glint(x + 4, top + 20, w * 0.25, h * 0.2, opacity=0.4, angle=0))


def candy_house(p, x, y, w, door_open=False, knob=False, chimneys=True, door_inside=None):
    """The sweet house, its front w wide standing on x (left), y (ground): gingerbread walls with icing,
    a pink roof with white scallops, two windows, a chocolate door (open or shut; shut, it has only the hole
    where its knob belongs, and knob draws the candy knob fitted) and three chimneys red, yellow, blue. Its
    parts lie at fixed fractions of w, so a view can put its hot spots on them: door(w), the chimneys' tops
    chimney_tops(w)."""
    h = w * 0.62
    wall_top = y - h
    out = [k.shadow(p, x + w * 0.55, y, w * 0.55, w * 0.05)]
    if chimneys:
        for i, fill in enumerate(CHIMNEYS):
            cx, foot = chimney_foot(x, y, w, i)
            _, top = chimney_top(x, y, w, i)
            out.append(chimney(p, cx - w * 0.045, foot, w * 0.09, foot - top, fill))
    out.append(k.el("rect", x=x, y=wall_top, width=w, height=h, fill=k.surface(p, "wafer"), **k.outline("wafer")))
    out.append(k.el("rect", x=x, y=wall_top, width=w, height=h, fill=k.wafer(p, "wafer", max(14, w * 0.06)),
                    opacity=0.35))
    # Roof.
    roof = "M%s %s L%s %s L%s %s Z" % (k._num(x - w * 0.1), k._num(wall_top + 6), k._num(x + w / 2),
                                       k._num(wall_top - w * 0.42), k._num(x + w * 1.1), k._num(wall_top + 6))
    out.append(k.el("path", d=roof, fill=k.surface(p, "pink"), **k.outline("pink")))
    n = 9
    for i in range(n + 1):
        sx = x - w * 0.1 + i * w * 1.2 / n
        out.append(k.el("circle", cx=sx, cy=wall_top + 6, r=w * 0.045, fill="#ffffff", stroke=k.colour("white", 2),
                        stroke_width=2))
    out.append(k.icing_drips(x, wall_top + 8, w, depth=w * 0.05))
    for i, fill in enumerate(("strawberry", "mint", "lemon", "sky", "lavender")):
        out.append(k.candy_disc(p, x + w * (0.1 + i * 0.2), y - h * 0.1, w * 0.025, fill, weight=2))
    # Windows.
    for wx in (x + w * 0.1, x + w * 0.7):
        ww = w * 0.2
        out.append(k.el("rect", x=wx, y=wall_top + h * 0.22, width=ww, height=ww, rx=8, fill=k.glass(p),
                        **k.outline("cream")))
        out.append(k.el("path", d="M%s %s V%s M%s %s H%s" % (k._num(wx + ww / 2), k._num(wall_top + h * 0.22),
                                                             k._num(wall_top + h * 0.22 + ww), k._num(wx),
                                                             k._num(wall_top + h * 0.22 + ww / 2), k._num(wx + ww)),
                        stroke="#ffffff", stroke_width=5))
        out.append(k.el("rect", x=wx, y=wall_top + h * 0.22, width=ww, height=ww, rx=8, fill="none",
                        **k.outline("cream", 5)))
    dx, dy, dw, dh = door(x, y, w)
    out.append(k.door(p, dx, dy, dw, dh, "chocolate", open_=door_open, inside=door_inside, handle=False))
    if knob and not door_open:
        out.append(candy_knob_at(p, *knob_box(dx, dy, dw, dh)[:3]))
    return k.group(*out)


def door(x, y, w):
    """The sweet house's door box (x, y, w, h) for a house of width w standing on x, y."""
    dw, dh = w * 0.24, w * 0.38
    return x + w / 2 - dw / 2, y - dh, dw, dh


CHIMNEY_AT = (0.22, 0.5, 0.78)      # across the front, as fractions of its width


def chimney_foot(x, y, w, i):
    """The middle of chimney i's foot (hidden under the roof), for a house of width w standing on x, y."""
    return x + w * CHIMNEY_AT[i], y - w * 0.62


def chimney_top(x, y, w, i):
    """The middle of chimney i's mouth, where its smoke rises: 0.14 w above the roof over its foot."""
    fx, fy = chimney_foot(x, y, w, i)
    roof = 0.42 * (1 - abs(CHIMNEY_AT[i] - 0.5) / 0.6)
    return fx, fy - w * (roof + 0.14)


def candy_knob(p, w, h, ring=12, ring_gap=8, group_gap=34):
    """The candy door knob, in a w x h box from the origin: a wrapped sweet seen from the side, its four
    groups of rings in the treasure box's bar colours (KNOB_STRIPES, the box's code) well apart."""
    width = sum(n * ring + (n - 1) * ring_gap for _, n in KNOB_STRIPES) + group_gap * (len(KNOB_STRIPES) - 1)
    pad = (w - width) / 2
    out = [k.shadow(p, w / 2 + 4, h - 8, w * 0.42, 6, deviation=3),
           k.el("path", d="M4 %s L%s 8 V%s Z" % (h / 2, pad - 4, h - 8), fill=k.surface(p, "white"),
                **k.outline("white", 2)),
           k.el("path", d="M%s %s L%s 8 V%s Z" % (w - 4, h / 2, w - pad + 4, h - 8), fill=k.surface(p, "white"),
                **k.outline("white", 2)),
           k.el("rect", x=pad - 8, y=6, width=width + 16, height=h - 14, rx=(h - 14) / 2, fill=k.glossy(p, "white"),
                **k.outline("white", 2))]
    x = pad
    for colour, count in KNOB_STRIPES:
        for _ in range(count):
            out.append(k.el("rect", x=x, y=10, width=ring, height=h - 22, rx=4, fill=k.colour(colour),
                            stroke=k.shade(colour, -0.3), stroke_width=1.5))
            x += ring + ring_gap
        x += group_gap - ring_gap
    out.append(k.glint(pad + 6, 14, width * 0.5, 8))
    return k.group(*out)


KNOB_W, KNOB_H = 320, 90        # the knob's own drawing; smaller pictures of it are this one scaled


def candy_knob_at(p, x, y, w):
    """The candy knob drawn w wide from x, y (its upper left), the close-up's drawing scaled down, so the
    house seen from afar shows the same sweet."""
    return k.group(candy_knob(p, KNOB_W, KNOB_H), transform="translate(%s %s) scale(%s)" % (
        k._num(x), k._num(y), k._num(w / KNOB_W)))


def knob_box(dx, dy, dw, dh):
    """Where the fitted knob lies on a door box (x, y, w, h): across it, a little right of its middle, as
    in the door's close-up; gives (x, y, w, h)."""
    w = dw * 0.94
    return dx + dw * 0.265, dy + dh * 0.47, w, w * KNOB_H / KNOB_W


def knob_picture(draw, name, door_box):
    """The fitted knob as a picture of its own for a view whose door lies at door_box (x, y, w, h), drawn by
    the view's draw(name, w, h, builder); gives its file name and the box to place it at."""
    x, y, w, _ = knob_box(*door_box)
    w = round(w)
    h = round(w * KNOB_H / KNOB_W)
    return draw(name, w, h, lambda p: candy_knob_at(p, 0, 0, w)), (x, y, w, h)


def match_box(p, x, y, w):
    """The match box, as the item's close-up draws it: red, its striped striking strip along the top, a
    lemon label with a flame; w wide and half as tall, x, y its upper left."""
    h = w / 2
    weight = k.OUTLINE if w >= 160 else k.THUMB_OUTLINE
    return k.group(
        k.el("rect", x=x, y=y, width=w, height=h, rx=w * 0.043, fill=k.surface(p, "strawberry"),
             **k.outline("strawberry", weight)),
        k.el("rect", x=x, y=y, width=w, height=h * 0.157, rx=w * 0.029,
             fill=k.stripes(p, k.colour("chocolate"), k.colour("chocolate", 0), round(max(2, w * 0.021), 1), 45),
             **k.outline("chocolate", weight * 2 / 3)),
        k.el("rect", x=x + w * 0.179, y=y + h * 0.3, width=w * 0.643, height=h * 0.543, rx=w * 0.036,
             fill=k.surface(p, "lemon"), **k.outline("lemon", weight * 2 / 3)),
        flame(x + w / 2, y + h * 0.757, h * 0.357),
        k.highlight_stroke("M%s %s H%s" % (k._num(x + w * 0.057), k._num(y + h * 0.957), k._num(x + w * 0.43)),
                           round(w / 70, 1), 0.3))


def flame(cx, base, h):
    """A match's flame standing on cx, base, h tall: red round a lemon heart."""
    w = h * 0.5
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        round(v, 1) for v in (cx, base, cx - w, base - h * 0.2, cx - w * 0.3, base - h * 0.7, cx, base - h,
                              cx + w * 0.3, base - h * 0.7, cx + w, base - h * 0.2, cx, base))
    inner = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        round(v, 1) for v in (cx, base, cx - w * 0.45, base - h * 0.15, cx - w * 0.1, base - h * 0.5, cx,
                              base - h * 0.62, cx + w * 0.1, base - h * 0.5, cx + w * 0.45, base - h * 0.15, cx, base))
    return (k.el("path", d=d, fill=k.colour("strawberry", 0), stroke=k.colour("strawberry"), stroke_width=2)
            + k.el("path", d=inner, fill=k.colour("lemon")))


def cage(p, x, y, w, h, open_=False, inside="", back=False):
    """The boy's cage: a lavender frame with bars, x, y its upper left. Open: its door swung out to the
    left; inside: what sits in it, drawn behind the bars; back: an opaque back wall, so an open cage
    drawn over a full one hides what was in it."""
    bars = []
    n = 6
    for i in range(1, n):
        bx = x + w * i / n
        if open_ and i <= 2:
            continue
        bars.append(k.el("rect", x=bx - 3, y=y, width=6, height=h, rx=3, fill=k.metal(p, "lavender"),
                         **k.outline("lavender", 2)))
    frame = [k.el("rect", x=x - 6, y=y - 8, width=w + 12, height=14, rx=6, fill=k.surface(p, "lavender"),
                  **k.outline("lavender")),
             k.el("rect", x=x - 6, y=y + h - 6, width=w + 12, height=14, rx=6, fill=k.surface(p, "lavender"),
                  **k.outline("lavender")),
             k.el("rect", x=x - 4, y=y, width=8, height=h, fill=k.surface(p, "lavender"), **k.outline("lavender", 2)),
             k.el("rect", x=x + w - 4, y=y, width=8, height=h, fill=k.surface(p, "lavender"),
                  **k.outline("lavender", 2))]
    door = ""
    if open_:
        door = k.group(*[k.el("rect", x=x - w * 0.34 + w * 0.11 * i, y=y + 6, width=5, height=h - 10, rx=2,
                              fill=k.metal(p, "lavender")) for i in range(3)],
                       k.el("rect", x=x - w * 0.36, y=y + 2, width=w * 0.36, height=8, rx=4,
                            fill=k.colour("lavender", 2)),
                       k.el("rect", x=x - w * 0.36, y=y + h - 8, width=w * 0.36, height=8, rx=4,
                            fill=k.colour("lavender", 2)))
    wall = k.el("rect", x=x, y=y, width=w, height=h,
                fill=k.vertical(p, k.colour("lavender", 0), k.colour("cream", 1))) if back else \
        k.el("rect", x=x, y=y, width=w, height=h, fill="#ffffff", opacity=0.12)
    return k.group(wall, inside, *bars, *frame, door)


def fork(p, x, y, w, fork_up=True):
    """The fork of the forklift standing on x (left), y (ground), w long, and its carriage on the mast:
    raised high or lowered to the ground (the load sits at fork_seat(x, y, w, fork_up))."""
    mast_x = x + w * 0.08
    sx, sy = fork_seat(x, y, w, fork_up)
    return (k.el("rect", x=mast_x - w * 0.03, y=sy - w * 0.1, width=w * 0.05, height=w * 0.12, fill=k.colour("grey", 2))
            + k.el("rect", x=sx - w * 0.02, y=sy, width=w * 0.44, height=w * 0.025, rx=3, fill=k.metal(p),
                   **k.outline("grey", 2)))


def forklift(p, x, y, w, fork_up=True, cage_part=""):
    """The yellow forklift standing on x (left), y (ground), w long, its mast at the left with the fork
    raised high or lowered to the ground (fork_up None: no fork, for a picture that draws it apart, as it
    moves); cage_part: markup drawn on the fork (its lower left corner at fork_seat(x, y, w, fork_up))."""
    h = w * 0.55
    out = [k.shadow(p, x + w * 0.55, y, w * 0.55, w * 0.045)]
    mast_x = x + w * 0.08
    mast_top = y - w * 1.45
    out.append(k.el("rect", x=mast_x, y=mast_top, width=w * 0.05, height=y - mast_top - w * 0.05, fill=k.metal(p),
                    **k.outline("grey")))
    out.append(k.el("rect", x=mast_x + w * 0.09, y=mast_top, width=w * 0.05, height=y - mast_top - w * 0.05,
                    fill=k.metal(p), **k.outline("grey")))
    if fork_up is not None:
        out.append(fork(p, x, y, w, fork_up))
    out.append(cage_part)
    # Body, cab, wheels.
    body_x = x + w * 0.22
    out.append(k.el("path", d="M%s %s H%s Q%s %s %s %s V%s H%s Z" % (
        k._num(body_x), k._num(y - h * 0.55), k._num(x + w * 0.8), k._num(x + w), k._num(y - h * 0.55), k._num(x + w),
        k._num(y - h * 0.2), k._num(y - w * 0.07), k._num(body_x)), fill=k.surface(p, "lemon"), **k.outline("lemon")))
    out.append(k.el("path", d="M%s %s V%s H%s L%s %s Z" % (
        k._num(body_x + w * 0.1), k._num(y - h * 0.55), k._num(y - h * 1.25), k._num(x + w * 0.62),
        k._num(x + w * 0.72), k._num(y - h * 0.55)),
        fill="none", stroke=k.colour("grey", 2), stroke_width=7, stroke_linejoin="round"))
    out.append(k.el("rect", x=body_x + w * 0.14, y=y - h * 0.78, width=w * 0.14, height=h * 0.1, rx=6,
                    fill=k.surface(p, "chocolate")))
    out.append(k.highlight_stroke("M%s %s H%s" % (k._num(body_x + 10), k._num(y - h * 0.5), k._num(x + w * 0.75))))
    for wx, r in ((x + w * 0.34, w * 0.1), (x + w * 0.82, w * 0.085)):
        out.append(k.el("circle", cx=wx, cy=y - r, r=r, fill="#3a3440", stroke="#1f1b24", stroke_width=3))
        out.append(k.el("circle", cx=wx, cy=y - r, r=r * 0.45, fill=k.metal(p), stroke=k.colour("grey", 2),
                        stroke_width=2))
    return k.group(*out)


def witch_by_forklift(x, y, w):
    """Where the witch stands beside the forklift standing on x (left), y (ground), w long: her feet's
    middle, the ground, her height; every picture of the two puts her there, at the cab's right."""
    return x + w * 8 / 7, y, w * 23 / 28


def peel_markup(p, x, y, length):
    """The wooden pizza peel held upright, its blade at the top, x, y the foot of its handle."""
    return k.group(k.el("rect", x=x - 5, y=y - length * 0.7, width=10, height=length * 0.7, rx=4,
                        fill=k.surface(p, "wafer"), **k.outline("wafer", 2)),
                   k.el("ellipse", cx=x, cy=y - length * 0.82, rx=length * 0.17, ry=length * 0.2,
                        fill=k.wood(p, "wafer"), **k.outline("wafer")))


def fork_seat(x, y, w, fork_up=True):
    """Where a load sits on the forklift's fork, which reaches out left of the mast: the fork's left end,
    raised or lowered (a load up to 0.36 w wide fits between it and the mast)."""
    sy = y - w * 1.02 if fork_up else y - w * 0.06
    return x - w * 0.32, sy


def candles(p, x, y, w, held_at=None):
    """The four candles the fed girl holds, on a tray w wide from x, y (the tray's top): 3, 5, 2, 4 flames.
    Each candle is as wide as its flames need, so every flame has the same room: big, and well apart
    from the next, so that the counts can be told at a glance. held_at: the girl's middle, where her two
    hands hold the tray's front."""
    gap = w * 0.04
    step = (w - gap * (len(CANDLE_FLAMES) - 1)) / sum(CANDLE_FLAMES)
    fw, fh = step * 0.66, step * 1.5
    top = y - 58
    rim = 8
    left, right = x - rim, x + w + rim
    lip = "M%s %s H%s L%s %s Q%s %s %s %s H%s Q%s %s %s %s Z" % tuple(round(v, 1) for v in (
        left, y, right, right - 6, y + 16, right - 8, y + 20, right - 14, y + 20, left + 14, left + 8, y + 20, left + 6,
        y + 16))
    out = [k.shadow(p, x + w / 2 + 6, y + 24, w / 2 + 4, 6),
           # The tray's floor seen from a little above, then its wooden front lip.
           k.el("rect", x=left, y=y - 10, width=right - left, height=16, rx=7, fill=k.colour("wafer", 0),
                **k.outline("wafer", 2)),
           k.el("path", d=lip, fill=k.wood(p, "wafer"), **k.outline("wafer", 2)),
           k.highlight_stroke("M%s %s H%s" % (round(left + 10, 1), y + 4, round(right - 10, 1)))]
    cx = x
    for count in CANDLE_FLAMES:
        cw = step * count
        out.append(k.el("rect", x=cx, y=top, width=cw, height=58, rx=6, fill=k.surface(p, "cream"),
                        **k.outline("cream", 2)))
        for f in range(count):
            fx = cx + step * (f + 0.5)
            out.append(k.el("path", d="M%s %s V%s" % (fx, top, top - 6), stroke=k.INK, stroke_width=2))
            out.append(k.el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(round(v, 1) for v in (
                fx, top - 4, fx - fw * 0.62, top - 4 - fh * 0.3, fx - fw * 0.2, top - 4 - fh * 0.72, fx, top - 4 - fh,
                fx + fw * 0.2, top - 4 - fh * 0.72, fx + fw * 0.62, top - 4 - fh * 0.3, fx, top - 4)),
                fill="#ffb02e", stroke="#e0641a", stroke_width=2, stroke_linejoin="round"))
            out.append(k.el("ellipse", cx=fx, cy=top - 4 - fh * 0.3, rx=fw * 0.2, ry=fh * 0.2, fill="#fff6c8"))
        cx += cw + gap
    if held_at is not None:
        for hx in (held_at - 24, held_at + 24):
            out.append(k.el("ellipse", cx=hx, cy=y + 12, rx=10, ry=12, fill=SKIN, stroke=SKIN_DARK, stroke_width=2))
    return k.group(*out)
