"""Body layouts in the setup pose (world units, feet at y = 0, y up).

"Left" is the picture's left (smaller x). Arms hang from the shoulders, legs from the hips; a
limb is drawn in its own part space (joint at the origin, limb pointing down) and turned into
place by `arm_at` / `leg_at`.
"""


class Frame:
    def __init__(self, **kw):
        self.__dict__.update(kw)

    def arm_angle(self, side):
        """World direction of the arm from the shoulder (degrees); side -1 left, +1 right."""
        return 270 + side * self.arm_out

    def arm_at(self, side):
        return (side * self.shoulder_x, self.shoulder_y, side * self.arm_out)

    def leg_at(self, side):
        return (side * self.hip_x, self.hip_y, side * self.leg_out)

    def hand(self, side):
        """Hand centre in part space of the arm."""
        return (0.0, -self.arm_len)


HUMAN = Frame(
    kind="human",
    hip_y=1.0, hip_x=0.19, leg_len=1.0, leg_w=0.26, leg_out=0.0, foot_len=0.38,
    waist_y=1.3, torso_bottom=0.9, torso_top=1.93, torso_wb=0.84, torso_wt=0.64,
    shoulder_x=0.31, shoulder_y=1.8, arm_len=0.74, arm_w=0.2, arm_out=17.0, hand_r=0.135,
    neck_y=1.93, head_cx=0.0, head_cy=2.56, head_rx=0.68, head_ry=0.6,
    eye_y=2.46, eye_dx=0.25, brow_y=2.71, nose_y=2.31, mouth_y=2.14, ear_x=0.66, ear_y=2.42,
    cheek_y=2.26, cheek_dx=0.42,
)

DWARF = Frame(
    kind="dwarf",
    hip_y=0.6, hip_x=0.22, leg_len=0.6, leg_w=0.28, leg_out=0.0, foot_len=0.42,
    waist_y=0.9, torso_bottom=0.5, torso_top=1.36, torso_wb=1.08, torso_wt=0.8,
    shoulder_x=0.38, shoulder_y=1.22, arm_len=0.6, arm_w=0.22, arm_out=15.0, hand_r=0.135,
    neck_y=1.36, head_cx=0.0, head_cy=1.9, head_rx=0.62, head_ry=0.56,
    eye_y=1.9, eye_dx=0.23, brow_y=2.12, nose_y=1.72, mouth_y=1.5, ear_x=0.6, ear_y=1.86,
    cheek_y=1.7, cheek_dx=0.38,
)
