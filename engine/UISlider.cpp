/*
 * Turns presses, drags and code calls into one clamped value and shows it by moving the anchors of
 * the fill and the handle. A pointer position becomes a 0..1 share of the track and then a value
 * between the bounds; Set stores that value, redraws and, when asked, raises the event.
 */
#include "engine/UISlider.h"

#include <cmath>

namespace Engine::UI {

float Slider::Clamp(float input) const {
    // Written out rather than std::clamp: bounds set in either order must not be undefined behaviour.
    float result = input;
    if (result < minValue) {
        result = minValue;
    } else if (result > maxValue) {
        result = maxValue;
    }
    return wholeNumbers ? std::round(result) : result;
}

void Slider::Set(float input, bool notify) {
    if (std::isnan(input)) return;
    float next = Clamp(input);
    if (next == value) return;
    // Stored before the event, so a listener reads the new value and one that sets it again stops
    // at the equality test above.
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::SetMinValue(float newMin) {
    if (newMin == minValue || std::isnan(newMin)) return;
    minValue = newMin;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float newMax) {
    if (newMax == maxValue || std::isnan(newMax)) return;
    maxValue = newMax;
    Set(value, true);
    // Set returns early when the value stays as it was, but its place on the track still depends
    // on the bounds: value 5 moves from 0.5 to 0.25 when the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool newWholeNumbers) {
    if (newWholeNumbers == wholeNumbers) return;
    wholeNumbers = newWholeNumbers;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction newDirection) {
    direction = newDirection;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    float t = (value - minValue) / (maxValue - minValue);
    return t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    float t = normalized < 0.0f ? 0.0f : normalized > 1.0f ? 1.0f : normalized;
    // Bounds 10..20 and 0.25 give 12.5, which whole numbers round to 13.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = AxisIndex();
    // At 0.25 the fill spans 0..0.25, or 0.75..1 when reversed, so it grows from the far end.
    float from = IsReversed() ? 1.0f - t : 0.0f;
    float to = IsReversed() ? 1.0f : t;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min(0.0f, 0.0f);
        Vector2 max(1.0f, 1.0f);
        min[axis] = from;
        max[axis] = to;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        float at = IsReversed() ? 1.0f - t : t;
        min[axis] = at;
        max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = handleRect.Get())
        if (auto* parent = RectTransform::Of(handle->Parent())) return parent;
    if (RectTransform* fill = fillRect.Get())
        if (auto* parent = RectTransform::Of(fill->Parent())) return parent;
    return RectTransform::Of(GetTransform());
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* track = Track();
    Vector2 local(0.0f, 0.0f);
    if (!track || !track->ScreenPointToLocalPoint(eventData.position, local)) return;
    Rect rect = track->GetRect();
    int axis = AxisIndex();
    float length = rect.Size()[axis];
    if (length <= 0.0f) return;
    // Measured from the track's low edge, since local zero need not lie there: edge -50, length
    // 200 and local 0 give 0.25, or 0.75 when reversed.
    float t = (local[axis] - rect.Min()[axis]) / length;
    SetNormalizedValue(IsReversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Engine::UI
