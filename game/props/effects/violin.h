#pragma once
// The violin and its bow: the bow held to the violin plays a tune, which stops once the bow is
// let go or taken more than a unit away. The violin marks itself (VoilinInstance), so a bow
// needs no link to it; a violin that goes leaves no stale mark behind.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/props/effects/tool_sounds.h"

namespace game {

class VoilinInstance : public engine::Component {
public:
    static engine::Handle<VoilinInstance> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override;
};

class ViolinSound : public ToolSound {
public:
    static constexpr int Tune = 47;
    static constexpr float Reach = 1.0f;

protected:
    // Looks for the violin every frame: it may come and go with the room.
    bool Wanted() override;
    int Sound() const override { return Tune; }
};

}  // namespace game
