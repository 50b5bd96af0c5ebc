#pragma once
// Lays its children out in one line, along x (left to right) or y (top to bottom), `spacing` apart.
//
// Along an axis whose size it controls, a child gets its preferred size when there is room (plus a share of the
// room left, by flexible size; childForceExpand counts every child at least 1 flexible), and between its minimum
// and preferred size when there is not. Along an axis it does not control, a child keeps its size and is only
// placed. Across the line, a controlled child is as big as the inner space allows between its minimum and its
// preferred size (all of it when flexible), and every child is aligned by childAlignment.
#include "engine/UILayoutElement.h"
#include "engine/UILayoutGroup.h"

namespace Engine::UI {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void MeasureAlong(int axis) override;
    void PlaceAlong(int axis) override;
    void AppendSettings(std::vector<float>& out) const override;

protected:
    /// `along`: 0 a row, 1 a column.
    explicit LinearLayoutGroup(int along) : lineAxis(along) {}

private:
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    /// What a child needs along `axis` in this group.
    LayoutElement::Sizes ChildSizes(const RectTransform& child, int axis) const;
    void PlaceAlongLine(const std::vector<RectTransform*>& children);
    void PlaceAcrossLine(const std::vector<RectTransform*>& children, int axis);

    int lineAxis = 0;
};

}  // namespace Engine::UI
