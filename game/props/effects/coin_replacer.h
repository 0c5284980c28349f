#pragma once
// An authoring helper: once Execute is set, a coin is made at each marker under TobeReplaced,
// under this node, and Execute is cleared.
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace game {

class CoinReplacer : public engine::Component {
public:
    bool Execute = false;
    engine::TemplateRef CoinPrefab;
    engine::Handle<engine::Node> TobeReplaced;

    void Update() override;
};

}  // namespace game
