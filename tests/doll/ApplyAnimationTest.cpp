/*
 * Tests a bonus step that plays one of several named animations on a doll and, on request, on a
 * second figure. `SetUp` gives both animators the same three triggers that the step lists, so an
 * index into `triggerNameList` is valid for either. A trigger that reads true is still pending,
 * which is how the tests see what `SelectAnimation` set or reset. The last test places the step
 * under a `BonusManager` and follows the move to the next step.
 */
#include "doll/ApplyAnimation.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "modes/BonusManager.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::ApplyAnimation;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TriggerController;

namespace {

class ApplyAnimationTest : public EngineTest {
protected:
    Ref<ApplyAnimation> step;
    Ref<Animator> doll, partner;
    Ref<GameObject> shown, hidden;

    void SetUp() override {
        doll = GameObject::Create("Doll")->AddComponent<Animator>(TriggerController({"Dance", "Wave", "Bow"}));
        partner = GameObject::Create("Partner")->AddComponent<Animator>(TriggerController({"Dance", "Wave", "Bow"}));
        step = GameObject::Create("Animations")->AddComponent<ApplyAnimation>();
        step->triggerNameList = {"Dance", "Wave", "Bow"};
        step->targetAnim = doll;
        step->targetAnim2 = partner;
        shown = GameObject::Create("Stage Lights");
        // Both objects start in the opposite state to the one their list leads to, so a start that
        // ignored the lists would be noticed.
        shown->SetActive(false);
        hidden = GameObject::Create("Curtain");
        step->activationList = {shown};
        step->deactivationList = {hidden};
    }
};

TEST_F(ApplyAnimationTest, ItsStartShowsItsListsAndPlaysTheFirstAnimation) {
    step->BonusStepStart();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(doll->GetBool("Dance"));
    EXPECT_FALSE(partner->GetBool("Dance")) << "the second figure only when asked for";
}

TEST_F(ApplyAnimationTest, ChoosingAnotherAnimationResetsTheOneBefore) {
    step->targetMultipleAnims = true;
    step->SelectAnimation(1);
    EXPECT_TRUE(doll->GetBool("Wave"));
    EXPECT_TRUE(partner->GetBool("Wave"));
    doll->ResetTrigger("Wave");
    step->SelectAnimation(1);  // the current one: nothing at all
    EXPECT_FALSE(doll->GetBool("Wave"));
    // Raised again by hand, because the reset above left nothing pending; otherwise the check that
    // choosing 2 clears "Wave" would pass without any reset.
    doll->SetTrigger("Wave");
    step->SelectAnimation(2);
    EXPECT_FALSE(doll->GetBool("Wave"));
    EXPECT_TRUE(doll->GetBool("Bow"));
    EXPECT_EQ(step->currentAnimationIndex, 2);
    EXPECT_EQ(step->currentTriggerName, "Bow");
}

TEST_F(ApplyAnimationTest, AMissingControllerOrAnIndexOffTheListChangesNothing) {
    step->SelectAnimation(0);
    LogCapture log;
    step->SelectAnimation(3);
    EXPECT_TRUE(log.Contains("SelectAnimation -> index = 3 is outside triggerNameList (3 entries)"));
    EXPECT_EQ(step->currentTriggerName, "Dance");
    step->targetAnim = nullptr;
    // Index 1 is within the list, so only the missing animator can stop the change. The current
    // index stays at 0 from the first selection.
    step->SelectAnimation(1);
    EXPECT_TRUE(log.Contains("Missing Animator Component at Animations (ApplyAnimation)"));
    EXPECT_EQ(step->currentAnimationIndex, 0);
}

TEST_F(ApplyAnimationTest, ItsNextButtonMovesTheBonusLevelOn) {
    auto* manager = GameObject::Create("BonusManager")->AddComponent<Glimmora::BonusManager>();
    GameObject* steps = GameObject::Create("Steps");
    GameObject* screens = GameObject::Create("Screens");
    manager->stepsParent = steps->GetTransform();
    manager->canvasParent = screens->GetTransform();
    // Steps and screens are paired by their order under their parents, so the step must be
    // attached before "Ending" is created. That makes it child 0 beside "Animations UI", and
    // moving on to index 1 swaps both pairs.
    step->GetTransform()->SetParent(steps->GetTransform());
    GameObject* next = GameObject::Create("Ending", steps);
    next->SetActive(false);
    GameObject* firstScreen = GameObject::Create("Animations UI", screens);
    GameObject* nextScreen = GameObject::Create("Ending UI", screens);
    nextScreen->SetActive(false);
    step->NextButton();
    EXPECT_EQ(manager->currentStepIndex, 1);
    EXPECT_FALSE(step->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(firstScreen->ActiveSelf());
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_TRUE(nextScreen->ActiveSelf());
}

}  // namespace
