#pragma once
// A value between a minimum and a maximum that a player sets by pressing or dragging along the slider, or code
// sets directly. Every change of the value raises onValueChanged, also a change made by code; setting the value
// it already has raises nothing. Changing the bounds clamps the value again.
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/UISelectable.h"

namespace Engine::UI {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched from the start of the track to the value.
    Ref<RectTransform> fillRect;
    /// Placed at the value; its parent is the track a press is measured against.
    Ref<RectTransform> handleRect;
    /// Raised with the new value whenever it changes through SetValue, a press or a drag.
    Event<float> onValueChanged;

    /// Bounds; a change clamps the value again (and reports it when it moved).
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    /// Rounds the value (and every later one) to whole numbers.
    void SetWholeNumbers(bool value);
    /// Which way the value grows along the track.
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    /// The current value, within the bounds.
    float Value() const { return value; }
    /// Clamped to the bounds (rounded with whole numbers); a NaN is ignored.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as 0..1 between the bounds (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // Lifecycle and handlers: a press or drag sets the value at the pointer (drags start at once).
    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float Clamp(float input) const;
    void Set(float input, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    RectTransform* Track() const;
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int AxisIndex() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
};

}  // namespace Engine::UI
