"""Where things are in the dwarfs' house (world units; the room is centred on x = 0, y up).

The framing matches the long street: the camera rests at y 5.4 (view 0 to 10.8), the floor is
the bottom third and characters stand between y 0.18 and 3.02.
"""

WIDTH = 106.42
HALF = WIDTH / 2

FLOOR_BOTTOM = -2.9  # lowest drawn y (the camera sits lower while the character tray is open)
WALL_BASE = 3.5  # where the floor meets the back wall
STAND_FRONT = 0.18  # nearest place a character stands
STAND_BACK = 3.02  # farthest place a character stands
AGAINST_WALL = 3.22  # foot line of furniture standing against the wall
RAIL = 5.15  # top of the wooden wainscot
BEAM_BOTTOM = 9.9  # underside of the long wall beam
BEAM_TOP = 10.42
TOP = 11.2  # highest drawn y

POSTS = [-53.0, -41.6, -27.8, -13.9, 13.9, 34.1, 53.0]

# Stretches of the room, left to right: the wall finish changes with them.
ZONES = [
    ("entrance", -HALF, -41.6, "plaster"),
    ("hearth", -41.6, -27.8, "stone"),
    ("kitchen", -27.8, -13.9, "plaster"),
    ("dining", -13.9, 13.9, "plaster"),
    ("living", 13.9, 34.1, "plaster"),
    ("bedroom", 34.1, HALF, "stars"),
]

DOOR = {"x": -49.0, "sill": WALL_BASE, "w": 2.1, "h": 4.4}

# Round windows: centre x, centre y, radius, curtain colour (None: no curtains), flower colour.
WINDOWS = [
    (-16.1, 7.3, 1.0, "#D9483B", "#F4C95D"),
    (-5.6, 7.15, 1.2, "#3E63B6", "#F6F0E6"),
    (5.6, 7.15, 1.2, "#3E63B6", "#D9483B"),
    (31.3, 7.3, 1.0, "#7FAF55", "#E98BA6"),
    (42.25, 7.45, 0.95, "#7B4B94", "#F4C95D"),
]

KITCHEN_HEARTH_X = -35.0
FIREPLACE_X = 20.5

# The dwarfs' colours: chairs, bunting, caps.
DWARF_COLOURS = ["#D9483B", "#F4C95D", "#3E63B6", "#7FAF55", "#7B4B94", "#E0903E", "#2F7F79"]

