// The washing stages in the scene "Main" as the game builds it: the level's dirt is on the doll when its
// washing begins and gone when the washing is over.
#include "core/StepLoader.h"
#include "doll/BodyTextureHandler.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

/// The most opaque texel of a layer: 0 when it shows nothing over the skin (a layer never switched on has no
/// picture yet and shows its see-through slot), -1 without a layer.
int MostOpaque(const Engine::PaintableTexture* layer) {
    if (!layer) return -1;
    const Engine::Texture2D* picture = layer->Painting();
    if (!picture) return 0;
    int most = 0;
    for (const Engine::Color32& texel : picture->RawPixels()) most = std::max(most, static_cast<int>(texel.a));
    return most;
}

class WashingSceneTest : public Testing::GameTest {
protected:
    /// Ends steps with the steps manager until `name` is current.
    void EndStepsBefore(const std::string& name) {
        StepsManager* steps = Steps();
        while (steps->currentStep && steps->currentStep->GetName() != name) {
            steps->NextStep();
            RunUntil([] { return false; }, 0.1);
        }
        ASSERT_TRUE(steps->currentStep) << name << " is not in the level";
    }
    /// Ends steps with the steps manager until `name` is current, then ends that one too and lets its end play out.
    void EndStepsThrough(const std::string& name) {
        EndStepsBefore(name);
        if (HasFatalFailure()) return;
        Steps()->NextStep();
        RunUntil([] { return false; }, 6.0);  // the interstitial between the steps
    }
    BodyTextureHandler* Body() const { return Steps()->GetComponent<BodyTextureHandler>(); }
};

TEST_F(WashingSceneTest, TheBodysDirtShowsUntilTheRinsingIsOver) {
    Boot(1);  // the second level: the dirty body
    BodyTextureHandler* body = Body();
    ASSERT_TRUE(body);
    ASSERT_FALSE(body->paintableParts.empty());
    for (const auto& part : body->paintableParts) EXPECT_GT(MostOpaque(part.Get()), 100) << part->GetName();
    EXPECT_EQ(MostOpaque(body->paintableHead.Get()), 0) << "no messy face on this level";
    EndStepsThrough("RinseBody");
    for (const auto& part : body->paintableParts) EXPECT_EQ(MostOpaque(part.Get()), 0) << part->GetName();
}

TEST_F(WashingSceneTest, TheMessyFaceIsCountedAgainstItsPictureAndCleanAfterTheWiping) {
    Boot(7);  // the eighth level: the messy face
    StepLoader* loader = Steps()->stepLoader.Get();
    ASSERT_TRUE(loader && loader->paintableHead && loader->messyFaceCurrent);
    Engine::PaintableTexture* face = loader->paintableHead.Get();
    EXPECT_GT(MostOpaque(face), 100);
    auto* counter = face->GetComponent<Engine::PaintChangeCounter>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->referenceTexture.Get(), loader->messyFaceCurrent.Get());
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f) << "nothing wiped yet";
    EndStepsBefore("WipeFace");
    RunUntil([] { return false; }, 2.0);  // the sponge flies in
    EXPECT_TRUE(face->Enabled()) << "the sponge's wiping lands on the face";
    EXPECT_GT(MostOpaque(face), 100) << "still messy until wiped";
    // The sponge paints every live layer of the head it touches: each has its own pixels by now, so the first
    // stroke copies none of them.
    const std::vector<Engine::PaintableTexture*> layers = face->GetGameObject()->GetComponents<Engine::PaintableTexture>();
    for (const Engine::PaintableTexture* layer : layers) {
        const Engine::Texture2D* painting = layer->Painting();
        if (!painting) continue;
        if (const Engine::Texture2D* start = layer->StartPicture()) {
            EXPECT_FALSE(painting->SharesPixelsWith(*start));
        }
        for (const Engine::PaintableTexture* other : layers) {
            if (other != layer && other->Painting()) {
                EXPECT_FALSE(painting->SharesPixelsWith(*other->Painting()));
            }
        }
    }
    EndStepsThrough("WipeFace");
    EXPECT_EQ(MostOpaque(face), 0);
}

TEST_F(WashingSceneTest, TheDirtyDressIsWornForItsCutAndGoneAfterIt) {
    Boot(-1);  // the first level: cutting the dirty dress
    StepLoader* loader = Steps()->stepLoader.Get();
    ASSERT_TRUE(loader && loader->dirtyDressCurrent);
    Engine::GameObject* dress = loader->dirtyDressCurrent.Get();
    EXPECT_TRUE(dress->ActiveInHierarchy());
    auto* shape = dress->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->BlendShapeCount(), 1) << "the cut";
    EndStepsThrough("CutDress");
    EXPECT_FALSE(dress->ActiveInHierarchy());
}

}  // namespace
}  // namespace Glimmora
