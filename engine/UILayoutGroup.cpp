/*
 * Gives concrete groups their shared tools: choosing the children, storing measured sizes, and
 * turning sizes and offsets into RectTransform values. Offsets count from the parent's left and
 * top edges. Both setters skip changes within kSettled.
 */
#include "engine/UILayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILayoutElement.h"

#include <cmath>

namespace Engine::UI {

namespace {
/// Writes below this change are skipped, so a settled layout marks nothing as moved.
constexpr float kSettled = 1e-4f;
}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> laidOut;
    if (RectTransform* own = GetRectTransform()) {
        laidOut.reserve(own->Children().size());
        for (Transform* child : own->Children())
            if (auto* rect = RectTransform::Of(child); rect && LayoutElement::TakesPart(*rect)) {
                // Happens on every call, so even a measuring pass that only counts the children
                // marks them.
                rect->MarkPlacedByLayout();
                laidOut.push_back(rect);
            }
    }
    return laidOut;
}

void LayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
}

void LayoutGroup::SetMeasured(int axis, float min, float preferred, float flexible) {
    minSize[axis] = min;
    // Keeps preferred from falling below the minimum, whatever the group passes in.
    preferredSize[axis] = std::max(preferred, min);
    flexibleSize[axis] = flexible;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // Reads the value as a cell in rows of three: 5 gives 5 % 3 = 2, so 1.0 horizontally, and 5 /
    // 3 = 1, so 0.5 vertically. Reordering the enum would break this.
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::InnerSize(int axis) const {
    const RectTransform* own = GetRectTransform();
    return own ? own->GetRect().Size()[axis] - PaddingTotal(axis) : 0.0f;
}

float LayoutGroup::SizeOf(const RectTransform& child, int axis) { return child.GetRect().Size()[axis]; }

void LayoutGroup::SetChildSize(RectTransform& child, int axis, float size) {
    const auto* parent = RectTransform::Of(child.Parent());
    const float parentSize = parent ? parent->GetRect().Size()[axis] : 0.0f;
    Vector2 delta = child.SizeDelta();
    // A rectangle's size is its delta plus the anchor span times the parent's size, solved here
    // for the delta. For a size of 100 in a parent of 300, anchors at 0 and 1 need -200, while
    // anchors that meet need 100.
    const float wanted = size - (child.AnchorMax()[axis] - child.AnchorMin()[axis]) * parentSize;
    if (std::fabs(delta[axis] - wanted) <= kSettled) return;
    delta[axis] = wanted;
    child.SetSizeDelta(delta);
}

void LayoutGroup::SetChildOffset(RectTransform& child, int axis, float offset) {
    const auto* parent = RectTransform::Of(child.Parent());
    const Rect area = parent ? parent->GetRect() : Rect{};
    // Uses the size as it is now, so a group that also sizes the child must do that first on this
    // axis.
    const float size = SizeOf(child, axis);
    // The local position is the child's pivot in its parent's space; y grows upwards, offsets grow down.
    const float minEdge = axis == 0 ? area.x + offset : area.y + area.height - offset - size;
    // For an area with y -100 and height 200, an offset of 10 and a size of 30 give a lower edge
    // of 60; a pivot of 0.5 then puts the position at 75.
    const float pivot = minEdge + child.Pivot()[axis] * size;
    Vector3 local = child.LocalPosition();
    if (std::fabs(local[axis] - pivot) <= kSettled) return;
    local[axis] = pivot;
    child.SetLocalPosition(local);
}

}  // namespace Engine::UI
