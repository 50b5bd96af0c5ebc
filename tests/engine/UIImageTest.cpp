/*
 * Checks that an image limits its fill amount to the range 0 to 1 and that its drawn rectangle and
 * native size come from its sprite.
 */
#include "engine/UIImage.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Engine;
using Engine::UI::Image;
using Glimmora::Testing::UITest;

namespace {

TEST_F(UITest, FillAmountStaysBetweenEmptyAndFull) {
    struct Case {
        float set;
        float read;
    };
    const std::vector<Case> cases = {
        {0.3f, 0.3f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    Image* bar = Add<Image>("Bar", canvasObject, {0.0f, 0.0f}, {400.0f, 40.0f});
    bar->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // One bar serves all the cases, so each value must fully replace the last. NaN fails every
        // ordered comparison, hence its own case, which must read as 0.
        bar->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.read);
    }
}

TEST_F(UITest, PreservedAspectAndNativeSizeFollowTheSprite) {
    Sprite wide;
    wide.size = {200.0f, 100.0f};
    Image* picture = Add<Image>("Picture", canvasObject, {0.0f, 0.0f}, {300.0f, 300.0f});
    picture->sprite = &wide;
    EXPECT_EQ(picture->DrawnRect(), (Rect{-150.0f, -150.0f, 300.0f, 300.0f}));
    picture->preserveAspect = true;
    // The sprite is 2:1, so a width of 300 allows a height of 150, centred from -75 to 75.
    EXPECT_EQ(picture->DrawnRect(), (Rect{-150.0f, -75.0f, 300.0f, 150.0f}));
    picture->SetNativeSize();
    EXPECT_EQ(picture->GetRectTransform()->GetRect().Size(), Vector2(200.0f, 100.0f));
}

}  // namespace
