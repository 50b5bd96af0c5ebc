#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta. The anchored position and size delta are kept when the parent's rectangle
// changes (children follow their anchors); the local position is derived from them, so the Transform's world
// queries hold for UI too. On an overlay canvas world x and y are screen pixels; a canvas seen through a camera
// maps to the screen through that camera.
//
// Create UI objects with GameObject::CreateWithTransform<RectTransform>(name, parent). A re-parented or copied
// rectangle keeps its local position (its anchored position follows from the new parent).
#include "engine/Kept.h"
#include "engine/Math.h"
#include "engine/Transform.h"

#include <array>

namespace Engine {

class Camera;
class Canvas;

/// An axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(const Vector2& min, const Vector2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Min edges inclusive, max edges exclusive, so neighbouring cells never both contain a point.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { isRect = true; }
    RectTransform(const RectTransform& other) = default;

    /// `transform` as a rectangle, or null when it is a plain transform (or null).
    static RectTransform* Of(Transform* transform) {
        return transform && transform->IsRect() ? static_cast<RectTransform*>(transform) : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform && transform->IsRect() ? static_cast<const RectTransform*>(transform) : nullptr;
    }
    /// Tells every rectangle that some parent changed (re-parenting, copying), so none answers a kept rectangle.
    static void HierarchyChanged() {
        ++layoutVersion;
        ++layoutInputVersion;
        Structure::Changed();
    }
    /// Bumped by every change of any rectangle's layout or of the hierarchy.
    static uint64_t LayoutVersion() { return layoutVersion; }
    /// Bumped by changes of the hierarchy and of the rectangles marked as read by the layout pass: a bar's fill
    /// or a slider moving each frame does not call for a pass.
    static uint64_t LayoutInputVersion() { return layoutInputVersion; }
    /// Marks the rectangle as one the layout pass reads (a layout controller's, one it places, or a parent whose
    /// size a controller's follows). Kept once set: a mark left over only costs a pass.
    void MarkReadByLayout() const { readByLayout = true; }

    const Vector2& AnchorMin() const { return anchorMin; }
    /// Moves the anchors; the anchored position and size delta stay, so the rectangle moves and may resize.
    void SetAnchorMin(const Vector2& value);
    const Vector2& AnchorMax() const { return anchorMax; }
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& Pivot() const { return pivot; }
    /// The normalized point of the rectangle that sits at the anchored position.
    void SetPivot(const Vector2& value);
    /// The pivot's offset from the anchor reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    /// The size minus the size the anchors span in the parent.
    const Vector2& SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    /// Offset of the lower-left corner from the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    /// Offset of the upper-right corner from the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);
    /// Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in local space: (x, y) is the lower-left corner relative to the pivot.
    Rect GetRect() const;
    /// Corners in local space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// Corners in world space, in the same order.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// The nearest canvas on this object or a parent, or null.
    Canvas* GetCanvas() const;
    /// The camera its canvas is seen through, or null when world x and y are screen pixels.
    Camera* ScreenCamera() const;
    /// A local point of this rectangle on screen.
    Vector2 LocalToScreenPoint(const Vector2& localPoint) const;
    /// The centre of the rectangle on screen: where a player would tap it.
    Vector2 ScreenCenter() const;
    /// The screen area the rectangle covers (bounds of its corners).
    Rect ScreenRect() const;
    /// The local point of this rectangle's plane under a screen point; false when the plane is seen edge-on.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;
    /// Whether the screen point lies inside the rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    /// The rectangle snapped to whole screen pixels when its canvas is pixel perfect, else GetRect().
    Rect PixelAdjustedRect() const;

private:
    /// ScreenPointToLocalPoint through `camera` (null: without one), for callers that already asked for it.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Camera* camera, Vector2& localPoint) const;
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    /// Changes the layout keeping the anchored position; the local position follows and so do the children.
    void SetLayout(const Vector2& newAnchorMin, const Vector2& newAnchorMax, const Vector2& newPivot, const Vector2& newSizeDelta);
    /// Keeps every child rectangle on its anchors when this rectangle changed from `oldRect` to `newRect`.
    void ChildrenFollow(const Rect& oldRect, const Rect& newRect);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // A rectangle follows from the anchors, pivots and sizes of its whole parent chain, and the layout pass asks for
    // it again and again: it is kept until any rectangle's layout or any parent anywhere changes.
    static inline uint64_t layoutVersion = 1;
    static inline uint64_t layoutInputVersion = 1;
    mutable bool readByLayout = false;
    mutable Kept<Rect> kept;
    // The nearest canvas, kept against the Structure version it was found at.
    mutable Kept<Canvas*> keptCanvas;
};

}  // namespace Engine
