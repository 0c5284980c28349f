#pragma once
// A pressable UI control: a press released over it runs its click listeners, while its target
// graphic is tinted to show it normal, held down or switched off.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class UiGraphic;

class UiButton : public Component, public IPointerPressHandler, public IPointerClickHandler {
public:
    bool Interactable = true;
    glm::vec4 NormalColor{1.0f};
    glm::vec4 PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic that shows the state; null: the first graphic on the button's node.
    Handle<UiGraphic> TargetGraphic;

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the tint in step with Interactable and the canvas groups above.
    void Update() override;

    // Adds a listener; listeners run in the order they were added.
    void AddClickListener(std::function<void()> listener);
    void RemoveAllClickListeners();
    // Runs every click listener now, as a click would.
    void Click();
    // Interactable, and no canvas group above switches it off.
    bool IsInteractable() const;
    // Some pointer that pressed it is still down.
    bool IsPressed() const { return presses_ > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    UiGraphic* Target() const;
    void ShowState();

    std::vector<std::function<void()>> listeners_;
    int presses_ = 0;  // pointers holding it down (several fingers may)
};

}  // namespace engine
