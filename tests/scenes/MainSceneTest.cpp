// The scene "Main" as the game builds it: what its authored settings make the level do.
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

class MainSceneTest : public Testing::GameTest {};

TEST_F(MainSceneTest, TheLevelsTasksReportTheirMiniLevelsAndTheCustomizationBlockCountsAsOne) {
    Boot(-1);  // the first level: cutting the dirty dress, then hair and top
    StepsManager* steps = Steps();
    std::vector<std::string> played;
    while (steps->currentStepIndex < steps->totalStepsInTransform) {
        played.push_back(steps->currentStep->GetName());
        steps->NextStep();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"CutDress", "CustomizeHair", "CustomizeTop", "MainSelection",
                                                "Posing", "DollBox", "Outro"}));
    EXPECT_EQ(MiniLevelEvents(), (std::vector<std::string>{
                                     "miniLevelStarted CutDress 1", "miniLevelCompleted CutDress 1",
                                     "miniLevelStarted Customizations 2", "miniLevelCompleted Customizations 2",
                                     "miniLevelStarted Posing 3", "miniLevelCompleted Posing 3"}));
}

}  // namespace
}  // namespace Glimmora
