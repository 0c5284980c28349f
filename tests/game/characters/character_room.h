#pragma once
// A placement room with human characters built in code the way the character template lays
// them out: the root (foot at its origin) with the placement modules, the skeleton renderer and
// the rig; "Bottom" with the finder (IsHuman); the hand bases "zuoshou" and "youshou".
#include <string>

#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/eat_control.h"
#include "game/characters/glove_base.h"
#include "game/characters/head_emote_caller.h"
#include "game/characters/mask_scaler.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/interaction/placement_room.h"

namespace game::testing {

struct Character {
    Prop Parts;
    engine::SkeletonRenderer* Renderer = nullptr;
    CharacterRigModule* Rig = nullptr;
    BaseControl* LeftHand = nullptr;
    BaseControl* RightHand = nullptr;
    BaseControl* Mouth = nullptr;
    BaseControl* Body = nullptr;
    BaseControl* Head = nullptr;

    engine::Skeleton& Skeleton() const { return *Renderer->GetSkeleton(); }
    engine::AnimationState& State() const { return *Renderer->GetAnimationState(); }
    float Mix(const char* ik) const { return Skeleton().FindIkConstraint(ik)->Mix; }
    // The name of the attachment the slot shows, or "" when it is empty.
    std::string Shows(const std::string& slot) const {
        const engine::Slot* s = Renderer->GetSkeleton()->FindSlot(slot);
        return s && s->Attachment ? s->Attachment->Name : "";
    }
};

class CharacterRoom : public PlacementRoom {
public:
    // A human at `foot`, 1.6 x 3.4 units, at world scale `scale`, wearing skin `skin`.
    Character Human(glm::vec2 foot, float scale = 1.0f, const std::string& name = "human",
                    int skin = 0) {
        return Person<SpineControl>("characters/human.json", foot, scale, name, skin);
    }
    // A dwarf (number `dwarf`) at `foot`, with glove bases "LeftGlove" and "RightGlove".
    Character Dwarf(glm::vec2 foot, int dwarf = 0, int outfit = 0) {
        Character c = Person<SpineControlAiRen>(
            "characters/dwarf.json", foot, 1, "dwarf", dwarf, [&](engine::Node& root) {
                auto* rig = root.GetComponent<SpineControlAiRen>();
                GloveBase* hands[2];
                for (int i = 0; i < 2; ++i) {
                    BaseControl* base = AddBase(root, {{i ? 0.4f : -0.4f, 0.7f}, {0.4f, 0.4f}});
                    base->GetNode().Name = i ? "RightGlove" : "LeftGlove";
                    base->BaseKey = "glove";
                    base->BaseID = 11 + i;
                    base->SnapLimit = 1;
                    hands[i] = base->GetNode().AddComponent<GloveBase>();
                }
                hands[0]->OtherHand = hands[1];
                hands[1]->OtherHand = hands[0];
                rig->LeftGloveBase = &hands[0]->GetNode();
                rig->RightGloveBase = &hands[1]->GetNode();
            });
        c.Parts.Object->MavuSave->My_CharacterData->IsAiRen = true;
        c.Parts.Object->MavuSave->My_CharacterData->ClothIndex = outfit;
        return c;
    }

    template <class Rig>
    Character Person(const char* skeleton, glm::vec2 foot, float scale, const std::string& name,
                     int skin, std::function<void(engine::Node&)> more = {}) {
        Character c;
        PropSpec spec;
        spec.Name = name;
        spec.Foot = foot;
        spec.Size = {1.6f, 3.4f};
        spec.Build = [&](engine::Node& root) {
            c.Renderer = root.AddComponent<engine::SkeletonRenderer>();
            c.Renderer->SkeletonDataPath = skeleton;
            c.Rig = root.AddComponent<Rig>();
            c.LeftHand = Hand(root, "zuoshou", true);
            c.RightHand = Hand(root, "youshou", false);
            c.Mouth = AddBase(root, {{0, 2.15f}, {0.4f, 0.3f}});
            c.Mouth->GetNode().Name = "zui";
            c.Mouth->MyBaseAttributes.IsMouth = true;
            c.Mouth->GetNode().AddComponent<EatControl>();
            c.Body = AddBase(root, {{0, 1.8f}, {0.9f, 0.8f}});
            c.Body->GetNode().Name = "Body";
            c.Body->MyBaseAttributes.IsBody = true;
            c.Body->IgnoreLimit = true;
            c.Head = AddBase(root, {{0, 3.2f}, {0.8f, 0.3f}});
            c.Head->GetNode().Name = "Head";
            c.Head->SnapLimit = 1;
            c.Head->BaseKey = "head";
            c.Head->MyBaseAttributes.InheirtLayer = true;
            c.Head->GetNode().AddComponent<HeadEmoteCaller>();
            auto* worn = c.Head->GetNode().AddComponent<MaskScaler>();
            worn->SetMask = worn->SetHuzi = worn->SetMaozi = true;
            c.Rig->BodyBase = c.Body;
            c.Rig->LeftHandBase = &c.LeftHand->GetNode();
            c.Rig->RightHandBase = &c.RightHand->GetNode();
            if (more) more(root);
        };
        c.Parts = Add(spec);
        // The foot at the root's origin, where the skeleton stands.
        c.Parts.Node->SetWorldPosition({foot, 50});
        c.Parts.Find->GetNode().SetLocalPosition({0, 0, 0});
        c.Parts.Find->IsHuman = true;
        c.Parts.Node->SetLocalScale({scale, scale, 1});
        c.Parts.Selection->DefaultScale = {scale, scale, 1};
        auto look = std::make_shared<CharacterData>();
        look->SkinIndex = skin;
        c.Parts.Object->MavuSave->My_CharacterData = look;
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

    // A small prop at `foot`; food when `food`.
    Prop Small(const std::string& name, glm::vec2 foot, bool food = false) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = foot;
        spec.Size = {0.4f, 0.4f};
        spec.Sprite = true;
        Prop p = Add(spec);
        p.Find->IsFood = food;
        return p;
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
