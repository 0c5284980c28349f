#pragma once
// A display rack for one bottle: the first bottle put on it shows its "on the rack" picture
// until the rack is empty again, when it gets its own picture back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class BaseControl;

class WineShelf : public engine::Component {
public:
    // --- authored --------------------------------------------------------------------------
    engine::Handle<BaseControl> m_Base;
    // The picture of a bottle on the rack; the picture given back when it leaves (empty: the
    // bottle's own picture from before).
    std::string Attached;
    std::string Restore;

    // --- run time --------------------------------------------------------------------------
    // The picture of the bottle changed, or null.
    engine::Handle<engine::SpriteRenderer> Cache;

    void Update() override;

private:
    std::string cachedOwn_;
};

}  // namespace game
