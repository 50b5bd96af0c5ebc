#include "core/TurnOff.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::TurnOff;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TriggerController;

namespace {

class TurnOffTest : public EngineTest {
protected:
    /// The fade lives under a holder, with its animator and a white cover, as in the loading scene.
    void BuildFade(const std::string& scene) {
        LoadScene(scene, [this] {
            GameObject* holderObject = GameObject::Create("FadeHolder");
            holder = holderObject;
            GameObject* fadeObject = GameObject::Create("Fade", holderObject);
            animator = fadeObject->AddComponent<Animator>(TriggerController({"FadeOut", "FadeIn2"}));
            fade = fadeObject->AddComponent<TurnOff>();
            white = GameObject::Create("StartWhite", holderObject);
            fade->startWhite = white;
        });
    }

    Ref<GameObject> holder;
    Ref<GameObject> white;
    Ref<Animator> animator;
    Ref<TurnOff> fade;
};

TEST_F(TurnOffTest, SwitchesItselfOffOneSecondAfterTheLastActivation) {
    BuildFade("Loading");
    ASSERT_EQ(TurnOff::instance.Get(), fade.Get());
    EXPECT_TRUE(white->ActiveSelf());  // shown at creation

    Frames(6, 0.1);  // 0.6 s into the first activation
    fade->TransitionToEndFade();
    Frames(6, 0.1);  // 1.2 s after the first, 0.6 s after the second
    EXPECT_TRUE(fade->GetGameObject()->ActiveSelf());
    Frames(5, 0.1);  // 1.1 s after the second
    EXPECT_FALSE(fade->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(white->ActiveSelf());

    fade->FadeInOut();  // enabling again starts a new count
    EXPECT_TRUE(fade->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("FadeIn2"));
    Frames(11, 0.1);
    EXPECT_FALSE(fade->GetGameObject()->ActiveSelf());
}

TEST_F(TurnOffTest, FadeTriggersArePendingUntilTheAnimationTakesThem) {
    BuildFade("Loading");
    fade->TransitionToEndFade();
    fade->TransitionToEndFade();  // still pending: left as it is
    EXPECT_TRUE(animator->GetBool("FadeOut"));
    animator->ResetTrigger("FadeOut");  // the animation took it
    EXPECT_FALSE(animator->GetBool("FadeOut"));
    fade->TransitionToEndFade();
    EXPECT_TRUE(animator->GetBool("FadeOut"));
}

TEST_F(TurnOffTest, TheFirstFadeSurvivesSceneChangesAndLaterCopiesRemoveTheirHolder) {
    BuildFade("Loading");
    Ref<TurnOff> first = fade;
    Ref<GameObject> firstHolder = holder;
    BuildFade("Main");
    Frames(1);
    EXPECT_EQ(TurnOff::instance.Get(), first.Get());
    EXPECT_NE(first.Get(), nullptr);
    EXPECT_EQ(holder.Get(), nullptr);  // the copy's holder went with it
    EXPECT_NE(firstHolder.Get(), nullptr);
}

TEST_F(TurnOffTest, TheCoveredScreenIsReportedToListeners) {
    BuildFade("Loading");
    int covered = 0;
    fade->finishedFadeIn.Add([&] { ++covered; });
    fade->GetGameObject()->SendMessage("FinishedFadeIn");
    EXPECT_EQ(covered, 1);
}

}  // namespace
