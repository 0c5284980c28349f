#pragma once
// A placement room with human characters built in code the way the character template lays
// them out: the root (foot at its origin) with the placement modules, the skeleton renderer and
// the rig; "Bottom" with the finder (IsHuman); the hand bases "zuoshou" and "youshou".
#include <string>

#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/spine_control.h"
#include "game/interaction/placement_room.h"

namespace game::testing {

struct Character {
    Prop Parts;
    engine::SkeletonRenderer* Renderer = nullptr;
    SpineControl* Rig = nullptr;
    BaseControl* LeftHand = nullptr;
    BaseControl* RightHand = nullptr;

    engine::Skeleton& Skeleton() const { return *Renderer->GetSkeleton(); }
    engine::AnimationState& State() const { return *Renderer->GetAnimationState(); }
    float Mix(const char* ik) const { return Skeleton().FindIkConstraint(ik)->Mix; }
};

class CharacterRoom : public PlacementRoom {
public:
    // A human at `foot`, 1.2 x 2.2 units, at world scale `scale`.
    Character Human(glm::vec2 foot, float scale = 1.0f, const std::string& name = "human") {
        Character c;
        PropSpec spec;
        spec.Name = name;
        spec.Foot = foot;
        spec.Size = {1.2f, 2.2f};
        spec.Build = [&](engine::Node& root) {
            c.Renderer = root.AddComponent<engine::SkeletonRenderer>();
            c.Renderer->SkeletonDataPath = "characters/human.json";
            c.Rig = root.AddComponent<SpineControl>();
            c.LeftHand = Hand(root, "zuoshou", true);
            c.RightHand = Hand(root, "youshou", false);
            c.Rig->LeftHandBase = &c.LeftHand->GetNode();
            c.Rig->RightHandBase = &c.RightHand->GetNode();
        };
        c.Parts = Add(spec);
        // The foot at the root's origin, where the skeleton stands.
        c.Parts.Node->SetWorldPosition({foot, 50});
        c.Parts.Find->GetNode().SetLocalPosition({0, 0, 0});
        c.Parts.Find->IsHuman = true;
        c.Parts.Node->SetLocalScale({scale, scale, 1});
        c.Parts.Selection->DefaultScale = {scale, scale, 1};
        return c;
    }

    // A chair whose seat is at `seat`.
    Prop Chair(glm::vec2 seat) {
        PropSpec spec;
        spec.Name = "chair";
        spec.Foot = {seat.x, seat.y - 1};
        spec.Size = {1.2f, 1};
        spec.Bases = {{{0, 0.5f}, {1.2f, 0.2f}}};
        Prop chair = Add(spec);
        chair.Base()->MyBaseAttributes.IsChair = true;
        chair.Base()->SnapWithHuman = true;
        return chair;
    }

private:
    BaseControl* Hand(engine::Node& root, const char* name, bool left) {
        BaseControl* hand = AddBase(root, {{0, 0}, {0.6f, 0.6f}});
        hand->GetNode().Name = name;
        hand->MyBaseAttributes.IsLeftHand = left;
        hand->MyBaseAttributes.IsRightHand = !left;
        hand->SnapLimit = 1;
        hand->MyBaseAttributes.InheirtLayer = true;  // what a hand holds is drawn with the body
        return hand;
    }
};

}  // namespace game::testing
