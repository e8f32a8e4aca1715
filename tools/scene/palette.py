"""The generated views' palette, so that they read as one game, and the clue figures more than one picture
repeats (the girl's candles, the candy knob's rings). Needs nothing.
"""

# A palette shared by the generated views, so they look like one game.
CREAM = [255, 248, 236, 255]
PAPER = [241, 238, 233, 255]
PINK = [236, 150, 180, 255]
ROSE = [214, 120, 156, 255]
BROWN = [96, 60, 44, 255]
CHOCOLATE = [120, 72, 48, 255]
GRASS = [150, 200, 140, 255]
SKY = [200, 228, 246, 255]
WHITE = [255, 255, 255, 255]
BLACK = [0, 0, 0, 255]
GREY = [150, 150, 150, 255]
RED = [220, 60, 60, 255]
YELLOW = [245, 205, 60, 255]
BLUE = [70, 120, 220, 255]
GREEN = [80, 170, 90, 255]
TEXT = [70, 40, 30]

# The rooms' own colours, each used by several room generators: the figures and the sweet house...
SKIN = (250, 218, 190, 255)
DARK = (60, 40, 40, 255)               # a figure's eyes and dark lines, a wick
WALL = [250, 236, 214, 255]            # the sweet room's walls, the hub's back wall
FLOOR = [196, 170, 132, 255]
RIGHT_WALL = [226, 222, 240, 255]      # the hub's right wall and the close-ups of what stands by it
LEFT_WALL = [222, 240, 226, 255]       # the hub's left wall and the unicorn's close-ups
STREET = [214, 226, 236, 255]          # the street's sky
ROAD = [176, 170, 160, 255]
BRICK = (150, 70, 50, 255)
SOOT = (40, 28, 24, 255)
DARK_WOOD = [150, 100, 60, 255]        # the sweet room's furniture, the street's trees
SILVER = (190, 190, 200, 255)          # a fork, a screw, a spatula
FLAME = (255, 160, 40, 255)
WAX = (250, 246, 230, 255)
OIL = (230, 190, 60, 255)
INK = (70, 40, 30, 255)                # TEXT, as a picture's colour
WITCH_HAT = (70, 40, 110, 255)         # the witch, in whichever room she is drawn
WITCH_SKIN = (170, 220, 150, 255)
WITCH_NOSE = (120, 170, 100, 255)
WITCH_ROBE = (90, 50, 130, 255)
GIRL_HAIR = (120, 70, 40, 255)          # the girl, hungry, taking pictures or holding the candles
GIRL_DRESS = (236, 120, 150, 255)
OLIVE = (70, 90, 40, 255)
PIMENTO = (210, 60, 50, 255)
FORKLIFT = [245, 190, 40, 255]
# ... and the machines and boxes.
SHADOW = [60, 40, 34, 255]             # a slot, a keyhole, a wheel
WOOD = [176, 122, 80, 255]
STEEL = [170, 175, 185, 255]
DARK_STEEL = [90, 95, 105, 255]
DARK_YELLOW = [200, 160, 40, 255]
DARK_BLUE = [40, 80, 170, 255]

# The girl's four candles, a clue for the yellow chest's middle drawer: their flames, left to right.
CANDLE_FLAMES = (3, 5, 2, 4)

# The treasure box's code on the candy door knob: rings per stripe, in the colours of the box's bars.
KNOB_STRIPES = [("strawberry", 2), ("lemon", 4), ("mint", 1), ("sky", 3)]
