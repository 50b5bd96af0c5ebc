// The face-washing steps in a small level: the wiped face measured against its messy picture, the finish at
// the lower of full progress and the quick-finish share, the Next button, and the spray bottle let go when the
// soaping ends while it is held.
#include "core/Bubble.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Texture2D.h"
#include "engine/UIButton.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/SoapFace.h"
#include "minigames/WipeFace.h"
#include "services/AdManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Side in texels of the messy picture, the mask and the painted texture. All three must match,
// because FullScan reads them with one index.
constexpr int kSize = 32;

/// A level of "Before", one face step, "After"; the face is a quad at the origin facing the tools (-Z).
class FaceWashTest : public Testing::LevelTest {
protected:
    // The face, counter, sponge and bubbles exist before steps() runs, so a test's lambda can wire
    // them into the step it adds. That step lands between "Before" and "After", which gives Open a
    // step to leave and the tests one to arrive at. Each call sets the fixture's references anew,
    // so a loop over cases calls it after FreshRuntime.
    void BuildFace(const std::function<void()>& steps, bool adsOn = true) {
        BuildMain(1, [&] {
            GameObject::Create("AdManager")->AddComponent<AdManager>()->disableAds = !adsOn;
            messy = runtime->CreateOwned<Engine::Texture2D>(kSize, kSize);
            // Alpha 0.75 is about 191 of 255, so a texel wiped to clear differs from the dirt by
            // far more than the limit of 26 in FullScan.
            std::vector<Color> dirt(kSize * kSize, Color(0.5f, 0.4f, 0.3f, 0.75f));
            messy->SetPixels(dirt);
            messy->Apply();
            mask = runtime->CreateOwned<Engine::Texture2D>(kSize, kSize);
            std::vector<Color> front(kSize * kSize, Color::Black());
            // White fills columns 8 to 23 of each row, so 16 * 32 = 512 of the 1024 texels count.
            for (int y = 0; y < kSize; ++y)
                for (int x = kSize / 4; x < kSize * 3 / 4; ++x) front[static_cast<size_t>(y * kSize + x)] = Color::White();
            mask->SetPixels(front);
            mask->Apply();

            GameObject* face = GameObject::Create("Face");
            Engine::Mesh* quad = Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad);
            face->AddComponent<Engine::MeshFilter>()->SetSharedMesh(quad);
            face->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(runtime->CreateOwned<Engine::Material>("Unlit"));
            face->AddComponent<Engine::MeshCollider>()->SetSharedMesh(quad);
            // The face stays inactive until size, picture, reference and mask are all set, so
            // nothing that runs on activation meets half of the settings.
            face->SetActive(false);
            texture = face->AddComponent<Engine::PaintableTexture>();
            texture->width = kSize;
            texture->height = kSize;
            texture->SetTexture(messy.Get());
            counter = face->AddComponent<Engine::PaintChangeCounter>();
            counter->SetReference(messy.Get());
            counter->SetMask(mask.Get());
            face->SetActive(true);
            brush = GameObject::Create("Sponge")->AddComponent<Engine::PaintSphere>();
            // With Replace, the clear colour itself is written, alpha included. An ordinary alpha
            // blend at alpha 0 would leave the dirt unchanged.
            brush->color = Color::Clear();
            // Wider than the 0.05 between the tests' strokes, so neighbouring dabs overlap and
            // leave no stripe of dirt between them.
            brush->radius = 0.08f;
            brush->blendMode.kind = Engine::PaintBlend::Replace;

            GameObject* foam = GameObject::Create("FaceBubbles");
            for (int i = 0; i < 4; ++i) GameObject::Create("Bubble " + std::to_string(i), foam)->AddComponent<Bubble>();
            bubbles = foam;
            AddStep("Before");
            steps();
            AddStep("After");
        });
        StartLevel();
    }
    // The name check, not StepUntil, decides whether the step was reached. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void Open(const std::string& name) {
        Manager()->NextStep();
        runtime->StepUntil([&] { return CurrentName() == name; }, 10);
        ASSERT_EQ(CurrentName(), name);
    }
    /// Wipes the face with the sponge at points of the quad (x, y in -0.5..0.5).
    void Wipe(const std::vector<Engine::Vector2>& points) {
        for (const Engine::Vector2& p : points) {
            Engine::RaycastHit hit;
            // The quad has side 1 and lies at the origin, so its x and y serve as world positions.
            // The ray starts in front of it at z = -1 and runs along +Z.
            ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({p.x, p.y, -1.0f}, {0.0f, 0.0f, 1.0f}), hit));
            brush->HandleHit(hit);
        }
    }
    /// The share of the texels inside the mask that differ from the messy picture, counted over the whole face.
    float FullScan() const {
        // Counts afresh from the raw texels without asking the counter, so a test can hold the
        // counter's ratio against it. With 128 of the 512 masked texels changed, the result is
        // 0.25.
        const auto& painted = texture->Painting()->RawPixels();
        const auto& reference = messy->RawPixels();
        const auto& inside = mask->RawPixels();
        int counted = 0;
        int differing = 0;
        for (size_t i = 0; i < painted.size(); ++i) {
            if (inside[i].r < 128) continue;
            ++counted;
            // The largest of the four channel differences decides, so a change in alpha alone is
            // enough.
            const int most = std::max({std::abs(painted[i].r - reference[i].r), std::abs(painted[i].g - reference[i].g),
                                       std::abs(painted[i].b - reference[i].b), std::abs(painted[i].a - reference[i].a)});
            // A difference of exactly 26 still counts as unchanged.
            if (most > 26) ++differing;
        }
        // A mask that counts no texel gives 0 instead of a division by zero.
        return counted ? static_cast<float>(differing) / static_cast<float>(counted) : 0.0f;
    }
    // Call it from the lambda given to BuildFace, where counter and bubbles are already set.
    WipeFace* AddWipe(float endingValue, float quickFinish) {
        auto* wipe = AddStep<WipeFace>("WipeFace", false, true);
        wipe->changeCounter = counter;
        wipe->bubblesParent = bubbles;
        wipe->endingValue = endingValue;
        wipe->quickFinishPercent = quickFinish;
        // Takes the last child of uis as this step's UI, so it must run before another step is
        // added.
        GameObject* ui = uis->GetChild(uis->ChildCount() - 1)->GetGameObject();
        auto* next = GameObject::Create("NextButton", ui)->AddComponent<Engine::UI::Button>();
        next->GetGameObject()->SetActive(false);
        next->onClick.Add(wipe, &WipeFace::NextButtonPress);
        wipe->nextButton = next;
        return wipe;
    }

    Ref<Engine::Texture2D> messy;
    Ref<Engine::Texture2D> mask;
    Ref<Engine::PaintableTexture> texture;
    Ref<Engine::PaintChangeCounter> counter;
    Ref<Engine::PaintSphere> brush;
    Ref<GameObject> bubbles;
};

TEST_F(FaceWashTest, AWashedFaceCountsTheSameByTheCounterAndByAFullScan) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> strokes;
    };
    std::vector<Engine::Vector2> row;
    // Gives 19 points. The bound 0.451 lets in the last one, 0.45, despite the rounding error that
    // repeated adding builds up.
    for (float x = -0.45f; x <= 0.451f; x += 0.05f) row.push_back({x, 0.0f});
    std::vector<Engine::Vector2> all;
    for (float y = -0.45f; y <= 0.451f; y += 0.05f)
        for (float x = -0.45f; x <= 0.451f; x += 0.05f) all.push_back({x, y});
    // The mask spans x from -0.25 to 0.25. The dab at x = -0.45 reaches only to about -0.37, so it
    // changes the picture but not the counted share.
    const std::vector<Case> cases = {
        {"not wiped", {}},
        {"one dab in the middle", {{0.0f, 0.0f}}},
        {"a dab outside the counted part", {{-0.45f, 0.3f}}},
        {"a row across", row},
        {"the whole face", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        InstallSimulator();
        Ref<WipeFace> wipe;
        // Half of the counted texels is full progress here. The quick share of 2 lies above full
        // progress, so it does not bring the finish forward.
        BuildFace([&] { wipe = AddWipe(0.5f, 2.0f); });
        Open("WipeFace");
        Wipe(c.strokes);
        const float scanned = FullScan();
        EXPECT_NEAR(counter->Ratio(), scanned, 1e-6f);
        Frames(1);
        // Progress is compared only while the step runs. Wiping the whole face gives a share near
        // 1, and 1 / 0.5 = 2 is past the finish.
        if (!wipe->isDone) {
            EXPECT_NEAR(wipe->progress, scanned / 0.5f, 1e-5f);
            EXPECT_NEAR(wipe->gradeInfo->value, std::min(scanned / 0.5f, 1.0f), 1e-5f);
        }
    }
}

TEST_F(FaceWashTest, WipingFinishesAtTheLowerOfFullProgressAndTheQuickShareAndShowsNextFromNinetyPercent) {
    struct Case {
        float quickFinish;
        int rows;  // rows of the face wiped
    };
    // By the brush radius, 14 rows reach y = 0.20 + 0.08 = 0.28, about 0.78 of the height, so
    // progress is near 0.78 / 0.8 = 0.98: Next shows, but the step goes on. Eight rows give about
    // 0.48 / 0.8 = 0.6, which is enough for a quick share of 0.5; two rows give about 0.22, which
    // is not.
    const Case cases[] = {{1.0f, 0}, {1.0f, 3}, {1.0f, 14}, {1.0f, 19}, {0.5f, 8}, {0.5f, 2}, {2.0f, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quick " << c.quickFinish << ", rows " << c.rows);
        FreshRuntime();
        InstallSimulator();
        Ref<WipeFace> wipe;
        BuildFace([&] { wipe = AddWipe(0.8f, c.quickFinish); });
        Open("WipeFace");
        std::vector<Engine::Vector2> points;
        for (int r = 0; r < c.rows; ++r)
            for (float x = -0.45f; x <= 0.451f; x += 0.05f) points.push_back({x, -0.45f + 0.05f * static_cast<float>(r)});
        Wipe(points);
        const float progress = FullScan() / 0.8f;
        Frames(1);
        // With a quick share of 2 the lower bound is still 1, so the last case behaves like the 14
        // rows at quick share 1.
        const bool done = progress >= std::min(1.0f, c.quickFinish);
        EXPECT_EQ(wipe->isDone, done) << "progress " << progress;
        EXPECT_EQ(wipe->nextButton->GetGameObject()->ActiveSelf(), !done && progress >= 0.9f);
        if (done) {
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(bubbles->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<Bubble>()->isActivated);
            runtime->StepUntil([&] { return CurrentName() == "After"; }, 30);
            EXPECT_EQ(CurrentName(), "After");
        }
    }
}

TEST_F(FaceWashTest, TheNextButtonFinishesAtOnceOnceAndTheInterstitialIsAskedForOnce) {
    for (bool adsOn : {true, false}) {
        SCOPED_TRACE(adsOn ? "advertisements on" : "advertisements off");
        FreshRuntime();
        InstallSimulator();
        Ref<WipeFace> wipe;
        BuildFace([&] { wipe = AddWipe(0.8f, 1.0f); }, adsOn);
        // Starts before the step opens, so an advertisement asked for too early would be counted
        // as well.
        Engine::LogCapture log;
        Open("WipeFace");
        Frames(1);
        // Nothing has been wiped, so the test shows the button itself.
        wipe->nextButton->GetGameObject()->SetActive(true);
        wipe->nextButton->onClick.Invoke();
        // The second press comes before any frame has run, when the step is done but still the
        // current one.
        wipe->nextButton->onClick.Invoke();
        EXPECT_TRUE(wipe->isDone);
        EXPECT_FALSE(wipe->nextButton->GetGameObject()->ActiveSelf());
        runtime->StepUntil([&] { return CurrentName() == "After"; }, 30);
        EXPECT_EQ(CurrentName(), "After");
        Frames(30);
        EXPECT_EQ(CurrentName(), "After") << "one press ends one step";
        EXPECT_EQ(log.Count("ShowInterstitialAd -> location = PostFaceClean: no SDK bridge"), adsOn ? 1 : 0);
        // Fatal, because calling back() on an empty list is undefined.
        ASSERT_FALSE(Manager()->gradingSystem.grades.empty());
        EXPECT_EQ(Manager()->gradingSystem.grades.back()->name, "WipeFace");
    }
}

TEST_F(FaceWashTest, FaceSoapingEndsAtNinetyPercentAndLetsGoOfTheBottleHeldAtTheEnd) {
    Ref<SoapFace> soap;
    Ref<MoveRaycaster> bottle;
    Ref<Engine::BoxCollider> mist;
    BuildFace([&] {
        soap = AddStep<SoapFace>("SoapFace", false, true);
        soap->bubblesParent = bubbles;
        GameObject* tool = GameObject::Create("Spray");
        tool->GetTransform()->SetPosition({0.0f, 1.2f, -0.5f});
        mist = tool->AddComponent<Engine::BoxCollider>();
        // The collider starts disabled, so finding it enabled later shows that holding the bottle
        // turned it on.
        mist->SetEnabled(false);
        bottle = tool->AddComponent<MoveRaycaster>();
        bottle->collider = mist;
        soap->raycaster = bottle;
    });
    // One of the four bubbles is hidden when the step opens: three count.
    bubbles->GetTransform()->GetChild(3)->GetGameObject()->SetActive(false);
    Open("SoapFace");
    Frames(2);
    EXPECT_EQ(soap->maxBubbles, 3);
    auto& input = Engine::InputDriver::Current();
    input.Press({540.0f, 900.0f});
    Frames(2);
    ASSERT_TRUE(bottle->isActivated) << "the finger holds the bottle";
    EXPECT_TRUE(mist->Enabled());
    // The bubbles are reported by direct calls, so the count does not depend on where the spray
    // hits. Two of three is 0.67; the third makes 1.0.
    soap->AddBubbles();
    soap->AddBubbles();
    EXPECT_FALSE(soap->ranAlready) << "two of three is below 90 %";
    soap->AddBubbles();
    EXPECT_TRUE(soap->ranAlready);
    // No frame runs between the last AddBubbles and these checks, so the bottle must be let go
    // within that call.
    EXPECT_FALSE(bottle->Enabled());
    EXPECT_FALSE(bottle->isActivated) << "let go although the finger is still down";
    EXPECT_FALSE(mist->Enabled()) << "the spray stops with the bottle";
    runtime->StepUntil([&] { return CurrentName() == "After"; }, 90);
    EXPECT_EQ(CurrentName(), "After");
    // The finger lifts only after the step has ended, so the release comes when the bottle is
    // already disabled.
    input.Release({540.0f, 900.0f});
    Frames(2);
}

}  // namespace
}  // namespace Glimmora
