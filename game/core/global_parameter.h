#pragma once
// The room's shared parameters and helpers: screen and game positions, the effect templates
// spawned by index, food combinations, and making a new object in the room so that it drops
// onto a base with a puff and stars.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/global_parameter_helpers.h"
#include "game/props/food/combine_type.h"

namespace game {

class BaseControl;

class GlobalParameter : public engine::Component, public GameTunables {
public:
    static engine::Handle<GlobalParameter> Instance;

    // Effect indices in RunTimeEffects.
    static constexpr int RippleEffect = 2, PuffEffect = 4, SleepEffect = 5, ArrivalEffect = 6,
                         StarEffect = 7, CrumbsEffect = 8;

    // The scene's global 2D light colour.
    glm::vec4 GlobalLight{1.0f};
    // Its colours by day and by night, where the room has both (the street's island sun).
    glm::vec4 LightColor_Day{1.0f}, LightColor_Night{1.0f};
    // Short-lived effects spawned by index (see the constants above).
    std::vector<engine::TemplateRef> RunTimeEffects;
    // Music-note pictures shown by a music wheel.
    std::vector<std::string> MusicSymbols;
    // Results of combining two foods.
    engine::TemplateRef ToastSausage, ToastCarrot, ChickenToast, ChickenBread, TBread1, TBread2,
        TBread3;

    void Awake() override;
    void OnDestroy() override;

    // Screen pixels of a world point, and the game position seen at a screen pixel (z = Depth).
    glm::vec3 GamePosToScreenPos(const glm::vec3& worldPos);
    glm::vec3 ScreenPosToGamePos(const glm::vec3& inputPosition);
    // The food two foods make together (either order); null for a pair that makes nothing or
    // whose dish the room does not author.
    const engine::TemplateRef* GetCombinePrefab(CombineType t1, CombineType t2) const;
    // Makes a copy of `prefab` at `pos` with a puff; a moment later it is picked up and let go
    // without a finger, so it lands on a base below or falls. It gets a new ObjectID
    // (MavuObjectsLoader::NewObjectID) and the room's autosave watches its releases. Returns it
    // (still hidden).
    engine::Node* CreateObject(const engine::TemplateRef& prefab, const glm::vec3& pos);
    // The room's light now (white without a room), and setting it (nothing without a room).
    static glm::vec4 RoomLight();
    static void SetRoomLight(const glm::vec4& colour);

    // Spawns effect `index` at `pos`, destroyed after `lifetime` seconds; null when missing.
    engine::Node* SpawnEffect(int index, const glm::vec3& pos, float lifetime);

    // True when the object carrying base `t` moves by itself, so what sits on it must be carried
    // along every frame.
    static bool UpdateMovement(const BaseControl& t);
    // UpdateMovement, or the base is a character's hand: an object arriving there does not hop.
    static bool OverrideMove(const BaseControl& t);

private:
    engine::Sequence DelayInit(engine::Handle<engine::Node> obj);
    engine::Sequence StarEffects(engine::Handle<engine::Node> made);
};

}  // namespace game
