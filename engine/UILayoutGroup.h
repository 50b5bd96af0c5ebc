#pragma once
// The base of the layout groups: a UI element that sizes and places its child rectangles inside its own
// rectangle less a padding, aligning the block of children as childAlignment says. Children on inactive
// objects, being destroyed, or marked ignoreLayout take no part. What it measured (its children's needs plus
// the padding) is what it asks of its own parent's group or of a content size fitter on its object.
#include "engine/Math.h"
#include "engine/UILayoutController.h"

#include <vector>

namespace Engine::UI {

class LayoutGroup : public LayoutController {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    /// Space kept free inside the rectangle, in its own units.
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// What the last pass measured along `axis` (0 horizontal, 1 vertical).
    float MinSize(int axis) const { return minSize[axis]; }
    float PreferredSize(int axis) const { return preferredSize[axis]; }
    float FlexibleSize(int axis) const { return flexibleSize[axis]; }

    void AppendSettings(std::vector<float>& out) const override;

protected:
    /// The children laid out, in sibling order (each marked as placed by a layout).
    std::vector<RectTransform*> LaidOutChildren() const;
    void SetMeasured(int axis, float min, float preferred, float flexible);
    /// Where leftover space goes along `axis`: 0 all after the children (left, top), 0.5 split, 1 all before.
    float AlignmentAlong(int axis) const;
    /// Padding before the children along `axis`: left, or top.
    float PaddingBefore(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    /// The rectangle's size along `axis` less the padding.
    float InnerSize(int axis) const;

    /// Makes a child `size` long along `axis`, keeping its anchors.
    static void SetChildSize(RectTransform& child, int axis, float size);
    /// Puts a child's left (axis 0) or top (axis 1) edge `offset` from the same edge of its parent's rectangle.
    static void SetChildOffset(RectTransform& child, int axis, float offset);
    /// A child's current size along `axis`.
    static float SizeOf(const RectTransform& child, int axis);

private:
    Vector2 minSize{0.0f, 0.0f};
    Vector2 preferredSize{0.0f, 0.0f};
    Vector2 flexibleSize{0.0f, 0.0f};
};

}  // namespace Engine::UI
