/*
 * Grows one seed in a garden spot, from covered soil to harvested plant. Start takes up the saved
 * GrowthState and then starts WaterProcess, a coroutine that restores earlier growth and
 * afterwards loops between timing a watering, calling Grow, and waiting for the harvest. Taps go
 * through OnClick, which swaps the spot's picture; that picture is itself the covered flag, so the
 * watering conditions read it back through Covered. Stage, FinalPlant and CurrentProcess carry the
 * growth between these steps, and StoreState writes the first two out together with the cover.
 */
#include "game/props/garden/seedspot_control.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/garden/seed.h"
#include "game/props/garden/switch_on_selection.h"
#include "game/props/garden/watering_bottle.h"
#include "game/props/held/spread_control.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/mavu_objects_loader.h"
#include "game/scenes/room_autosave.h"

namespace game {
namespace {

// The seed's finder, on its node or below it, inactive ones included.
FindControl* FinderOf(engine::Node& node) {
    std::vector<FindControl*> finders;
    node.GetComponentsInChildren(finders);
    return finders.empty() ? nullptr : finders.front();
}

// A world without a LoadingCtrl counts as settled, so WaterProcess does not wait on it forever.
bool SceneChanging() {
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    return loading && loading->Loading;
}

}  // namespace

// The order matters: DefaultSprite is taken before a saved cover replaces the picture, since
// Covered compares against it, and saved_ is filled before WaterProcess starts, since the sequence
// reads it.
void SeedspotControl::Start() {
    Sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    if (Sprite) DefaultSprite = Sprite->Sprite;
    if (game::MavuObject* object = MavuObject.Get()) {
        Touch = object->GetMavuFunction<TouchControl>();
        Base = object->GetMavuFunction<BaseControl>();
    }
    if (TouchControl* touch = Touch.Get()) touch->AddClick(*this, [this] { OnClick(); });
    if (engine::SpriteRenderer* process = ProcessSprite.Get()) process->SetEnabled(false);
    if (const game::MavuObject* object = MavuObject.Get()) {
        const auto saved = GardenBeds::Load();
        if (auto it = saved.find(object->MavuSave->ObjectID); it != saved.end())
            saved_ = it->second;
    }
    // Puts back the same pair of changes OnClick makes when covering: the inside picture, and the
    // base switched off.
    if (saved_.Covered && Sprite) {
        Sprite->Sprite = InsideSprite;
        if (Base) Base->GetNode().SetActive(false);
    }
    StartSequence("WaterProcess", WaterProcess());
}

void SeedspotControl::Update() {
    const BaseControl* base = Base.Get();
    if (!base) return;
    // Checked again each frame, so an object that reaches the base later, such as a seed restored
    // after the room starts, is hidden as well.
    const bool shown = !Covered();
    for (const auto& [find, attach] : base->Attachments) {
        const FindControl* finder = find.Get();
        const game::MavuObject* held = finder ? finder->MavuObject.Get() : nullptr;
        if (held && held->GetNode().ActiveSelf() != shown) held->GetNode().SetActive(shown);
    }
}

// The first attachment with a live finder decides: if its object carries no seed the answer is
// null, and later attachments are not looked at.
seed* SeedspotControl::GetSeed() const {
    const BaseControl* base = Base.Get();
    if (!base) return nullptr;
    for (const auto& [find, attach] : base->Attachments) {
        const FindControl* finder = find.Get();
        if (!finder) continue;
        const game::MavuObject* object = finder->MavuObject.Get();
        std::vector<seed*> seeds;
        if (object) object->GetNode().GetComponentsInChildren(seeds);
        return seeds.empty() ? nullptr : seeds.front();
    }
    return nullptr;
}

// Counts a live finder whether or not its object carries a seed, so this can be true while GetSeed
// returns null; callers that need the seed test it themselves.
bool SeedspotControl::Seeded() const {
    const BaseControl* base = Base.Get();
    if (!base) return false;
    for (const auto& [find, attach] : base->Attachments) {
        if (find) return true;
    }
    return false;
}

// There is no separate flag: any picture other than DefaultSprite means covered, and a spot
// without a renderer is never covered.
bool SeedspotControl::Covered() const {
    return Sprite && Sprite->Sprite != DefaultSprite;
}

bool SeedspotControl::CanWater() const {
    return Seeded() && Covered() && !FinalPlant;
}

// Works in the x-y plane and ignores z. A spout 1 right and 2 up is about 2.24 away and atan2(1,
// 2) = 26.6 degrees off up, so it waters; 1 right and 1 up is 45 degrees off and does not. A spout
// straight above fails too, because d.x must be greater than 0.
bool SeedspotControl::SpoutWaters(const glm::vec3& spot, const glm::vec3& spout) {
    const glm::vec2 d(spout.x - spot.x, spout.y - spot.y);
    if (glm::length(d) >= WateringReach || d.y <= 0 || d.x <= 0) return false;
    const float offUp = glm::degrees(std::atan2(std::abs(d.x), d.y));
    return offUp < WateringCone;
}

bool SeedspotControl::BeingWatered() const {
    // Looked up each time: the can may be gone (or another room's) by the next frame.
    const WateringBottle* bottle = WateringBottle::Instance.Get();
    if (!bottle) return false;
    const engine::Node& can = bottle->GetNode();
    const auto* spread = can.GetComponent<SpreadControl>();
    const auto* selection = can.GetComponent<SelectionControl>();
    if (!selection || !selection->Selected) return false;
    // Without a SpreadControl or its override point, the can's own position stands in for the
    // spout.
    const engine::Node* spout = spread ? spread->PosOverride.Get() : nullptr;
    return SpoutWaters(GetNode().WorldPosition(),
                       spout ? spout->WorldPosition() : can.WorldPosition());
}

// Digua leaves the switch by break, so it shares the final return with any value that has no case;
// FinalOf falls back the same way, which keeps pictures and plant of one kind.
const std::vector<std::string>& SeedspotControl::ProcessOf(const seed& s) const {
    switch (s.MySeed) {
        case SeedType::Luobo:
            return LuoboProcess;
        case SeedType::Yumi:
            return YumiProcess;
        case SeedType::Digua:
            break;
    }
    return DiguaProcess;
}

const engine::TemplateRef& SeedspotControl::FinalOf(const seed& s) const {
    switch (s.MySeed) {
        case SeedType::Luobo:
            return FinalLuobo;
        case SeedType::Yumi:
            return FinalYumi;
        case SeedType::Digua:
            break;
    }
    return FinalDigua;
}

void SeedspotControl::OnClick() {
    // Stage is still -1 during the first watering, so a tap then does uncover the spot, which
    // makes CanWater false and ends that watering.
    if (Stage >= 0 || FinalPlant || !Sprite) return;
    Sprite->Sprite = Sprite->Sprite == DefaultSprite ? InsideSprite : DefaultSprite;
    if (BaseControl* base = Base.Get()) base->GetNode().SetActive(!Covered());
    PlayEffect(PatSound, true, GetNode().WorldPosition());
    StoreState();
}

// Runs in two parts: a single restore after loading, then an endless loop in which each pass
// handles either one harvest or one attempt at watering.
engine::Sequence SeedspotControl::WaterProcess() {
    co_await engine::Until([] { return !SceneChanging(); });
    // Back where the game was closed: the seed comes back onto its place a moment after the
    // room starts, the grown plant with it.
    if (saved_.Stage >= 0 || saved_.PlantObjectID != 0) {
        // The wait is bounded by RestoreWait. If no seed is back by then, Stage stays -1 and the
        // StoreState below records the spot without growth.
        const double giveUp = GetWorld().Time().Now + RestoreWait;
        co_await engine::Until(
            [this, giveUp] { return Seeded() || GetWorld().Time().Now > giveUp; });
        if (const seed* s = GetSeed()) {
            CurrentProcess = ProcessOf(*s);
            const MavuObjectsLoader* loader = MavuObjectsLoader::Instance.Get();
            if (saved_.PlantObjectID != 0 && loader)
                FinalPlant = loader->MavuObjectsPool.Find(saved_.PlantObjectID);
            // The saved index is checked against the seed's own list before it is used. With three
            // pictures, a saved Stage of 1 shows the second one; a saved Stage of 3 belongs to a
            // finished plant and goes to the branch below.
            if (!FinalPlant && saved_.Stage >= 0 && saved_.Stage < int(CurrentProcess.size())) {
                Stage = saved_.Stage;
                if (engine::SpriteRenderer* process = ProcessSprite.Get()) {
                    process->Sprite = CurrentProcess[size_t(Stage)];
                    process->SetEnabled(true);
                }
            } else if (FinalPlant || saved_.PlantObjectID != 0) {
                // A plant that is not saved (the corn) grows anew in its spot.
                Stage = int(CurrentProcess.size());
                // When the plant cannot be made again, FreeSpot uses up the seed, just as Grow
                // does in that case.
                if (!FinalPlant && !MakeFinalPlant()) FreeSpot();
            }
        }
        StoreState();
    }
    for (;;) {
        if (FinalPlant) {
            // Harvested once pulled out of the ground, or gone (eaten, thrown away).
            co_await engine::Until([this] {
                // The handle is read again on every check, because the plant can be destroyed
                // while this waits. One without a SwitchOnSelection counts as harvested only when
                // it is gone.
                const game::MavuObject* plant = FinalPlant.Get();
                if (!plant || plant->IsDestroying()) return true;
                const auto* harvest = plant->GetMavuFunction<SwitchOnSelection>();
                return harvest && harvest->Switched;
            });
            // This clears FinalPlant, so the next pass goes on to wait for watering.
            FreeSpot();
            continue;
        }
        co_await engine::Until([this] { return CanWater() && BeingWatered(); });
        // The kind is read at the start of each watering, as the seed may differ from the one that
        // grew here before.
        if (const seed* s = GetSeed()) CurrentProcess = ProcessOf(*s);
        // A fresh count for each picture. With frames of 0.5 s it runs 2, 1.5, 1, 0.5, 0 and then
        // Grow is called.
        float counter = WateringTime;
        // The seed may be taken away or the spot uncovered mid-watering: that watering is lost.
        while (counter > 0) {
            co_await engine::NextFrame();
            // Tested before the time is taken off, so breaking out leaves counter above 0 and the
            // check after the loop does not grow anything.
            if (!CanWater() || !BeingWatered()) break;
            counter -= GetWorld().Time().DeltaTime;
        }
        if (counter <= 0) Grow();
    }
}

// Each call moves Stage on by one. With three pictures, Stage goes from -1 through 0, 1 and 2,
// showing one each time, and the fourth watering brings it to 3 and makes the plant. An empty list
// gives the plant at the first watering.
void SeedspotControl::Grow() {
    ++Stage;
    const glm::vec3 at = GetNode().WorldPosition();
    if (GlobalParameter* parameters = GlobalParameter::Instance.Get())
        parameters->SpawnEffect(GlobalParameter::PuffEffect, at, PuffLifetime);
    PlayEffect(GrowSound, true, at);
    engine::SpriteRenderer* process = ProcessSprite.Get();
    if (Stage < int(CurrentProcess.size())) {
        if (process) {
            process->Sprite = CurrentProcess[size_t(Stage)];
            process->SetEnabled(true);
        }
        StoreState();
        return;
    }
    if (process) process->SetEnabled(false);
    // FreeSpot stores the state and requests a save itself, so nothing more is done here.
    if (!MakeFinalPlant()) {
        FreeSpot();
        return;
    }
    // The bed record holds just the plant's ObjectID, which a restart looks up among the room's
    // objects, so a save of the room is requested along with it.
    if (RoomAutosave* autosave = RoomAutosave::Instance.Get()) autosave->RequestSave();
    StoreState();
}

// Needs the seed still in place, since its kind picks both template and offset. On failure
// FinalPlant is left unset and the caller frees the spot.
bool SeedspotControl::MakeFinalPlant() {
    const seed* s = GetSeed();
    if (!s) return false;
    const glm::vec3 at = GetNode().WorldPosition();
    engine::Node* made = engine::Instantiate(GetWorld(), FinalOf(*s), nullptr, at);
    game::MavuObject* plant = made ? made->GetComponent<game::MavuObject>() : nullptr;
    if (!plant) {
        engine::Log::Error("{}: the grown plant's template does not make an object",
                           GetNode().Name);
        // The template did produce a node, which would otherwise stay in the world with nothing
        // referring to it.
        if (made) GetWorld().Destroy(made);
        return false;
    }
    // Each kind has its own shift from the spot. A Yumi at a spot at (2, 1) stands at (1.77,
    // 2.41).
    const glm::vec2 offset = s->MySeed == SeedType::Luobo  ? glm::vec2(-0.208f, 0.262f)
                             : s->MySeed == SeedType::Yumi ? glm::vec2(-0.23f, 1.41f)
                                                           : glm::vec2(-0.235f, 0.275f);
    made->SetWorldPosition(at + glm::vec3(offset, 0));
    MavuObjectsLoader::AdoptMadeObject(*plant);
    FinalPlant = plant;
    return true;
}

// The cover picture is left as it is; with no plant and Stage back at -1, OnClick accepts taps
// again and can uncover the spot.
void SeedspotControl::FreeSpot() {
    FinalPlant.Reset();
    if (const seed* s = GetSeed()) {
        engine::Node& node = s->GetNode();
        // Detaching is asked for first: Destroy acts at the end of the frame, and until then an
        // attached finder still counts in Seeded.
        if (FindControl* finder = FinderOf(node)) finder->TryDetach();
        // The seed object is the root carrying the seed component's node.
        engine::Node* root = &node;
        while (root->Parent() && !root->GetComponent<game::MavuObject>()) root = root->Parent();
        GetWorld().Destroy(root);
    }
    Stage = -1;
    if (engine::SpriteRenderer* process = ProcessSprite.Get()) process->SetEnabled(false);
    // Comes after the resets above, because it records Stage and FinalPlant as they are now.
    StoreState();
    if (RoomAutosave* autosave = RoomAutosave::Instance.Get()) autosave->RequestSave();
}

// The record is keyed by the spot's ObjectID, the key Start looks up. A plant ID of 0 stands for
// no plant, which is how WaterProcess reads it.
void SeedspotControl::StoreState() const {
    const game::MavuObject* spot = MavuObject.Get();
    if (!spot) return;
    const game::MavuObject* plant = FinalPlant.Get();
    const GrowthState state{Covered(), Stage, plant ? plant->MavuSave->ObjectID : 0};
    GardenBeds::Store(spot->MavuSave->ObjectID, state);
}

namespace {
// Lists the authored members; the run-time ones, such as Stage, are filled by Start and the growth
// itself.
const bool registered =
    engine::RegisterComponent<SeedspotControl>("SeedspotControl", [](auto& type) {
        type.Field("InsideSprite", &SeedspotControl::InsideSprite)
            .Field("FinalDigua", &SeedspotControl::FinalDigua)
            .Field("FinalLuobo", &SeedspotControl::FinalLuobo)
            .Field("FinalYumi", &SeedspotControl::FinalYumi)
            .Field("DiguaProcess", &SeedspotControl::DiguaProcess)
            .Field("LuoboProcess", &SeedspotControl::LuoboProcess)
            .Field("YumiProcess", &SeedspotControl::YumiProcess)
            .Field("ProcessSprite", &SeedspotControl::ProcessSprite);
    });
}  // namespace

}  // namespace game
