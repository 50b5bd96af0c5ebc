#pragma once
// Lays its children out in a grid of equal cells of cellSize, `spacing` apart, filling lines along startAxis
// from startCorner. The number of columns (or rows) is fixed by the constraint or, when flexible, as many as
// fit the rectangle. The grid always sets its children's size to the cell size, and aligns the block of cells
// inside the rectangle by childAlignment.
#include "engine/Math.h"
#include "engine/UILayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // Horizontal fills rows first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows under a fixed constraint, at least 1

    void MeasureAlong(int axis) override;
    void PlaceAlong(int axis) override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    struct Cells {
        int columns = 1;
        int rows = 1;
    };
    /// Columns and rows for `count` children in the rectangle as it is now.
    Cells Arrange(int count) const;
    /// How many cells of the grid's size (with spacing) fit into `room` along `axis`; at least 1.
    int CellsThatFit(float room, int axis) const;
    /// Length of `cells` cells with the spacing between them along `axis`.
    float Span(int cells, int axis) const;
};

}  // namespace Engine::UI
