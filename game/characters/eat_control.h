#pragma once
// A character's mouth: a mouth base (IsMouth) that opens while food is held to it and eats what
// is put on it in a few bites, each with a crunch and crumbs while the mouth chews, and opens
// while a bottle or a potion pours into it, or a cup or a tankard is drunk from at it. Food named
// with "shangxin" or "daizhi" leaves that expression once eaten.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class BottleControl;
class CatControl;
class FindControl;
class PotionControl;
class WaterFillControl;
class BeerFill;
class CharacterRigModule;
class SpineControl;
class SpineControlAiRen;

class EatControl : public MavuFunction {
public:
    engine::Handle<game::BaseControl> BaseControl;
    engine::Handle<game::SpineControl> SpineControl;
    engine::Handle<game::SpineControlAiRen> SpineControlAiRen;
    // The cat whose mouth this is, or absent.
    engine::Handle<game::CatControl> CatControl;
    // The object most recently dragged with this mouth as its preview base.
    engine::Handle<FindControl> PendingFood;
    // A bottle or a potion that has poured into this mouth; it keeps the mouth open while its
    // Mouth still names this base.
    engine::Handle<game::BottleControl> PendingBottle;
    engine::Handle<game::PotionControl> PendingPotion;
    // A cup being drunk from at this mouth: it keeps the mouth open while drink is still shown,
    // and is forgotten once it is empty.
    engine::Handle<game::WaterFillControl> PendingWater;
    // A tankard being drunk from at this mouth, kept the same way.
    engine::Handle<game::BeerFill> PendingBeer;

    // A food is eaten in this many bites, one every BiteSeconds, in time with the chewing.
    static constexpr int Bites = 3;
    static constexpr float BiteSeconds = 0.3f;
    // How far below the lips the food is held while it is eaten, so the chewing shows.
    static constexpr float BiteDrop = 0.25f;
    // The effect each bite plays.
    static constexpr int CrunchSound = 81;

    // Finds the mouth base and the character's rig.
    void Start() override;
    // Opens or closes the mouth and starts eating what has been put on it.
    void Update() override;

    // The expression an eaten object leaves by its name: "daizhi", "shangxin" or "".
    static std::string ExpressionOf(const std::string& objectName);

private:
    // The cat's mouth: open while food, a cup or a bottle is held to it; what is put on it is
    // eaten at once, each with a chew.
    void CatUpdate(game::CatControl& cat);
    // Whether the mouth opens this frame; null: it is left as it is.
    std::optional<bool> MouthOpens();
    // The rigs present (human, dwarf), nulls left out.
    std::vector<CharacterRigModule*> Rigs() const;
    engine::Sequence DelayShangxin(std::string name);
    // Eats the foods on the mouth bite by bite, the last put on first; a food taken away between
    // bites is left whole.
    engine::Sequence EatInBites();
    // Whether `food` is still on this mouth.
    bool OnMouth(const FindControl& food) const;

    // Foods waiting to be eaten, in the order they were put on the mouth.
    std::vector<engine::Handle<FindControl>> eating_;
};

}  // namespace game
