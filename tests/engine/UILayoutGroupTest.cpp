/*
 * Builds panels of cells, runs frames and checks where rows, columns and grids put them. Positions
 * are read as distances from the parent's left and top edges, so expected values can be worked out
 * from padding, cell size and spacing. Several tests change one thing at a time on a layout that
 * has settled, because a settled layout skips its work and must still notice whatever it depends
 * on. The last tests put a row in a scroll view and click its cells, joining layout, scrolling and
 * hit testing.
 */
#include "engine/UIButton.h"
#include "engine/UIContentSizeFitter.h"
#include "engine/UIGridLayoutGroup.h"
#include "engine/UIHorizontalLayoutGroup.h"
#include "engine/UIImage.h"
#include "engine/UILayoutElement.h"
#include "engine/UIMask.h"
#include "engine/UIScrollRect.h"
#include "engine/UIVerticalLayoutGroup.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Engine::UI::ContentSizeFitter;
using Engine::UI::GridLayoutGroup;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::LayoutElement;
using Engine::UI::LayoutGroup;
using Engine::UI::VerticalLayoutGroup;
using Glimmora::Testing::UITest;

namespace {

/// A child's left and top edges measured from its parent's left and top edges, and its size.
struct Placed {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Rectangles are measured from each object's own pivot and y points up, so the top distance is the
// parent's top edge minus the child's. In a centred 1000 x 200 parent, a centred 100 x 80 child at
// (-440, 55) gives left -440 - 50 + 500 = 10 and top 100 - 95 = 5. The parent must be a
// RectTransform, and scale and rotation are not taken into account.
Placed PlacedIn(const RectTransform* child) {
    const Rect area = static_cast<const RectTransform*>(child->Parent())->GetRect();
    const Rect own = child->GetRect();
    const Vector3 local = child->LocalPosition();
    return {local.x + own.x - area.x, area.y + area.height - (local.y + own.y + own.height), own.width, own.height};
}

// The trace names the child, so a failure inside a loop shows which cell it was.
void ExpectPlaced(const RectTransform* child, Placed expected) {
    SCOPED_TRACE(child->GetName());
    const Placed placed = PlacedIn(child);
    EXPECT_NEAR(placed.left, expected.left, 1e-3f);
    EXPECT_NEAR(placed.top, expected.top, 1e-3f);
    EXPECT_NEAR(placed.width, expected.width, 1e-3f);
    EXPECT_NEAR(placed.height, expected.height, 1e-3f);
}

class UILayoutGroupTest : public UITest {
protected:
    /// A 1000 x 200 panel in the middle of the screen with a layout group G.
    template <class G>
    G* Panel(Vector2 size = {1000.0f, 200.0f}) {
        return Place("Panel", canvasObject, {0.0f, 0.0f}, size)->GetGameObject()->template AddComponent<G>();
    }
    // The cells all start at the same place, so any spread between them is the layout's doing.
    std::vector<RectTransform*> Cells(const Component* group, int count, Vector2 size = {100.0f, 80.0f}) {
        std::vector<RectTransform*> cells;
        for (int i = 0; i < count; ++i)
            cells.push_back(Place("Cell " + std::to_string(i), group->GetGameObject(), {0.0f, 0.0f}, size));
        return cells;
    }
};

TEST_F(UILayoutGroupTest, ARowPlacesItsCellsInOrderAlignedInsideThePadding) {
    struct Case {
        LayoutGroup::Alignment alignment;
        float firstLeft;
        float top;
    };
    // Cells 100 x 80, 20 apart: a block 340 wide inside 990 x 195 (padding left 10, top 5).
    const std::vector<Case> cases = {
        {LayoutGroup::Alignment::UpperLeft, 10.0f, 5.0f},
        {LayoutGroup::Alignment::MiddleCenter, 335.0f, 62.5f},
        {LayoutGroup::Alignment::LowerRight, 660.0f, 120.0f},
    };
    auto* row = Panel<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    row->padding = {10.0f, 0.0f, 5.0f, 0.0f};
    row->spacing = 20.0f;
    std::vector<RectTransform*> cells = Cells(row, 3);
    // Centred, the block starts at 10 + (990 - 340) / 2 = 335 and 5 + (195 - 80) / 2 = 62.5 from
    // the top. At the lower right it starts at 1000 - 340 = 660 and 200 - 80 = 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        row->childAlignment = c.alignment;
        Frames(1);
        for (int i = 0; i < 3; ++i) ExpectPlaced(cells[i], {c.firstLeft + 120.0f * i, c.top, 100.0f, 80.0f});
    }
    // Axis 0 is the width and 1 the height. The preferred size comes from the cells, gaps and
    // padding, and not from the panel's own 1000 x 200.
    EXPECT_FLOAT_EQ(row->PreferredSize(0), 10.0f + 340.0f);
    EXPECT_FLOAT_EQ(row->PreferredSize(1), 5.0f + 80.0f);
    // The version changes when a transform is written, so an equal one shows that the layout did
    // not even set the same values again.
    const uint64_t settled = cells[2]->Version();
    Frames(2);
    EXPECT_EQ(cells[2]->Version(), settled) << "a settled layout moves nothing";
}

// Inactive children and those that ignore the layout take no room, so the cells after them close
// up.
TEST_F(UILayoutGroupTest, HiddenIgnoredAndDestroyedChildrenLeaveNoGap) {
    auto* row = Panel<HorizontalLayoutGroup>();
    std::vector<RectTransform*> cells = Cells(row, 5);
    cells[1]->GetGameObject()->SetActive(false);
    cells[2]->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    // Placed by hand off the row, where the layout would not put it, to show that it is left
    // alone.
    cells[2]->SetAnchoredPosition({-300.0f, 40.0f});
    Frames(1);
    ExpectPlaced(cells[0], {0.0f, 0.0f, 100.0f, 80.0f});
    ExpectPlaced(cells[3], {100.0f, 0.0f, 100.0f, 80.0f});
    ExpectPlaced(cells[4], {200.0f, 0.0f, 100.0f, 80.0f});
    EXPECT_EQ(cells[2]->AnchoredPosition(), Vector2(-300.0f, 40.0f)) << "left where it was put";

    // A rebuilt row: the old cells are destroyed and new ones made in the same frame.
    Destroy(cells[0]->GetGameObject());
    Destroy(cells[3]->GetGameObject());
    RectTransform* fresh = Place("Fresh", row->GetGameObject(), {0.0f, 0.0f}, {100.0f, 80.0f});
    // One frame must both drop the destroyed cells and place the new one, with no gap where the
    // old ones stood.
    Frames(1);
    // The fifth cell is now the first that counts, and the new one follows it as the last sibling.
    ExpectPlaced(cells[4], {0.0f, 0.0f, 100.0f, 80.0f});
    ExpectPlaced(fresh, {100.0f, 0.0f, 100.0f, 80.0f});
}

TEST_F(UILayoutGroupTest, AControllingRowSharesItsRoomByMinimumPreferredAndFlexibleSizes) {
    // Room beyond the preferred 300 is shared out and a shortage squeezes towards the minimum. At
    // 600 with force expand, the 300 left over gives each cell 150: 250 and 350. At 200 there are
    // 50 above the minimum sum of 150, a third of the 150 between minimum and preferred, so each
    // cell gets a third of its own span: 50 + 50 / 3 and 100 + 100 / 3.
    struct Case {
        const char* name;
        float width;  // of the panel
        bool expandWidth;
        bool expandHeight;
        // With -1 the second cell asks for no extra room. With 1 it takes all 300 left over and
        // becomes 500 wide.
        float secondFlexible;
        Placed first;
        Placed second;
    };
    // First cell: min 50, preferred 100 wide, preferred 80 high. Second: min 100, preferred 200 wide,
    // stretched to its parent's height by its anchors. No padding or spacing; the panel is 200 high.
    const std::vector<Case> cases = {
        {"room for both", 1000.0f, false, false, -1.0f, {0, 0, 100, 80}, {100, 0, 200, 0}},
        {"force expand shares the rest", 600.0f, true, false, -1.0f, {0, 0, 250, 80}, {250, 0, 350, 0}},
        {"only the flexible one grows", 600.0f, false, false, 1.0f, {0, 0, 100, 80}, {100, 0, 500, 200}},
        {"short of room: all squeezed alike", 200.0f, false, false, -1.0f, {0, 0, 50 + 50 / 3.0f, 80},
         {50 + 50 / 3.0f, 0, 100 + 100 / 3.0f, 0}},
        {"expanded across", 1000.0f, false, true, -1.0f, {0, 0, 100, 200}, {100, 0, 200, 200}},
    };
    auto* row = Panel<HorizontalLayoutGroup>();
    row->controlChildWidth = true;
    row->controlChildHeight = true;
    std::vector<RectTransform*> cells = Cells(row, 2);
    auto* first = cells[0]->GetGameObject()->AddComponent<LayoutElement>();
    first->minWidth = 50.0f;
    first->preferredWidth = 100.0f;
    first->preferredHeight = 80.0f;
    auto* second = cells[1]->GetGameObject()->AddComponent<LayoutElement>();
    second->minWidth = 100.0f;
    second->preferredWidth = 200.0f;
    // The stretch must not survive the layout: with no preferred height the second cell ends up 0
    // high, where its anchors alone would make it 200.
    cells[1]->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->GetRectTransform()->SetSizeDelta({c.width, 200.0f});
        row->childForceExpandWidth = c.expandWidth;
        row->childForceExpandHeight = c.expandHeight;
        // One value sets both directions, which is why the flexible case also expects the full
        // height of 200.
        second->flexibleHeight = second->flexibleWidth = c.secondFlexible;
        Frames(1);
        ExpectPlaced(cells[0], c.first);
        ExpectPlaced(cells[1], c.second);
    }
}

// Heights have to be known from the inside out: cells give the rows' heights, rows the column's,
// and the fitter then sizes the column before anything is placed.
TEST_F(UILayoutGroupTest, AColumnRunsTopToBottomAndAFitterGrowsItWithNestedRows) {
    // Two rows of cells in a column that sizes the rows' heights and grows to hold them.
    auto* column = Panel<VerticalLayoutGroup>({400.0f, 50.0f});
    column->spacing = 10.0f;
    column->padding = {0.0f, 0.0f, 20.0f, 20.0f};
    column->controlChildHeight = true;
    column->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 2; ++i) {
        // The starting height of 10 is deliberately wrong for its content. Each row needs 10 + 80
        // + 10 = 100, and the column has to give it that.
        RectTransform* rowRect = Place("Row " + std::to_string(i), column->GetGameObject(), {0.0f, 0.0f}, {400.0f, 10.0f});
        auto* row = rowRect->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        row->padding = {0.0f, 0.0f, 10.0f, 10.0f};
        Cells(row, 2);
        rows.push_back(rowRect);
    }
    // A single frame must settle all the nested levels.
    Frames(1);
    ExpectPlaced(rows[0], {0.0f, 20.0f, 400.0f, 100.0f});
    // The first row's top of 20, its height of 100 and the spacing of 10 put the second at 130.
    ExpectPlaced(rows[1], {0.0f, 130.0f, 400.0f, 100.0f});
    EXPECT_FLOAT_EQ(column->GetRectTransform()->GetRect().height, 20.0f + 100.0f + 10.0f + 100.0f + 20.0f);
    ExpectPlaced(static_cast<RectTransform*>(rows[1]->GetChild(1)), {100.0f, 10.0f, 100.0f, 80.0f});
}

// The start corner decides where the first cell goes and the axis whether lines run across or
// down. A last line that is not full stays on the start corner's side, so from the right the fifth
// cell is in column 1.
TEST_F(UILayoutGroupTest, AGridFillsItsLinesFromTheStartCorner) {
    using Cell = std::pair<int, int>;  // column, row
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        std::vector<Cell> cells;
        // Five cells in two columns need three rows: 2 * 100 + 10 = 210 by 3 * 50 + 2 * 10 = 170.
        // In two rows they need three columns: 320 by 110.
        Vector2 preferred;  // measured size
    };
    // Cells 100 x 50, 10 apart, in a 350 wide panel: three columns fit when flexible.
    const std::vector<Case> cases = {
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, {210.0f, 170.0f}},
        {"from the right", GridLayoutGroup::Constraint::FixedColumnCount, 2, GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal, {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}, {210.0f, 170.0f}},
        {"down the columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}, {210.0f, 170.0f}},
        {"two rows from the bottom", GridLayoutGroup::Constraint::FixedRowCount, 2, GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal, {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}, {320.0f, 110.0f}},
        {"as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, {320.0f, 110.0f}},
    };
    // Three columns take 320 of the 350, and a fourth would need 430.
    auto* grid = Panel<GridLayoutGroup>({350.0f, 400.0f});
    grid->cellSize = {100.0f, 50.0f};
    grid->spacing = {10.0f, 10.0f};
    // The cells start at 30 x 30, so the check of 100 x 50 shows that the grid sets their size.
    std::vector<RectTransform*> cells = Cells(grid, 5, {30.0f, 30.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        Frames(1);
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto [column, row] = c.cells[i];
            // One column is 100 + 10 = 110 on from the last, and one row 50 + 10 = 60.
            ExpectPlaced(cells[i], {column * 110.0f, row * 60.0f, 100.0f, 50.0f});
        }
        EXPECT_FLOAT_EQ(grid->PreferredSize(0), c.preferred.x);
        EXPECT_FLOAT_EQ(grid->PreferredSize(1), c.preferred.y);
    }
}

// The changes add up from case to case, so the expected positions hold only in this order. After
// the third cell moves to the front, for example, it stays there: with spacing 10 the others start
// at 110 and 220, and once it is 50 wide at 60 and 170.
TEST_F(UILayoutGroupTest, ASettledLayoutIsRedoneAfterAnyChangeItReads) {
    // A settled row skips its passes; each change below must still reach the next one.
    using Row = HorizontalLayoutGroup;
    using CellList = std::vector<RectTransform*>;
    struct Case {
        const char* name;
        std::function<void(Row&, CellList&)> change;
        // Hidden or ignored cells are listed too, at the place where they were left.
        std::vector<float> lefts;  // of the first three cells
    };
    const std::vector<Case> cases = {
        {"a cell moved by hand is put back", [](Row&, CellList& cells) { cells[1]->SetAnchoredPosition({300.0f, 40.0f}); },
         {0.0f, 100.0f, 200.0f}},
        {"a cell hidden", [](Row&, CellList& cells) { cells[0]->GetGameObject()->SetActive(false); }, {0.0f, 0.0f, 100.0f}},
        {"a cell shown again", [](Row&, CellList& cells) { cells[0]->GetGameObject()->SetActive(true); },
         {0.0f, 100.0f, 200.0f}},
        {"the order of cells", [](Row&, CellList& cells) { cells[2]->SetAsFirstSibling(); }, {100.0f, 200.0f, 0.0f}},
        {"the spacing", [](Row& row, CellList&) { row.spacing = 10.0f; }, {110.0f, 220.0f, 0.0f}},
        {"a cell's own size", [](Row&, CellList& cells) { cells[2]->SetSizeDelta({50.0f, 80.0f}); }, {60.0f, 170.0f, 0.0f}},
        {"a layout element that asks for nothing", [](Row&, CellList& cells) { cells[2]->GetGameObject()->AddComponent<LayoutElement>(); },
         {60.0f, 170.0f, 0.0f}},
        {"that element's setting: ignored", [](Row&, CellList& cells) { cells[2]->GetGameObject()->GetComponent<LayoutElement>()->ignoreLayout = true; },
         {0.0f, 110.0f, 0.0f}},
        {"a disabled group", [](Row& row, CellList& cells) {
             // With the group off nothing moves the cell back. It is anchored to the middle of the
             // 1000 wide panel, so its left edge is at 500 - 400 - 50 = 50.
             row.SetEnabled(false);
             cells[0]->SetAnchoredPosition({-400.0f, 0.0f});
         }, {50.0f, 110.0f, 0.0f}},
        {"enabled again", [](Row& row, CellList&) { row.SetEnabled(true); }, {0.0f, 110.0f, 0.0f}},
    };
    auto* row = Panel<HorizontalLayoutGroup>();
    std::vector<RectTransform*> cells = Cells(row, 3);
    // The row must have settled before the first change, or the pass still due would hide a change
    // that goes unnoticed.
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*row, cells);
        Frames(1);
        // One frame after the change has to be enough.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(PlacedIn(cells[i]).left, c.lefts[i], 1e-3f) << "cell " << i;
        // Lets the row settle again, so the next change also meets a layout that is ready to skip
        // its pass.
        Frames(1);
    }
}

TEST_F(UILayoutGroupTest, ARowFollowsTheSizeOfEveryParentItStretchesWith) {
    // Holder > Frame > Row, each stretched over its parent, the row's cells aligned right: resizing the holder
    // resizes the row two levels down, which moves the cells. Beside it a bar's fill changes every frame, which
    // no layout reads.
    RectTransform* holder = Place("Holder", canvasObject, {0.0f, 0.0f}, {600.0f, 200.0f});
    // With the anchors at the parent's corners, a size delta and an offset of zero give exactly
    // the parent's rectangle, so the child follows every resize.
    const auto stretched = [](const std::string& name, GameObject* parent) {
        RectTransform* rect = Place(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        return rect;
    };
    RectTransform* frame = stretched("Frame", holder->GetGameObject());
    auto* row = stretched("Row", frame->GetGameObject())->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childAlignment = LayoutGroup::Alignment::UpperRight;
    std::vector<RectTransform*> cells = Cells(row, 2);
    RectTransform* bar = Place("Bar", canvasObject, {0.0f, -300.0f}, {400.0f, 20.0f});
    RectTransform* fill = stretched("Fill", bar->GetGameObject());
    Frames(2);
    // Two cells of 100 aligned right in a row 600 wide start at 400.
    ExpectPlaced(cells[0], {400.0f, 0.0f, 100.0f, 80.0f});
    // One width is larger than the starting 600 and one smaller, so both growing and shrinking
    // must reach the row.
    for (const float width : {800.0f, 300.0f}) {
        SCOPED_TRACE(width);
        // First the bar changes alone, then together with the holder. A change that no layout
        // reads must not cause the resize beside it to be missed.
        fill->SetAnchorMax({width / 1000.0f, 1.0f});
        Frames(1);
        holder->SetSizeDelta({width, 200.0f});
        fill->SetAnchorMax({0.5f, 1.0f});
        Frames(1);
        ExpectPlaced(cells[0], {width - 200.0f, 0.0f, 100.0f, 80.0f});
        ExpectPlaced(cells[1], {width - 100.0f, 0.0f, 100.0f, 80.0f});
    }
}

/// A horizontal scroll view whose content holds a row of cells and grows with it, as the customization rows are.
class LayoutScrollTest : public UILayoutGroupTest {
protected:
    // Nests the parts from the outside in: the scroll view, a masked viewport that fills it, and
    // the content with the row. The content takes its width from the fitter and its height from
    // the viewport.
    LayoutScrollTest() {
        scroll = AddOnImage<UI::ScrollRect>("Row View", canvasObject, {0.0f, 0.0f}, {400.0f, 150.0f});
        RectTransform* viewport = Place("Viewport", scroll->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
        viewport->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        viewport->SetAnchoredPosition({0.0f, 0.0f});
        viewport->GetGameObject()->AddComponent<UI::Mask>();
        content = Place("Content", viewport->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        // The pivot on the left edge makes the content grow to the right, so its start stays at
        // the viewport's left edge.
        content->SetPivot({0.0f, 0.5f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        row = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        row->padding = {10.0f, 10.0f, 0.0f, 0.0f};
        row->spacing = 10.0f;
        row->childAlignment = LayoutGroup::Alignment::MiddleLeft;
        content->GetGameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->vertical = false;
    }
    // The index is captured by value, since the handler runs long after the call has returned.
    UI::Button* AddCell(int index) {
        auto* cell = AddOnImage<UI::Button>("Cell " + std::to_string(index), content->GetGameObject(), {0.0f, 0.0f},
                                            {100.0f, 100.0f});
        cell->onClick.Add([this, index] { clicked.push_back(index); });
        return cell;
    }
    UI::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    std::vector<int> clicked;
};

TEST_F(LayoutScrollTest, TheContentGrowsWithItsCellsAndScrollsToTheLast) {
    std::vector<UI::Button*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(AddCell(i));
    Frames(1);
    // This gives 1110 in a view of 400, so there is something to scroll.
    EXPECT_FLOAT_EQ(content->GetRect().width, 10.0f + 10 * 100.0f + 9 * 10.0f + 10.0f);
    // The cell starts at 10 + 9 * 110 = 1000 and is centred in the height of 150, which leaves 25
    // above it.
    ExpectPlaced(cells[9]->GetComponent<RectTransform>(), {10.0f + 9 * 110.0f, 25.0f, 100.0f, 100.0f});
    // 1 is the right end, where the content has moved left by 1110 - 400 = 710.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    Frames(1);
    // The view spans screen x 340 to 740; the last cell ends 10 short of the content's right edge.
    const Rect last = static_cast<RectTransform*>(cells[9]->GetTransform())->ScreenRect();
    EXPECT_NEAR(last.x + last.width, 730.0f, 1e-2f);
    // The click goes through the mask and the scrolled content, so the cell must be hit at its new
    // place.
    Click(cells[9]);
    EXPECT_EQ(clicked, std::vector<int>{9});
}

// The layout has to be brought up to date before the touches of a frame are tested against it.
TEST_F(LayoutScrollTest, ACellMadeBetweenFramesIsHitWhereTheRowShowsIt) {
    AddCell(0);
    Frames(1);
    AddCell(1);  // nothing has laid it out yet; the next frame's touches must find it at its place
    // The sum is the view's left edge, the padding, one cell with its gap, and half a cell: x =
    // 510. Laid out, the second cell spans 460 to 560 and the first ends at 450, so the point hits
    // the new cell only once the row has placed it.
    RunThrough(Driver().Click({340.0f + 10.0f + 110.0f + 50.0f, 960.0f}));
    EXPECT_EQ(clicked, std::vector<int>{1});
}

}  // namespace
