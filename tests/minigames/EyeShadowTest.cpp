// The combined make-up step in the real scene: its phases switch once per finish, a pressed control goes and an
// old one can never switch back and wipe a painted layer, each phase's layer keeps its paint, and the blush
// phase has its tool and layer and ends the step once.
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/UIToggle.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "minigames/EyeShadow.h"
#include "minigames/MakeUpPainting.h"
#include "tests/minigames/MakeUpSceneFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Phase = EyeShadow::Phase;

// Walks the make-up step through its phases in the built scene: eye shadow, lashes, brows,
// eyeball, lips, blush. OpenStep comes first; a test then selects an item, strokes the head with
// that phase's tool and counts painted texels on that phase's layer. Finishes are requested either
// by clicking the control's Done button or by calling the method directly, which imitates a
// request from a control that is already gone. Most switches happen after a wait, so tests run
// until the phase has changed before they go on.
class EyeShadowTest : public Testing::MakeUpSceneTest {
protected:
    EyeShadow* OpenStep() {
        Launch(8);  // "Level 9" has the combined step
        // The step is the loader's first make-up entry, and callers check the result for null
        // before using it.
        return Open<EyeShadow>(Loader()->makeupEntreeSteps.front().Get());
    }
    /// Texels of `layer` that hold paint.
    static int Painted(const Engine::PaintableTexture* layer) {
        int count = 0;
        // Texels with an alpha of 20 or less are left out, so a faint trace does not count as
        // paint.
        for (const auto& texel : layer->Painting()->RawPixels()) count += texel.a > 20 ? 1 : 0;
        return count;
    }
    void PressDone(const Engine::Ref<Engine::GameObject>& control) {
        // This goes through the real button, so it also covers the link between the control and
        // the step.
        Click(control->GetTransform()->Find("Done")->GetGameObject()->GetComponent<Engine::UI::Button>());
    }
    // Callers check that the count is above zero; a stroke that missed the head would make the
    // later paint comparisons pass for no reason.
    int StrokeEyes(const Engine::GameObject* tool, const EyeShadow& step) {
        return Stroke(tool, step.paintableDollHead.Get(), Rows(0.40f, 0.53f, 0.60f, 0.58f));
    }
};

TEST_F(EyeShadowTest, EachFinishSwitchesOnePhaseAndAnOldControlNeverSwitchesBack) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->phase, Phase::EyeShadow);
    EXPECT_TRUE(step->EyeShadowTool->ActiveSelf());
    EXPECT_FALSE(step->FinishEyeLashO->ActiveSelf());

    step->SelectEyeShadow(0);
    ASSERT_GT(StrokeEyes(step->EyeShadowTool.Get(), *step), 0);
    // The count serves as a baseline: equal counts later show that the layer was neither wiped nor
    // painted further.
    const int shadow = Painted(step->eyeShadowLayer.Get());
    ASSERT_GT(shadow, 0);

    PressDone(step->FinishEyeShadowO);
    EXPECT_FALSE(step->FinishEyeShadowO->ActiveSelf()) << "a pressed finish control goes";
    step->FinishEyeShadow();  // a second request inside the 2 s wait
    EXPECT_TRUE(step->SparkleEyeShadow->ActiveSelf());
    // Waits for any change and only then checks which phase it is. Waiting for EyeLash itself
    // could miss a second switch caused by the double request.
    ASSERT_TRUE(RunUntil([&] { return step->phase != Phase::EyeShadow; }, 3.0));
    EXPECT_EQ(step->phase, Phase::EyeLash);
    EXPECT_FALSE(step->EyeShadowTool->ActiveSelf());
    // The layer is disabled after its phase, yet its texels have to survive, as the count below
    // confirms.
    EXPECT_FALSE(step->eyeShadowLayer->Enabled());
    EXPECT_TRUE(step->EyeLashTool->ActiveSelf());
    EXPECT_TRUE(step->eyeLashLayer->Enabled());
    EXPECT_TRUE(step->FinishEyeLashO->ActiveSelf());
    EXPECT_EQ(Painted(step->eyeShadowLayer.Get()), shadow) << "the finished phase's layer keeps its paint";

    step->SelectEyeLash(0);
    ASSERT_GT(Stroke(step->EyeLashTool.Get(), step->paintableDollHead.Get(), Rows(0.41f, 0.525f, 0.59f, 0.54f)), 0);
    const int lash = Painted(step->eyeLashLayer.Get());
    ASSERT_GT(lash, 0);
    PressDone(step->FinishEyeLashO);
    ASSERT_TRUE(RunUntil([&] { return step->phase == Phase::EyeBrow; }, 3.0));

    // The eye-shadow control pressed again, long after its phase: nothing switches and no layer is wiped.
    step->FinishEyeShadow();
    // At 60 frames a second this is 2.5 s, longer than the 2 s wait, so a delayed switch would
    // have happened by now.
    Frames(150);
    EXPECT_EQ(step->phase, Phase::EyeBrow);
    EXPECT_TRUE(step->EyeBrowTool->ActiveSelf());
    EXPECT_FALSE(step->EyeLashTool->ActiveSelf());
    EXPECT_EQ(Painted(step->eyeLashLayer.Get()), lash);
    EXPECT_EQ(Painted(step->eyeShadowLayer.Get()), shadow);
}

TEST_F(EyeShadowTest, ASecondChoiceErasesTheFirstAndTheCopyToolPaintsTheSameItem) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    step->SelectEyeShadow(0);
    StrokeEyes(step->EyeShadowTool.Get(), *step);
    ASSERT_GT(Painted(step->eyeShadowLayer.Get()), 0);
    step->SelectEyeShadow(2);
    // Checked with no frame in between: the selection itself clears the layer.
    EXPECT_EQ(Painted(step->eyeShadowLayer.Get()), 0);
    const Engine::PaintSphere* brush = MakeUpPainting::BrushOf(step->EyeShadowTool.Get());
    const Engine::PaintSphere* copy = MakeUpPainting::BrushOf(step->copyEyeShadowTool.Get());
    EXPECT_EQ(brush->blendMode.texture.Get(), step->eyeShadowList[2].Get());
    // Both brushes have to carry the new item, or the copy would go on painting the old one.
    EXPECT_EQ(copy->blendMode.texture.Get(), step->eyeShadowList[2].Get());
}

TEST_F(EyeShadowTest, TheEyeballFinishGoesToLipPaintAtOnceAndTheBlushPhaseEndsTheStepOnce) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    // The finishes are called in phase order, each after the previous switch is complete, because
    // a finish that does not belong to the current phase changes nothing.
    for (auto finish : {&EyeShadow::FinishEyeShadow, &EyeShadow::FinishEyeLash, &EyeShadow::FinishEyeBrow}) {
        const Phase before = step->phase;
        (step->*finish)();
        ASSERT_TRUE(RunUntil([&] { return step->phase != before; }, 3.0));
    }
    ASSERT_EQ(step->phase, Phase::EyeBall);
    EXPECT_TRUE(step->eyeball->ActiveSelf());

    step->FinishEyeBall();
    // Checked without running a frame, unlike the other switches, which are given up to 3 s.
    EXPECT_EQ(step->phase, Phase::LipPaint);
    EXPECT_FALSE(step->eyeball->ActiveSelf());
    EXPECT_TRUE(step->lipPaintTool->ActiveSelf());
    EXPECT_TRUE(step->LipUI->ActiveSelf());
    // The first lip paint is already on the brush although nothing was selected.
    EXPECT_EQ(MakeUpPainting::BrushOf(step->lipPaintTool.Get())->blendMode.texture.Get(), step->lipPaintList[0].Get());
    // Paint laid in the switch's own frame is cleared on the next one.
    ASSERT_GT(Stroke(step->lipPaintTool.Get(), step->paintableDollHead.Get(), Rows(0.47f, 0.28f, 0.53f, 0.29f)), 0);
    ASSERT_GT(Painted(step->lipPaintLayer.Get()), 0);
    // The clear comes after the switch, so a test that needs its lip paint to last has to let
    // these two frames pass before it strokes.
    Frames(2);
    EXPECT_EQ(Painted(step->lipPaintLayer.Get()), 0);

    Stroke(step->lipPaintTool.Get(), step->paintableDollHead.Get(), Rows(0.47f, 0.28f, 0.53f, 0.29f));
    const int lips = Painted(step->lipPaintLayer.Get());
    ASSERT_GT(lips, 0);
    step->FinishLipPaint();
    ASSERT_TRUE(RunUntil([&] { return step->phase == Phase::Blush; }, 3.0));
    EXPECT_FALSE(step->lipPaintTool->ActiveSelf());
    // The lip layer differs here from the eye shadow layer, which is switched off when its phase
    // ends.
    EXPECT_TRUE(step->lipPaintLayer->Enabled()) << "the lip layer stays on after its phase";
    EXPECT_EQ(Painted(step->lipPaintLayer.Get()), lips);
    EXPECT_TRUE(step->blushTool->ActiveSelf());
    EXPECT_TRUE(step->blushLayer->Enabled());
    step->SelectBlush(0);
    // The same two frames as in the lip phase, so that a clear due after the switch cannot take
    // the stroke below.
    Frames(2);
    ASSERT_GT(Stroke(step->blushTool.Get(), step->paintableDollHead.Get(), Rows(0.4f, 0.37f, 0.44f, 0.41f)), 0);
    EXPECT_GT(Painted(step->blushLayer.Get()), 0);

    int ends = 0;
    // Added only now, so the count covers the end of this step alone. The click and the direct
    // call make two requests, and they have to add up to one end.
    Steps()->onNextStep.Add([&ends] { ++ends; });
    PressDone(step->FinishBlushO);
    step->FinishBlush();
    Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_NE(Steps()->currentStep.Get(), step);
    EXPECT_GT(Painted(step->blushLayer.Get()), 0) << "the painted layers stay on the head after the step";
}

TEST_F(EyeShadowTest, UndoingInTheLipPhaseWipesTheLipsAloneAndPutsTheLipstickAway) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    step->SelectEyeShadow(0);
    ASSERT_GT(StrokeEyes(step->EyeShadowTool.Get(), *step), 0);
    const int shadow = Painted(step->eyeShadowLayer.Get());
    for (auto finish : {&EyeShadow::FinishEyeShadow, &EyeShadow::FinishEyeLash, &EyeShadow::FinishEyeBrow}) {
        const Phase before = step->phase;
        (step->*finish)();
        ASSERT_TRUE(RunUntil([&] { return step->phase != before; }, 3.0));
    }
    step->FinishEyeBall();
    // Without these frames the clear that follows the switch would empty the lip layer by itself,
    // and the undo would have nothing to prove.
    Frames(2);
    ASSERT_GT(Stroke(step->lipPaintTool.Get(), step->paintableDollHead.Get(), Rows(0.47f, 0.28f, 0.53f, 0.29f)), 0);
    ASSERT_GT(Painted(step->lipPaintLayer.Get()), 0);
    // Undo reaches only the tool in use: its layer is emptied at once and the tool is hidden.
    step->UndoAllTools();
    EXPECT_EQ(Painted(step->lipPaintLayer.Get()), 0);
    EXPECT_FALSE(step->lipPaintTool->ActiveSelf());
    EXPECT_EQ(Painted(step->eyeShadowLayer.Get()), shadow) << "the layer of a hidden tool keeps its paint";
}

TEST_F(EyeShadowTest, ItsRowsOfferEveryItemFree) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    Frames(5);
    int cells = 0;
    // Inactive cells are searched too, so items that are not on show are checked as well.
    for (const SelectorInfo* cell : step->FinishEyeShadowO->GetComponentsInChildren<SelectorInfo>(true)) {
        ++cells;
        EXPECT_FALSE(cell->theLock->ActiveSelf()) << cell->GetGameObject()->GetName();
        EXPECT_TRUE(cell->GetGameObject()->GetComponent<Engine::UI::Toggle>()->IsInteractable());
    }
    // Guards the loop above, which would pass without checking anything if no cells were found.
    EXPECT_EQ(cells, static_cast<int>(step->eyeShadowList.size()));
}

TEST_F(EyeShadowTest, OneFaceAccessoryIsShownAtATime) {
    EyeShadow* step = OpenStep();
    ASSERT_NE(step, nullptr);
    // Two accessories are needed to see one replace the other.
    ASSERT_GE(step->faceAccessoryList.size(), 2u);
    step->SelectFaceAccessory(0);
    step->SelectFaceAccessory(1);
    EXPECT_FALSE(step->faceAccessoryList[0]->ActiveSelf());
    EXPECT_TRUE(step->faceAccessoryList[1]->ActiveSelf());
    // Choosing the accessory already worn keeps it on; the choice is not a toggle.
    step->SelectFaceAccessory(1);
    EXPECT_TRUE(step->faceAccessoryList[1]->ActiveSelf());
}

}  // namespace
}  // namespace Glimmora
