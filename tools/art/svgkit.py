"""The shared art kit: the candy forest's palette, surfaces, outlines, shadows, textures and the builders
of the things many pictures share. Every picture of res/ is an SVG drawn from these; the build rasterises
it (tools/art/rasterise.py). tools/art/README.md documents each builder with an example.

    from art import svgkit as k
    p = k.Picture(440, 440)
    p.add(k.shadow(p, 220, 390, 150, 22))
    p.add(k.rounded(p, 80, 120, 280, 240, "pink", radius=40))
    p.add(k.emoji("key", 150, 150, 140))
    p.write(path)

A builder takes the Picture first (it registers its gradients, patterns and filters there, each once) and
returns SVG markup as a string; coordinates are design pixels. Light comes from the upper left: surfaces
are lighter there and shadows fall down-right. Standard library only.

This module is the kit's one door: the generators import only it, and it gathers the kit's parts, each a
module of its own (kit_markup, kit_palette, kit_lines, kit_shapes, kit_scenery, kit_things), so that
`k.name` reaches every builder wherever it lives.
"""
from .kit_lines import blur, drop_shadow, glint, highlight_stroke, ink_line, outline, shadow
from .kit_markup import PRESSED_FILTER, Picture, _num, attrs, el, group, inline, pressed, write_pair
from .kit_palette import (FONT, INK, OUTLINE, PALETTE, SHADOW, THUMB_OUTLINE, _rgb, colour, dots, edge,
                          glass, glossy, horizontal, metal, mix, shade, stripes, surface, vertical, wafer, wood)
from .kit_scenery import (WALLPAPERS, cloud, gumdrop_tree, icing_drips, lollipop_tree, room_indoor, room_outdoor,
                          wallpaper)
from .kit_shapes import (FLAVOURS, SKY_SYMBOLS, SUITS, TOOL_SHAPES, candy_disc, emoji, figure, flavour, knob, rounded,
                         sky_symbol, suit, text, tool_shape)
from .kit_things import (dial, digit_wheel, door, drawer, keypad_key, lid, padlock, plain_button,
                         speech_bubble)
