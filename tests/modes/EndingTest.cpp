/*
 * Plays the end screen of a level and checks its stars, its collect controls, and the name and
 * picture on its card. A test describes the finished level in a LevelEndSetup, builds the scene
 * from it, adjusts the level or the current step, and only then begins the ending. What the ending
 * shows depends on the state at that moment, so later changes would come too late. The star test
 * then follows the screen second by second.
 */
#include "modes/Ending.h"

#include "core/DollPictures.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/ImageConversion.h"
#include "engine/PlayerPrefs.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "tests/modes/LevelEndFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Glimmora::StepGradeStatus;
using Glimmora::Testing::LevelEndSetup;
using Glimmora::Testing::LevelEndTest;

class EndingTest : public LevelEndTest {
protected:
    bool StarShown(int i) const { return ending->stars[static_cast<size_t>(i)]->ActiveSelf(); }
    bool StarFilled(int i) const {
        // Child 0 of a star is its filling. The star itself is tested first, because the filling's
        // own flag can be on while the star around it is hidden.
        return StarShown(i) &&
               ending->stars[static_cast<size_t>(i)]->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf();
    }
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) const { return button->GetGameObject()->ActiveSelf(); }
};

TEST_F(EndingTest, EarnedStarsFillOneAfterAnotherAndTheCollectControlsFollow) {
    LevelEndSetup setup;
    setup.goalAchieved = true;  // the goal met, one customization left as it was: two stars
    Build(setup);
    // Names the customization that was left as it was, which costs the third star.
    level->customizeSteps = {Glimmora::DataEnums::CustomizeTypes::Top};
    BeginEnding();
    EXPECT_FALSE(ending->starsParent->ActiveSelf());
    EXPECT_FALSE(Shown(ending->rvNextButton));
    // The stars fill about a second apart: the first by 1.1 seconds, the second by 2.1. The plain
    // next button follows by 3.1, two checks after the rvNextButton.
    Seconds(1.1);
    EXPECT_TRUE(Shown(ending->rvNextButton));
    EXPECT_FALSE(Shown(ending->nextButton));
    EXPECT_TRUE(StarFilled(0));
    EXPECT_FALSE(StarShown(1)) << "the second fills after the first";
    // An unearned star does not wait its turn. It is visible and empty while the earned second
    // star is still hidden.
    EXPECT_TRUE(StarShown(2));
    EXPECT_FALSE(StarFilled(2)) << "the unearned star shows empty at once";
    Seconds(1.0);
    EXPECT_TRUE(StarFilled(1));
    EXPECT_FALSE(StarFilled(2));
    Seconds(1.0);
    EXPECT_TRUE(Shown(ending->nextButton));
}

TEST_F(EndingTest, AFailedLevelIsCelebratedToo) {
    Build(LevelEndSetup{});
    // The step must have failed before the ending begins. The status stays Failed, yet the win
    // objects are shown and the lose objects are not.
    Current()->FailGrade();
    BeginEnding();
    EXPECT_EQ(ending->status, StepGradeStatus::Failed);
    EXPECT_TRUE(ending->winObjects.front()->ActiveSelf());
    EXPECT_FALSE(ending->loseObjects.front()->ActiveSelf());
}

TEST_F(EndingTest, TheCardShowsThePlayersNameAndThePictureOfThisLevelsDoll) {
    struct Case {
        const char* name;
        const char* storedName;
        bool fantasy;
        const char* expectedName;
    };
    const Case cases[] = {
        {"no stored name", nullptr, false, "You"},
        {"a stored name, fantasy variant", "Mira", true, "Mira"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the name and pictures are stored. The first case needs a runtime without a
        // stored name to get the fallback "You".
        FreshRuntime();
        if (c.storedName) Engine::PlayerPrefs::SetString("Username", c.storedName);
        // The doll box wrote this level's picture; another level's lies beside it.
        for (auto [number, size] : {std::pair{5, 8}, std::pair{4, 2}}) {
            // The size serves as a mark: picture 5 is 8 pixels wide and picture 4 is 2, so the
            // width tells which file was loaded.
            Engine::Texture2D picture(size, size, Engine::TextureFormat::RGB24);
            const std::vector<uint8_t> png = Engine::ImageConversion::EncodeToPNG(picture);
            ASSERT_TRUE(Engine::Files::Write(Glimmora::DollPictureFileName(number, c.fantasy),
                                             std::string(png.begin(), png.end())));
        }
        LevelEndSetup setup;
        // Level index 4 belongs to picture number 5, as the index counts from zero. Using the
        // index as the number would load the picture that is 2 wide.
        setup.levelIndex = 4;
        setup.fantasyLevel = c.fantasy;
        Build(setup);
        BeginEnding();
        EXPECT_EQ(ending->usernameInCard->GetText(), c.expectedName);
        const Engine::Texture* shown = ending->pictureImage->texture.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Width(), 8);
    }
}

}  // namespace
