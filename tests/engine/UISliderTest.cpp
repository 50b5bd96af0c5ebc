/*
 * Drives one slider through its setters and then through pointer gestures, and compares the value
 * and the notifications after each. The fixture's callback appends every raised value to a list,
 * so a missing, extra or wrongly ordered notification shows as a different list. Steps within a
 * test build on the state the earlier ones left.
 */
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "tests/engine/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;
using Engine::UI::Slider;
using Glimmora::Testing::UITest;

namespace {

class SliderTest : public UITest {
protected:
    SliderTest() {
        slider = AddOnImage<Slider>("Slider", canvasObject, {0.0f, 0.0f}, {400.0f, 40.0f});
        slider->onValueChanged.Add([this](float v) { raised.push_back(v); });
    }
    Slider* slider = nullptr;
    // Values passed to onValueChanged, oldest first, since the last clear.
    std::vector<float> raised;
};

TEST_F(SliderTest, EveryChangeOfTheValueIsReportedAndClamped) {
    struct Step {
        const char* what;
        std::function<void(Slider&)> act;
        float value;
        std::vector<float> raised;  // by this step
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The steps share one slider, so their order matters: the quiet 7 is what the maximum of 6
    // then clamps and reports, while the minimum of 2 leaves 6 in range and reports nothing. A
    // normalized 0.25 between 2 and 6 gives 2 + 0.25 x 4 = 3.
    const std::vector<Step> steps = {
        {"max 10", [](Slider& s) { s.SetMaxValue(10.0f); }, 0.0f, {}},
        {"set by code", [](Slider& s) { s.SetValue(5.0f); }, 5.0f, {5.0f}},
        {"set by code again", [](Slider& s) { s.SetValue(6.5f); }, 6.5f, {6.5f}},
        {"the same value", [](Slider& s) { s.SetValue(6.5f); }, 6.5f, {}},
        {"above the maximum", [](Slider& s) { s.SetValue(12.0f); }, 10.0f, {10.0f}},
        {"below the minimum", [](Slider& s) { s.SetValue(-3.0f); }, 0.0f, {0.0f}},
        {"without notification", [](Slider& s) { s.SetValueWithoutNotify(7.0f); }, 7.0f, {}},
        {"a lower maximum clamps", [](Slider& s) { s.SetMaxValue(6.0f); }, 6.0f, {6.0f}},
        {"a higher minimum clamps", [](Slider& s) { s.SetMinValue(2.0f); }, 6.0f, {}},
        {"normalized", [](Slider& s) { s.SetNormalizedValue(0.25f); }, 3.0f, {3.0f}},
        {"whole numbers round", [](Slider& s) {
             s.SetValue(4.4f);
             s.SetWholeNumbers(true);
         }, 4.0f, {4.4f, 4.0f}},
        {"NaN is ignored", [nan](Slider& s) { s.SetValue(nan); }, 4.0f, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        raised.clear();
        step.act(*slider);
        EXPECT_FLOAT_EQ(slider->Value(), step.value);
        EXPECT_EQ(raised, step.raised);
    }
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);  // 4 between 2 and 6
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    // Track from x = 340 to 740 on screen.
    slider->SetMaxValue(100.0f);
    // The fill starts with no size, so the rectangle measured below comes from the slider.
    auto* fill = Place("Fill", slider->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
    slider->fillRect = fill;
    InputDriver& driver = Driver();
    int64_t f = driver.FirstFreeFrame();
    driver.Press({440.0f, 960.0f}, 0, f);
    driver.Move({445.0f, 960.0f}, 0, f + 1);  // less than a drag threshold, still a drag for a slider
    driver.Move({640.0f, 980.0f}, 0, f + 2);
    driver.Release({640.0f, 980.0f}, 0, f + 3);
    // The whole gesture is queued ahead by frame number. Stopping at frame f shows what the press
    // alone does: (440 - 340) / 400 = 25%.
    RunThrough(f);
    EXPECT_FLOAT_EQ(slider->Value(), 25.0f);
    RunThrough(f + 3);
    EXPECT_THAT(raised, testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{25.0f, 26.25f, 75.0f}));
    // The fill covers the track up to the value.
    EXPECT_NEAR(fill->ScreenRect().width, 300.0f, 1e-3f);
    EXPECT_NEAR(fill->ScreenRect().x, 340.0f, 1e-3f);

    // Not interactable: a press changes nothing.
    slider->SetInteractable(false);
    // On an interactable slider this point would give (700 - 340) / 400 = 90.
    Click(Vector2(700.0f, 960.0f));
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);

    slider->SetInteractable(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    Click(Vector2(440.0f, 960.0f));
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);  // 25% from the left is 75% of a right-to-left slider
    // 90% from the left leaves 10% when counted from the right.
    Click(Vector2(700.0f, 960.0f));
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

}  // namespace
