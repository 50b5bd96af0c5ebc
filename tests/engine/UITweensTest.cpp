/*
 * Runs position, alpha and colour tweens side by side on one panel, samples two of them halfway
 * and all three past their end, then destroys the panel under a fresh tween.
 */
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UITweens.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

TEST_F(EngineTest, UITweensReachTheirEndsAndStopWithTheirElement) {
    GameObject* panel = GameObject::CreateWithTransform<RectTransform>("Panel");
    auto* rect = static_cast<RectTransform*>(panel->GetTransform());
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<UI::Image>();
    group->SetAlpha(1.0f);
    UITweens::AnchorPos(rect, {100.0f, -50.0f}, 0.5f).SetEase(Ease::Linear);
    UITweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    UITweens::ColorTo(image, Color::Red(), 0.5f).SetEase(Ease::Linear);
    // 15 frames of 1/60 s are 0.25 s, half of each tween: x is at 50 and alpha at 0.5. The
    // tolerances are smaller than one frame's progress, about 3.3 pixels and 0.033.
    Frames(15, 1.0 / 60.0);
    EXPECT_NEAR(rect->AnchoredPosition().x, 50.0f, 1.0f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    Frames(30, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(image->color, Color::Red());

    UITweens::SizeDelta(rect, {10.0f, 10.0f}, 1.0f);
    Destroy(panel);
    Frames(90);  // the tween meets a dead target: it stops without writing (ASan would catch a write)
    SUCCEED();
}

}  // namespace
