// The combing step on a small level, stroked through the input layer: downward strokes fill the part's slider,
// which drives the part's blend shapes and the tool's place; a full part moves on, the last one ends the step.
#include "engine/Cloth.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "minigames/CombHair.h"
#include "minigames/CombStepInfo.h"
#include "scenes/SceneKit.h"
#include "services/AdManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using BlendShapeDirection = DataEnums::BlendShapeDirection;
// Combs hair with simulated drags and checks how the step turns them into slider progress. Build
// makes a level with one blend shape pair per part and stops on the combing step; Stroke then
// feeds a drag to the input driver and runs frames until it has been handled. Each frame of
// downward movement adds one frame's time to the slider, so the expected values are frame counts
// times this constant. The slider in turn sets the shape weights, the tool's position and, when
// full, the change of part.
constexpr float kFrame = 1.0f / 60.0f;

class CombHairTest : public Testing::LevelTest {
protected:
    // The shapes move while the slider is between start and end, whereas the tool travels from
    // toolFrom to toolTo over the whole slider. The defaults use the full range and a straight
    // path down.
    struct Part {
        float start = 0.0f;
        float end = 1.0f;
        Engine::Vector3 toolFrom{0.0f, 1.2f, 0.0f};
        Engine::Vector3 toolTo{0.0f, 0.6f, 0.0f};
    };

    /// A comb step whose hair model has one blend shape pair per part: shape 2i rises and 2i+1 falls with the
    /// part's slider.
    void Build(const std::vector<Part>& parts, bool adsOn = false) {
        BuildMain(11, [&] {
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            AddStep("Intro");
            comb = AddStep<CombHair>("CombHair");
            AddStep("After");
            AddStep("Closing 1");
            AddStep("Closing 2");
            if (adsOn) Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
            Engine::GameObject* canvas = Scenes::Canvas("Canvas");
            // A piece of interface for the stroke that must not comb to begin on.
            blocker = Scenes::Image("Blocker", canvas, {0.0f, 700.0f}, {300.0f, 200.0f})->GetGameObject();
            comb->slider = Scenes::Slider("CombSlider", canvas, {0.0f, -800.0f});
            // With interaction off, a drag cannot move the slider's handle, so its value comes
            // from the step alone.
            comb->slider->SetInteractable(false);
            Engine::GameObject* model = Engine::GameObject::Create("Comb Hair");
            mesh = runtime->CreateOwned<Engine::Mesh>();
            mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
            mesh->SetTriangles({0, 1, 2});
            // Each shape needs one offset per vertex, hence three for this triangle. Its frame
            // sits at weight 100, so 100 is the full shape.
            for (size_t i = 0; i < parts.size() * 2; ++i)
                mesh->AddBlendShapeFrame("Frizz " + std::to_string(i), 100.0f,
                                         std::vector<Engine::Vector3>(3, {0.0f, 0.0f, 0.1f}));
            skinned = model->AddComponent<Engine::SkinnedMeshRenderer>();
            skinned->SetSharedMesh(mesh.Get());
            cloth = model->AddComponent<Engine::Cloth>();
            auto* info = model->AddComponent<CombStepInfo>();
            for (size_t i = 0; i < parts.size(); ++i) {
                const Part& p = parts[i];
                ResizeInfo part;
                part.startPosForToolModel = p.toolFrom;
                part.endPosForToolModel = p.toolTo;
                for (int shape = 0; shape < 2; ++shape) {
                    Resizers r;
                    r.clotheMesh = skinned;
                    // Part 0 uses shapes 0 and 1, part 1 uses shapes 2 and 3.
                    r.meshBlendShapeIndex = static_cast<int>(i) * 2 + shape;
                    // Over the range Positive takes the weight from 0 to 100 and Negative from 100
                    // to 0.
                    r.direction = shape == 0 ? BlendShapeDirection::Positive : BlendShapeDirection::Negative;
                    r.startAtSliderValue = p.start;
                    r.endAtSliderValue = p.end;
                    part.resizers.push_back(r);
                }
                info->resizeInfoList.push_back(part);
            }
            comb->hairModelInUse = model;
            comb->combModel = Engine::GameObject::Create("Straightener");
        });
        // The loader's set-up: every shape of the combable model starts frizzy.
        for (int shape = 0; shape < skinned->BlendShapeCount(); ++shape) skinned->SetBlendShapeWeight(shape, 100.0f);
        // The weights are already at 100 here, so a rising shape that still reads 100 at slider 0
        // shows that the step has not written to it.
        StartLevel();
        manager->NextStep();
        ASSERT_EQ(CurrentName(), "CombHair");
    }

    static Engine::Vector2 OnTheHair() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.6f}; }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    /// A stroke from `from` that moves `moveFrames` frames by `step` pixels a frame, then lifts.
    void Stroke(Engine::Vector2 from, Engine::Vector2 step, int moveFrames) {
        // Drag only queues the stroke and gives back its last frame. The loop runs past that
        // frame, with 1000 as a limit, and two more frames let the lift take effect.
        const int64_t last = Driver().Drag(from, from + step * static_cast<float>(moveFrames), moveFrames);
        runtime->StepUntil([&] { return Engine::Time::FrameCount() > last; }, 1000);
        runtime->StepFor(2 * kFrame);
    }
    // The distance does not matter as long as the movement is downward: the slider grows by time,
    // so 30 frames give 0.5 whatever the pixels.
    void StrokeDown(int moveFrames) { Stroke(OnTheHair(), {0.0f, -6.0f}, moveFrames); }
    float Slider() const { return comb->slider->Value(); }
    float Weight(int shape) const { return skinned->GetBlendShapeWeight(shape); }

    Engine::Ref<CombHair> comb;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinned;
    Engine::Ref<Engine::Cloth> cloth;
    Engine::Ref<Engine::GameObject> blocker;
};

// Worked through for the range 0.2 to 0.6: 24 frames bring the slider to 0.4, and (0.4 - 0.2) /
// 0.4 is half, so both shapes stand at 50. 30 frames give 0.5 and 75 against 25. 6 frames stop at
// 0.1, below the range, and 42 reach 0.7, above it.
TEST_F(CombHairTest, ThePartsBlendShapesFollowTheSliderWithinTheirRange) {
    struct Case {
        int frames;  // frames of downward movement: the slider grows one frame's time each
        float rising;
        float falling;
    };
    // The shapes move between slider 0.2 and 0.6: 50 at 0.4, held at their ends outside the range.
    const Case cases[] = {{6, 0.0f, 100.0f}, {12, 0.0f, 100.0f}, {24, 50.0f, 50.0f}, {30, 75.0f, 25.0f},
                          {42, 100.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames");
        FreshRuntime();
        Build({{0.2f, 0.6f}});
        StrokeDown(c.frames);
        EXPECT_NEAR(Slider(), static_cast<float>(c.frames) * kFrame, 0.001f);
        EXPECT_NEAR(Weight(0), c.rising, 0.5f);
        EXPECT_NEAR(Weight(1), c.falling, 0.5f);
    }
}

TEST_F(CombHairTest, OnlyADownwardStrokeOffTheInterfaceFillsTheSlider) {
    struct Case {
        const char* what;
        bool overUI;
        Engine::Vector2 step;
        float slider;
        float rising;  // the rising shape: set from the slider while a stroke is on, else as the loader left it
    };
    // 20 frames give a slider of 0.333 and a weight of 33.3, which is 2000 * kFrame. Strokes up or
    // sideways leave the slider at 0 but still write its weight, so the rising shape drops to 0;
    // the stroke begun on the interface writes nothing and the shape keeps its 100.
    const Case cases[] = {
        {"down", false, {0.0f, -6.0f}, 20 * kFrame, 2000 * kFrame},
        {"up", false, {0.0f, 6.0f}, 0.0f, 0.0f},
        {"sideways", false, {6.0f, 0.0f}, 0.0f, 0.0f},
        {"down and sideways", false, {6.0f, -2.0f}, 20 * kFrame, 2000 * kFrame},
        {"down, begun over the interface", true, {0.0f, -6.0f}, 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        Build({{0.0f, 1.0f}});
        const Engine::Vector2 from = c.overUI ? Scenes::RectOf(blocker.Get())->ScreenCenter() : OnTheHair();
        Stroke(from, c.step, 20);
        EXPECT_NEAR(Slider(), c.slider, 0.001f);
        EXPECT_NEAR(Weight(0), c.rising, 0.1f);
    }
}

TEST_F(CombHairTest, LiftingTheFingerKeepsThePartWhereItWasAndTheToolOnItsPath) {
    Build({{0.0f, 1.0f, {0.0f, 1.2f, 0.0f}, {0.0f, 0.6f, 0.3f}}});
    StrokeDown(30);
    EXPECT_NEAR(Slider(), 0.5f, 0.001f);
    runtime->StepFor(1.0);
    EXPECT_NEAR(Slider(), 0.5f, 0.001f);
    // At slider 0.5 the tool is halfway along its path: y is 1.2 - 0.3 = 0.9 and z is 0.15.
    const Engine::Vector3 tool = comb->combModel->GetTransform()->Position();
    EXPECT_NEAR(tool.y, 0.9f, 0.001f);
    EXPECT_NEAR(tool.z, 0.15f, 0.001f);
    Stroke(OnTheHair(), {0.0f, 6.0f}, 20);  // up: nothing
    EXPECT_NEAR(Slider(), 0.5f, 0.001f);
    StrokeDown(12);
    // 30 and 12 frames make 42, or 0.7. The idle second and the upward stroke between them add
    // nothing.
    EXPECT_NEAR(Slider(), 0.7f, 0.001f) << "the next stroke goes on from where the last one stopped";
}

TEST_F(CombHairTest, AFullPartMovesOnAndTheLastEndsTheStepASecondLater) {
    // The two paths differ only in x, so the tool's x tells which part is being combed.
    Build({{0.0f, 1.0f, {0.0f, 1.2f, 0.0f}, {0.0f, 0.6f, 0.0f}}, {0.0f, 1.0f, {0.2f, 1.2f, 0.0f}, {0.2f, 0.6f, 0.0f}}});
    // 56 frames would make 0.933 without the jump.
    StrokeDown(56);  // past 0.9: the slider jumps to full
    EXPECT_EQ(Slider(), 1.0f);
    EXPECT_EQ(Weight(0), 100.0f);
    EXPECT_EQ(Weight(1), 0.0f) << "the part is smooth";
    EXPECT_EQ(Weight(3), 100.0f) << "the next part is still frizzy";
    // One full part of two makes the grade 0.5.
    EXPECT_NEAR(comb->gradeInfo->value, 0.5f, 0.001f);
    // The change of part is delayed too, and 0.6 s is enough for it to happen and for the slider
    // to start again at 0.
    runtime->StepFor(0.6);
    EXPECT_EQ(comb->currentPartIndex, 1);
    EXPECT_EQ(Slider(), 0.0f);
    EXPECT_NEAR(comb->combModel->GetTransform()->Position().x, 0.2f, 0.001f) << "the tool starts the next part";
    StrokeDown(56);
    EXPECT_EQ(Weight(3), 0.0f);
    // A few frames have already passed inside the stroke since the slider filled. 0.8 s more still
    // falls short of the full second, and the further 0.4 s goes past it.
    runtime->StepFor(0.8);
    EXPECT_EQ(CurrentName(), "CombHair") << "the step ends a second after the last part is full";
    runtime->StepFor(0.4);
    EXPECT_EQ(CurrentName(), "After");
    EXPECT_EQ(comb->gradeInfo->value, 1.0f);
    EXPECT_TRUE(cloth->Enabled()) << "the hair's cloth is back on";
}

TEST_F(CombHairTest, TheClothRestsWhileCombingAndTheEndShowsTheInterstitialWhenAdvertisementsAreOn) {
    for (bool adsOn : {false, true}) {
        SCOPED_TRACE(adsOn ? "advertisements on" : "advertisements off");
        FreshRuntime();
        Build({{0.0f, 1.0f}}, adsOn);
        EXPECT_FALSE(cloth->Enabled());
        // Made after Build, so only lines logged from the stroke onwards count.
        Engine::LogCapture log;
        StrokeDown(56);
        // Long enough to cover the second between the full slider and the end of the step.
        runtime->StepFor(1.5);
        EXPECT_EQ(CurrentName(), "After");
        EXPECT_EQ(log.ContainsFragment("location = PostHairComb"), adsOn);
        EXPECT_TRUE(cloth->Enabled());
    }
}

}  // namespace
}  // namespace Glimmora
