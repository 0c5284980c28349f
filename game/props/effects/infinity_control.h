#pragma once
// A dispenser that never runs empty (a box of seed packets): each of its slots always holds a
// copy of its template, hidden in the box's picture until a player takes it; then it shows, and
// a new hidden copy fills the slot in the same frame. Copies waiting in their slots are not
// saved; a taken one becomes one of the room's objects.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class MavuObject;

class InfinityControl : public engine::Component {
public:
    static constexpr float OrderDelay = 0.1f;
    static constexpr int WaitingOrder = 999;

    // Mark the slots by where they stand; no longer followed once the dispenser starts.
    std::vector<engine::Handle<engine::Node>> ObjectsList;
    engine::TemplateRef Prefab;

    struct Slot {
        glm::vec3 Offset{0.0f};  // from the dispenser
        glm::quat Rotation{1, 0, 0, 0};
        engine::Handle<game::MavuObject> Waiting;  // the copy in the slot
    };
    std::vector<Slot> Slots;
    // The copies' parent: a node the room's save passes over.
    engine::Handle<engine::Node> Holder;

    void Start() override;
    // Refills the slots whose copy was taken; keeps the others in their place.
    void Update() override;

private:
    // A new hidden copy in slot `index`.
    void Fill(size_t index);
};

}  // namespace game
