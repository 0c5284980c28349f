#pragma once
// A seed spot in the vegetable bed. A seed put in it is covered by a tap (or the spade); every
// 2 s of steady watering with the watering can it grows one picture further, and after the last
// picture the grown vegetable stands in the spot. Once that is harvested the seed is used up
// and the spot is free again. Where each spot stands is kept in the garden beds file, so a
// relaunch finds it as it was left.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"
#include "game/props/garden/garden_beds.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;
class MavuObject;
class TouchControl;
class seed;

class SeedspotControl : public MavuFunction {
public:
    static constexpr float WateringTime = 2.0f;   // seconds of watering per picture
    static constexpr float WateringReach = 3.0f;  // the spout is closer than this
    static constexpr float WateringCone = 30.0f;  // degrees off straight up, at most
    static constexpr int PatSound = 69, GrowSound = 71;
    static constexpr float PuffLifetime = 1.0f;
    // How long a relaunched spot waits for its seed to come back onto its place.
    static constexpr float RestoreWait = 2.0f;

    // --- authored ----------------------------------------------------------------------------
    std::string InsideSprite;  // the covered spot
    engine::TemplateRef FinalDigua, FinalLuobo, FinalYumi;
    // The growth pictures of each kind, in order.
    std::vector<std::string> DiguaProcess, LuoboProcess, YumiProcess;
    // Shows the current growth picture; hidden while nothing grows.
    engine::Handle<engine::SpriteRenderer> ProcessSprite;

    // --- run time ----------------------------------------------------------------------------
    std::string DefaultSprite;  // the uncovered spot
    engine::Handle<engine::SpriteRenderer> Sprite;
    engine::Handle<TouchControl> Touch;
    engine::Handle<BaseControl> Base;  // the seed's place
    std::vector<std::string> CurrentProcess;
    int Stage = -1;  // the growth picture shown; -1 none
    engine::Handle<game::MavuObject> FinalPlant;

    // Remembers the uncovered look, joins the spot's taps, takes up the saved state and starts
    // the watering.
    void Start() override;
    // A covered spot keeps its seed out of sight and out of reach.
    void Update() override;

    // The tap (also the spade's): covers or uncovers the spot, unless something grows in it.
    void OnClick();
    // The seed on the spot's base, or null.
    seed* GetSeed() const;
    bool Seeded() const;
    bool Covered() const;
    // Seeded, covered and nothing grown standing in it.
    bool CanWater() const;
    // The watering can is held with its spout over the spot.
    bool BeingWatered() const;

    // The spout at `spout` waters a spot at `spot`: closer than WateringReach, higher, further
    // right, and less than WateringCone degrees off straight up as seen from the spot.
    static bool SpoutWaters(const glm::vec3& spot, const glm::vec3& spout);
    // The growth pictures of a seed's kind.
    const std::vector<std::string>& ProcessOf(const seed& s) const;

private:
    engine::Sequence WaterProcess();
    // One more picture, or the grown plant after the last one.
    void Grow();
    // The grown plant of the seed's kind, standing in the spot; false when it cannot be made.
    bool MakeFinalPlant();
    // The harvest is done: the seed is used up and the spot free.
    void FreeSpot();
    // Writes the spot's state into the garden beds file.
    void StoreState() const;
    // The plant a seed of this kind grows into, and where it stands from the spot.
    const engine::TemplateRef& FinalOf(const seed& s) const;

    GrowthState saved_;
};

}  // namespace game
