#pragma once
// On each glove base of a dwarf: a glove put on one hand is worn on both. The skeleton draws the
// gloves; the prop on the first hand hides, and a hidden copy goes onto the other hand so that
// taking either off ends both. The copy is not saved while both are on; when it is the one taken
// off, it takes over the first glove's record, and is saved like any prop from then on.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class BaseControl;
class FindControl;
class SpineControlAiRen;

class GloveBase : public engine::Component {
public:
    // --- authored --------------------------------------------------------------------------
    engine::Handle<GloveBase> OtherHand;

    // --- run time --------------------------------------------------------------------------
    bool GloveOn = false;
    engine::Handle<BaseControl> m_Base;
    engine::Handle<SpineControlAiRen> m_Spine;
    engine::Handle<FindControl> CurrentGlove;

    static constexpr float CopyDelay = 0.1f;

    // Finds the base and the dwarf, then watches the hand ("GloveUpdate").
    void Start() override;
    // Watches again when switched back on.
    void OnEnable() override;

    // The glove picture a prop's name calls for (1 to 6 by number, 7 otherwise).
    static int GloveNumber(const std::string& name);

private:
    engine::Sequence GloveUpdate();
    // Puts a copy of `glove` on the other hand, hidden.
    engine::Sequence CopyToOtherHand(engine::Handle<FindControl> glove);
    void Restart();
};

}  // namespace game
