/*
 * Turns a child count into columns and rows, and those into sizes and positions, over the two axis
 * passes. MeasureAlong reports the room the grid asks for. PlaceAlong sets widths on the
 * horizontal pass and does all the rest on the vertical one. The horizontal pass must come first,
 * because the flexible row count is read from the width it settles.
 */
#include "engine/UIGridLayoutGroup.h"

#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Integer division that rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. `per` must
// be above 0, which the callers ensure by keeping it at 1 or more.
int CeilDiv(int count, int per) { return (count + per - 1) / per; }
}  // namespace

int GridLayoutGroup::CellsThatFit(float room, int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    // Negative spacing can cancel the cell size; dividing by such a step would give no usable
    // count.
    if (step <= 0.0f) return 1;
    // n cells take n steps less one spacing, so one spacing is added to the room first. Cells of
    // 100 spaced 10 apart in a room of 320 give 330.001 / 110, so 3 cells. The 0.001 keeps a
    // rounding error from costing a cell on an exact fit.
    return std::max(1, static_cast<int>(std::floor((room + spacing[axis] + 0.001f) / step)));
}

float GridLayoutGroup::Span(int cells, int axis) const {
    return cells <= 0 ? 0.0f : cells * cellSize[axis] + (cells - 1) * spacing[axis];
}

GridLayoutGroup::Cells GridLayoutGroup::Arrange(int count) const {
    const int fixed = std::max(1, constraintCount);
    Cells cells;
    if (count <= 0) return {0, 0};
    if (constraint == Constraint::FixedColumnCount) {
        // Capped by count, so 2 children under 4 fixed columns form a block of 2 columns, and that
        // smaller block is what gets aligned.
        cells.columns = std::min(fixed, count);
        cells.rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        cells.rows = std::min(fixed, count);
        cells.columns = CeilDiv(count, fixed);
    } else if (startAxis == Axis::Horizontal) {
        cells.columns = std::min(CellsThatFit(InnerSize(0), 0), count);
        cells.rows = CeilDiv(count, cells.columns);
    } else {
        cells.rows = std::min(CellsThatFit(InnerSize(1), 1), count);
        cells.columns = CeilDiv(count, cells.rows);
    }
    return cells;
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

void GridLayoutGroup::MeasureAlong(int axis) {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int fixed = std::max(1, constraintCount);
    float min = 0.0f;
    float preferred = 0.0f;
    if (axis == 0) {
        int minColumns = 1;
        // A flexible grid prefers a roughly square shape: 7 children give ceil(2.65) = 3 columns,
        // while its minimum is a single column.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        }
        min = Span(std::min(minColumns, std::max(count, 1)), 0);
        preferred = Span(count == 0 ? 0 : preferredColumns, 0);
    } else {
        // The width is settled by now: rows follow from the columns that fit it.
        int rows = 0;
        if (constraint == Constraint::FixedColumnCount) {
            rows = CeilDiv(count, fixed);
        } else if (constraint == Constraint::FixedRowCount) {
            rows = count == 0 ? 0 : fixed;
        } else {
            rows = count == 0 ? 0 : CeilDiv(count, CellsThatFit(InnerSize(0), 0));
        }
        min = preferred = Span(rows, 1);
    }
    SetMeasured(axis, min + PaddingTotal(axis), preferred + PaddingTotal(axis), 0.0f);
}

void GridLayoutGroup::PlaceAlong(int axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (axis == 0) {
        // Sizes first, so the cells' own layouts see their width in this pass.
        for (RectTransform* child : children) SetChildSize(*child, 0, cellSize.x);
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Cells cells = Arrange(count);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // The space left over is shared out by alignment: an inner width of 350 around a block of 320
    // leaves 30, and a factor of 0.5 puts 15 of it before the block.
    const float startX = PaddingBefore(0) + (InnerSize(0) - Span(cells.columns, 0)) * AlignmentAlong(0);
    const float startY = PaddingBefore(1) + (InnerSize(1) - Span(cells.rows, 1)) * AlignmentAlong(1);
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled row by row, child 4 lands in column 1, row 1. With 2 rows filled
        // column by column, it lands in column 2, row 0. Starting from the right or bottom then
        // mirrors the index, so column 0 of 3 becomes 2.
        int column = startAxis == Axis::Horizontal ? i % cells.columns : i / cells.rows;
        int row = startAxis == Axis::Horizontal ? i / cells.columns : i % cells.rows;
        if (fromRight) column = cells.columns - 1 - column;
        if (fromBottom) row = cells.rows - 1 - row;
        RectTransform& child = *children[i];
        // The height must be set before the vertical offset, because SetChildOffset reads the
        // child's current size to place its pivot.
        SetChildSize(child, 1, cellSize.y);
        SetChildOffset(child, 0, startX + column * (cellSize.x + spacing.x));
        SetChildOffset(child, 1, startY + row * (cellSize.y + spacing.y));
    }
}

}  // namespace Engine::UI
