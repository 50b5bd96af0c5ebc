// The side scenes of the level modes, until their own content is built: they return to the main levels the way
// the modes' managers will, with the level completed, the mode's interstitial and the next level.
#include "core/GameManager.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "scenes/ModeScenes.h"
#include "tests/scenes/GameFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::PlayerPrefs;
using Engine::UI::Button;

class ModeScenesTest : public Testing::GameTest {};

TEST_F(ModeScenesTest, ALevelModesStandInCompletesTheLevelShowsTheModesInterstitialAndGoesOn) {
    struct Case {
        int levelIndex;
        Engine::Ref<Button> Intro::*startButton;
        const char* scene;
        const char* interstitial;
    };
    const Case cases[] = {
        {7, &Intro::bonusButton, "BonusLevel", "PostBonusLevel"},
        {11, &Intro::revengeButton, "RevengeLevel", "PostRevengeLevel"},
        {15, &Intro::challengeButton, "ChallengeLevel", "PostRevengeLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        FreshRuntime();
        Boot(c.levelIndex);
        ASSERT_NE(Hub(), nullptr);
        Click((Hub()->*c.startButton).Get());
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == c.scene; }));
        ASSERT_EQ(GameManager::instance->MaxNumberOfLevels(), GameManager::kLevelCount);
        auto* standIn = runtime->FindObjectOfType<Scenes::ModeSceneStandIn>();
        ASSERT_NE(standIn, nullptr);

        Engine::LogCapture log;
        Button* back = standIn->continueButton.Get();
        Click(back);
        EXPECT_FALSE(back->IsInteractable()) << "the way back is taken once";
        // Pressed again before the scene goes.
        runtime->Service<Engine::InputDriver>().Click(*static_cast<Engine::RectTransform*>(back->GetTransform()));
        ASSERT_TRUE(RunUntilNextLevel());
        EXPECT_EQ(ActiveScene(), "Main");
        EXPECT_TRUE(log.Contains(fmt::format("SDK simulator: interstitial for {} opens", c.interstitial)));
        using Values = std::vector<Engine::Json>;
        const std::string mission = fmt::format("Level {}", c.levelIndex + 1);
        EXPECT_EQ(AnalyticsParameter("missionStarted", "missionName"), Values{mission});
        EXPECT_EQ(AnalyticsParameter("missionCompleted", "missionName"), Values{mission + " completed"});
        EXPECT_EQ(AnalyticsParameter("levelUp", "userLevel"), Values{c.levelIndex + 2});
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), c.levelIndex + 1) << "one level on, not two";
        EXPECT_EQ(CurrentTemplate(), fmt::format("Level Data/Level {}", c.levelIndex + 2));

        runtime->Quit();  // in the next level's hub, before it starts
        EXPECT_TRUE(EventsNamed("analytics", "missionAbandoned").empty()) << "no mission runs";
    }
}

}  // namespace
}  // namespace Glimmora
