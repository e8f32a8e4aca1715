#!/usr/bin/env python3
"""Writes the scene files of the inventory bar, the item close-up and the interactive item widgets:
res/GameScene/ItemListLayer.csb, res/GameScene/ItemViewLayer.csb and res/Items/{MagicHand,Match,Mixer,
Water,Pizza}.csb. Their layouts are computed here (slot spacing, the pizza's slice circle), so they can
be made again after a change:
    python3 tools/make_item_scenes.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)
The node builders and the writer are scenekit's; number lists stay on one line, as people write them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from scenekit import image, node  # noqa: E402

CLOSE_UP = 440          # every close-up picture is drawn at this size (ItemLayer::SIZE)
SLOT = 80               # a slot button of the bar
THUMBNAIL = 72          # the picture inside it
BAR_HEIGHT = 200        # the header's strip
SLOT_Y = 150            # the slots' centre line in the strip (1086 on screen)

# The pizza's slices sit round a circle, positions 1 to 8 clockwise from the top; slice k lies at
# position SLICE_AT[k - 1], which is the clue the yellow drawer's ring of buttons asks for.
SLICE_AT = [1, 4, 7, 2, 5, 8, 3, 6]
# A lit slice is a wedge picture (Pizza_slice.png) SLICE_SIZE square, its point at the bottom middle,
# SLICE_POINT below the picture's centre: turned to the slice and put there, its point is the pizza's middle.
SLICE_SIZE = 140
SLICE_POINT = 65


def full(name, picture, **extra):
    """A picture laid over the whole close-up."""
    return image(name, picture, [CLOSE_UP // 2, CLOSE_UP // 2], [CLOSE_UP, CLOSE_UP], **extra)


def widget_root(name, children):
    """A node the size of the close-up: each widget file's root, and the layers inside it."""
    return node("Node", name, size=[CLOSE_UP, CLOSE_UP], children=children)


def item_list():
    # The sockets lie under the slot buttons, so the six places show while the slots are empty (hidden).
    sockets = [image(None, "item_slot_frame.png", [52 + (slot - 1) * 92, SLOT_Y], [SLOT, SLOT]) for slot in range(1, 7)]
    slots = [node("Button", "item%d" % slot, tag=0, image="item_slot.png", pressed="item_slot_pressed.png",
                  pos=[52 + (slot - 1) * 92, SLOT_Y],
                  size=[SLOT, SLOT], visible=False,
                  children=[image("itemImage", "clear.png", [SLOT // 2, SLOT // 2], [THUMBNAIL, THUMBNAIL])])
             for slot in range(1, 7)]
    menu = node("Button", "menu", image="item_menu.png", pressed="item_menu_pressed.png", pos=[596, SLOT_Y],
                size=[76, 76])
    # The list stands where the bar goes in the header: the header node sits 100 above the top of the
    # screen and its strip reaches 300 below it.
    return node("Node", "ItemListLayer", size=[640, BAR_HEIGHT], children=[
        node("Node", "itemList", pos=[0, -300], size=[640, BAR_HEIGHT], children=sockets + slots + [menu]),
    ])


def item_view():
    def close(pos, size, **keys):
        return node("Button", "close", image="item_close.png", pressed="item_close_pressed.png", pos=pos, size=size,
                    **keys)
    # The panel itself is clear: its iced card (tools/make_aids_pictures.py) lies under the item's widget.
    panel = node("Panel", "itemViewLayer", pos=[320, 468], size=[560, 560], fill=[255, 248, 236, 0], touch=False,
                 children=[image("card", "aid_card_560x560.png", [280, 280], [560, 560]), close([524, 524], [56, 56])])
    return node("Node", "ItemViewLayer", size=[640, 936], children=[panel, close([580, 956], [72, 72], visible=False)])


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
        # The wedges are centred on the lock's button positions (button 1 at the top, clockwise), so a
        # lit slice points at one button, and the mirror reading points at buttons too.
        degrees = (SLICE_AT[k - 1] - 1) * 45
        angle = math.radians(degrees)
        pos = [round(centre_x + SLICE_POINT * math.sin(angle)), round(centre_y + SLICE_POINT * math.cos(angle))]
        slices.append(image(str(k), "Pizza_slice.png", pos, [SLICE_SIZE, SLICE_SIZE], visible=False,
                            rotation=degrees or None))
    return widget_root("pizzaPeel", [
        widget_root("peel", [
            full("pizza", "PizzaPeel_pizza.png", visible=False),
            full("cut", "PizzaPeel_cut.png", visible=False),
        ]),
        widget_root("pizza", [
            full("cut", "Pizza_cut.png", opacity=0),
            image("action", "Pizza_cutter.png", [318, 167], [160, 160], opacity=0),
        ] + slices),
    ])


def write(folder, name, tree):
    sk.write_scene(folder, name, tree, indent=2, inline_numbers=True)


def main():
    sk.use_res()
    write("res/GameScene", "ItemListLayer.csb", item_list())
    write("res/GameScene", "ItemViewLayer.csb", item_view())
    for name, tree in [("MagicHand", magic_hand()), ("Match", match()), ("Mixer", mixer()), ("Water", water()),
                       ("Pizza", pizza())]:
        write("res/Items", name + ".csb", tree)


if __name__ == "__main__":
    main()
