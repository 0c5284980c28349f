"""Pose animations shared by both rigs: raising and lowering a hand, sitting down and standing
up, idling, chewing, sleeping and waking.

The arm and leg poses move only the IK targets (and, for sitting, the legs' length): the rig
sets the constraint's mix to 1 while a pose plays and to 0 when the swing controller takes the
limb back, so the poses must not key the limb bones' rotations themselves.
"""

import math

# Hand aim from the game: held objects sit where the left arm points at local 130 degrees and
# the right at 230 (the arm bones hang from a bone pointing up).
RAISED = {-1: 130.0, 1: 230.0}
SIT_SHORTEN = 0.62  # the visible leg when the thighs point at the viewer
SIT_SPREAD = 24.0  # the knees apart, so the legs show either side of the seat


def _to_parent(rig, bone, wx, wy):
    p = rig.by_name[rig.by_name[bone].parent]
    return p.to_local(wx, wy)


def _key(t, x, y, curve=None):
    k = {"time": round(t, 4), "x": round(x, 4), "y": round(y, 4)}
    if curve:
        k["curve"] = curve
    return k


EASE = [0.3, 0.0, 0.3, 1.0]


def add(rig, f, arms, legs, eyes_bone, mouth_bone):
    """arms: {side: (upper bone, hand bone, target)}, legs: {side: (leg bone, foot bone, target)}."""
    body = rig.by_name["bone2"]
    for side, (upper, hand, target) in arms.items():
        u = rig.by_name[upper]
        rest = (rig.by_name[target].x, rig.by_name[target].y)
        a = math.radians(body.wrot + RAISED[side])
        reach = f.arm_len
        wx, wy = u.wx + reach * math.cos(a), u.wy + reach * math.sin(a)
        over = math.radians(body.wrot + RAISED[side] + side * -8)
        ox, oy = u.wx + reach * math.cos(over), u.wy + reach * math.sin(over)
        raised = _to_parent(rig, target, wx, wy)
        overshoot = _to_parent(rig, target, ox, oy)
        name = "LeftHand" if side < 0 else "RightHand"
        rig.animation(name + "Raise", 0.5, bones={target: {"translate": [
            _key(0, *rest, EASE), _key(0.35, *overshoot, EASE), _key(0.5, *raised)]}})
        rig.animation(name + "Drop", 0.5, bones={target: {"translate": [
            _key(0, *raised, EASE), _key(0.5, *rest)]}})
    sit_bones, stand_bones = {}, {}
    for side, (leg, foot, target) in legs.items():
        lb = rig.by_name[leg]
        rest = (rig.by_name[target].x, rig.by_name[target].y)
        a = math.radians(lb.wrot + side * SIT_SPREAD)
        L = f.leg_len * SIT_SHORTEN
        seated = _to_parent(rig, target, lb.wx + L * math.cos(a), lb.wy + L * math.sin(a))
        sit_bones[target] = {"translate": [_key(0, *rest, EASE), _key(0.5, *seated)]}
        stand_bones[target] = {"translate": [_key(0, *seated, EASE), _key(0.5, *rest)]}
        sit_bones[leg] = {"scale": [_key(0, 1, 1, EASE), _key(0.5, SIT_SHORTEN, 1)]}
        stand_bones[leg] = {"scale": [_key(0, SIT_SHORTEN, 1, EASE), _key(0.5, 1, 1)]}
        sit_bones[foot] = {"scale": [_key(0, 1, 1, EASE), _key(0.5, 1 / SIT_SHORTEN, 1)]}
        stand_bones[foot] = {"scale": [_key(0, 1 / SIT_SHORTEN, 1, EASE), _key(0.5, 1, 1)]}
    shadow_off = {"yingzi": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.3, "color": "#ffffff00"}]}}
    shadow_on = {"yingzi": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.5, "color": "#ffffffff"}]}}
    rig.animation("Sit", 0.5, bones=sit_bones, slots=shadow_off)
    rig.animation("Stand", 0.5, bones=stand_bones, slots=shadow_on)

    head = rig.by_name["bone3"]
    hr = head.rotation
    # Idle (looped while nothing else moves the character): two slow breaths, two blinks, and
    # once a cycle the head turns to look around and back
    blink = []
    for at in (2.9, 6.6):
        blink += [_key(at, 1, 1), _key(at + 0.1, 1, 0.1), _key(at + 0.22, 1, 0.1), _key(at + 0.35, 1, 1)]
    rig.animation("Idle", 8.0, bones={
        # the breath lifts the head, not the body, so held things stay where the hands hold them
        "bone3": {"scale": [_key(0, 1, 1, EASE), _key(2.0, 1.02, 1.02, EASE), _key(4.0, 1, 1, EASE),
                            _key(6.0, 1.02, 1.02, EASE), _key(8.0, 1, 1)],
                  "rotate": [{"time": 0, "angle": hr, "curve": EASE}, {"time": 2.0, "angle": hr + 1.5, "curve": EASE},
                             {"time": 4.4, "angle": hr, "curve": EASE}, {"time": 4.8, "angle": hr + 7, "curve": EASE},
                             {"time": 5.5, "angle": hr + 7, "curve": EASE}, {"time": 5.9, "angle": hr - 4, "curve": EASE},
                             {"time": 6.5, "angle": hr - 4, "curve": EASE}, {"time": 7.0, "angle": hr}]},
        eyes_bone: {"scale": [_key(0, 1, 1)] + blink + [_key(8.0, 1, 1)]},
    })
    # Eat: three chews of the open mouth and a nodding head
    chew = [_key(0, 1, 1)]
    for i in range(3):
        t = 0.1 + i * 0.3
        chew += [_key(t + 0.12, 1.12, 0.55), _key(t + 0.27, 1, 1)]
    rig.animation("Eat", 1.0, bones={
        mouth_bone: {"scale": chew + [_key(1.0, 1, 1)]},
        "bone3": {"rotate": [{"time": 0, "angle": hr}, {"time": 0.25, "angle": hr - 2.5}, {"time": 0.5, "angle": hr + 1.5},
                             {"time": 0.75, "angle": hr - 2.5}, {"time": 1.0, "angle": hr}]},
    })
    # Sleep: deep slow breaths with the head resting to one side; WakeUp: a stretch and a shake
    rig.animation("Sleep", 3.0, bones={
        "bone2": {"scale": [_key(0, 1, 1, EASE), _key(1.5, 1.045, 1.02, EASE), _key(3.0, 1, 1)]},
        "bone3": {"rotate": [{"time": 0, "angle": hr + 9, "curve": EASE}, {"time": 1.5, "angle": hr + 11, "curve": EASE},
                             {"time": 3.0, "angle": hr + 9}]},
    })
    rig.animation("WakeUp", 1.2, bones={
        "bone2": {"scale": [_key(0, 1, 1, EASE), _key(0.4, 1.07, 0.97, EASE), _key(0.8, 0.98, 1.01, EASE), _key(1.2, 1, 1)]},
        "bone3": {"rotate": [{"time": 0, "angle": hr + 9}, {"time": 0.5, "angle": hr - 6}, {"time": 0.7, "angle": hr + 5},
                             {"time": 0.9, "angle": hr - 3}, {"time": 1.2, "angle": hr}]},
    })


def add_human(rig, f):
    arms = {-1: ("bone6", "bone8", "zuoshoumubiao"), 1: ("bone10", "bone12", "youshoumubiao")}
    legs = {-1: ("bone13", "bone14", "zuotuimubiao"), 1: ("bone15", "bone16", "youtuimubiao")}
    for name, bone, target in (("zuoshoukongzhi", "bone6", "zuoshoumubiao"), ("youshoukongzhi", "bone10", "youshoumubiao"),
                               ("zuotuikongzhi", "bone13", "zuotuimubiao"), ("youtuikongzhi", "bone15", "youtuimubiao")):
        rig.ik_one(name, bone, target)
    add(rig, f, arms, legs, "bone5", "bone9")
