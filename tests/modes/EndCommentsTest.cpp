// The end screens' small parts: the comment box, the floating comments and the Halloween ending.
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "modes/EndComment.h"
#include "modes/Ending_Halloween.h"
#include "modes/SpawnComments.h"
#include "shop/UnlockCustomize.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

using Glimmora::EndComment;
using Glimmora::UnlockCustomize;

// Takes the level fixture unchanged and gives this group of tests its own name.
class EndCommentsTest : public Glimmora::Testing::LevelTest {};

TEST_F(EndCommentsTest, ACommentShowsByItsChanceUnlessCommentsAreOff) {
    EndComment* comments = nullptr;
    UnlockCustomize* panel = nullptr;
    BuildMain(3, [&] {
        Engine::GameObject* object = Engine::GameObject::Create("UnlockPanel");
        panel = object->AddComponent<UnlockCustomize>();
        Engine::GameObject* box = Engine::GameObject::Create("CommentBox", object);
        panel->commentObj = box;
        panel->commentorNameText = Engine::GameObject::Create("Name", box)->AddComponent<Engine::UI::Text>();
        panel->commentText = Engine::GameObject::Create("Text", box)->AddComponent<Engine::UI::Text>();
        // The box starts hidden, so it can become visible only through a comment that is shown.
        box->SetActive(false);
        comments = object->AddComponent<EndComment>();
        comments->commentorData = {{{}, "dollqueen", "Obsessed!"}, {{}, "miss.stitch", "Love it!"}};
    });
    struct Case {
        float chance;
        int shownOf20;  // -1: some but not all
    };
    // A chance of 0.9 is already certain, just like 1.0, and -0.1 never shows anything. For 0.45
    // the result varies, so the test asks only for 1 to 19 of the 20 tries.
    for (const Case& c : {Case{0.9f, 20}, Case{1.0f, 20}, Case{-0.1f, 0}, Case{0.45f, -1}}) {
        SCOPED_TRACE(c.chance);
        comments->chanceSpawn = c.chance;
        int shown = 0;
        for (int i = 0; i < 20; ++i) {
            // The box keeps its state between tries. The case before -0.1 leaves it open, so a
            // count of 0 also proves that a failed try hides it again.
            comments->TrySpawnEndComment(panel);
            shown += panel->commentObj->ActiveSelf() ? 1 : 0;
        }
        if (c.shownOf20 >= 0) {
            EXPECT_EQ(shown, c.shownOf20);
        } else {
            EXPECT_GT(shown, 0);
            EXPECT_LT(shown, 20);
        }
    }
    // A certain chance takes the luck out of the remaining checks. Only the choice between the two
    // commentors stays open, so either name passes.
    comments->chanceSpawn = 1.0f;
    comments->TrySpawnEndComment(panel);
    const std::string name = panel->commentorNameText->GetText();
    EXPECT_TRUE(name == "dollqueen" || name == "miss.stitch") << name;

    // The capture has to exist before the call whose message it should catch.
    Engine::LogCapture log;
    comments->DisableComment(panel);
    EXPECT_TRUE(log.Contains("DisableComment"));
    EXPECT_FALSE(panel->commentObj->ActiveSelf());
    // The chance is still 1.0, so nothing but the off switch can keep the box closed here.
    comments->TrySpawnEndComment(panel);
    EXPECT_FALSE(panel->commentObj->ActiveSelf());
    // Enabling shows nothing by itself; the box opens with the next try.
    comments->EnableComment();
    comments->TrySpawnEndComment(panel);
    EXPECT_TRUE(panel->commentObj->ActiveSelf());
}

TEST_F(EndCommentsTest, FloatingCommentsKeepComingAtMostTwoSecondsApart) {
    Glimmora::SpawnComments* spawner = nullptr;
    // Made before the scene is built, because the spawner gets it as its template while the scene
    // is being set up.
    Engine::GameObject* comment = Engine::GameObject::CreatePrefab("Comment");
    BuildMain(3, [&] {
        spawner = Engine::GameObject::Create("Comments")->AddComponent<Glimmora::SpawnComments>();
        spawner->textSpawn = comment;
    });
    // Ten seconds at sixty frames each. With gaps of at most two seconds this gives at least 10 /
    // 2 = 5 comments, counted as children of the spawner.
    Frames(60 * 10);
    const int made = spawner->GetTransform()->ChildCount();
    EXPECT_GE(made, 5);
}

TEST_F(EndCommentsTest, TheHalloweenEndingAdvancesOnlyWhileTheFingerMoves) {
    Glimmora::Ending_Halloween* ending = nullptr;
    BuildMain(3, [&] {
        ending = AddStep<Glimmora::Ending_Halloween>("Ending_Halloween", false, true);
        Engine::GameObject* girl = Engine::GameObject::Create("Girl");
        ending->girlAnim = girl->AddComponent<Engine::Animator>();
        Engine::GameObject* fail = Engine::GameObject::Create("FailScreen");
        fail->SetActive(false);
        ending->failUI = fail;
    });
    StartLevel();
    Frames(60 * 4);  // its introduction
    // The finger counts only once play time has begun, so the test stops here if the introduction
    // is still running.
    ASSERT_TRUE(ending->playTime);
    Engine::UI::Slider* slider = ending->progressSlider.Get();
    ASSERT_NE(slider, nullptr);

    auto& driver = runtime->Service<Engine::InputDriver>();
    // The finger stays down on one spot for a second, which separates touching from moving.
    driver.Press({300.0f, 300.0f});
    Frames(60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "holding still does not advance";
    // Ends the first touch and lets two frames pass, so that the drag begins as a touch of its
    // own.
    driver.Release({300.0f, 300.0f});
    Frames(2);
    // Covers 600 units in 66 frames, about 9 per frame, so the finger moves in every frame of the
    // drag. The 70 frames that follow outlast it.
    driver.Drag({300.0f, 300.0f}, {900.0f, 300.0f}, 66);
    Frames(70);
    EXPECT_GE(slider->Value(), 0.99f) << "a second of dragging reaches the end";
    EXPECT_FALSE(ending->playTime);
    // The fail screen comes some time after the slider is full, so the test waits a little over
    // three seconds for it.
    Frames(60 * 3 + 10);
    EXPECT_TRUE(ending->failUI->ActiveSelf());
}

}  // namespace
