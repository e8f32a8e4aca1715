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

# The girl's four candles, a clue for the yellow chest's middle drawer: their flames, left to right.
CANDLE_FLAMES = (3, 5, 2, 4)

# The treasure box's code on the candy door knob: rings per stripe, in the colours of the box's bars.
KNOB_STRIPES = [("strawberry", 2), ("lemon", 4), ("mint", 1), ("sky", 3)]
