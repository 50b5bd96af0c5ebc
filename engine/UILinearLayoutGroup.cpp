/*
 * Measures and places a line of children, one axis at a time. Measuring reports the group's needs
 * through SetMeasured; placing then divides the size the group was really given, so an axis has to
 * be measured before it is placed. Both steps work from ChildSizes, which hides whether the group
 * controls that axis. Along the line the children's needs add up and they share the space; across
 * it each child is fitted by itself.
 */
#include "engine/UILinearLayoutGroup.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

LayoutElement::Sizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    // An uncontrolled child reports its current size as both minimum and preferred, so squeezing
    // leaves it unchanged and it takes no share of spare room.
    if (!Controls(axis)) {
        const float size = SizeOf(child, axis);
        return {size, size, 0.0f};
    }
    LayoutElement::Sizes sizes = LayoutElement::SizesOf(child, axis);
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// The layout pass is skipped while its inputs compare equal, so a setting that affects measuring
// or placing must be listed here, or changing it goes unnoticed.
void LinearLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {spacing, static_cast<float>(controlChildWidth), static_cast<float>(controlChildHeight),
                           static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight)});
}

void LinearLayoutGroup::MeasureAlong(int axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    for (const RectTransform* child : children) {
        const LayoutElement::Sizes sizes = ChildSizes(*child, axis);
        if (axis == lineAxis) {
            min += sizes.min;
            preferred += sizes.preferred;
            flexible += sizes.flexible;
        } else {
            min = std::max(min, sizes.min);
            preferred = std::max(preferred, sizes.preferred);
            flexible = std::max(flexible, sizes.flexible);
        }
    }
    // Three children 10 apart add 20. The empty check matters because the unsigned count minus one
    // would wrap.
    if (axis == lineAxis && !children.empty()) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    SetMeasured(axis, min + PaddingTotal(axis), preferred + PaddingTotal(axis), flexible);
}

void LinearLayoutGroup::PlaceAlong(int axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    if (axis == lineAxis) {
        PlaceAlongLine(children);
    } else {
        PlaceAcrossLine(children, axis);
    }
}

void LinearLayoutGroup::PlaceAlongLine(const std::vector<RectTransform*>& children) {
    const int axis = lineAxis;
    std::vector<LayoutElement::Sizes> wants;
    float totalMin = 0.0f;
    float totalPreferred = 0.0f;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : children) {
        wants.push_back(ChildSizes(*child, axis));
        totalMin += wants.back().min;
        totalPreferred += wants.back().preferred;
        totalFlexible += wants.back().flexible;
    }
    const float room = InnerSize(axis) - spacing * static_cast<float>(children.size() - 1);
    // Short of room: every child between its minimum and preferred size by the same fraction. With room to
    // spare: the flexible children share it, or the block is aligned inside it.
    float squeeze = 1.0f;
    // Two children of minimum 50 and preferred 100 in a room of 150 give (150 - 100) / (200 - 100)
    // = 0.5, so 75 each. Below the total minimum the fraction stops at 0 and the line overflows.
    if (room < totalPreferred)
        squeeze = totalPreferred > totalMin ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 1.0f;
    const float spare = std::max(0.0f, room - totalPreferred);
    float offset = PaddingBefore(axis) + (totalFlexible > 0.0f ? 0.0f : spare * AlignmentAlong(axis));
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutElement::Sizes& want = wants[i];
        float size = want.min + (want.preferred - want.min) * squeeze;
        // A spare 60 with flexible sizes 1 and 2 adds 20 and 40.
        if (totalFlexible > 0.0f) size += spare * want.flexible / totalFlexible;
        if (Controls(axis)) SetChildSize(*children[i], axis, size);
        SetChildOffset(*children[i], axis, offset);
        offset += size + spacing;
    }
}

void LinearLayoutGroup::PlaceAcrossLine(const std::vector<RectTransform*>& children, int axis) {
    const float room = InnerSize(axis);
    for (RectTransform* child : children) {
        const LayoutElement::Sizes want = ChildSizes(*child, axis);
        float size = want.preferred;
        if (Controls(axis)) {
            size = want.flexible > 0.0f ? std::max(want.min, room) : std::clamp(room, want.min, want.preferred);
            SetChildSize(*child, axis, size);
        }
        // When a child's minimum exceeds the room, room - size is negative, and centring lets it
        // stick out equally on both sides.
        SetChildOffset(*child, axis, PaddingBefore(axis) + (room - size) * AlignmentAlong(axis));
    }
}

}  // namespace Engine::UI
