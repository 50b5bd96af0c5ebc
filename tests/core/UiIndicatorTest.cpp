/*
 * Checks where an on-screen arrow ends up for a target in the world, with the camera itself as the
 * viewer. The fixture builds the camera, the indicator, its 90 x 60 image and the target;
 * `ArrowAfterFrameAt` then moves the target, runs one frame and returns the position the indicator
 * worked out. The tests compare that position with the clamping limits and with the camera's own
 * projection.
 */
#include "core/UiIndicator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::UiIndicator;

namespace {

class UiIndicatorTest : public Glimmora::Testing::UITest {
protected:
    UiIndicatorTest() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        indicator = eye->AddComponent<UiIndicator>();  // the viewer is the camera itself
        indicator->img = Add<UI::Image>("Arrow", canvasObject, {0.0f, 0.0f}, {90.0f, 60.0f});
        target = GameObject::Create("Goal")->GetTransform();
        indicator->target = target;
    }

    Vector3 ArrowAfterFrameAt(Vector3 targetPosition) {
        target->SetPosition(targetPosition);
        Frames(1);
        return indicator->pos;
    }

    Ref<Camera> camera;
    Ref<UiIndicator> indicator;
    Transform* target = nullptr;
};

// The margins come from the image size: 90 / 3 = 30 across and 60 / 3 = 20 up. On the 1080 x 1920
// screen that leaves x from 30 to 1050 and y from 20 to 1900.
TEST_F(UiIndicatorTest, TheArrowStaysAThirdOfItsSizeInsideTheScreen) {
    const Vector3 inView = ArrowAfterFrameAt({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(inView.x, 540.0f, 0.5f);
    EXPECT_NEAR(inView.y, 960.0f, 0.5f);
    EXPECT_FLOAT_EQ(indicator->minX, 30.0f);
    EXPECT_FLOAT_EQ(indicator->maxX, 1050.0f);
    EXPECT_FLOAT_EQ(indicator->minY, 20.0f);
    EXPECT_FLOAT_EQ(indicator->maxY, 1900.0f);

    const Vector3 farRightHigh = ArrowAfterFrameAt({100.0f, 100.0f, 10.0f});
    EXPECT_FLOAT_EQ(farRightHigh.x, 1050.0f);
    EXPECT_FLOAT_EQ(farRightHigh.y, 1900.0f);
    const Vector3 placed = indicator->img->GetTransform()->Position();
    EXPECT_FLOAT_EQ(placed.x, 1050.0f);
    EXPECT_FLOAT_EQ(placed.y, 1900.0f);
    EXPECT_FLOAT_EQ(placed.z, 0.0f);
}

TEST_F(UiIndicatorTest, ATargetBehindTheViewerPinsTheArrowToTheOppositeSide) {
    struct Case {
        Vector3 position;
    };
    for (const Case& c : {Case{{-3.0f, 0.0f, -10.0f}}, Case{{3.0f, 0.0f, -10.0f}}, Case{{0.5f, 0.0f, -10.0f}}}) {
        const float projectedX = camera->WorldToScreenPoint(c.position).x;
        const Vector3 arrow = ArrowAfterFrameAt(c.position);
        // The sides switch at 360, a third of the width, not at the middle: a projection to 200
        // expects 1050, one to 400 expects 30.
        const float expected = projectedX < 360.0f ? 1050.0f : 30.0f;
        EXPECT_FLOAT_EQ(arrow.x, expected) << "target at x " << c.position.x << ", projected to " << projectedX;
    }
}

}  // namespace
