#!/usr/bin/env python3
"""Writes the scene files of the inventory bar, the item close-up and the interactive item widgets:
res/GameScene/ItemListLayer.csb, res/GameScene/ItemViewLayer.csb and res/Items/{MagicHand,Match,Mixer,
Water,Pizza}.csb. Their layouts are computed here (slot spacing, the pizza's slice circle), so they can
be made again after a change:
    python3 tools/make_item_scenes.py [RES_DIR]   (default: the res/ folder beside tools/)
"""
import json
import math
import os
import re
import sys

CLOSE_UP = 440          # every close-up picture is drawn at this size (ItemLayer::SIZE)
SLOT = 80               # a slot button of the bar
THUMBNAIL = 72          # the picture inside it
BAR_HEIGHT = 200        # the header's strip
SLOT_Y = 150            # the slots' centre line in the strip (1086 on screen)

# The pizza's slices sit round a circle, positions 1 to 8 clockwise from the top; slice k lies at
# position SLICE_AT[k - 1], which is the clue the yellow drawer's ring of buttons asks for.
SLICE_AT = [1, 4, 7, 2, 5, 8, 3, 6]
SLICE_RADIUS = 95


def image(name, picture, pos, size, **extra):
    node = {"type": "Image", "name": name, "image": picture, "pos": pos, "size": size}
    node.update(extra)
    return node


def full(name, picture, **extra):
    """A picture laid over the whole close-up."""
    return image(name, picture, [CLOSE_UP // 2, CLOSE_UP // 2], [CLOSE_UP, CLOSE_UP], **extra)


def widget_root(name, children):
    return {"type": "Node", "name": name, "size": [CLOSE_UP, CLOSE_UP], "children": children}


def item_list():
    slots = []
    for slot in range(1, 7):
        slots.append({
            "type": "Button", "name": "item%d" % slot, "tag": 0, "image": "item_slot.png",
            "pos": [52 + (slot - 1) * 92, SLOT_Y], "size": [SLOT, SLOT], "visible": False,
            "children": [image("itemImage", "clear.png", [SLOT // 2, SLOT // 2], [THUMBNAIL, THUMBNAIL])],
        })
    menu = {"type": "Button", "name": "menu", "image": "item_menu.png", "pos": [596, SLOT_Y], "size": [76, 76],
            "title": "菜单", "titleSize": 24, "titleColor": [90, 50, 40]}
    # The list stands where the bar goes in the header: the header node sits 100 above the top of the
    # screen and its strip reaches 300 below it.
    return {"type": "Node", "name": "ItemListLayer", "size": [640, BAR_HEIGHT], "children": [
        {"type": "Node", "name": "itemList", "pos": [0, -300], "size": [640, BAR_HEIGHT],
         "children": slots + [menu]},
    ]}


def item_view():
    close_title = {"title": "×", "titleSize": 40, "titleColor": [255, 255, 255]}
    panel = {"type": "Panel", "name": "itemViewLayer", "pos": [320, 468], "size": [560, 560],
             "fill": [255, 248, 236, 255], "touch": False, "children": [
                 dict({"type": "Button", "name": "close", "image": "item_close.png", "pos": [524, 524],
                       "size": [56, 56]}, **close_title),
             ]}
    outer = dict({"type": "Button", "name": "close", "image": "item_close.png", "pos": [580, 956],
                  "size": [72, 72], "visible": False}, **close_title)
    return {"type": "Node", "name": "ItemViewLayer", "size": [640, 936], "children": [
        panel,
        outer,
    ]}


def magic_hand():
    return widget_root("magicHand", [full("action", "MagicHand_glow.png", opacity=0)])


def match():
    return widget_root("match", [
        full("open", "MatchBox_open.png", opacity=0),
        image("action", "MatchStick_fire.png", [300, 300], [120, 120], visible=False),
        image("driver", "MatchBox_drawer.png", [220, 150], [260, 120], visible=False),
        image("corocoro", "MatchBox_sticks.png", [220, 160], [200, 80], visible=False),
    ])


def mixer():
    return widget_root("mixer", [
        image("strawberry", "Mixer_strawberry.png", [220, 260], [140, 140], opacity=0),
        full("complate", "Mixer_drink.png", visible=False),
        full("open", "Mixer_open.png", visible=False),
        full("black", "Mixer_shadow.png", opacity=0),
        full("red", "Roller_paint.png", opacity=0),
    ])


def water():
    return widget_root("water", [full("open", "Water_cork.png", opacity=0)])


def pizza():
    centre_x, centre_y = CLOSE_UP / 2, CLOSE_UP * 0.53     # the pizza's middle (the picture's y runs down)
    slices = []
    for k in range(1, 9):
        angle = math.radians((SLICE_AT[k - 1] - 1) * 45 + 22.5)  # the middle of the wedge
        pos = [round(centre_x + SLICE_RADIUS * math.sin(angle)), round(centre_y + SLICE_RADIUS * math.cos(angle))]
        slices.append(image(str(k), "Pizza_slice.png", pos, [70, 70], visible=False))
    return widget_root("pizzaPeel", [
        {"type": "Node", "name": "peel", "size": [CLOSE_UP, CLOSE_UP], "children": [
            full("pizza", "PizzaPeel_pizza.png", visible=False),
            full("cut", "PizzaPeel_cut.png", visible=False),
        ]},
        {"type": "Node", "name": "pizza", "size": [CLOSE_UP, CLOSE_UP], "children": [
            full("cut", "Pizza_cut.png", opacity=0),
            image("action", "Pizza_cutter.png", [318, 167], [160, 160], opacity=0),
        ] + slices},
    ])


def write(path, tree):
    text = json.dumps(tree, ensure_ascii=False, indent=2)
    # Number pairs and colours on one line, as people write them.
    text = re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda m: "[" + re.sub(r",\s+", ", ", m.group(1)) + "]", text)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + "\n")


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    game, items = os.path.join(res, "GameScene"), os.path.join(res, "Items")
    os.makedirs(game, exist_ok=True)
    os.makedirs(items, exist_ok=True)
    write(os.path.join(game, "ItemListLayer.csb"), item_list())
    write(os.path.join(game, "ItemViewLayer.csb"), item_view())
    for name, tree in [("MagicHand", magic_hand()), ("Match", match()), ("Mixer", mixer()), ("Water", water()),
                       ("Pizza", pizza())]:
        write(os.path.join(items, name + ".csb"), tree)


if __name__ == "__main__":
    main()
