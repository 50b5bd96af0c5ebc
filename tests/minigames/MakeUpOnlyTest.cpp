// The single make-up steps in the real scene: each kind's strokes over its mask reach the goal and complete it
// with the item's whole picture, strokes elsewhere count for nothing, and the fill bar, the finish control, the
// undo and a goal of 0 behave as a player expects.
#include "core/StepLoader.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/Log.h"
#include "minigames/EyeBallOnly.h"
#include "minigames/EyeBrowOnly.h"
#include "minigames/EyeLashOnly.h"
#include "minigames/EyeShadowOnly.h"
#include "minigames/LipPaintOnly.h"
#include "minigames/MakeUpOnly.h"
#include "scenes/care/MakeUp.h"
#include "services/AdManager.h"
#include "shop/ShopManager.h"
#include "tests/minigames/MakeUpSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace Glimmora {
namespace {

using Engine::Vector2;

class MakeUpOnlyTest : public Testing::MakeUpSceneTest {
protected:
    // One row of the table that runs the same checks over the different make-up steps.
    struct Kind {
        const char* name;
        int levelIndex;  // a level with the step
        // A pointer to a member, not to a step, because the table is made before a scene is
        // loaded. OpenKind applies it to the loader of the scene it has just launched.
        Engine::Ref<Engine::GameObject> MakeUpSteps::*step;
        std::vector<Vector2> strokes;  // over the kind's mask
        Scenes::Care::MakeUpKind kind;
    };

    // Covers the same area at both eyes. The centres 0.442 and 0.558 lie equally far from the
    // middle at 0.5; a half width of 0.05 gives the spans 0.392 to 0.492 and 0.508 to 0.608.
    static std::vector<Vector2> Both(float halfWidth, float v0, float v1) {
        std::vector<Vector2> points;
        for (float eye : {0.442f, 0.558f}) {
            auto rows = Rows(eye - halfWidth, v0, eye + halfWidth, v1);
            points.insert(points.end(), rows.begin(), rows.end());
        }
        return points;
    }

    static std::vector<Kind> Kinds() {
        // The two brows mirror each other about 0.5: 0.395 to 0.475 on one side, 0.525 to 0.605 on
        // the other.
        std::vector<Vector2> brows = Rows(0.395f, 0.578f, 0.475f, 0.625f);
        const auto right = Rows(0.525f, 0.578f, 0.605f, 0.625f);
        brows.insert(brows.end(), right.begin(), right.end());
        return {
            {"eye shadow", 9, &MakeUpSteps::eyeShadowOnlyEntreeStep, Both(0.05f, 0.515f, 0.586f), Scenes::Care::MakeUpKind::EyeShadow},
            {"eyelashes", 13, &MakeUpSteps::eyeLashOnlyEntreeStep, Both(0.036f, 0.52f, 0.545f), Scenes::Care::MakeUpKind::EyeLash},
            {"eyebrows", 4, &MakeUpSteps::eyeBrowOnlyEntreeStep, brows, Scenes::Care::MakeUpKind::EyeBrow},
            {"lip paint", 12, &MakeUpSteps::lipPaintOnlyEntreeStep, Rows(0.458f, 0.26f, 0.542f, 0.312f), Scenes::Care::MakeUpKind::LipPaint},
        };
    }

    // Launches the level first, since the loader's step references belong to the scene that is
    // running. Pointers from an earlier launch must not be used afterwards. Callers check the
    // result for null.
    MakeUpOnly* OpenKind(const Kind& kind) {
        Launch(kind.levelIndex);
        // The brackets round the member access are needed, because a call to Get would otherwise
        // bind before the pointer to member is applied.
        return Open<MakeUpOnly>((Loader()->makeUpSteps.*kind.step).Get());
    }

    /// Share of the kind's mask that `layer` shows make-up on.
    static float Shown(const Engine::PaintableTexture& layer, Scenes::Care::MakeUpKind kind) {
        // Walks the layer and the mask in step, texel by texel, so both have to share one layout.
        // A mask alpha below 128 is outside the make-up, and a layer alpha above 60 counts as
        // painted. An empty mask gives 0, which fails the checks for more than 0.97 instead of
        // dividing by zero.
        const auto& texels = layer.Painting()->RawPixels();
        const auto& mask = Scenes::Care::MakeUpMask(kind)->RawPixels();
        int inside = 0, shown = 0;
        for (size_t i = 0; i < mask.size() && i < texels.size(); ++i) {
            if (mask[i].a < 128) continue;
            ++inside;
            shown += texels[i].a > 60 ? 1 : 0;
        }
        return inside ? static_cast<float>(shown) / static_cast<float>(inside) : 0.0f;
    }
};

TEST_F(MakeUpOnlyTest, EachKindsStrokesOverItsMaskCompleteItAndStrokesElsewhereCountForNothing) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        MakeUpOnly* step = OpenKind(kind);
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(step->initialClear) << "the measurement runs from the step's start";
        // The choice of an item is what brings out the tool and the layer, so no stroke can come
        // before it.
        step->SelectItem(1);
        Frames(2);
        ASSERT_TRUE(step->tool->ActiveSelf());
        ASSERT_TRUE(step->layer->Enabled());

        // The forehead and the chin are no place for this make-up.
        EXPECT_GT(Stroke(step->tool.Get(), step->paintPartOfHead.Get(), Rows(0.45f, 0.7f, 0.55f, 0.75f)), 0);
        // The count above 0 proves that the stroke did land on the head. Without it a ratio of 0
        // could just mean that the tool missed.
        EXPECT_GT(Stroke(step->tool.Get(), step->paintPartOfHead.Get(), Rows(0.45f, 0.12f, 0.55f, 0.16f)), 0);
        Frames(3);
        EXPECT_FLOAT_EQ(step->changeCounter->Ratio(), 0.0f);
        EXPECT_FALSE(step->completed);

        EXPECT_GT(Stroke(step->tool.Get(), step->paintPartOfHead.Get(), kind.strokes), 0);
        // The ratio is already up to date when the stroke returns. The step notices it in its own
        // update, which is why a few frames run before `completed` is read.
        EXPECT_GE(step->changeCounter->Ratio(), step->Goal());
        Frames(3);
        EXPECT_TRUE(step->completed);
        EXPECT_TRUE(step->sparkle->ActiveSelf());
        EXPECT_FALSE(step->finishButton->ActiveSelf());
        EXPECT_FALSE(step->tool->ActiveSelf());
        EXPECT_GT(Shown(*step->layer.Get(), kind.kind), 0.97f) << "the whole item shows, however much was painted";
        EXPECT_NEAR(step->gradeInfo->value, 1.0f, 1e-4f);

        // Nothing is pressed here: reaching the goal has to end the step by itself. The painting
        // part then gives way to the whole head.
        ASSERT_TRUE(RunUntil([&] { return Steps()->currentStep.Get() != step; }, 3.0));
        EXPECT_TRUE(step->paintableDollHead->ActiveSelf());
        EXPECT_FALSE(step->paintPartOfHead->ActiveSelf());
        // The whole head wears the item from the choice on, in its layer, so saved looks and copies keep it.
        const auto* worn = MakeUpPainting::LayerAt(MakeUpPainting::LayersOf(step->paintableDollHead.Get()),
                                                   step->GetKind().fullHeadSlot);
        ASSERT_NE(worn, nullptr);
        EXPECT_GT(Shown(*worn, kind.kind), 0.97f);
    }
}

TEST_F(MakeUpOnlyTest, TheFillBarIsTheRatioOverTheGoalAndAGoalOfZeroFillsIt) {
    struct Case {
        const char* name;
        float goal;
        float quickFinish;
        float ratio;
        float fill;
    };
    // The bar is ratio over goal, held at 1: 0.25 / 0.5 is 0.5, and 0.9 / 0.2 = 4.5 becomes 1. The
    // second row gives 0.4 / 0.5 = 0.8, so the quick finish does not stretch the bar.
    const std::vector<Case> cases = {
        {"half way to the goal", 0.5f, 1.0f, 0.25f, 0.5f},
        {"the quick finish of 0.8 at a ratio of 0.4", 0.5f, 0.8f, 0.4f, 0.8f},
        {"the goal itself", 0.5f, 1.0f, 0.5f, 1.0f},
        {"a goal of 0: full, never 0/0", 0.0f, 1.0f, 0.0f, 1.0f},
        {"past the goal: the bar stays full", 0.2f, 1.0f, 0.9f, 1.0f},
    };
    // FillFor needs only the fields set below, so a plain object without a scene is enough.
    EyeLashOnly step;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step.goalAmount = c.goal;
        step.quickFinish = c.quickFinish;
        const float fill = step.FillFor(c.ratio);
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_NEAR(fill, c.fill, 1e-5f);
    }
}

TEST_F(MakeUpOnlyTest, TheFinishControlCompletesOnceAndAManualFinishStopsTheMeasurement) {
    // The eyelashes, the second row of Kinds; a change to the order of that table changes what is
    // tested here.
    const Kind kind = Kinds()[1];
    MakeUpOnly* step = OpenKind(kind);
    ASSERT_NE(step, nullptr);
    step->SelectItem(0);
    Click(step->finishButton->GetComponent<Engine::UI::Button>());
    EXPECT_TRUE(step->completed);
    EXPECT_FALSE(step->finishButton->ActiveSelf()) << "a pressed finish control goes";
    EXPECT_FALSE(step->initialClear);
    int ends = 0;
    // Added after the click but before the step hands over, so the count starts at the first end.
    Steps()->onNextStep.Add([&ends] { ++ends; });
    step->Finish();  // a second request, as the measurement might make
    ASSERT_TRUE(RunUntil([&] { return Steps()->currentStep.Get() != step; }, 3.0));
    // Leaves time for a second hand-over to show itself; without the wait the count of 1 would
    // prove little.
    Frames(120);
    EXPECT_EQ(ends, 1);

    // A manual finish: the automatic completion must not run after it, even when the layer is then covered.
    step = OpenKind(kind);
    ASSERT_NE(step, nullptr);
    step->SelectItem(0);
    step->StartCoroutine(step->FinishCoroutine());
    EXPECT_FALSE(step->initialClear);
    // The same strokes complete this kind in the first test. Here the sparkle has to stay off,
    // because the finish has already stopped the measurement.
    Stroke(step->tool.Get(), step->paintPartOfHead.Get(), kind.strokes);
    Frames(5);
    EXPECT_FALSE(step->sparkle->ActiveSelf());
}

TEST_F(MakeUpOnlyTest, ANewChoiceAndTheUndoWipeTheLayerAndEyeShadowUsesItsOverrideGoal) {
    Launch(9);
    auto* shadow = Open<EyeShadowOnly>(Loader()->makeUpSteps.eyeShadowOnlyEntreeStep.Get());
    ASSERT_NE(shadow, nullptr);
    // The override holds for the listed items alone: item 2 gets a goal of 0.3, while item 0 keeps
    // the step's own goalAmount.
    shadow->eyeShadowGoalAmountOverride = 0.3f;
    shadow->overrideGoalAmountIndex = {2};
    shadow->SelectItem(2);
    EXPECT_FLOAT_EQ(shadow->Goal(), 0.3f);
    shadow->SelectItem(0);
    EXPECT_FLOAT_EQ(shadow->Goal(), shadow->goalAmount);

    // A small patch inside the eye shadow's area. It has to raise the ratio without reaching the
    // goal, since a completed step would put the tool away.
    Stroke(shadow->tool.Get(), shadow->paintPartOfHead.Get(), Rows(0.43f, 0.54f, 0.46f, 0.56f));
    ASSERT_GT(shadow->changeCounter->Ratio(), 0.0f);
    shadow->SelectItem(1);
    EXPECT_FLOAT_EQ(shadow->changeCounter->Ratio(), 0.0f) << "a new choice erases what the last one painted";

    Stroke(shadow->tool.Get(), shadow->paintPartOfHead.Get(), Rows(0.43f, 0.54f, 0.46f, 0.56f));
    ASSERT_GT(shadow->changeCounter->Ratio(), 0.0f);
    shadow->OptionSelected(false);  // the eye shadow's undo shows no advertisement
    EXPECT_FLOAT_EQ(shadow->changeCounter->Ratio(), 0.0f);
    // After the undo the player is back at the choice, with the list open and no tool in hand.
    EXPECT_TRUE(shadow->optionSelector->ActiveSelf());
    EXPECT_FALSE(shadow->tool->ActiveSelf());
}

TEST_F(MakeUpOnlyTest, WithAdvertisementsOnTheUndoWipesOnlyAfterTheInterstitial) {
    // The second argument leaves the advertisements on, unlike the plain launch in the test
    // before.
    Launch(13, false);
    auto* lash = Open<EyeLashOnly>(Loader()->makeUpSteps.eyeLashOnlyEntreeStep.Get());
    ASSERT_NE(lash, nullptr);
    lash->SelectItem(0);
    Stroke(lash->tool.Get(), lash->paintPartOfHead.Get(), Rows(0.43f, 0.528f, 0.45f, 0.535f));
    // Kept to tell a delayed wipe from an immediate one. No frame runs between the undo and the
    // next check, so the ratio must still be exactly this value.
    const float painted = lash->changeCounter->Ratio();
    ASSERT_GT(painted, 0.0f);
    lash->OptionSelected(false);
    EXPECT_FLOAT_EQ(lash->changeCounter->Ratio(), painted) << "the advertisement is still showing";
    ASSERT_TRUE(RunUntil([&] { return lash->changeCounter->Ratio() == 0.0f; }, 10.0));
    EXPECT_TRUE(lash->optionSelector->ActiveSelf());
}

// Checks which way a locked item is paid for. A refused item must stay locked, and a video must
// cost no money.
TEST_F(MakeUpOnlyTest, ALockedItemIsBoughtOrUnlockedByAVideoAsItsListAndTheAdvertisementsSay) {
    using Mode = Harvane::QeltPlugins::SdkAdsMode;
    using CustomizeTypes = DataEnums::CustomizeTypes;
    struct Case {
        const char* name;
        bool eyeball;
        bool adsOff;
        Mode videos;
        int balance;
        bool taken;
        bool spent;
        const char* logged;  // empty: neither warning
    };
    const std::vector<Case> cases = {
        {"listed, advertisements off: bought with money", false, true, Mode::Watch, 10000, true, true, ""},
        {"listed, advertisements off, too little money", false, true, Mode::Watch, 0, false, false, "Not Enough Money"},
        {"listed, a video watched", false, false, Mode::Watch, 0, true, false, ""},
        {"listed, a video not finished", false, false, Mode::Skip, 10000, false, false, "Didn't finish ad"},
        {"an eyeball asks for its video even with advertisements off", true, true, Mode::Watch, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.eyeball ? 5 : 9, c.adsOff, c.videos);
        ShopManager& shop = *ShopManager::instance.Get();
        const CustomizeTypes kind = c.eyeball ? CustomizeTypes::EyeBall : CustomizeTypes::EyeShadow;
        // Takes the first locked model among the first twelve, so the test does not depend on
        // which items are free. If there is none, the ASSERT stops the test before -1 is used as
        // an index.
        int locked = -1;
        for (int i = 0; i < 12 && locked < 0; ++i)
            if (shop.CheckLockedState(kind, DataEnums::ItemTypes::Model, i)) locked = i;
        ASSERT_GE(locked, 0);
        // The list of items that offer a video is replaced by the locked one, so each row deals
        // with a listed item.
        AdManager& ads = *AdManager::instance.Get();
        (c.eyeball ? ads.makeUpRVs.eyeBallRVs : ads.makeUpRVs.eyeShadowRVs) = {locked};
        shop.UpdateMoney(c.balance);
        // Starts after the launch, so messages from loading the scene do not count.
        Engine::LogCapture log;
        // The two steps are of different types and are local to their branches. The lambdas copy
        // the pointer and hide the difference, so one wait below serves both.
        std::function<bool()> taken;
        if (c.eyeball) {
            auto* step = Open<EyeBallOnly>(Loader()->makeUpSteps.eyeBallOnlyEntreeStep.Get());
            ASSERT_NE(step, nullptr);
            step->SelectEyeBall(locked);
            taken = [step, locked] { return step->currentEyeBallIndex == locked && step->eyeball->ActiveSelf(); };
        } else {
            auto* step = Open<EyeShadowOnly>(Loader()->makeUpSteps.eyeShadowOnlyEntreeStep.Get());
            ASSERT_NE(step, nullptr);
            step->SelectItem(locked);
            taken = [step, locked] { return step->currentTexIndex == locked && step->tool->ActiveSelf(); };
        }
        // A refused item uses up the whole wait, so that is kept to 3 seconds. The result is
        // ignored because the next line asks again.
        RunUntil(taken, c.taken ? 10.0 : 3.0);
        EXPECT_EQ(taken(), c.taken);
        EXPECT_EQ(shop.CheckLockedState(kind, DataEnums::ItemTypes::Model, locked), !c.taken);
        // With a balance of 0 this is false unless the balance goes negative, so the rows without
        // money also show that nothing was charged.
        EXPECT_EQ(shop.Balance() < c.balance, c.spent);
        // Both warnings are looked for in every row: an empty entry requires that neither was
        // logged, and a named one also rules out the other.
        for (const char* warning : {"Not Enough Money", "Didn't finish ad"})
            EXPECT_EQ(log.Contains(warning), std::string(c.logged) == warning) << warning;
    }
}

}  // namespace
}  // namespace Glimmora
