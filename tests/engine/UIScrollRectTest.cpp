#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIMask.h"
#include "engine/UIScrollRect.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Engine::UI::ScrollRect;
using Glimmora::Testing::UITest;

namespace {

/// A horizontal row: a 400 x 400 view (screen x 340 to 740) over 1000 units of content.
class ScrollRectTest : public UITest {
protected:
    ScrollRectTest() {
        scroll = AddOnImage<ScrollRect>("Scroll", canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
        RectTransform* viewport = Place("Viewport", scroll->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
        viewport->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        viewport->SetSizeDelta({0.0f, 0.0f});
        viewport->SetAnchoredPosition({0.0f, 0.0f});
        viewport->GetGameObject()->AddComponent<UI::Mask>();
        content = Place("Content", viewport->GetGameObject(), {0.0f, 0.0f}, {1000.0f, 400.0f});
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->vertical = false;
        scroll->onValueChanged.Add([this](Vector2 p) { reported.push_back(p.x); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContent) {
    struct Case {
        float normalized;
        float contentX;
    };
    const std::vector<Case> cases = {{0.0f, 0.0f}, {1.0f, -600.0f}, {0.5f, -300.0f}, {0.25f, -150.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->AnchoredPosition().x, c.contentX, 1e-3f);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.normalized, 1e-5f);
    }
    // The vertical axis is switched off: the content's height equals the view's.
    EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
    runtime->Step();
    runtime->Step();
    EXPECT_TRUE(reported.empty());  // nothing moved after the first look
    scroll->SetHorizontalNormalizedPosition(0.5f);
    runtime->Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported.back(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndDoesNotClickTheCellItStartedOn) {
    auto* cell = Add<UI::Image>("Cell", content->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    RectTransform* cellRect = cell->GetRectTransform();
    cellRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    cellRect->SetPivot({0.0f, 0.5f});
    cellRect->SetAnchoredPosition({300.0f, 0.0f});  // screen x 640 to 740
    auto* button = cell->GetGameObject()->AddComponent<UI::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    // The drag begins 50 pixels in (past the threshold); the rest moves the content. Resting before the release
    // lets the velocity die down.
    RunThrough(Driver().Drag({700.0f, 960.0f}, {400.0f, 960.0f}, 6, 60));
    Frames(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->AnchoredPosition().x, -250.0f, 1e-3f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 250.0f / 600.0f, 1e-5f);
    EXPECT_EQ(scroll->Velocity(), Vector2(0.0f, 0.0f));
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, AFlickKeepsMovingThenStopsAtTheEdge) {
    RunThrough(Driver().Drag({700.0f, 960.0f}, {400.0f, 960.0f}, 3));
    // The finger moved the content 200 units; inertia carries it on from the release frame.
    float atRelease = content->AnchoredPosition().x;
    EXPECT_LT(atRelease, -200.0f);
    EXPECT_LT(scroll->Velocity().x, 0.0f);
    Frames(5);
    EXPECT_LT(content->AnchoredPosition().x, atRelease);
    Frames(240);
    EXPECT_NEAR(content->AnchoredPosition().x, -600.0f, 0.5f);  // the elastic edge brought it back
    EXPECT_EQ(scroll->Velocity(), Vector2(0.0f, 0.0f));
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectTest, PullingPastTheEdgeGivesWayAndSpringsBack) {
    RunThrough(Driver().Drag({400.0f, 960.0f}, {700.0f, 960.0f}, 5, 30));
    float stretched = content->AnchoredPosition().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 250.0f);  // less than the finger moved past the threshold
    Frames(120);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.0f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    RunThrough(Driver().Drag({400.0f, 960.0f}, {700.0f, 960.0f}, 5, 30));
    EXPECT_NEAR(content->AnchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentOrAViewResizedByOtherCodeIsHeldInsideItsNewLimits) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->SetHorizontalNormalizedPosition(1.0f);
    Frames(2);
    ASSERT_NEAR(content->AnchoredPosition().x, -600.0f, 1e-3f);
    content->SetSizeDelta({700.0f, 400.0f});  // the far edge now comes 300 units sooner
    Frames(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -300.0f, 1e-3f);
    scroll->viewport->SetSizeDelta({200.0f, 0.0f});  // a view 200 wider leaves 100 to scroll
    Frames(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -100.0f, 1e-3f);
    scroll->GetTransform()->SetPosition(scroll->GetTransform()->Position() + Vector3(50.0f, 0.0f, 0.0f));
    Frames(1);  // moving the whole view moves nothing inside it
    EXPECT_NEAR(content->AnchoredPosition().x, -100.0f, 1e-3f);
}

TEST_F(ScrollRectTest, CellsOutsideTheViewCannotBeClicked) {
    auto* cell = Add<UI::Image>("Far cell", content->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    RectTransform* cellRect = cell->GetRectTransform();
    cellRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    cellRect->SetPivot({0.0f, 0.5f});
    cellRect->SetAnchoredPosition({500.0f, 0.0f});  // screen x 840 to 940: right of the view
    auto* button = cell->GetGameObject()->AddComponent<UI::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Click(button);
    EXPECT_EQ(clicks, 0);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Click(button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
