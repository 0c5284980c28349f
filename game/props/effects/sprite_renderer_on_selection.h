#pragma once
// A prop with parts shown only while it is held (a lantern's glow) and parts shown only while it
// is not.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteRendererOnSelection : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> SelectedRenderers;
    std::vector<engine::Handle<engine::SpriteRenderer>> UnselectedRenderers;

    void Start() override { Show(false); }
    void Update() override;

private:
    void Show(bool held);
    bool held_ = false;
};

}  // namespace game
