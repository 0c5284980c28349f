#pragma once
// A stew pot: while it holds something and hangs or stands over a fire (a base of an object
// named with "stew"), it bubbles: its bubbling sound loops and its steam and fire effects play.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/particle_emitter.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;

class StewControl : public MavuFunction {
public:
    static constexpr int BubblingSound = 31;

    // --- authored --------------------------------------------------------------------------
    std::vector<engine::Handle<engine::ParticleEmitter>> BurningEffects;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    engine::Handle<FindControl> m_Find;
    bool GeneratingSteam = false;
    engine::Handle<engine::Node> SFX;

    // Finds the pot's base and finder; nothing bubbles yet.
    void Start() override;
    // Starts or stops bubbling as the pot becomes hot or cold.
    void Update() override;
    // The bubbling loop must not outlive the pot in the room.
    void OnDisable() override;
    void OnDestroy() override;

    // Holds something and sits on a base of a "stew" object.
    bool Hot() const;

private:
    void StopBubbling();
};

}  // namespace game
