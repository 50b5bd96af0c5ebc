/*
 * Checks where UI rectangles land on the screen, working from anchors, pivot, size and canvas
 * scale to expected pixel rectangles worked out by hand. Screen coordinates start at the
 * lower-left corner with y pointing up, and the fixture's canvas fills a 1080x1920 screen until a
 * test changes the resolution. One layout table serves both the unscaled and the scaled canvas
 * tests. Later tests change parents, canvases, scalers or the resolution and then read the result
 * back. Some of these reads come straight after the change, while others need a runtime step or a
 * canvas refresh first.
 */
#include "engine/CanvasScaler.h"
#include "engine/RectTransform.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::UITest;

namespace {

// Compares the four fields separately within a thousandth of a unit, since scaling and rotation
// leave float rounding. The checks don't stop the test, so a loop goes on to its next case, and
// the caller's SCOPED_TRACE tells which case failed.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The cast is unchecked: pass only objects created with a RectTransform. Where the kind of
// transform is itself in question, as with copies, the tests use dynamic_cast instead.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// One row of layout input with the pixels it must cover. Size is the anchor span times the parent
// size plus sizeDelta. The pivot sits at the matching fraction between the anchors plus
// anchoredPosition.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect screen;  // on the 1080x1920 portrait screen
};

// Worked example, "stretched across": width is 1080 - 100 = 980 and the pivot is at x 540, so the
// left edge is 540 - 490 = 50. The anchors meet at y 960, and the pivot is on the bottom edge, so
// the bottom is 960 + 100 = 1060. A new row is picked up by both the unscaled and the half-scale
// test, so its numbers must be for a 1080x1920 parent.
const std::vector<LayoutCase> kLayouts = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}, {440.0f, 910.0f, 200.0f, 100.0f}},
    {"bottom-left corner", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, {100.0f, 50.0f}, {10.0f, 20.0f, 100.0f, 50.0f}},
    {"top-right corner", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -20.0f}, {100.0f, 50.0f}, {970.0f, 1850.0f, 100.0f, 50.0f}},
    {"stretched with a margin", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -40.0f}, {20.0f, 20.0f, 1040.0f, 1880.0f}},
    {"stretched across, pivot at the bottom", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 100.0f}, {-100.0f, 80.0f}, {50.0f, 1060.0f, 980.0f, 80.0f}},
    {"pivot top-left at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}, {540.0f, 860.0f, 200.0f, 100.0f}},
    {"bottom strip", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 300.0f}, {0.0f, 0.0f, 1080.0f, 300.0f}},
};

RectTransform* PlaceCase(const LayoutCase& c, GameObject* parent) {
    RectTransform* rect = UITest::Place(c.name, parent, {0.0f, 0.0f}, {100.0f, 100.0f});
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    return rect;
}

// Reads each placement back through several routes that must agree: screen rectangle, centre,
// anchored position, pivot-relative rectangle and world corners. For "centred" the local rectangle
// is (-100, -50, 200, 100), while the screen rectangle starts at (440, 910).
TEST_F(UITest, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = PlaceCase(c, canvasObject);
        ExpectRect(rect->ScreenRect(), c.screen);
        EXPECT_NEAR(rect->ScreenCenter().x, c.screen.Center().x, 1e-3f);
        EXPECT_NEAR(rect->ScreenCenter().y, c.screen.Center().y, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, c.anchoredPosition.y, 1e-3f);
        // Local rectangle: relative to the pivot.
        ExpectRect(rect->GetRect(), {-c.pivot.x * c.screen.width, -c.pivot.y * c.screen.height, c.screen.width, c.screen.height});
        // Screen-space canvases put world x and y on screen pixels.
        std::array<Vector3, 4> corners = rect->GetWorldCorners();
        // Corner 0 carries the left edge and corner 2 the top edge. For "centred" these are x 440
        // and y 910 + 100 = 1010.
        EXPECT_NEAR(corners[0].x, c.screen.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.screen.y + c.screen.height, 1e-3f);
    }
}

// Half the reference resolution on both axes gives 540 / 1080 = 960 / 1920 = 0.5, so the factor is
// the same whichever axis the scaler matches.
TEST_F(UITest, ScaledCanvasKeepsTheLayoutInReferenceUnits) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    Screen::SetResolution(540, 960);
    // Applies the new resolution and scaler at once, as this test never steps the runtime.
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The canvas keeps its reference size in its own units, with the origin at its central pivot:
    // -0.5 x 1080 = -540.
    ExpectRect(RectOf(canvasObject)->GetRect(), {-540.0f, -960.0f, 1080.0f, 1920.0f});
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = PlaceCase(c, canvasObject);
        // The bottom-left case, (10, 20) sized 100 x 50 in canvas units, must cover (5, 10) sized
        // 50 x 25 in pixels.
        ExpectRect(rect->ScreenRect(), {c.screen.x * 0.5f, c.screen.y * 0.5f, c.screen.width * 0.5f, c.screen.height * 0.5f});
    }
}

// Needs no canvas or fixture, because the screen size is passed in as an argument.
TEST(CanvasScalerTest, ScaleFollowsTheScreenAgainstTheReference) {
    struct Case {
        Vector2 screen;
        float match;
        CanvasScaler::ScreenMatchMode mode;
        float scale;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // On 2160x1920 the width ratio is 2 and the height ratio 1. Match 0 takes the width, match 1
    // the height, and 0.5 blends them as powers: 2^0.5 x 1^0.5 = 1.414, not the average 1.5.
    // Expand takes the smaller ratio and Shrink the larger.
    const std::vector<Case> cases = {
        {{1080.0f, 1920.0f}, 0.0f, Mode::MatchWidthOrHeight, 1.0f},
        {{540.0f, 960.0f}, 0.0f, Mode::MatchWidthOrHeight, 0.5f},
        {{2160.0f, 1920.0f}, 0.0f, Mode::MatchWidthOrHeight, 2.0f},
        {{2160.0f, 1920.0f}, 1.0f, Mode::MatchWidthOrHeight, 1.0f},
        {{2160.0f, 1920.0f}, 0.5f, Mode::MatchWidthOrHeight, std::sqrt(2.0f)},
        {{2160.0f, 1920.0f}, 0.0f, Mode::Expand, 1.0f},
        {{2160.0f, 1920.0f}, 0.0f, Mode::Shrink, 2.0f},
        {{0.0f, 1920.0f}, 0.0f, Mode::MatchWidthOrHeight, 1.0f},  // no usable screen: unscaled
    };
    // One scaler serves all the cases, which works because each pass sets both the match value and
    // the mode.
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " + std::to_string(c.match));
        scaler.matchWidthOrHeight = c.match;
        scaler.screenMatchMode = c.mode;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.scale, 1e-5f);
    }
}

TEST_F(UITest, ChildrenFollowTheirAnchorsWhenTheParentOrTheScreenResizes) {
    RectTransform* panel = Place("Panel", canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
    RectTransform* badge = Place("Badge", panel->GetGameObject(), {0.0f, 0.0f}, {40.0f, 40.0f});
    badge->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    badge->SetAnchoredPosition({-10.0f, -10.0f});
    RectTransform* fill = Place("Fill", panel->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
    fill->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With anchors on the panel's corners, -20 makes the fill 20 units smaller than the panel, a
    // margin of 10 on each side.
    fill->SetSizeDelta({-20.0f, -20.0f});
    // Centred 10 pixels in from the panel's upper-right corner (740, 1160).
    ExpectRect(badge->ScreenRect(), {710.0f, 1130.0f, 40.0f, 40.0f});

    // Only the parent changes here. The panel now spans x 240 to 840 and y 860 to 1060, so the
    // badge's centre moves to (830, 1050) and the fill shrinks to 580 x 180.
    panel->SetSizeDelta({600.0f, 200.0f});
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-10.0f, -10.0f));
    ExpectRect(badge->ScreenRect(), {810.0f, 1030.0f, 40.0f, 40.0f});
    ExpectRect(fill->ScreenRect(), {250.0f, 870.0f, 580.0f, 180.0f});

    // A new screen size reaches the canvas within the next frame.
    panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // A zero size delta between corner anchors makes the panel exactly as large as the canvas, so
    // the screen size passes down through it to both children.
    panel->SetSizeDelta({0.0f, 0.0f});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    Screen::SetResolution(1200, 1600);
    runtime->Step();
    ExpectRect(panel->ScreenRect(), {0.0f, 0.0f, 1200.0f, 1600.0f});
    ExpectRect(badge->ScreenRect(), {1170.0f, 1570.0f, 40.0f, 40.0f});
    ExpectRect(fill->ScreenRect(), {10.0f, 10.0f, 1180.0f, 1580.0f});
}

// The canvas owns its own placement: a position or size written to it from outside lasts no longer
// than the next step.
TEST_F(UITest, ACanvasMovedOrResizedByOtherCodeIsFittedToTheScreenAgainWithinAFrame) {
    RectTransform* rect = RectOf(canvasObject);
    runtime->Step();
    // Taken by value after a full step, so the later writes to the transform can't alter what they
    // are compared with.
    const Rect fitted = rect->ScreenRect();
    rect->SetPosition({100.0f, -50.0f, 0.0f});
    runtime->Step();
    ExpectRect(rect->ScreenRect(), fitted);
    rect->SetSizeDelta({10.0f, 10.0f});
    runtime->Step();
    ExpectRect(rect->ScreenRect(), fitted);
}

// Checks the direct hit test against a slower route, which converts the point into the rectangle's
// plane and then asks the local rectangle. Both must give the same answer at each grid point,
// including for shapes with no visible area.
TEST_F(UITest, AScreenPointIsInsideARectangleExactlyWhereItsPlaneHoldsIt) {
    struct Case {
        const char* what;
        Vector3 turn;  // degrees
        Vector3 scale;
        Vector2 size;
    };
    const Case cases[] = {
        {"flat", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {200.0f, 100.0f}},
        {"turned on the screen", {0.0f, 0.0f, 33.0f}, {1.0f, 1.0f, 1.0f}, {200.0f, 100.0f}},
        {"tilted away", {50.0f, -20.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, {200.0f, 100.0f}},
        {"mirrored and squashed", {0.0f, 0.0f, 0.0f}, {-1.5f, 0.25f, 1.0f}, {200.0f, 100.0f}},
        {"a line", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {200.0f, 0.0f}},
        {"edge on", {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {200.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rect = Place(c.what, canvasObject, {25.0f, -40.0f}, c.size);
        rect->SetLocalEulerAngles(c.turn);
        rect->SetLocalScale(c.scale);
        const Vector2 centre = rect->LocalToScreenPoint({0.0f, 0.0f});
        int inside = 0;
        // The grid has 209 x 209 points and reaches 260 pixels each way, past the widest case:
        // mirrored, 200 x 1.5 = 300 pixels wide, or 150 from the centre. The step of 2.5 is exact
        // in binary, so the loop doesn't drift.
        for (float dy = -260.0f; dy <= 260.0f; dy += 2.5f)
            for (float dx = -260.0f; dx <= 260.0f; dx += 2.5f) {
                const Vector2 point = centre + Vector2(dx, dy);
                Vector2 local(0.0f, 0.0f);
                // The conversion can fail, as for a plane seen edge on, so its result is tested
                // before local is used.
                const bool exact = rect->ScreenPointToLocalPoint(point, local) && rect->GetRect().Contains(local);
                // Stops at the first mismatch instead of reporting thousands of grid points.
                ASSERT_EQ(rect->ContainsScreenPoint(point), exact) << point.x << ", " << point.y;
                inside += exact;
            }
        // Without this, two routes that both said "outside" everywhere would pass. The line and
        // the edge-on rectangle are left out because they may have no point inside.
        if (c.size.y > 0.0f && c.turn.x != 90.0f) {
            EXPECT_GT(inside, 0);
        }
        // Leaves at most one rectangle of the table active at a time.
        rect->GetGameObject()->SetActive(false);
    }
}

// Offsets are the distances from the anchors to the edges. The width is 1080 - 10 - 30 = 1040 and
// the height 1920 - 20 - 40 = 1860.
TEST_F(UITest, OffsetsSetTheEdgesAgainstTheAnchors) {
    RectTransform* rect = Place("Framed", canvasObject, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({10.0f, 20.0f});
    rect->SetOffsetMax({-30.0f, -40.0f});
    ExpectRect(rect->ScreenRect(), {10.0f, 20.0f, 1040.0f, 1860.0f});
    // Setting the upper offset must leave the lower one as it was, so both are read back after
    // both writes.
    EXPECT_EQ(rect->OffsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-30.0f, -40.0f));

    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors on one point the parent adds nothing to the size, so the requested width
    // stands by itself.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 300.0f);
}

// Combines canvas scale, a turned parent and a child offset, so a step left out or done in the
// wrong order shifts the result.
TEST_F(UITest, ScreenPointsConvertToLocalPointsAndBack) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    canvas->Refresh();
    RectTransform* parent = Place("Parent", canvasObject, {100.0f, 50.0f}, {200.0f, 200.0f});
    parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    RectTransform* rect = Place("Turned", parent->GetGameObject(), {20.0f, 0.0f}, {40.0f, 20.0f});

    Vector2 local(0.0f, 0.0f);
    // The quarter turn takes (5, 3) to (-3, 5), doubled to (-6, 10), so from the centre (740,
    // 1100) the point lands on (734, 1110).
    Vector2 screen = rect->LocalToScreenPoint({5.0f, 3.0f});
    ASSERT_TRUE(rect->ScreenPointToLocalPoint(screen, local));
    EXPECT_NEAR(local.x, 5.0f, 1e-3f);
    EXPECT_NEAR(local.y, 3.0f, 1e-3f);
    // Canvas centre (540, 960) + 2 x (100, 50) + the parent's turn of the child's offset (0, 20) x 2.
    EXPECT_NEAR(rect->ScreenCenter().x, 740.0f, 1e-3f);
    EXPECT_NEAR(rect->ScreenCenter().y, 1100.0f, 1e-3f);
    EXPECT_TRUE(rect->ContainsScreenPoint({740.0f, 1100.0f}));
    // Turned by 90 degrees the 40 x 20 rectangle covers 40 x 80 pixels.
    EXPECT_TRUE(rect->ContainsScreenPoint({740.0f, 1135.0f}));
    // The turned rectangle spans x 720 to 760, so 765 is outside. Unturned it would be 80 pixels
    // wide and would hold this point.
    EXPECT_FALSE(rect->ContainsScreenPoint({765.0f, 1100.0f}));

    // Edges: the lower-left edges belong to the rectangle, the upper-right ones to the next.
    RectTransform* cell = Place("Cell", canvasObject, {0.0f, 0.0f}, {100.0f, 100.0f});
    // Anchors and pivot at zero put the cell's corner on the screen's origin. At scale 2 its 100
    // units cover pixels 0 up to, but not including, 200.
    cell->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    cell->SetPivot({0.0f, 0.0f});
    cell->SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_TRUE(cell->ContainsScreenPoint({0.0f, 0.0f}));
    EXPECT_TRUE(cell->ContainsScreenPoint({199.9f, 199.9f}));
    EXPECT_FALSE(cell->ContainsScreenPoint({200.0f, 100.0f}));
}

// The result is relative to the pivot, not to the screen. The snapped corner therefore comes back
// as 10 - 10.3 = -0.3 and 21 - 20.6 = 0.4, and the size as 111 - 10 = 101 by 71 - 21 = 50.
TEST_F(UITest, PixelAdjustedRectSnapsOnlyOnAPixelPerfectCanvas) {
    RectTransform* rect = Place("Fractional", canvasObject, {0.0f, 0.0f}, {100.4f, 50.2f});
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({10.3f, 20.6f});
    ExpectRect(rect->PixelAdjustedRect(), {0.0f, 0.0f, 100.4f, 50.2f});
    canvas->SetPixelPerfect(true);
    // Screen corners (10.3, 20.6) and (110.7, 70.8) snap to (10, 21) and (111, 71).
    ExpectRect(rect->PixelAdjustedRect(), {-0.3f, 0.4f, 101.0f, 50.0f});
}

// A copy must keep the RectTransform type and its layout values, for the root as well as its
// children. The 64 x 32 coin centred on (540, 960) starts at (508, 944), and the stretched child
// covers the same area.
TEST_F(UITest, CopiesOfUITemplatesStayRectangles) {
    GameObject* coin = GameObject::CreatePrefabWithTransform<RectTransform>("Coin");
    RectOf(coin)->SetSizeDelta({64.0f, 32.0f});
    GameObject* shine = GameObject::CreateWithTransform<RectTransform>("Shine", coin);
    RectOf(shine)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(shine)->SetSizeDelta({0.0f, 0.0f});

    GameObject* copy = Instantiate(coin, canvasObject->GetTransform());
    auto* copyRect = dynamic_cast<RectTransform*>(copy->GetTransform());
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->SizeDelta(), Vector2(64.0f, 32.0f));
    ExpectRect(copyRect->ScreenRect(), {508.0f, 944.0f, 64.0f, 32.0f});
    auto* shineCopy = dynamic_cast<RectTransform*>(copyRect->GetChild(0));
    ASSERT_NE(shineCopy, nullptr);
    ExpectRect(shineCopy->ScreenRect(), {508.0f, 944.0f, 64.0f, 32.0f});

    // A live UI object copies as a rectangle too.
    GameObject* again = Instantiate(copy, canvasObject->GetTransform());
    EXPECT_NE(dynamic_cast<RectTransform*>(again->GetTransform()), nullptr);
}

TEST_F(UITest, ARectangleFindsItsNearestCanvasAfterEveryChangeAbove) {
    // The nearest canvas is kept between questions; each change must show in the next answer.
    RectTransform* panel = Place("Panel", canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
    RectTransform* label = Place("Label", panel->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    GameObject* other = GameObject::CreateWithTransform<RectTransform>("Other canvas");
    auto* otherCanvas = other->AddComponent<Canvas>();
    // Asking before the first change matters: it gives the label an answer to keep, which the
    // following changes must then replace.
    EXPECT_EQ(label->GetCanvas(), canvas);
    auto* nested = panel->GetGameObject()->AddComponent<Canvas>();
    EXPECT_EQ(label->GetCanvas(), nested) << "a canvas added above";
    Destroy(nested);
    // Asked right after Destroy with no step between, so the destroyed canvas must drop out of the
    // search at once.
    EXPECT_EQ(label->GetCanvas(), canvas) << "that canvas being destroyed";
    panel->SetParent(other->GetTransform());
    EXPECT_EQ(label->GetCanvas(), otherCanvas) << "a parent moved under another canvas";
    label->SetParent(nullptr);
    EXPECT_EQ(label->GetCanvas(), nullptr) << "taken out of every canvas";
}

TEST_F(UITest, ANestedCanvasFollowsItsRootAndTheRootsScalerThroughChanges) {
    // The root and its scaler are kept between questions; each change must show in the next answer.
    RectTransform* panel = Place("Panel", canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* nested = panel->GetGameObject()->AddComponent<Canvas>();
    GameObject* other = GameObject::CreateWithTransform<RectTransform>("Other canvas");
    auto* otherCanvas = other->AddComponent<Canvas>();
    // The canvas's own factor. An enabled scaler on the same object overrides it with 2, and it
    // shows again once the scaler is disabled or destroyed.
    otherCanvas->SetScaleFactor(3.0f);
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_FALSE(nested->IsRootCanvas());
    panel->SetParent(other->GetTransform());
    EXPECT_EQ(nested->RootCanvas(), otherCanvas) << "moved under another root";
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 3.0f);
    auto* scaler = other->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2.0f) << "a scaler added to the root";
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 3.0f) << "the scaler switched off";
    // Switched on again so that the return to 3 below comes from the destruction and not from the
    // earlier disabling.
    scaler->SetEnabled(true);
    Destroy(scaler);
    runtime->Step();
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 3.0f) << "the scaler destroyed";
    panel->SetParent(nullptr);
    EXPECT_TRUE(nested->IsRootCanvas()) << "taken out of every canvas";
}

}  // namespace

namespace {

TEST_F(UITest, AUIBuiltWithItsSceneIsOnScreenWhenTheSceneStarts) {
    // Declared outside the builder, which captures by reference and fills them in, so that they
    // can be read once the scene is loaded.
    RectTransform* corner = nullptr;
    RectTransform* strip = nullptr;
    LoadScene("Menu", [&] {
        GameObject* root = GameObject::CreateWithTransform<RectTransform>("Menu canvas");
        root->AddComponent<Canvas>();
        corner = Place("Corner", root, {0.0f, 0.0f}, {100.0f, 100.0f});
        corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        corner->SetAnchoredPosition({-50.0f, -50.0f});
        strip = Place("Strip", root, {0.0f, 0.0f}, {0.0f, 200.0f});
        strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        strip->SetPivot({0.5f, 0.0f});
        strip->SetAnchoredPosition({0.0f, 0.0f});
    });
    // The test makes no Step or Refresh call of its own before reading. The corner's centre is 50
    // in from (1080, 1920), at (1030, 1870), and half its size less gives (980, 1820).
    ExpectRect(corner->ScreenRect(), {980.0f, 1820.0f, 100.0f, 100.0f});
    ExpectRect(strip->ScreenRect(), {0.0f, 0.0f, 1080.0f, 200.0f});
}

}  // namespace
