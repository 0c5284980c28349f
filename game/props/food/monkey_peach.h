#pragma once
// The monkey in the forest tree holds out a peach. Once a child takes it, the monkey climbs up
// out of sight, comes back down with a new one and offers it again.
#include "engine/content/template_ref.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class SelectionControl;

class MonkeyPeach : public MavuFunction {
public:
    // Heights of the monkey's node: at rest, out of sight at the top, and where a peach it
    // brings down comes into view.
    static constexpr float RestY = 8.42f, TopY = 11.42f, RevealY = 10.42f;
    static constexpr float ClimbSpeed = 2.0f, ClimbSeconds = 1.5f, WaitSeconds = 1.0f;

    // --- authored --------------------------------------------------------------------------
    engine::TemplateRef PeachPrefab;
    // Where a new peach is made and held: the monkey's offering hand.
    engine::Handle<engine::Node> PeachLocalTransform;

    // --- run time --------------------------------------------------------------------------
    // The peach held out, or absent.
    engine::Handle<SelectionControl> CurrentSelection;

    // An authored peach goes; the monkey fetches its own.
    void Start() override;
    // A peach taken sends the monkey up for another.
    void Update() override;

private:
    engine::Sequence GrabNew();
    // Lets the peach be drawn in its own order (shown) once the monkey is low enough.
    void ShowPeach(SelectionControl* peach);
};

}  // namespace game
