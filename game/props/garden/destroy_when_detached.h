#pragma once
// A plant whose fruit are picked off it (the corn and its cobs): the fruit are made on its "Cob"
// points when it grows, and once every one of them has been picked up at least once the plant
// vanishes in a puff. Fruit still on the plant are not saved; a picked one is.
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SelectionControl;

class destroyWhenDetached : public engine::Component {
public:
    static constexpr float PuffLifetime = 2.0f;

    // The fruit made on each child point whose name starts with "Cob".
    engine::TemplateRef PartPrefab;
    // The fruit; made from PartPrefab when the plant starts, unless authored.
    std::vector<engine::Handle<SelectionControl>> Parts;

    void Start() override;
    // Marks the fruit picked up this frame; the last one makes the plant vanish.
    void Update() override;

private:
    void MakeParts();
    std::vector<bool> picked_;
};

}  // namespace game
