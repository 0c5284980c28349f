"""What is in the street's sky and on its pond (scene 1), drawn by tools/art/build_sky.py:

- the island on the pond, whose two little houses lead into the dwarfs' and the witch's houses,
  and whose own sun turns day into night and back;
- the street's sun, which keeps near the view along the street and can be tapped everywhere but
  over the meadow, where a tap in the sky is for the flying saucer;
- the flying saucer over the meadow, which comes down with its lights on and goes back up;
- the light show in the forest, switched by a bear button.

By day the room's light is white; by night it is a deep blue, under which the stars, the moon,
the saucer's lights and the light show still shine.
"""

DEPTH = 50
ART = "art/longscene/sky/"
DAY = [1, 1, 1, 1]
NIGHT = [0.42, 0.48, 0.78, 1]

ISLAND = (-55.2, 2.95)  # the island's waterline
HOUSES = [  # name, scene, the house's middle on the island, its size, its shake
    ("Island dwarf house", 2, (-1.15, 1.7), (1.5, 1.6), "shake_dwarf"),
    ("Island witch house", 3, (1.2, 1.8), (1.3, 1.8), "shake_witch"),
]
ISLAND_SUN = (0.3, 3.45)

SKY_ARC_Y = 4.8
SKY_RADIUS = 3.6
SAUCER = (-112.0, 8.3)
# The sun can be tapped all along the street but over the saucer's stretch of the meadow.
SUN_RANGES = [-207.06, -128.0, -96.0, 207.06]
LIGHT_SHOW = (132.6, 3.45)
LIGHTS = [("red", -3.0, 2.4), ("yellow", -1.8, 3.6), ("green", -0.5, 4.3), ("blue", 0.9, 4.1),
          ("purple", 2.1, 3.3), ("pink", 3.0, 2.2)]


def sprite(picture, layer, order, lit=True, colour=None):
    fields = {"Sprite": ART + picture, "SortingLayer": layer, "OrderInLayer": order}
    if not lit:
        fields["AffectedByLight"] = False
    if colour:
        fields["Color"] = colour
    return {"type": "SpriteRenderer", "fields": fields}


def tap_target(name, at, size, module, layer="Selection", children=(), extra=()):
    """Something only tapped, never carried: a drag that starts on it scrolls the room."""
    return {
        "name": name,
        "layer": layer,
        "position": [round(at[0], 4), round(at[1], 4), DEPTH],
        "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 0}}},
            {"type": "LayerControl"},
            {"type": "TouchControl"},
            {"type": "BoxCollider2D", "fields": {"Size": list(size)}},
        ] + list(extra) + [module],
        "children": list(children),
    }


def island():
    x, y = ISLAND
    order = -round(y * 1000)  # behind whatever floats in front of it
    nodes = [{"name": "Island", "position": [x, y, DEPTH], "components": [
        {"type": "SkeletonRenderer", "fields": {"SkeletonDataPath": ART + "island.json", "StartingAnimation": "",
                                                "SortingLayer": "Objects", "OrderInLayer": order}},
        {"type": "IslandAnimation", "fields": {"LoopAnimations": ["idle", "feiji"]}}]}]
    for name, scene, (hx, hy), size, shake in HOUSES:
        nodes.append(tap_target(name, (x + hx, y + hy), size, {"type": "IslandSelectionControl", "fields": {
            "SceneIndex": scene, "IslandAnimation": "Island:SkeletonRenderer", "HouseAnim": shake}}))
    nodes.append(tap_target("Island sun", (x + ISLAND_SUN[0], y + ISLAND_SUN[1]), (1.4, 1.4), {
        "type": "IslandSunControl", "fields": {"Island": "Island:SkeletonRenderer", "SunToMoon": "SunToMoon",
                                               "MoonToSun": "MoonToSun", "IslandAnimation": "Island:IslandAnimation"}}))
    return nodes


def sky_sun():
    arc = {"name": "Sky sun arc", "position": [0, SKY_ARC_Y, DEPTH], "children": [
        # The night's stars keep with the arc's centre, which keeps near the view.
        {"name": "Night stars", "position": [0, 3.9, 0], "components": [
            sprite("night_stars.svg", "Background", 2, lit=False, colour=[1, 1, 1, 0])]}]}
    sun = tap_target("Sky sun", (0, SKY_ARC_Y + SKY_RADIUS), (1.6, 1.6), {"type": "SunControl", "fields": {
        "DayColor": DAY, "NightColor": NIGHT, "IsDay": True, "CenterPoint": "Sky sun arc", "Radius": SKY_RADIUS,
        "Sun": "Sky sun/Sun", "Moon": "Sky sun/Moon", "Days": ["Sky sun/Sun/Glow:SpriteRenderer"],
        "Nights": ["Sky sun arc/Night stars:SpriteRenderer"], "ActiveRanges": SUN_RANGES}}, layer="Default",
        children=[
            {"name": "Sun", "components": [sprite("sky_sun.svg", "Background", 51)],
             "children": [{"name": "Glow", "components": [sprite("sky_sun_glow.svg", "Background", 50)]}]},
            {"name": "Moon", "active": False, "components": [sprite("sky_moon.svg", "Background", 51, lit=False)]}])
    return [arc, sun]


def saucer():
    return tap_target("Saucer", SAUCER, (2.5, 1.3), {"type": "UFOcontrol", "fields": {
        "Lights": ["Saucer/Lights", "Saucer/Beam"]}}, extra=[sprite("saucer.svg", "Objects", 30000)], children=[
        {"name": "Lights", "active": False, "components": [sprite("saucer_lights.svg", "Objects", 30001, lit=False)]},
        {"name": "Beam", "active": False, "position": [0, -1.5, 0],
         "components": [sprite("saucer_beam.svg", "Objects", 29999, lit=False)]}])


def light_show():
    x, y = LIGHT_SHOW
    lights = {"name": "Light show lights", "position": [x, y, DEPTH], "children": [
        {"name": "Light " + colour, "position": [dx, dy, 0],
         "components": [sprite("light_%s.svg" % colour, "Objects", 20000 + k, lit=False, colour=[1, 1, 1, 0])]}
        for k, (colour, dx, dy) in enumerate(LIGHTS)]}
    order = -round((y - 0.7) * 1000)
    button = tap_target("Light show", (x, y), (1.3, 1.5), {"type": "BearBtnControl", "fields": {
        "ActiveBtn": "Light show/On", "Highlights": "Light show lights"}},
        extra=[sprite("bear_button.svg", "Objects", order)],
        children=[{"name": "On", "active": False, "components": [sprite("bear_button_on.svg", "Objects", order + 1)]}])
    return [lights, button]


def nodes():
    return island() + sky_sun() + [saucer()] + light_show()
