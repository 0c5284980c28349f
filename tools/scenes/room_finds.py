"""Little things to find in the rooms' quiet stretches (content/Prefabs2/descriptions/finds.json):
a snail on the street by the mushroom houses, a mouse's hole at the back of the dwarfs' floor and a
butterfly on a flower in the witch's house, each where nothing else stands near."""

# For each scene: the find's name, its template, ObjectID, and x and the line it stands on (the
# mouse's hole in the skirting, where the wall meets the floor). They are fixed: no base holds them.
FINDS = {
    1: ("street_snail", "snail", 1801, 124.0, 2.6),
    2: ("mouse_hole", "mouse_hole", 2801, 30.5, 3.28),
    3: ("witch_butterfly", "resting_butterfly", 3801, 16.5, 2.9),
}


def stock(room, descriptions, scene):
    """Places scene `scene`'s find. `room` is that room's Furnisher."""
    room.objects.update({o["name"]: o for o in descriptions})
    name, template, object_id, x, foot = FINDS[scene]
    room.put(name, template, object_id, x, foot)
