// The hair cutting step on a small level: strands that the clipper's trigger touches fall and count once, the
// share of fallen strands is the step's progress and grade, and the step ends (key, interstitial) when all fell.
#include "core/StepLoader.h"
#include "doll/Hair.h"
#include "engine/BoxCollider.h"
#include "engine/Cloth.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "minigames/HairCutting.h"
#include "minigames/HairStrandRemover.h"
#include "minigames/RemoveHairTrigger.h"
#include "services/AdManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Glimmora {
namespace {

// The blade's radius of 0.1 and half a strand's width of 0.025 together stay well below this, so
// the clipper at one strand does not touch its neighbour.
constexpr float kStrandSpacing = 0.5f;
// Far above the strands, which hang at y = 1, so the parked clipper touches none.
constexpr Engine::Vector3 kClipperAway{0.0f, 50.0f, 0.0f};

class HairCuttingTest : public Testing::LevelTest {
protected:
    // Tests fill this by position, as in {2, 0, withKey, adsOn}, so a changed field order would
    // silently change their meaning.
    struct Setup {
        int strands = 10;
        int ornaments = 0;  // children of the messy hair that are not strands
        bool withKey = false;
        bool adsOn = false;
    };

    // Leaves the level in the cutting step, begun but not yet active; Activate must follow before
    // strands are touched. Strands are appended to the list, so a test that builds more than once
    // clears it first.
    void Build(const Setup& setup) {
        BuildMain(3, [&] {
            AddStep("Intro");
            cutting = AddStep<HairCutting>("CutHair", false, true);
            AddStep("After");
            AddStep("Closing 1");
            AddStep("Closing 2");
            if (setup.adsOn) Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
            messy = Engine::GameObject::Create("Messy Hair");
            for (int i = 0; i < setup.strands; ++i) strands.push_back(MakeStrand(i));
            // Ornaments have a collider but neither the strand tag nor a Hair, and they must stay
            // out of the count.
            for (int i = 0; i < setup.ornaments; ++i)
                Engine::GameObject::Create("Bow", messy.Get())->AddComponent<Engine::BoxCollider>();
            Engine::GameObject* clipperObject = Engine::GameObject::Create("Clipper");
            clipperObject->GetTransform()->SetPosition(kClipperAway);
            auto* blade = clipperObject->AddComponent<Engine::SphereCollider>();
            blade->isTrigger = true;
            blade->radius = 0.1f;
            clipperObject->AddComponent<RemoveHairTrigger>()->hairCuttingScript = cutting;
            clipper = clipperObject;
            tool = Engine::GameObject::Create("Clipper Model");
            cutting->tool = tool;
        });
        cutting->HaveKay = setup.withKey;
        // Together with the 3 given to BuildMain this matches the saved entry "3_1" that the key
        // test reads.
        cutting->index = 1;
        StartLevel();
        // The loader's choice of messy hair, as the level's build leaves it.
        loader = manager->GetGameObject()->AddComponent<StepLoader>();
        loader->messyHairCurrent = messy;
        // Set before NextStep, so the cutting step begins with its messy hair already chosen.
        manager->stepLoader = loader;
        manager->NextStep();  // from the intro to the cutting step
        ASSERT_EQ(CurrentName(), "CutHair");
    }

    Engine::Ref<Hair> MakeStrand(int i) {
        Engine::GameObject* strand = Engine::GameObject::Create("Strand", messy.Get());
        strand->SetTag("HairStrand");
        strand->GetTransform()->SetPosition({static_cast<float>(i) * kStrandSpacing, 1.0f, 0.0f});
        // Kinematic, so gravity does not pull the strand down before it is cut; cutting is
        // expected to clear this.
        strand->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        strand->AddComponent<Engine::BoxCollider>()->size = {0.05f, 0.2f, 0.05f};
        strand->AddComponent<Engine::Cloth>();
        return strand->AddComponent<Hair>();
    }

    /// Waits for the step to activate (one second after it began) and the strands' cloth to come back.
    void Activate() { runtime->StepFor(1.1); }

    /// The clipper passes over strand i and away again.
    void Touch(int i) {
        // Strand 3, for example, is at x = 1.5. The clipper stays for 0.1 s so that physics steps
        // see the overlap, then leaves, so touching the same strand again is a new contact.
        clipper->GetTransform()->SetPosition({static_cast<float>(i) * kStrandSpacing, 1.0f, 0.0f});
        runtime->StepFor(0.1);
        clipper->GetTransform()->SetPosition(kClipperAway);
        runtime->StepFor(0.1);
    }

    Engine::Ref<HairCutting> cutting;
    Engine::Ref<Engine::GameObject> messy;
    Engine::Ref<Engine::GameObject> clipper;
    Engine::Ref<Engine::GameObject> tool;
    Engine::Ref<StepLoader> loader;
    std::vector<Engine::Ref<Hair>> strands;
};

TEST_F(HairCuttingTest, StrandsTheClipperTouchesFallAndCountOnce) {
    struct Case {
        const char* what;
        int strands;
        std::vector<int> touched;
        int cut;
        bool ended;
    };
    // Touching strand 3 twice must still give 1 of 10. Nine of ten gives a grade of 0.9 and does
    // not end the step: there is no early finish here.
    const Case cases[] = {
        {"one strand", 10, {0}, 1, false},
        {"the same strand twice", 10, {3, 3}, 1, false},
        {"nine of ten", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, false},
        {"all ten", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, true},
        {"a single strand", 1, {0}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        // Without this, index 0 would still refer to a strand of the previous case.
        strands.clear();
        Build({c.strands});
        Activate();
        EXPECT_TRUE(tool->ActiveSelf()) << "the clipper shows once the step is active";
        for (int i : c.touched) Touch(i);
        EXPECT_EQ(cutting->currentHairCutCount, c.cut);
        EXPECT_FLOAT_EQ(cutting->gradeInfo->value, static_cast<float>(c.cut) / static_cast<float>(c.strands));
        for (int i = 0; i < c.strands; ++i) {
            const bool touched = std::find(c.touched.begin(), c.touched.end(), i) != c.touched.end();
            EXPECT_EQ(strands[static_cast<size_t>(i)]->cut, touched) << "strand " << i;
        }
        runtime->StepFor(1.2);  // past the strands' despawn time and the finish's pause
        // Checked both ways: the step must have ended when all strands fell and must still be
        // current otherwise.
        EXPECT_EQ(CurrentName() != "CutHair", c.ended);
        if (c.ended) {
            EXPECT_FALSE(messy->ActiveSelf()) << "the messy hair hides when the step ends";
        }
    }
}

TEST_F(HairCuttingTest, ACutStrandDropsUnderPhysicsAndHidesAfterItsDespawnTime) {
    Build({3});
    Activate();
    const float before = strands[1]->GetTransform()->Position().y;
    Touch(1);
    EXPECT_FALSE(strands[1]->GetComponent<Engine::Rigidbody>()->isKinematic);
    // The wait is split in two: after the first part the strand must have dropped by more than
    // 0.1, and after the second it must be hidden.
    runtime->StepFor(0.5);
    EXPECT_LT(strands[1]->GetTransform()->Position().y, before - 0.1f);
    EXPECT_TRUE(strands[0]->GetComponent<Engine::Rigidbody>()->isKinematic) << "an untouched strand stays";
    runtime->StepFor(0.6);
    EXPECT_FALSE(strands[1]->GetGameObject()->ActiveSelf());
}

TEST_F(HairCuttingTest, OnlyStrandsCountAndAHairWithoutStrandsReportsNothing) {
    struct Case {
        const char* what;
        int strands;
        int ornaments;
        int counted;
    };
    const Case cases[] = {
        {"strands among ornaments", 3, 2, 3},
        {"ornaments only", 0, 2, 0},
        {"an empty hair", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        strands.clear();
        Build({c.strands, c.ornaments});
        Activate();
        EXPECT_EQ(cutting->hairCount, c.counted);
        // With no strands the share would be 0 / 0, which is NaN in floating point; the grade must
        // come out as 0 instead.
        cutting->UpdateHairsAccurately();
        const float grade = cutting->gradeInfo->value;
        EXPECT_FALSE(std::isnan(grade));
        EXPECT_EQ(grade, 0.0f);
        runtime->StepFor(1.0);
        // Zero fallen of zero strands must not be taken for all fallen.
        EXPECT_EQ(CurrentName(), "CutHair") << "nothing fell, so the step goes on";
    }
}

TEST_F(HairCuttingTest, ProgressMakesTheFirstStrandsFallRoundingHalvesToEven) {
    struct Case {
        float progress;
        int strands;
        int fallen;
    };
    // 0.25 * 10 = 2.5 goes down to 2 while 0.75 * 10 = 7.5 goes up to 8, each to the even
    // neighbour. Progress outside 0 to 1 is held to the range: -1 drops none, and 2 drops all four
    // strands, not eight.
    const Case cases[] = {
        {0.25f, 10, 2}, {0.75f, 10, 8}, {0.5f, 5, 2}, {0.7f, 5, 4}, {1.0f, 10, 10}, {-1.0f, 10, 0}, {2.0f, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " of " << c.strands);
        FreshRuntime();
        strands.clear();
        Build({c.strands});
        Activate();
        cutting->UpdateHairs(c.progress);
        // The strands that fall are the first in the list, in the order in which Build made them.
        for (int i = 0; i < c.strands; ++i) EXPECT_EQ(strands[static_cast<size_t>(i)]->cut, i < c.fallen) << i;
    }
}

TEST_F(HairCuttingTest, AStrandTheRemoverHidesNeverCountsSoTheStepGoesOn) {
    Build({2});
    Activate();
    // The clipper stays parked throughout, so only the remover's trigger reaches the strands.
    Engine::GameObject* remover = Engine::GameObject::Create("Remover");
    auto* volume = remover->AddComponent<Engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 0.1f;
    remover->AddComponent<HairStrandRemover>();
    Engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        remover->GetTransform()->SetPosition({static_cast<float>(i) * kStrandSpacing, 1.0f, 0.0f});
        runtime->StepFor(0.1);
    }
    EXPECT_TRUE(log.ContainsFragment("Test"));
    EXPECT_FALSE(strands[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(strands[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cutting->currentHairCutCount, 2) << "the count still holds the strands as listed";
    // Longer than the 1.2 s that the first test allows for a finished step to move on.
    runtime->StepFor(2.0);
    EXPECT_EQ(CurrentName(), "CutHair");
}

TEST_F(HairCuttingTest, TheLastStrandAwardsTheKeyOnceAndShowsTheInterstitialWhenAdvertisementsAreOn) {
    struct Case {
        const char* what;
        bool withKey;
        bool adsOn;
    };
    const Case cases[] = {
        {"no key, no advertisements", false, false},
        {"a key", true, false},
        {"advertisements on", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        strands.clear();
        Build({2, 0, c.withKey, c.adsOn});
        Activate();
        Engine::LogCapture log;
        Touch(0);
        Touch(1);
        // Comes while the step is already finishing, so a second award would raise KEYS to 2 and a
        // second finish would move the level past "After".
        cutting->UpdateHairsAccurately();  // full progress reported again
        runtime->StepFor(2.0);
        EXPECT_NE(CurrentName(), "CutHair");
        // The cases without a key expect 0 even after the key case, so each one needs saved values
        // that start empty.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("KEYS", 0), c.withKey ? 1 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("3_1", 0), c.withKey ? 1 : 0);
        EXPECT_EQ(log.ContainsFragment("location = PostHairCut"), c.adsOn);
        // A second advance would leave "Closing 1" as the last entry instead.
        EXPECT_EQ(journal.back(), "start After") << "the step after began once";
    }
}

}  // namespace
}  // namespace Glimmora
