// The main selection step as the game builds it: the category menu opens in place of the bar, the next button
// shows a second later and moves on, and the menu never stays over the steps after the outfit phase.
#include "core/StepMainSelection.h"
#include "core/StepsManager.h"
#include "doll/Catogories.h"
#include "doll/MainSelection.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

class MainSelectionStepTest : public Testing::GameTest {
protected:
    StepMainSelection* ReachTheStep() {
        Boot(1);
        RunUntil([this] {
            StepsManager* steps = Steps();
            if (steps->currentStep.Get() && steps->currentStep->GetName() == "MainSelection") return true;
            steps->NextStep();
            return false;
        });
        return dynamic_cast<StepMainSelection*>(Steps()->currentStep.Get());
    }
    static bool MenuShown() {
        const Catogories* menu = Catogories::instance.Get();
        return menu && menu->GetGameObject()->ActiveSelf();
    }
};

TEST_F(MainSelectionStepTest, TheMenuOpensTheButtonFollowsAndEveryWayOutClosesTheMenu) {
    struct Case {
        const char* name;
        bool byButton;  // else the step is passed the way the developer key passes it
    };
    for (const Case c : {Case{"the next button", true}, Case{"the developer's next step", false}}) {
        SCOPED_TRACE(c.name);
        StepMainSelection* step = ReachTheStep();
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(MenuShown());
        const MainSelection* bar = MainSelection::instance.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
        Engine::GameObject* next = step->nextButton.Get();
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->ActiveInHierarchy());
        runtime->StepFor(0.9, 1.0 / 60.0);
        EXPECT_FALSE(next->ActiveInHierarchy());
        runtime->StepFor(0.2, 1.0 / 60.0);
        ASSERT_TRUE(next->ActiveInHierarchy());
        if (c.byButton) {
            Click(next->GetComponent<Engine::UI::Button>());
        } else {
            Steps()->NextStep();
        }
        ASSERT_TRUE(RunUntil([this] { return Steps()->currentStep->GetName() == "NewPosing"; }, 5.0));
        EXPECT_FALSE(MenuShown());
    }
}

}  // namespace
}  // namespace Glimmora
