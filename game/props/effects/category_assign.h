#pragma once
// The room's category parents, where the authoring tools file objects by kind; one per room.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace game {

class CategoryAssign : public engine::Component {
public:
    static engine::Handle<CategoryAssign> Instance;

    std::vector<engine::Handle<engine::Node>> Categories;

    void Awake() override { Instance = this; }
    void Update() override { Instance = this; }
    void OnDestroy() override;
};

}  // namespace game
