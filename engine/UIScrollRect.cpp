/*
 * Moves the content by writing its anchored position, judging the limits from both rectangles'
 * bounds in the viewport's space. Drag handlers set the position from where the drag began;
 * LateUpdate then tracks the finger's velocity or, after the release, applies inertia and the
 * return to the edge. Drags and the normalized setters do not raise onValueChanged themselves:
 * LateUpdate compares with what RememberState stored and announces a difference. CalculateOffset
 * is the shared edge test, its delta counted from the position at which the bounds were taken.
 */
#include "engine/UIScrollRect.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

/// How far an elastic edge lets the content go for an overstretch of `overStretching`.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly and stays below viewSize: an overstretch of 100 in a view
    // of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The early return avoids dividing by zero.
    if (viewSize <= 0.0f) return 0.0f;
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return RectTransform::Of(GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    if (!view) return {};
    Rect r = view->GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return {};
    const uint64_t viewVersion = view->Version();
    const uint64_t contentVersion = moved->Version();
    // The ids belong to the key because another content or viewport could be assigned that has
    // equal version numbers.
    if (const auto& kept = keptContentBounds; kept && kept->view == view->Id() && kept->content == moved->Id() &&
                                              kept->viewVersion == viewVersion && kept->contentVersion == contentVersion)
        return kept->bounds;
    Matrix4x4 toView = view->WorldToLocalMatrix() * moved->LocalToWorldMatrix();
    Bounds bounds;
    bool first = true;
    for (const Vector3& corner : moved->GetLocalCorners()) {
        Vector3 p = Engine::TransformPoint(toView, corner);
        Vector2 point(p.x, p.y);
        bounds.min = first ? point : glm::min(bounds.min, point);
        bounds.max = first ? point : glm::max(bounds.max, point);
        first = false;
    }
    // Content smaller than the view behaves as if it filled the view around its pivot.
    Bounds viewBounds = ViewBounds();
    Vector2 size = bounds.Size();
    Vector2 centre = (bounds.min + bounds.max) * 0.5f;
    Vector2 pivot = moved->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Content at 0..60 in a view 100 high has an excess of 40. With pivot 1 the centre
            // goes from 30 to 10 and the bounds become -40..60, so the edge at the pivot stays
            // where it was.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds.Size()[axis];
        }
    }
    const Bounds found{centre - size * 0.5f, centre + size * 0.5f};
    keptContentBounds = KeptBounds{view->Id(), moved->Id(), viewVersion, contentVersion, found};
    return found;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    if (movementType == MovementType::Unrestricted) return {0.0f, 0.0f};
    return CalculateOffset(delta, ViewBounds(), ContentBounds());
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta, const Bounds& viewBounds, const Bounds& contentBounds) const {
    Vector2 offset(0.0f, 0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        float min = contentBounds.min[axis] + delta[axis];
        float max = contentBounds.max[axis] + delta[axis];
        float minOffset = viewBounds.min[axis] - min;
        float maxOffset = viewBounds.max[axis] - max;
        // In a view of 0..100, content at 0..300 moved by 20 begins at 20 and yields -20.
        // Correcting one edge is enough because ContentBounds has grown small content to the
        // view's size; the tolerance ignores rounding noise.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    Vector2 current = moved->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) moved->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds contentBounds = ContentBounds();
    Bounds viewBounds = ViewBounds();
    float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0f) return viewBounds.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
    return (viewBounds.min[axis] - contentBounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* moved = content.Get();
    if (!moved || std::isnan(value)) return;
    Bounds contentBounds = ContentBounds();
    Bounds viewBounds = ViewBounds();
    float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // The inverse of NormalizedOnAxis: for a view at 0..100 and content 300 long, 0.25 hides 50
    // before the view and wants the content's minimum at -50. Values outside 0..1 are not clamped
    // and aim past the edge.
    float wantedMin = viewBounds.min[axis] - value * hidden;
    // Content-bounds units are viewport units; the content moves in its parent's units.
    float localScale = 1.0f;
    if (RectTransform* view = ViewRect()) {
        Vector3 one(0.0f, 0.0f, 0.0f);
        one[axis] = 1.0f;
        Vector3 inParent = moved->Parent() ? moved->Parent()->InverseTransformVector(view->TransformVector(one)) : one;
        localScale = glm::length(inParent);
    }
    Vector2 position = moved->AnchoredPosition();
    float shift = (wantedMin - contentBounds.min[axis]) * localScale;
    if (std::fabs(shift) < 0.01f) return;
    position[axis] += shift;
    moved->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {0.0f, 0.0f};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0.0f, 0.0f}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!IsActiveAndEnabled() || !view || !moved) return;
    if (!view->ScreenPointToLocalPoint(eventData.position, pointerStartLocalCursor)) return;
    contentStartPosition = moved->AnchoredPosition();
    // Set only once both start points are recorded, since OnDrag measures from them.
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!dragging || !IsActiveAndEnabled() || !view || !moved) return;
    Vector2 localCursor(0.0f, 0.0f);
    if (!view->ScreenPointToLocalPoint(eventData.position, localCursor)) return;
    // Measured from the start of the drag, not from the last event, so resistance at the edge does
    // not build up and moving the finger back retraces the path.
    Vector2 position = contentStartPosition + (localCursor - pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - moved->AnchoredPosition());
    position += offset;
    // The offset has put the content exactly on its edge; an elastic view gives part of it back.
    // Dragged 100 too far in a view of 100, the content rests about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        Bounds viewBounds = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    float deltaTime = Time::UnscaledDeltaTime();
    // The bounds are worked out once, and again only after the content was moved here.
    Bounds viewBounds = ViewBounds();
    Bounds contentBounds = ContentBounds();
    // Without elapsed time the velocity tracking would divide by zero; the change check at the end
    // still runs.
    if (deltaTime > 0.0f) {
        Vector2 offset = CalculateOffset({0.0f, 0.0f}, viewBounds, contentBounds);
        if (!dragging && (offset != Vector2(0.0f, 0.0f) || velocity != Vector2(0.0f, 0.0f))) {
            Vector2 position = moved->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity[axis];
                    // SmoothDamp updates speed in place, so the return starts from the current
                    // velocity and carries it into the next frame.
                    position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                                      Mathf::kInfinity, deltaTime);
                    velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia) {
                    // Raising the rate to the elapsed time makes the slowdown independent of the
                    // frame rate: at 0.135, half a second keeps about 0.37 of the velocity.
                    velocity[axis] *= std::pow(decelerationRate, deltaTime);
                    if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                    position[axis] += velocity[axis] * deltaTime;
                } else {
                    velocity[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Uses the bounds from before the move, because the delta is counted from the
                // position still set on the content.
                Vector2 back = CalculateOffset(position - moved->AnchoredPosition(), viewBounds, contentBounds);
                position += back;
            }
            SetContentAnchoredPosition(position);
            viewBounds = ViewBounds();
            contentBounds = ContentBounds();
        }
        if (dragging && inertia) {
            Vector2 newVelocity = (moved->AnchoredPosition() - previousPosition) / deltaTime;
            // Blends toward the finger's speed: a frame of 0.02 s closes 0.2 of the gap, and the
            // cap at 1 prevents overshoot on frames longer than 0.1 s.
            velocity += (newVelocity - velocity) * std::min(1.0f, deltaTime * 10.0f);
        }
    }
    if (!hasPrevious || viewBounds != previousViewBounds || contentBounds != previousContentBounds ||
        moved->AnchoredPosition() != previousPosition) {
        // The first update only records a state to compare with. Storing before the event means a
        // move made by a listener is noticed by the next update.
        bool announce = hasPrevious;
        RememberState();
        if (announce) onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::RememberState() {
    previousViewBounds = ViewBounds();
    previousContentBounds = ContentBounds();
    if (RectTransform* moved = content.Get()) previousPosition = moved->AnchoredPosition();
    hasPrevious = true;
}

}  // namespace Engine::UI
