#pragma once
// A horizontal slider (the sound test panel's volume): pressing or dragging along its rect sets
// its value, shown by a fill rect stretched from the left and a handle at the value.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class UiSlider : public Component, public IPointerPressHandler, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    // Values snap to whole numbers.
    bool WholeNumbers = false;
    bool Interactable = true;
    // Stretched from the left of its parent to the value; may be null.
    Handle<RectTransform> FillRect;
    // Anchored at the value across its parent; may be null.
    Handle<RectTransform> HandleRect;

    void OnEnable() override;

    float Value() const { return value_; }
    // Clamps (and snaps) `value`, shows it, and tells the listeners when it changed.
    void SetValue(float value);
    // The same without telling the listeners.
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    // Adds a listener that hears every change of the value; listeners run in the order added.
    void AddValueListener(std::function<void(float)> listener);
    void RemoveAllValueListeners();
    // Interactable, and no canvas group above switches it off.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void SetFromPointer(glm::vec2 screen);
    void ShowValue();

    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
