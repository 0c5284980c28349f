#pragma once
// Makes a container openable by tapping: it shows either its open look or its closed look, its
// bases take objects only while it is open, and it tells animated openers when it opens and
// closes. Things put inside the open look are parented to it, so they vanish with it.
#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"
#include "game/interaction/void_event.h"

namespace game {

class BaseControl;

class OpenControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // The open and the closed look: child objects with touch modules of their own. Exactly one
    // of them is active.
    engine::Handle<engine::Node> OpenObj;
    engine::Handle<engine::Node> CloseObj;
    // A base inside whose count limit is lifted while the container is open.
    engine::Handle<BaseControl> Basecontrol;
    // Sounds of opening and closing; -1 for none.
    int32_t SFXopenindex = -1;
    int32_t SFXcloseindex = -1;

    // --- run time --------------------------------------------------------------------------
    bool Opening = false;
    // Raised after opening and after closing.
    VoidEvent OnOpening;
    VoidEvent OnClosing;

    // Taps on the open look close, taps on the closed look open; every container starts closed,
    // silently.
    void Start() override;

    // Opens: shows the open look and lifts the inner base's limit.
    void OnOpen();
    // Closes: shows the closed look and puts the limit back.
    void OnClose();
    // Opens or closes without a sound (a room built again as it was left).
    void SetOpen(bool open);

private:
    void Open(bool withSound);
    void Close(bool withSound);
    void PlaySound(int32_t index);
};

}  // namespace game
