#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags, with inertia after the release and an
// elastic (or clamped) return at the edges. The normalized position is 0..1 per axis: 0 shows the content's left
// or bottom edge, 1 its right or top edge.
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"

#include <optional>

namespace Engine::UI {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// The rectangle that moves; usually a child of the viewport.
    Ref<RectTransform> content;
    /// The visible area; this object's rectangle when unset.
    Ref<RectTransform> viewport;
    /// The axes a drag moves the content along.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the elastic return takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    /// Raised with the normalized position after any movement of the content.
    Event<Vector2> onValueChanged;

    /// Content units per second of the inertia (and of the finger while dragging).
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(const Vector2& value) { velocity = value; }
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging; }

    /// Both axes; setting an axis moves the content at once and stops its inertia on that axis.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    /// Inertia, elastic return and velocity tracking, after the frame's drags.
    void LateUpdate() override;
    // Handlers: a press stops the inertia, a drag moves the content with the finger.
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{0.0f, 0.0f};
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    /// The content's bounds in the viewport's space, grown to the viewport's size where it is smaller.
    Bounds ContentBounds() const;
    /// How far the content must move back to sit inside its limits after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    Vector2 CalculateOffset(const Vector2& delta, const Bounds& viewBounds, const Bounds& contentBounds) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void RememberState();

    Vector2 velocity{0.0f, 0.0f};
    bool dragging = false;
    Vector2 pointerStartLocalCursor{0.0f, 0.0f};
    Vector2 contentStartPosition{0.0f, 0.0f};
    Vector2 previousPosition{0.0f, 0.0f};
    Bounds previousContentBounds;
    Bounds previousViewBounds;
    bool hasPrevious = false;
    // The content's bounds, asked several times a frame: they follow only from the two rectangles, so they are kept
    // while neither (nor any parent of either) changed.
    struct KeptBounds {
        ObjectId view;
        ObjectId content;
        uint64_t viewVersion = 0;
        uint64_t contentVersion = 0;
        Bounds bounds;
    };
    mutable std::optional<KeptBounds> keptContentBounds;
};

}  // namespace Engine::UI
