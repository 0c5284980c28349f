"""Where things are along the long street (world units; the room is centred on x = 0)."""

import math

WIDTH = 414.12
HALF = WIDTH / 2

# Stretches of the street, left to right.
ZONES = [
    ("witch", -HALF, -184.0),
    ("garden", -184.0, -150.0),
    ("meadow", -150.0, -84.0),
    ("pond", -84.0, -36.0),
    ("village", -36.0, 5.0),
    ("market", 5.0, 44.0),
    ("village2", 44.0, 76.0),
    ("dwarf", 76.0, 106.0),
    ("forest", 106.0, 144.0),
    ("playground", 144.0, HALF),
]

# The six places the navigation bar stops at, in button order (x = camera x of the stop).
PLACES = [
    ("witch_house", -193.9),
    ("garden", -170.5155),
    ("pond", -58.5),
    ("market_square", 23.8),
    ("dwarf_house", 90.1),
    ("playground", 163.2),
]

# House doors: centre x, sill y, width and height (world units); exits to scenes 3 and 2.
DOORS = {
    "witch_house": {"x": -193.3, "sill": 3.3, "w": 2.0, "h": 4.3, "scene": 3},
    "dwarf_house": {"x": 90.1, "sill": 3.3, "w": 2.1, "h": 4.4, "scene": 2},
}

# The water of the pond, in the street's back half.
POND = {"x0": -70.5, "x1": -46.5, "front": 1.05, "back": 3.35}


def zone_at(x):
    for name, a, b in ZONES:
        if a <= x < b:
            return name
    return ZONES[-1][0] if x >= 0 else ZONES[0][0]


def in_zone(x, name, margin=0.0):
    for zn, a, b in ZONES:
        if zn == name and a - margin <= x < b + margin:
            return True
    return False


def floor_top(x):
    """World y of the ground's back edge, where the scenery behind the street stands."""
    y = 3.52 + 0.05 * math.sin(x * 1.3) + 0.03 * math.sin(x * 3.7 + 1.0)
    for door in DOORS.values():
        d = abs(x - door["x"])
        half = door["w"] / 2 + 0.35
        if d < half + 0.6:
            t = 1.0 if d < half else 1.0 - (d - half) / 0.6
            t = t * t * (3 - 2 * t)
            y = y * (1 - t) + (door["sill"] - 0.02) * t
    return y

# The round paving of the market square, centred in front of the fountain.
MARKET = {"x": 23.8, "y": 1.62, "rx": 8.6, "ry": 1.32}


def in_market(x, y, margin=0.0):
    return ((x - MARKET["x"]) / (MARKET["rx"] + margin)) ** 2 + ((y - MARKET["y"]) / (MARKET["ry"] + margin * 0.15)) ** 2 < 1
