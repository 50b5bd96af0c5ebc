/*
 * Checks two components that act on a running step: a gauge that fills while a pressed brush keeps
 * moving and then switches the painters on, and a button that ends the current step early. The
 * gauge tests send presses, moves and releases through the UI driver, one frame after each, and
 * read the result from the wired scene objects and two event counters. Zone mode limits the same
 * filling by brush position. The button test builds a level of three steps and feeds progress
 * values to the component by hand.
 */
#include "core/FinishStepEarly.h"
#include "core/Utility.h"
#include "core/WaitForFill.h"
#include "engine/GameObject.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintHitScreen.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "minigames/HairColorCheck.h"
#include "minigames/MoveRaycaster.h"
#include "tests/core/LevelFixture.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Glimmora;

namespace {

// Receives the colour check that the gauge calls through the HairColorCheck interface and counts
// the calls, so a test can tell one from several.
class TestDyeStep : public Component, public HairColorCheck {
public:
    int checks = 0;
    void CheckColor() override { ++checks; }
};

class WaitForFillTest : public Testing::UITest {
protected:
    WaitForFillTest() {
        GameObject::Create("Utility")->AddComponent<Utility>();
        GameObject* brush = GameObject::Create("Brush");
        // The brush stays inactive until every reference and listener below is set, so its
        // components first become active fully wired. The closing frame lets them run once before
        // a test looks.
        brush->SetActive(false);
        brush->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
        tool = brush->AddComponent<MoveRaycaster>();
        tool->changeAxes = true;
        tool->clampXAxis = {-5.0f, 5.0f};
        tool->clampYAxis = {-5.0f, 5.0f};
        through = brush->AddComponent<PaintHitScreen>();
        between = brush->AddComponent<PaintHitBetween>();
        gauge = brush->AddComponent<WaitForFill>();
        // At 60 frames a second each moving frame adds 2/60, so a full ring takes 30 of them.
        gauge->fillRate = 2.0f;
        border = GameObject::Create("FillBorder");
        ring = Add<UI::Image>("Ring", canvasObject, {400.0f, 800.0f}, {10.0f, 10.0f});
        ring->raycastTarget = false;
        emojis = GameObject::Create("EmojiTrigger");
        extra = GameObject::Create("Glitter");
        particles = GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
        particles->GetGameObject()->SetActive(false);
        dye = GameObject::Create("Dye")->AddComponent<TestDyeStep>();
        gauge->fillBorder = border;
        gauge->fillImage = ring;
        gauge->hitThrough = through;
        gauge->hitBetween = between;
        gauge->EmojiTriggerCollider = emojis;
        gauge->particleFX = particles;
        gauge->objectToTurnOn = extra;
        gauge->colorHairScript = dye;
        gauge->FilledEvent.Add([this] { ++filledEvents; });
        gauge->StoppedEvent.Add([this] { ++stoppedEvents; });
        brush->SetActive(true);
        Frames(1);
    }

    void Press() {
        finger = kCentre;
        Driver().Press(finger);
        Frames(1);
    }
    /// Keeps the brush moving, a pixel a frame, for `frames` frames.
    void Stroke(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The position accumulates across calls, so two strokes in a row continue from the
            // same point and Lift releases where the last move ended.
            finger += Vector2(1.0f, 0.0f);
            Driver().Move(finger);
            Frames(1);
        }
    }
    void Lift() {
        Driver().Release(finger);
        Frames(1);
    }
    bool Painting() const { return through->Enabled() && between->Enabled(); }

    MoveRaycaster* tool = nullptr;
    PaintHitScreen* through = nullptr;
    PaintHitBetween* between = nullptr;
    WaitForFill* gauge = nullptr;
    GameObject* border = nullptr;
    UI::Image* ring = nullptr;
    GameObject* emojis = nullptr;
    GameObject* extra = nullptr;
    ParticleSystem* particles = nullptr;
    TestDyeStep* dye = nullptr;
    int filledEvents = 0;
    int stoppedEvents = 0;
    Vector2 finger{0.0f};
};

TEST_F(WaitForFillTest, AHeldStrokeFillsTheRingThenPaintsUntilTheRelease) {
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_FALSE(Painting());
    Press();
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.0f) << "a press without a move fills nothing";
    Stroke(29);  // 29/60 x 2: not yet 0.99
    EXPECT_TRUE(border->ActiveSelf());
    EXPECT_NEAR(ring->FillAmount(), 29.0f / 30.0f, 1e-4f);
    EXPECT_FALSE(gauge->filled);
    EXPECT_FALSE(Painting());
    // The thirtieth move brings the sum to 1.0, past 0.99, and everything tied to the full ring
    // switches in that same frame.
    Stroke(1);
    EXPECT_TRUE(gauge->filled);
    EXPECT_TRUE(gauge->brushAnimate());
    EXPECT_TRUE(Painting());
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_TRUE(emojis->ActiveSelf());
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_TRUE(particles->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_EQ(filledEvents, 1);
    EXPECT_EQ(dye->checks, 1);
    Stroke(10);
    EXPECT_EQ(filledEvents, 1) << "once per charge";
    Lift();
    EXPECT_FALSE(gauge->filled);
    EXPECT_FALSE(Painting());
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.0f);
    EXPECT_FALSE(emojis->ActiveSelf());
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_EQ(stoppedEvents, 1);

    Press();
    // Ten moves give only 10/60 x 2 = 0.33, so this charge ends unfilled: the stop event still
    // fires, the fill event does not.
    Stroke(10);
    Lift();
    EXPECT_EQ(stoppedEvents, 2) << "raised at every release, filled or not";
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.0f);
    EXPECT_EQ(filledEvents, 1);
}

TEST_F(WaitForFillTest, InZoneModeTheRingFillsOnlyInsideTheZoneAndRaisesNothing) {
    tool->useActivateZones = true;
    tool->DefineActivationZone({-1.0f, 0.0f, 0.0f}, {0.02f, 2.0f, 0.0f});
    Press();
    Stroke(30);  // x grows by 30 x 1/60 x 0.1 = 0.05: inside the zone until about 0.03
    EXPECT_FALSE(tool->InActivateZone());
    EXPECT_FALSE(gauge->filled);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.0f) << "leaving the zone empties the ring";
    Lift();

    tool->SnapToOrigin();
    // The zone now reaches x = 1, far beyond the 0.05 of the stroke, so all 30 moves count and the
    // ring fills.
    tool->DefineActivationZone({-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f});
    Press();
    Stroke(30);
    EXPECT_TRUE(gauge->filled);
    EXPECT_TRUE(Painting());
    // Painting starts as in the ordinary mode, yet neither the event nor the colour check follows
    // in zone mode.
    EXPECT_EQ(filledEvents, 0);
    EXPECT_EQ(dye->checks, 0);
    Lift();
    EXPECT_FALSE(Painting());
}

class FinishStepEarlyTest : public Testing::LevelTest {};

TEST_F(FinishStepEarlyTest, TheButtonShowsFromItsThresholdAndEachPressEndsOnlyTheStepOfThatPress) {
    Ref<FinishStepEarly> finish;
    Ref<Testing::RecordingStep> first;
    BuildMain(3, [&] {
        first = AddStep("Soaping");
        AddStep("Rinsing");
        AddStep("Combing");
        // A start above the end leaves an empty range, so no step index falls inside it.
        Manager()->customizeStepStartIndex = 100;
        Manager()->customizeStepEndIndex = 99;
        GameObject* object = GameObject::Create("FinishEarly");
        object->AddComponent<UI::Button>();
        finish = object->AddComponent<FinishStepEarly>();
        object->AddComponent<FinishStepEarly>();  // bound twice to one button: still one step per press
    });
    StartLevel();
    Frames(1);
    ASSERT_EQ(CurrentName(), "Soaping");
    EXPECT_FALSE(finish->GetGameObject()->ActiveSelf());
    struct Case {
        float progress;
        bool skip;
        bool shown;
    };
    // The threshold of 0.75 is inclusive, and skip overrules it. The case that shows the button
    // comes last, so the hidden checks never see one left on by an earlier case.
    for (const Case& c : std::vector<Case>{{0.74f, false, false}, {0.75f, true, false}, {0.75f, false, true}}) {
        SCOPED_TRACE(c.progress);
        finish->skip = c.skip;
        finish->OnProgress(c.progress);
        EXPECT_EQ(finish->GetGameObject()->ActiveSelf(), c.shown);
    }

    FinishStepEarly::stepsMgr = Ref<StepsManager>();  // a manager of an earlier scene, gone
    auto* button = finish->GetGameObject()->GetComponent<UI::Button>();
    // Calls the click handlers directly. Two components are bound and the static reference is
    // empty, so the press must find the living manager again and still end Soaping just once.
    button->onClick();
    Frames(1);
    EXPECT_EQ(CurrentName(), "Rinsing") << "one press, one step";
    EXPECT_EQ(first->ends, 1);
    button->onClick();
    Frames(1);
    EXPECT_EQ(CurrentName(), "Combing") << "the next press ends the step current at that press";
}

}  // namespace
