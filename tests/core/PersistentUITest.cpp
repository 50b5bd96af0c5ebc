/*
 * Drives the overlay that stays on screen: the cash prompt, the toggles for its parts and the
 * fantasy mode switch. The fixture registers an animator controller with the prompt's trigger,
 * builds the overlay and a game manager in one scene, and runs a frame so that the overlay has
 * started before a test looks at it.
 */
#include "core/PersistentUI.h"

#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::GameObject;

class PersistentUITest : public Testing::EngineTest {
protected:
    PersistentUITest() {
        auto controller = std::make_unique<Engine::AnimatorController>();
        controller->parameters.push_back({"PromptNotEnoughCash", Engine::Animator::StringToHash("PromptNotEnoughCash"),
                                          Engine::AnimatorParameterType::Trigger});
        // The asset database takes ownership, and the pointer it returns is what the prompt's
        // animator uses.
        Engine::AnimatorController* prompt =
            runtime->Service<Engine::AssetDatabase>().Add("Animations/Prompt", std::move(controller));
        LoadScene("Main", [this, prompt] {
            GameObject* root = GameObject::Create("PersistentUI");
            ui = root->AddComponent<PersistentUI>();
            ui->notEnoughCashOBJ = GameObject::Create("Prompt holder", root);
            ui->notEnoughCash = GameObject::Create("Prompt", ui->notEnoughCashOBJ.Get())
                                    ->AddComponent<Engine::Animator>(prompt);
            ui->stepIndicator = GameObject::Create("Step indicators", root);
            ui->keyList = GameObject::Create("Keys", root);
            ui->balanceUI = GameObject::Create("Balance", root);
            ui->pointerTutorial = GameObject::Create("Pointer tutorial", root);
            manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        });
        Frames(1);
    }

    PersistentUI* ui = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(PersistentUITest, ThePromptIsHiddenAtTheFirstFrameAndShownOnDemand) {
    // Two fields whose names differ only in case: the scene sets the second, and the first has to
    // refer to the same object after the first frame.
    EXPECT_EQ(ui->notEnoughCashObj.Get(), ui->notEnoughCashOBJ.Get());
    EXPECT_FALSE(ui->notEnoughCashOBJ->ActiveSelf());
    // Switched off first, so that finding it enabled below shows the call did it.
    ui->notEnoughCash->SetEnabled(false);
    ui->NotEnoughCash();
    EXPECT_TRUE(ui->notEnoughCashOBJ->ActiveSelf());
    EXPECT_TRUE(ui->notEnoughCash->Enabled()) << "enabling plays the entry animation";
    // The first call only shows the prompt; the trigger is raised when a call finds it already
    // visible.
    EXPECT_FALSE(ui->notEnoughCash->GetBool("PromptNotEnoughCash"));
    ui->NotEnoughCash();
    EXPECT_TRUE(ui->notEnoughCash->GetBool("PromptNotEnoughCash")) << "already up: the prompt is played again";
}

TEST_F(PersistentUITest, TogglesOfTheOverlay) {
    // The flag is inverted for these parts: true hides them and false shows them.
    ui->ToggleForAuction(true);
    EXPECT_FALSE(ui->stepIndicator->ActiveSelf());
    EXPECT_FALSE(ui->keyList->ActiveSelf());
    ui->ToggleForAuction(false);
    EXPECT_TRUE(ui->stepIndicator->ActiveSelf());
    EXPECT_TRUE(ui->keyList->ActiveSelf());
    ui->ToggleBalanceUI(false);
    EXPECT_FALSE(ui->balanceUI->ActiveSelf());
    ui->PointerTutorial(false);
    EXPECT_FALSE(ui->pointerTutorial->ActiveSelf());
    ui->PointerTutorial(true);
    EXPECT_TRUE(ui->pointerTutorial->ActiveSelf());

    std::vector<bool> raised;
    // The overlay was given no reference to the manager, so the event also proves that it finds
    // the manager itself.
    manager->ToggleFantasyMode.Add([&](bool on) { raised.push_back(on); });
    ui->ToggleButtonForFantasyMode(true);
    EXPECT_TRUE(manager->isFantasy);
    EXPECT_EQ(raised, (std::vector<bool>{true}));

    ui->keyList.Reset();
    ui->balanceUI.Reset();
    // The step indicator was visible until now, so its hiding shows that a missing key list does
    // not stop the rest.
    ui->ToggleForAuction(true);  // absent parts are skipped
    ui->ToggleBalanceUI(true);
    EXPECT_FALSE(ui->stepIndicator->ActiveSelf());
}

}  // namespace
}  // namespace Glimmora
