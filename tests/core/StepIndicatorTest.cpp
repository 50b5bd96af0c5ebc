// The step indicator row: one marker per stage (repairs share one), then customization, posing and the doll box;
// each shows its step's icon and is drawn done, current or to come as the level moves on.
#include "core/DataContainer.h"
#include "core/EntreeStepSprite.h"
#include "core/LevelTemplate.h"
#include "core/StepIndicator.h"
#include "core/StepIndicatorPopulate.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using EntreeTypes = DataEnums::EntreeTypes;

// Builds a playable level together with its marker row, then lets the tests step through the level
// and read the row back as one letter per marker.
class StepIndicatorTest : public Testing::LevelTest {
protected:
    /// A level of `entries` whose steps are named as the game names them, one step a stage except DirtyBody's
    /// two, then the customization, main selection and closing steps (or the narrative).
    void BuildLevel(const std::vector<EntreeTypes>& entries, bool narrative = false) {
        auto* level = runtime->CreateOwned<LevelTemplate>();
        level->entreeStepsAvailable = entries;
        level->hasNarrative = narrative;
        // The tests take their expected icons from this same asset, so they compare sprite
        // pointers and need no copies.
        icons = Engine::Resources::Load<EntreeStepSprite>(EntreeStepSprite::kPath);
        BuildMain(3, [&] {
            GameObject::Create("DataContainer")->AddComponent<DataContainer>()->_levelData = level;
            std::vector<std::string> names{"Intro"};
            std::vector<int> stageSteps;
            for (EntreeTypes kind : entries) {
                // DirtyBody adds SoapBody and RinseBody and counts 2; other entries add one step
                // named after the entry. MessyHair, FixHead, FixLeftArm and DirtyBody thus give
                // the counts 1, 1, 1, 2. The counts and the names must stay in step, or a marker
                // would change state on the wrong step.
                const bool twoSteps = kind == EntreeTypes::DirtyBody;
                names.push_back(twoSteps ? "SoapBody" : ToString(kind));
                if (twoSteps) names.push_back("RinseBody");
                stageSteps.push_back(twoSteps ? 2 : 1);
            }
            for (const char* name : {"CustomizeHair", "CustomizeTop"}) {
                names.push_back(name);
                stageSteps.push_back(2);
            }
            names.push_back("MainSelection");
            for (const char* name : narrative ? std::vector<const char*>{"Narrative"}
                                              : std::vector<const char*>{"NewPosing", "Box", "Outro"})
                names.push_back(name);
            for (const std::string& name : names) AddStep(name);
            Manager()->stepCountOfEactEntreeStep = stageSteps;
            // A start above the end makes the range empty: no step index can satisfy both bounds.
            Manager()->customizeStepStartIndex = 100;
            Manager()->customizeStepEndIndex = 99;

            // The marker carries the background image itself and the icon on a child. Drawn reads
            // the two back through imageRef and iconRef.
            GameObject* marker = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("Marker");
            marker->AddComponent<Engine::UI::Image>();
            GameObject::CreateWithTransform<Engine::RectTransform>("Icon", marker)->AddComponent<Engine::UI::Image>();
            auto* indicator = marker->AddComponent<StepIndicator>();
            indicator->currentStepSprite = current;
            indicator->doneStepSprite = done;
            indicator->futureStepSprite = future;
            indicator->tickIconSprite = tick;
            row = GameObject::CreateWithTransform<Engine::RectTransform>("Row");
            auto* populate = row->AddComponent<StepIndicatorPopulate>();
            populate->stepIndicatorSprite = marker;
            populate->stepIndicatorGroupParent = row;
            populate->stepIndicatorSpriteData = icons;
        });
        // The row is filled before the level starts, so the markers already exist when the first
        // step is entered.
        row->GetComponent<StepIndicatorPopulate>()->PopulateStepIndicatorUI();
        StartLevel();
    }

    // Returned in child order, which is the order of the stages, so the tests can index markers by
    // position.
    std::vector<StepIndicator*> Markers() const {
        std::vector<StepIndicator*> markers;
        for (int i = 0; i < row->GetTransform()->ChildCount(); ++i)
            markers.push_back(row->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<StepIndicator>());
        return markers;
    }

    /// Each marker as drawn: "C" current (enlarged), "D" done (with the tick), "F" to come.
    std::string Drawn() const {
        std::string text;
        for (const StepIndicator* marker : Markers()) {
            const Engine::Sprite* background = marker->imageRef->sprite.Get();
            const float scale = marker->GetTransform()->LocalScale().x;
            // Background and scale have to agree, and a done marker needs the tick as well. A
            // current background at normal scale reads as "?", so a half-applied change shows up
            // in the compared string.
            if (background == current.Get() && scale == StepIndicator::kCurrentScale)
                text += "C";
            else if (background == done.Get() && marker->iconRef->sprite.Get() == tick.Get() && scale == 1.0f)
                text += "D";
            else if (background == future.Get() && scale == 1.0f)
                text += "F";
            else
                text += "?";
        }
        return text;
    }

    Engine::Sprite* MakeSprite() { return runtime->CreateOwned<Engine::Sprite>(); }

    // Four separate sprites, because Drawn tells the states apart by pointer. The initializers use
    // the runtime of the base fixture, which is constructed before these members.
    Ref<Engine::Sprite> current = MakeSprite();
    Ref<Engine::Sprite> done = MakeSprite();
    Ref<Engine::Sprite> future = MakeSprite();
    Ref<Engine::Sprite> tick = MakeSprite();
    Ref<EntreeStepSprite> icons;
    Ref<GameObject> row;
};

TEST_F(StepIndicatorTest, RepairsShareOneMarkerAndEveryMarkerShowsItsOwnStepsIcon) {
    BuildLevel({EntreeTypes::MessyHair, EntreeTypes::FixHead, EntreeTypes::FixLeftArm, EntreeTypes::DirtyBody});
    const std::vector<StepIndicator*> markers = Markers();
    // Four entries give three stage markers, since FixHead and FixLeftArm share one;
    // customization, posing and the doll box bring the row to six.
    ASSERT_EQ(markers.size(), 6u);
    EXPECT_EQ(row->GetComponent<StepIndicatorPopulate>()->finalEntreeStepCount, 3);
    const std::vector<Engine::Sprite*> expected{icons->MessyHair(), icons->FixDoll(), icons->DirtyBody(),
                                                icons->CustomizeStepIndicator(), icons->PosingStepIndicator(),
                                                icons->DollBoxStepIndicator()};
    for (size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i]->childCount, static_cast<int>(i));
        EXPECT_EQ(markers[i]->stepIconSprite.Get(), expected[i]);
        // Without this, an icon missing from the asset would pass the comparison above as null
        // equal to null.
        EXPECT_NE(expected[i], nullptr);
    }
    EXPECT_TRUE(markers[1]->fixDollStep);
    EXPECT_FALSE(markers[2]->fixDollStep) << "the stage after the repairs is a clean-up marker";
    EXPECT_TRUE(markers[3]->customizeStep && markers[4]->posingStep && markers[5]->dollBoxStep);
}

TEST_F(StepIndicatorTest, MarkersMoveFromToComeToCurrentToDoneAsTheLevelPlays) {
    BuildLevel({EntreeTypes::MessyHair, EntreeTypes::FixHead, EntreeTypes::FixLeftArm, EntreeTypes::DirtyBody});
    struct Case {
        const char* step;
        const char* drawn;
    };
    // One letter per marker, left to right. The second marker stays "C" through both repairs and
    // the third through both body steps. MainSelection has no marker of its own, so during it
    // nothing is current: the first four are done and the last two still to come.
    const Case cases[] = {
        {"Intro", "FFFFFF"},         {"MessyHair", "CFFFFF"},     {"FixHead", "DCFFFF"},
        {"FixLeftArm", "DCFFFF"},    {"SoapBody", "DDCFFF"},      {"RinseBody", "DDCFFF"},
        {"CustomizeHair", "DDDCFF"}, {"CustomizeTop", "DDDCFF"},  {"MainSelection", "DDDDFF"},
        {"NewPosing", "DDDDCF"},     {"Box", "DDDDDC"},           {"Outro", "DDDDDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // A walk that is out of step would make the later rows meaningless, so the test stops at
        // the first wrong name.
        ASSERT_EQ(CurrentName(), c.step);
        EXPECT_EQ(Drawn(), c.drawn);
        Manager()->NextStep();
    }
}

TEST_F(StepIndicatorTest, AGroupMarkerOnceDoneStaysDoneWhenItsStepIsPlayedAgain) {
    BuildLevel({EntreeTypes::MessyFace});
    while (CurrentName() != "NewPosing") Manager()->NextStep();
    // The four markers are MessyFace, customization, posing and the doll box; posing is the
    // current one here.
    EXPECT_EQ(Drawn(), "DDCF");
    Manager()->GoBackLastStep();  // main selection again
    Manager()->GoBackLastStep();  // the last customization step again
    ASSERT_EQ(CurrentName(), "CustomizeTop");
    // Customization stays "D" although one of its steps is being played again, and posing, already
    // entered and left, is "D" too. Only the box, never reached, is still to come.
    EXPECT_EQ(Drawn(), "DDDF");
}

TEST_F(StepIndicatorTest, ANarrativeLevelShowsItsStagesAndTheCustomizationMarkerOnly) {
    BuildLevel({EntreeTypes::MessyFace, EntreeTypes::CombHair}, true);
    const std::vector<StepIndicator*> markers = Markers();
    // Two stages and customization make three: a narrative level has no posing or box step, so
    // those markers are left out. CombHair is not a repair and keeps a marker of its own.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[1]->stepIconSprite.Get(), icons->CombHair());
    EXPECT_TRUE(markers[2]->customizeStep);
}

}  // namespace
}  // namespace Glimmora
