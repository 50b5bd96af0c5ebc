/*
 * Checks the window that shows a copy of a saved client beside a speech bubble with prompts. The
 * shared setup plays a level until the front client has arrived, saves her, and leaves the window
 * hidden. The tests then open it with the saved client and follow the copy, its layers and the
 * bubble over time. The saved client must exist before the window is activated, so the setup has
 * to run first.
 */
#include "modes/ClientWindow.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Glimmora::Client;
using Glimmora::ClientWindow;
using LevelType = Glimmora::ClientManager::LevelType;
using OrderType = Glimmora::DataEnums::ClientOrderType;

class ClientWindowTest : public Glimmora::Testing::ClientSceneTest {
protected:
    /// A level whose front client was saved, and a hidden window with a bubble and three prompts.
    void BuildWindow() {
        AddOrder(0, OrderType::Hair);
        BuildMain(2, 1, 1, [this] {
            Engine::GameObject* object = Engine::GameObject::Create("ClientWindow");
            window = object->AddComponent<ClientWindow>();
            window->clientPos = Engine::GameObject::Create("ClientPos", object)->GetTransform();
            Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", object);
            // The bubble's scale at this point is its closed size, 0.2; speechBubbleTweenScale is
            // the open size, 1.0. The tests tell open from closed by the x value alone.
            bubble->GetTransform()->SetLocalScale({0.2f, 0.2f, 0.2f});
            window->speechBubble = bubble->GetTransform();
            window->speechBubbleTweenScale = {1.0f, 1.0f, 1.0f};
            window->clientPromptText = Engine::GameObject::Create("Prompt", bubble)->AddComponent<Engine::UI::Text>();
            window->clientPrompts = {"Make her scary!", "Do your worst!", "Hurry up!"};
            // Hidden last, once all parts are attached, so that a test decides when the window
            // first opens.
            object->SetActive(false);
        });
        CreateLine();
        // Gives the front client time to arrive before she is saved.
        Seconds(1.0);
        clients->SaveClient(LevelType::Revenge);
    }
    std::string Prompt() const { return window->clientPromptText->GetText(); }
    float BubbleScale() const { return window->speechBubble->LocalScale().x; }
    int CopiesShown() const { return window->clientPos->ChildCount(); }

    ClientWindow* window = nullptr;
};

TEST_F(ClientWindowTest, TheSavedClientShowsInTheWindowOnTheClientLayerOnce) {
    BuildWindow();
    Engine::GameObject* saved = clients->prevClient.Get();
    saved->SetActive(true);  // a client on show: her visible parts go to the window's layer
    window->Activate(saved);
    EXPECT_TRUE(window->GetGameObject()->ActiveSelf());
    ASSERT_EQ(CopiesShown(), 1);
    Client* shown = window->CurrentClient();
    ASSERT_NE(shown, nullptr);
    // The window must show a copy. The saved object stays with the client service and can be used
    // for another window.
    EXPECT_NE(shown->GetGameObject(), saved);
    const int layer = Engine::LayerMask::NameToLayer("IdleClient");
    EXPECT_EQ(shown->GetGameObject()->Layer(), layer);
    EXPECT_EQ(shown->GetTransform()->GetChild(0)->GetGameObject()->Layer(), layer);
    // The doll holder is inactive here, and only active parts move to the window's layer.
    const Engine::GameObject* dollHolder = shown->dollHolder->GetGameObject();
    EXPECT_NE(dollHolder->Layer(), layer) << "a hidden part stays on its layer";

    window->Activate(saved);
    EXPECT_EQ(CopiesShown(), 1) << "a shown window makes no second copy";
    window->PromptReaction();
    EXPECT_TRUE(shown->anim->GetBool("laughReaction"));

    // ActiveSelf reads an object's own flag and ignores its parents. Hiding the window alone would
    // therefore not satisfy the checks on the client and the bubble.
    window->Deactivate();
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->speechBubble->GetGameObject()->ActiveSelf());
}

TEST_F(ClientWindowTest, AHiddenClientBringsNothingOntoTheClientLayer) {
    BuildWindow();
    // Unlike in the test above, the source is inactive, so the copy's root counts as a hidden part
    // and keeps its layer. The copy is still made.
    window->Activate(clients->prevClient.Get());  // the saved copy is kept hidden
    ASSERT_NE(window->CurrentClient(), nullptr);
    EXPECT_NE(window->CurrentClient()->GetGameObject()->Layer(), Engine::LayerMask::NameToLayer("IdleClient"));
}

TEST_F(ClientWindowTest, TheBubbleOpensWithAPromptAndClosesAgain) {
    BuildWindow();
    // The bubble is open at 0.5 seconds and closed again at 2.5, once the interval of 2.0 has run
    // out.
    window->speechBubbleIntervalDuration = 2.0f;
    window->Activate(clients->prevClient.Get());
    EXPECT_EQ(Prompt(), "");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(BubbleScale(), 1.0f);
    const std::vector<std::string>& prompts = window->clientPrompts;
    // Any of the three prompts may come up, so the test looks the text up in the list instead of
    // expecting a certain one.
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), Prompt()), prompts.end()) << Prompt();
    Seconds(2.0);
    EXPECT_FLOAT_EQ(BubbleScale(), 0.2f) << "back to its closed scale";
    EXPECT_EQ(Prompt(), "");

    // The bubble has closed by itself, and this call opens it again without a new Activate.
    window->RepeatPrompt();
    Seconds(0.5);
    EXPECT_NE(Prompt(), "");
    // Closes the bubble before its interval ends. The text is emptied and the bubble object is
    // switched off as well.
    window->CloseSpeechBubble();
    Seconds(0.5);
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(window->speechBubble->GetGameObject()->ActiveSelf());
}

TEST_F(ClientWindowTest, ClosingTheBubbleBeforeItWasEverOpenedLeavesItAsItIs) {
    BuildWindow();
    // Switches the object on directly, without Activate, so the bubble is never opened.
    window->GetGameObject()->SetActive(true);
    window->CloseSpeechBubble();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(BubbleScale(), 0.2f);
    // Here the bubble stays active, whereas closing one that had been opened switches it off.
    EXPECT_TRUE(window->speechBubble->GetGameObject()->ActiveSelf());
}

}  // namespace
