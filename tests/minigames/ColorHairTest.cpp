// The colouring steps of the hair dye on a small level: the dye that covers the step's part is its coverage and
// its grade, the brush keeps to its part's bounds, and only the last colouring step settles the hair and shows the
// interstitial.
#include "engine/Cloth.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "minigames/ColorHair.h"
#include "minigames/HairDyeInfo.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/SelectColorStyle.h"
#include "services/AdManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using HairPart = DyeClamps::HairPart;

// Plays two hair colouring steps that share one brush, one painted texture and one hair model.
// Build makes the level, passes the style step and stops on the left colouring step, so it has to
// run before anything else in a test, and a loop needs FreshRuntime before each new Build. Dye
// then paints through raycasts, FinishColoringButton asks for the next step, and a run of 1.6 s
// lets that move happen before the results are read.
constexpr int kMaskSize = 32;

class ColorHairTest : public Testing::LevelTest {
protected:
    enum class Mask { LeftHalf, Whole };

    /// A square of hair facing the brush (1 x 1, its centre at the origin), two colouring steps of it.
    void Build(Mask mask, bool adsOn = false) {
        // The objects are made inside this callback. The order of the AddStep calls is the playing
        // order that the tests check by name.
        BuildMain(6, [&] {
            AddStep("Intro");
            style = AddStep<SelectColorStyle>("HairDye");
            first = AddStep<ColorHair>("ColorHairLeft");
            last = AddStep<ColorHair>("ColorHairRight");
            AddStep("After");
            AddStep("Closing 1");
            AddStep("Closing 2");
            // Advertisements count as off here simply because no AdManager exists.
            if (adsOn) Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();

            Engine::GameObject* model = Engine::GameObject::Create("Dye Hair");
            auto* mesh = runtime->CreateOwned<Engine::Mesh>();
            Engine::Primitives::BuildQuad(*mesh);
            model->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
            model->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(runtime->CreateOwned<Engine::Material>());
            model->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh);
            cloth = model->AddComponent<Engine::Cloth>();
            texture = model->AddComponent<Engine::PaintableTexture>();
            texture->width = texture->height = 64;
            texture->startColor = Engine::Color(0.9f, 0.9f, 0.8f, 1.0f);
            auto* info = model->AddComponent<HairDyeInfo>();
            // The two parts meet at x = 0: Left spans x from -0.5 to 0 and Right from 0 to 0.5,
            // both over the full height. ClampXAxis is compared with these pairs.
            info->clampInfo = {{HairPart::Left, {-0.5f, 0.0f}, {-0.5f, 0.5f}, {0.0f, 0.0f}},
                               {HairPart::Right, {0.0f, 0.5f}, {-0.5f, 0.5f}, {0.0f, 0.0f}}};
            for (const char* part : {"Left", "Right"}) {
                auto* counter = Engine::GameObject::Create(std::string("Coverage ") + part, model)
                                    ->AddComponent<Engine::PaintChangeCounter>();
                counter->paintableTexture = texture;
                // Both counters get the same mask, so with LeftHalf the right one counts the left
                // half as well. The coverage cases read the first step only.
                counter->SetMask(MaskPicture(mask));
            }
            style->hairModel = model;

            Engine::GameObject* brushObject = Engine::GameObject::Create("Brush");
            brushObject->GetTransform()->SetPosition({0.0f, 0.0f, -1.0f});
            brush = brushObject->AddComponent<MoveRaycaster>();
            brush->changeAxes = true;
            painter = brushObject->AddComponent<Engine::PaintSphere>();
            painter->radius = 0.08f;
            for (ColorHair* step : {first.Get(), last.Get()}) {
                step->selectScript = style;
                step->raycasterScript = brush;
                step->paintTool = painter;
                // Red is index 0 and blue index 1. With just these two in the list, index 7 is out
                // of range for the palette test.
                for (const Engine::Color& colour : {Engine::Color::Red(), Engine::Color(0.1f, 0.2f, 0.9f, 1.0f)}) {
                    auto* material = runtime->CreateOwned<Engine::Material>();
                    material->SetColor("_BaseColor", colour);
                    step->colorMatList.emplace_back(material);
                }
            }
            first->outlineName = "Left";
            first->hairPartForThisStep = HairPart::Left;
            last->outlineName = "Right";
            last->hairPartForThisStep = HairPart::Right;
        });
        // The left step comes first, and Build's last check and the tests depend on that order.
        style->verticalLeftRight = {first, last};
        StartLevel();
        manager->NextStep();  // the style step
        // A style is selected first and then confirmed; the 0.3 s that follow give the level time
        // to reach the first colouring step.
        style->SelectStyle(0);
        style->FinishSelection();
        runtime->StepFor(0.3);
        // An ASSERT returns from the function it stands in, so Build has to stay void, and a
        // failure here leaves Build but not the calling test.
        ASSERT_EQ(CurrentName(), "ColorHairLeft");
    }

    // White texels are counted and clear ones are not. With LeftHalf, x below 16 of 32 is white,
    // which is u below 0.5 on the quad.
    Engine::Texture2D* MaskPicture(Mask mask) {
        auto* picture = runtime->CreateOwned<Engine::Texture2D>(kMaskSize, kMaskSize);
        for (int y = 0; y < kMaskSize; ++y)
            for (int x = 0; x < kMaskSize; ++x)
                picture->SetPixel(x, y, mask == Mask::Whole || x < kMaskSize / 2 ? Engine::Color::White()
                                                                                  : Engine::Color::Clear());
        picture->Apply();
        return picture;
    }

    /// The brush's dye over the hair between `fromU` and `toU` across (texture coordinates), all the way up.
    void Dye(float fromU, float toU) {
        // Centres lie 0.04 apart while the brush's radius is 0.08, so neighbouring dabs overlap
        // and leave no gaps. If fromU is greater than toU the loop never runs.
        for (float u = fromU; u <= toU; u += 0.04f)
            for (float v = 0.02f; v <= 0.98f; v += 0.04f) {
                Engine::RaycastHit hit;
                // The quad is centred on the origin, so u = 0.45 becomes x = -0.05. The ray starts
                // one unit in front and meets the hair well within its length of 5.
                const Engine::Vector3 from{u - 0.5f, v - 0.5f, -1.0f};
                ASSERT_TRUE(Engine::Physics::Raycast({from, {0.0f, 0.0f, 1.0f}}, hit, 5.0f));
                // The hit goes straight to the painter and bypasses the brush with its bounds,
                // which lets a case dye hair outside the step's part.
                painter->HandleHit(hit);
            }
    }

    Engine::Ref<SelectColorStyle> style;
    Engine::Ref<ColorHair> first;
    Engine::Ref<ColorHair> last;
    Engine::Ref<MoveRaycaster> brush;
    Engine::Ref<Engine::PaintSphere> painter;
    Engine::Ref<Engine::PaintableTexture> texture;
    Engine::Ref<Engine::Cloth> cloth;
};

TEST_F(ColorHairTest, TheDyeCoveringThePartIsTheStepsCoverageAndGrade) {
    struct Case {
        const char* what;
        Mask mask;
        float fromU, toU;  // the brush's centres (its dye reaches 0.08 further); from > to: nothing dyed
        float coverage;
    };
    // The dye ends 0.08 past the last centre. For "half the part" the centres are 0, 0.04 up to
    // 0.16, so the dye ends near 0.24 of the part's 0.5, about half. For "only outside the part"
    // it begins at 0.6 - 0.08 = 0.52, clear of the edge at 0.5.
    const Case cases[] = {
        {"nothing dyed", Mask::LeftHalf, 1.0f, 0.0f, 0.0f},
        {"the part dyed", Mask::LeftHalf, 0.0f, 0.45f, 1.0f},
        {"only outside the part", Mask::LeftHalf, 0.6f, 1.0f, 0.0f},
        {"half the part", Mask::LeftHalf, 0.0f, 0.17f, 0.5f},
        {"all the hair, the whole counted", Mask::Whole, 0.0f, 1.0f, 1.0f},
        {"half the hair, the whole counted", Mask::Whole, 0.0f, 0.42f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        Build(c.mask);
        Dye(c.fromU, c.toU);
        // The tolerance takes up the coarse grid of dabs: 0.24 of 0.5 is 0.48, not exactly 0.5.
        EXPECT_NEAR(first->Coverage(), c.coverage, 0.1f);
        first->FinishColoringButton();
        runtime->StepFor(1.6);
        EXPECT_EQ(CurrentName(), "ColorHairRight");
        EXPECT_NEAR(first->gradeInfo->value, c.coverage, 0.1f);
        // With nothing dyed the grade has to be a plain 0; a NaN would spoil any sum it enters.
        EXPECT_FALSE(std::isnan(first->gradeInfo->value));
    }
}

TEST_F(ColorHairTest, ThePaletteColourTintsTheBrushAndTheBrushKeepsToThePart) {
    Build(Mask::LeftHalf);
    EXPECT_EQ(painter->color, Engine::Color::Red()) << "the first colour is taken at the start";
    EXPECT_EQ(brush->ClampXAxis(), Engine::Vector2(-0.5f, 0.0f));
    first->SelectPaint(1);
    EXPECT_EQ(first->currentColorIndex, 1);
    EXPECT_EQ(painter->color, Engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
    first->SelectPaint(7);  // no such colour: the one in use stays
    EXPECT_EQ(first->currentColorIndex, 1);
    first->FinishColoringButton();
    runtime->StepFor(1.6);
    ASSERT_EQ(CurrentName(), "ColorHairRight");
    // Both steps use the same brush, so its bounds have to change when the step does.
    EXPECT_EQ(brush->ClampXAxis(), Engine::Vector2(0.0f, 0.5f)) << "the next part's bounds";
}

TEST_F(ColorHairTest, OnlyTheLastColouringStepSettlesTheHairAndShowsTheInterstitial) {
    for (bool adsOn : {false, true}) {
        SCOPED_TRACE(adsOn ? "advertisements on" : "advertisements off");
        FreshRuntime();
        Build(Mask::LeftHalf, adsOn);
        EXPECT_TRUE(first->isHairColoring);
        EXPECT_FALSE(cloth->Enabled()) << "the hair holds still while it is dyed";
        // Capture starts after Build, so lines logged during set-up and the style step cannot
        // satisfy or break the checks below.
        Engine::LogCapture log;
        first->FinishColoringButton();
        runtime->StepFor(1.6);
        ASSERT_EQ(CurrentName(), "ColorHairRight");
        // The flag differs between the two steps: set on the first, clear on the last. The cloth
        // still stays off until the last one is finished.
        EXPECT_FALSE(last->isHairColoring);
        EXPECT_FALSE(cloth->Enabled());
        EXPECT_FALSE(log.ContainsFragment("location = PostHairDye"));
        last->FinishColoringButton();
        runtime->StepFor(1.6);
        EXPECT_EQ(CurrentName(), "After");
        EXPECT_TRUE(cloth->Enabled());
        // Comparing with adsOn checks both ways: the line has to appear with an AdManager and has
        // to be absent without one.
        EXPECT_EQ(log.ContainsFragment("location = PostHairDye"), adsOn);
    }
}

}  // namespace
}  // namespace Glimmora
