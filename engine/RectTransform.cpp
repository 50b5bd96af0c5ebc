/*
 * Derives a UI rectangle from its parent's and translates between its local plane and the screen.
 * Reads climb the tree: GetRect asks ParentRect, which asks the parent's GetRect, and each result
 * is kept until the shared layoutVersion moves. Changes to anchors, pivot or size go through
 * SetLayout, which bumps that version, rewrites the local position so the anchored one stays, and
 * passes the effect down through ChildrenFollow. Screen queries look up the canvas's camera and
 * take world x and y as pixels when there is none.
 */
#include "engine/RectTransform.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Rect RectTransform::ParentRect() const {
    // A rectangle under a plain transform (or none) is placed against a point at the parent's origin.
    if (const RectTransform* parentRect = Of(Parent())) return parentRect->GetRect();
    // With an all-zero parent rectangle AnchorReference is (0, 0) and the size is plain sizeDelta,
    // so the anchored position equals the local x and y.
    return {};
}

// The pivot is the local origin, so the minimum corner lies at minus pivot times size. In a
// 200x100 parent, anchors (0, 0) and (1, 1), size delta (-20, -10) and a centred pivot give (-90,
// -45, 180, 90).
Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 size = (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The pivot also picks the point between the two anchors: in a parent spanning -100 to 100 on x,
// anchors 0 and 1 with pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 min = parentRect.Min() + anchorMin * parentRect.Size();
    Vector2 max = parentRect.Min() + anchorMax * parentRect.Size();
    return min + (max - min) * pivot;
}

Rect RectTransform::GetRect() const {
    return kept.At(layoutVersion, [this] { return RectIn(ParentRect()); });
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(LocalPosition().x, LocalPosition().y) - AnchorReference(ParentRect());
}

// Leaves layoutVersion alone: rectangles are relative to their own pivot, so moving one changes
// neither its kept rectangle nor its children's.
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Vector2 local = AnchorReference(ParentRect()) + value;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void RectTransform::SetLayout(const Vector2& newAnchorMin, const Vector2& newAnchorMax, const Vector2& newPivot,
                              const Vector2& newSizeDelta) {
    if (newAnchorMin == anchorMin && newAnchorMax == anchorMax && newPivot == pivot && newSizeDelta == sizeDelta) return;
    Rect parentRect = ParentRect();
    // The anchored position and the old rectangle are computed from the fields assigned below, so
    // both must be taken before the assignments.
    Vector2 anchored = AnchoredPosition();
    Rect oldRect = RectIn(parentRect);
    ++layoutVersion;
    if (readByLayout) ++layoutInputVersion;
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    Vector2 local = AnchorReference(parentRect) + anchored;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
    Rect newRect = RectIn(parentRect);
    // A change that only moves the rectangle leaves it equal here, and the children's local
    // positions still hold; a new size or pivot shifts their anchors.
    if (newRect != oldRect) ChildrenFollow(oldRect, newRect);
}

// Works from the two rectangles handed down, because by now GetRect would answer with the new
// layout and the old one could not be recovered.
void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
    for (Transform* child : Children()) {
        RectTransform* rect = Of(child);
        // Rectangles below a plain transform are placed against an empty parent rectangle, so this
        // change does not reach them.
        if (!rect) continue;
        // When the parent's right edge goes from 100 to 150, a child with both x anchors at 1
        // shifts by 50.
        Vector2 shift = rect->AnchorReference(newRect) - rect->AnchorReference(oldRect);
        if (shift != Vector2(0.0f, 0.0f)) {
            const Vector3& local = rect->LocalPosition();
            rect->SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
        }
        Rect childOld = rect->RectIn(oldRect);
        Rect childNew = rect->RectIn(newRect);
        // A child whose anchors coincide keeps its size whatever the parent does, so the descent
        // stops there.
        if (childOld != childNew) rect->ChildrenFollow(childOld, childNew);
    }
}

void RectTransform::SetAnchorMin(const Vector2& value) { SetAnchors(value, anchorMax); }

void RectTransform::SetAnchorMax(const Vector2& value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) { SetLayout(min, max, pivot, sizeDelta); }

void RectTransform::SetPivot(const Vector2& value) { SetLayout(anchorMin, anchorMax, value, sizeDelta); }

void RectTransform::SetSizeDelta(const Vector2& value) { SetLayout(anchorMin, anchorMax, pivot, value); }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vector2(1.0f, 1.0f) - pivot); }

// Moves the lower-left corner and leaves OffsetMax where it was. On one axis with anchored
// position 0, size delta 100 and pivot 0.5, the offsets are -50 and 50; setting -30 makes the size
// delta 80 and the anchored position 10, so they become -30 and 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - OffsetMin();
    Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchored + offset * (Vector2(1.0f, 1.0f) - pivot));
}

// The mirror of SetOffsetMin: growth goes to the upper-right, and shifting by offset times pivot
// holds OffsetMin still.
void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - OffsetMax();
    Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchored + offset * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta;
    // Takes off what the anchors already span: for size 120 in a parent 200 wide with anchors 0.25
    // and 0.75, the delta is 120 - 100 = 20.
    delta[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners) corner = Engine::TransformPoint(toWorld, corner);
    return corners;
}

Canvas* RectTransform::GetCanvas() const {
    // Every hit test and screen point asks; the answer changes only with the hierarchy or its components.
    return keptCanvas.At(Structure::Version(), [this]() -> Canvas* {
        GameObject* object = GetGameObject();
        return object ? object->GetComponentInParent<Canvas>(true) : nullptr;
    });
}

Camera* RectTransform::ScreenCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScreenCamera() : nullptr;
}

// Without a camera (an overlay canvas, or no canvas) world x and y are screen pixels.
Vector2 RectTransform::LocalToScreenPoint(const Vector2& localPoint) const {
    Vector3 world = TransformPoint({localPoint.x, localPoint.y, 0.0f});
    if (Camera* camera = ScreenCamera()) return Vector2(camera->WorldToScreenPoint(world));
    return {world.x, world.y};
}

Vector2 RectTransform::ScreenCenter() const { return LocalToScreenPoint(GetRect().Center()); }

Rect RectTransform::ScreenRect() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Vector2 min = LocalToScreenPoint(Vector2(corners[0]));
    Vector2 max = min;
    // Once rotated, the rectangle can have its screen extremes at any corner, so two opposite
    // corners would not be enough.
    for (const Vector3& corner : corners) {
        Vector2 point = LocalToScreenPoint(Vector2(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    return ScreenPointToLocalPoint(screenPoint, ScreenCamera(), localPoint);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Camera* camera, Vector2& localPoint) const {
    // Meet the pointer's line of sight with the rectangle's plane: the camera's ray, or a line along +z.
    Ray sight = camera ? camera->ScreenPointToRay(screenPoint) : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vectors::Forward);
    Vector3 normal = Forward();
    float facing = glm::dot(sight.direction, normal);
    // A sight line nearly parallel to the plane has no usable meeting point, and the division
    // below would blow up; localPoint stays untouched.
    if (std::fabs(facing) < 1e-6f) return false;
    float distance = glm::dot(Position() - sight.origin, normal) / facing;
    // Without a camera a negative distance is accepted: the line starts at z 0, so a plane at z -5
    // facing +z is met at distance -5.
    if (camera && distance < 0.0f) return false;  // behind the camera
    Vector3 local = InverseTransformPoint(sight.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    // Without a camera the line of sight runs along z and meets the rectangle's plane where x and y are the
    // point's: a point clear of the corners' span on screen misses it, and most rectangles a touch is tested
    // against are told so without meeting the plane. The margin is far wider than the exact test's rounding.
    Camera* camera = ScreenCamera();
    if (!camera) {
        const std::array<Vector3, 4> corners = GetWorldCorners();
        Vector2 min(corners[0]), max(corners[0]);
        for (const Vector3& corner : corners) {
            min = glm::min(min, Vector2(corner));
            max = glm::max(max, Vector2(corner));
        }
        // Float rounding grows with the coordinates, so the margin does too: about 0.2 for corners
        // near 2000.
        const float margin = 1e-3f + 1e-4f * std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(max.x), std::fabs(max.y)});
        if (screenPoint.x < min.x - margin || screenPoint.x > max.x + margin || screenPoint.y < min.y - margin ||
            screenPoint.y > max.y + margin)
            return false;
    }
    Vector2 local(0.0f, 0.0f);
    return ScreenPointToLocalPoint(screenPoint, camera, local) && GetRect().Contains(local);
}

Rect RectTransform::PixelAdjustedRect() const {
    Rect rect = GetRect();
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsPixelPerfect() || canvas->RootCanvas()->renderMode == RenderMode::WorldSpace) return rect;
    Vector2 min = LocalToScreenPoint(rect.Min());
    Vector2 max = LocalToScreenPoint(rect.Max());
    Vector2 localMin(0.0f, 0.0f);
    Vector2 localMax(0.0f, 0.0f);
    if (!ScreenPointToLocalPoint(glm::round(min), localMin) || !ScreenPointToLocalPoint(glm::round(max), localMax))
        return rect;
    return Rect::MinMax(localMin, localMax);
}

}  // namespace Engine
