// Body painting as the game builds it, played through the input layer: colours (free, bought, refused, unlocked by
// a video), the can's drag within its range, the charge before the spray, and the fill watcher's done control.
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "doll/PopulateGroupUI.h"
#include "minigames/BodyPaint.h"
#include "minigames/PainterControl.h"
#include "minigames/PaintFillWatcher.h"
#include "minigames/SprayControl.h"
#include "shop/ShopManager.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

constexpr int kBodyPaintLevel = 3;  // the first level with body paint

class BodyPaintTest : public Testing::GameTest {
protected:
    BodyPaint* ReachBodyPaint() {
        Boot(kBodyPaintLevel);
        step = dynamic_cast<BodyPaint*>(RunUntilStep("BodyPaint"));
        if (step) Settle(1.5);  // the fade that covers the screen at the start
        return step.Get();
    }
    void Settle(double seconds) { runtime->StepFor(seconds, 1.0 / 60.0); }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }
    void TapColor(int index) {
        const Engine::GameObject* cells = step->bodyPaintUI->GetComponent<PopulateGroupUI>()->modelGroupParent.Get();
        ASSERT_NE(cells, nullptr);
        ASSERT_LT(index, cells->GetTransform()->ChildCount());
        const Engine::Transform* cell = cells->GetTransform()->GetChild(index);
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(cell);
        if (rect->ScreenCenter().x > Engine::Screen::Width() - 100.0f) {  // scrolled into view first
            const Engine::Vector2 from{Engine::Screen::Width() * 0.8f, rect->ScreenCenter().y};
            Driver().Drag(from, from - Engine::Vector2(rect->ScreenCenter().x - Engine::Screen::Width() * 0.5f, 0.0f),
                          20, 2);
            Settle(1.0);
        }
        // A video cell can be used once a video is ready.
        RunUntil([cell] { return cell->GetGameObject()->GetComponent<Engine::UI::Toggle>()->IsInteractable(); }, 10.0);
        Driver().Click(*rect);
        Settle(0.2);
    }
    static Engine::Vector2 OnTheScene() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.45f}; }
    /// Holds the finger on the scene for `seconds`, moving it `pixelsPerSecond` to the right, then lifts it.
    void HoldAndDrag(double seconds, float pixelsPerSecond) {
        Engine::Vector2 at = OnTheScene();
        Driver().Press(at);
        runtime->Step(1.0 / 60.0);
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            at.x += pixelsPerSecond / 60.0f;
            Driver().Move(at);
            runtime->Step(1.0 / 60.0);
        }
    }
    void Lift() {
        Driver().Release(OnTheScene());
        runtime->Step(1.0 / 60.0);
    }

    Engine::Ref<BodyPaint> step;
};

TEST_F(BodyPaintTest, AColourIsUsedOnlyOnceItIsThePlayers) {
    struct Case {
        const char* what;
        int index;
        int balance;
        bool used;
        int paid;
    };
    const Case cases[] = {
        {"a free colour", 1, 0, true, 0},
        {"a locked colour without the money", 3, 0, false, 0},
        {"a locked colour bought", 3, 1000, true, 200},
        {"a colour listed for videos is unlocked by one, never sold", 5, 1000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        ASSERT_NE(ReachBodyPaint(), nullptr);
        ShopManager* shop = ShopManager::instance.Get();
        shop->balance = c.balance;
        TapColor(c.index);
        RunUntil([&] { return step->CurrentColorIndex() == c.index; }, 6.0);
        EXPECT_EQ(step->CurrentColorIndex() == c.index, c.used);
        EXPECT_EQ(shop->balance, c.balance - c.paid);
        EXPECT_EQ(shop->CheckLockedState(DataEnums::CustomizeTypes::BodyPaint, DataEnums::ItemTypes::Model, c.index),
                  !c.used);
        if (c.used) {
            EXPECT_EQ(step->paintScript->color, step->currentColor);
            EXPECT_EQ(step->backPaintScript->color, step->currentColor);
        }
    }
}

TEST_F(BodyPaintTest, TheCanFollowsTheDragAlongItsAxesAndNeverLeavesItsRange) {
    ASSERT_NE(ReachBodyPaint(), nullptr);
    SprayControl* can = step->sprayScript.Get();
    Engine::Transform* transform = can->GetTransform();
    transform->SetLocalPosition({0.0f, 1.5f, 0.0f});
    const Engine::Vector3 start = transform->LocalPosition();
    can->dragSpeed = 0.1f;
    // 600 pixels a second for half a second: 10 pixels a frame x 1/60 s x 0.1 = 1/60 unit a frame, 30 frames.
    HoldAndDrag(0.5, 600.0f);
    EXPECT_NEAR(transform->LocalPosition().x - start.x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(transform->LocalPosition().y, start.y) << "no vertical drag";
    EXPECT_TRUE(can->Activated());
    HoldAndDrag(2.0, 400.0f);
    EXPECT_FLOAT_EQ(transform->LocalPosition().x, can->clampXAxis.y);
    Lift();
    EXPECT_FALSE(can->isActivated);
    EXPECT_FALSE(can->Activated());
}

TEST_F(BodyPaintTest, TheSprayPaintsOnlyOnceChargedAndStopsAtTheRelease) {
    ASSERT_NE(ReachBodyPaint(), nullptr);
    auto* painter = step->GetGameObject()->GetComponent<PainterControl>();
    auto* watcher = step->GetGameObject()->GetComponent<PaintFillWatcher>();
    ASSERT_NE(painter, nullptr);
    ASSERT_NE(watcher, nullptr);
    Engine::PaintChangeCounter* counter = watcher->counter.Get();
    step->sprayScript->GetTransform()->SetLocalPosition({0.0f, 1.7f, 0.0f});  // in front of the torso

    HoldAndDrag(0.5, 0.0f);
    EXPECT_FALSE(painter->Spraying()) << "half charged";
    EXPECT_EQ(counter->Ratio(), 0.0f);
    Lift();
    EXPECT_EQ(painter->fillObj->FillAmount(), 0.0f) << "a release resets the charge";

    HoldAndDrag(1.2, 0.0f);
    EXPECT_TRUE(painter->Spraying());
    EXPECT_GT(counter->Ratio(), 0.0f) << "the stream reached the torso's skin";
    Lift();
    EXPECT_FALSE(painter->Spraying());

    // Disabled while spraying (the step ending under the finger): nothing sprays with no finger down.
    HoldAndDrag(1.2, 0.0f);
    ASSERT_TRUE(painter->Spraying());
    painter->SetEnabled(false);
    EXPECT_FALSE(painter->Spraying());
}

TEST_F(BodyPaintTest, TheDoneControlShowsOnceEnoughIsPaintedAndEndsTheStepOnce) {
    ASSERT_NE(ReachBodyPaint(), nullptr);
    auto* watcher = step->GetGameObject()->GetComponent<PaintFillWatcher>();
    Engine::GameObject* done = watcher->doneButton.Get();
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->ActiveSelf());
    watcher->threshold = 1e-4f;  // any paint at all
    step->sprayScript->GetTransform()->SetLocalPosition({0.0f, 1.7f, 0.0f});
    HoldAndDrag(1.3, 0.0f);
    Lift();
    Settle(0.1);
    ASSERT_TRUE(done->ActiveSelf());
    EXPECT_FLOAT_EQ(step->gradeInfo ? watcher->Progress() : 0.0f, 1.0f);
    const Step* before = Steps()->currentStep.Get();
    Click(done->GetComponent<Engine::UI::Button>());
    Settle(0.5);
    EXPECT_FALSE(done->ActiveSelf()) << "hidden when pressed";
    EXPECT_NE(Steps()->currentStep.Get(), before);
    const Step* next = Steps()->currentStep.Get();
    step->BodySparkle();  // a second request from the same activation
    Settle(0.2);
    EXPECT_EQ(Steps()->currentStep.Get(), next) << "the step after it is not skipped";
}

}  // namespace
}  // namespace Glimmora
