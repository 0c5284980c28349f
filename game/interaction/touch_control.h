#pragma once
// Makes an object touchable: drives its placement modules in a fixed order on touch, drag and
// release, then runs the callback lists that other modules join.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;
class LayerControl;
class MoveControl;
class SelectionControl;

// A callback bound to a module: it is skipped once that module is gone.
template <class... Args>
struct BoundCallback {
    engine::Handle<engine::Component> Owner;
    std::function<void(Args...)> Call;
};
using VoidDelegate = BoundCallback<>;
using V3Delegate = BoundCallback<const glm::vec3&>;

class TouchControl : public MavuFunction {
public:
    engine::Handle<SelectionControl> Selection;
    engine::Handle<FindControl> Find;
    engine::Handle<MoveControl> Move;
    engine::Handle<LayerControl> Layer;

    std::vector<VoidDelegate> TouchCallBacks;
    std::vector<VoidDelegate> DeTouchCallBacks;
    std::vector<VoidDelegate> ClickCallBacks;
    std::vector<V3Delegate> TouchCallBacksV3;
    std::vector<V3Delegate> PositionChangeCallBacksV3;
    // Only the callbacks run; the standard modules never pick the object up or move it.
    bool CallbackOnly = false;

    void Start() override;

    // Grabbed at game position `pos`; false when the object refused (it sits on a busy track).
    bool OnTouch(const glm::vec3& pos);
    // The holding finger is at `worldPosition`.
    void OnTouchPositionChanged(glm::vec3 worldPosition);
    // Released.
    void OnDeTouch();
    // Tapped.
    void OnClick(const glm::vec3& pos);

    // Joining the lists: `owner` is the module the callback belongs to.
    void AddTouch(engine::Component& owner, std::function<void()> call) {
        TouchCallBacks.push_back({&owner, std::move(call)});
    }
    void AddDeTouch(engine::Component& owner, std::function<void()> call) {
        DeTouchCallBacks.push_back({&owner, std::move(call)});
    }
    void AddClick(engine::Component& owner, std::function<void()> call) {
        ClickCallBacks.push_back({&owner, std::move(call)});
    }
    void AddTouchV3(engine::Component& owner, std::function<void(const glm::vec3&)> call) {
        TouchCallBacksV3.push_back({&owner, std::move(call)});
    }
    void AddPositionChange(engine::Component& owner, std::function<void(const glm::vec3&)> call) {
        PositionChangeCallBacksV3.push_back({&owner, std::move(call)});
    }
};

}  // namespace game
