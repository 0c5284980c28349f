"""Where things are in the witch's cottage (world units; the room is centred on x = 0, y up).

Framed like the dwarfs' house and the long street: the camera rests at y 5.4 (view 0 to 10.8),
the floor is the bottom third and characters stand between y 0.18 and 3.02.
"""

WIDTH = 71.16
HALF = WIDTH / 2

FLOOR_BOTTOM = -2.9  # lowest drawn y (the camera sits lower while the character tray is open)
WALL_BASE = 3.5  # where the floor meets the back wall
STAND_FRONT = 0.18  # nearest place a character stands
STAND_BACK = 3.02  # farthest place a character stands
AGAINST_WALL = 3.22  # foot line of furniture standing against the wall
RAIL = 5.0  # top of the teal wainscot
BEAM_BOTTOM = 9.9  # underside of the long (a little wobbly) wall beam
BEAM_TOP = 10.42
TOP = 11.2  # highest drawn y

# Crooked posts: x at the floor and how far (units) each leans over by the beam.
POSTS = [(-35.3, 0.0), (-26.4, 0.26), (-13.6, -0.2), (6.6, 0.16), (21.0, -0.24), (35.3, 0.0)]

# Stretches of the room, left to right.
ZONES = [
    ("entrance", -HALF, -26.4),
    ("cauldron", -26.4, -13.6),
    ("workshop", -13.6, 6.6),
    ("loft", 6.6, 21.0),
    ("magic", 21.0, HALF),
]

DOOR = {"x": -31.6, "sill": WALL_BASE, "w": 2.0, "h": 4.3}

# The big round window with the moonlit forest: centre x, y and radius.
WINDOW = (-3.5, 7.2, 1.7)

CAULDRON_X = -20.0  # the cauldron alcove
JAR_NICHE_X = -24.0  # shelves of jars built into the wall
LOFT = (6.5, 21.1, 7.75)  # loft floor from x0 to x1, its underside at y
LADDER_X = 8.0
CAT_BASKET_X = 23.4

# The round magic door and the three gem holders beside it (centre of each gem's socket).
MAGIC_DOOR = {"x": 28.0, "sill": WALL_BASE, "d": 3.0}
GEM_HOLDERS = [("gem1", 30.9, 6.45, "#D9483B", "heart"), ("gem2", 30.9, 5.45, "#3E63B6", "drop"),
               ("gem3", 30.9, 4.45, "#4F9A4A", "star")]

TEAL = "#2F7F79"
PLUM = "#7B4B94"
