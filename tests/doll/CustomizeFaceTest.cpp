// The face step on a small stage: a chosen face arms the drawing brush with its texture and shows the brush
// only for a face other than the plain one; the starting face shows on the head's second layer while the step
// is enabled, with the change counter running only while it is not.
#include "doll/CustomizeFace.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/TextureAsset.h"
#include "scenes/SceneKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;

// Keeps the parts of the stage that the tests look at after the step has changed them. The faces
// list has the same order as the step's own list, so one index names the same face in both.
class CustomizeFaceTest : public Testing::EngineTest {
protected:
    // Appends three faces to the list and never empties it, so a test that builds twice must clear
    // the list itself.
    void Build(bool stepEnabled) {
        for (int i = 0; i < 3; ++i) {
            auto* face = runtime->CreateOwned<Engine::TextureAsset>();
            face->tint = Engine::Color(0.2f * i, 0.5f, 0.5f, 1.0f);
            faces.push_back(face);
        }
        LoadScene("Face", [&] {
            GameObject* head = Scenes::Object("Head");
            head->AddComponent<Engine::MeshFilter>();
            head->AddComponent<Engine::MeshRenderer>();
            auto* skin = head->AddComponent<Engine::PaintableTexture>();
            layer = head->AddComponent<Engine::PaintableTexture>();
            // The step is handed the skin but not this layer, so it has to reach the second layer
            // by itself. The slot number sets the two paintable textures on the head apart.
            layer->materialSlot = 1;
            counter = head->AddComponent<Engine::PaintChangeCounter>();
            brush = Scenes::Object("FaceBrush")->AddComponent<Engine::PaintSphere>();
            auto* undo = Scenes::Object("Undo")->AddComponent<Engine::PaintHitBetween>();
            auto* face = Scenes::Object("CustomizeFace")->AddComponent<CustomizeFace>();
            for (Engine::TextureAsset* texture : faces) face->faceTextures.push_back(texture);
            face->paintableHeadOriginal = skin;
            face->drawScript = brush;
            face->undoRef = undo;
            face->changeCounter = counter;
            // Set while the scene is still being built, so a disabled step is already disabled
            // when the first frame runs.
            face->SetEnabled(stepEnabled);
            step = face;
        });
        Frames(1);
    }

    bool BrushShown() const { return brush->GetGameObject()->ActiveSelf(); }

    std::vector<Engine::TextureAsset*> faces;
    Engine::Ref<CustomizeFace> step;
    Engine::Ref<Engine::PaintSphere> brush;
    Engine::Ref<Engine::PaintableTexture> layer;
    Engine::Ref<Engine::PaintChangeCounter> counter;
};

TEST_F(CustomizeFaceTest, AChosenFaceArmsTheBrushWhichShowsOnlyForAFaceOtherThanThePlainOne) {
    Build(true);
    EXPECT_FALSE(BrushShown()) << "hidden until a face is chosen";
    EXPECT_EQ(step->currentFaceTexture.Get(), faces[0]);
    struct Case {
        int face;
        bool shown;
    };
    // The plain face comes last on purpose: the brush is showing by then, so hiding it is a real
    // change. It also leaves face 0 current for the stray position below.
    for (const Case& c : {Case{2, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.face);
        step->ChangeFaceTexture(c.face);
        EXPECT_EQ(BrushShown(), c.shown);
        // The brush receives the texture the asset gives out, while the step remembers the asset
        // itself, hence Get() on one side here and not in the next check.
        EXPECT_EQ(brush->blendMode.texture.Get(), faces[static_cast<size_t>(c.face)]->Get());
        EXPECT_EQ(step->currentFaceTexture.Get(), faces[static_cast<size_t>(c.face)]);
    }
    Engine::LogCapture log;
    // Three faces make 0 to 2 the valid positions. A position outside them is logged and must
    // change nothing.
    step->ChangeFaceTexture(7);
    EXPECT_TRUE(log.ContainsFragment("no face texture at 7"));
    EXPECT_EQ(step->currentFaceTexture.Get(), faces[0]) << "a stray position keeps the face";
}

TEST_F(CustomizeFaceTest, TheStartingFaceShowsOnTheSecondLayerWhileTheStepIsEnabled) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "step enabled" : "step disabled");
        // Without this the second round would hold six faces, and faces[2] would still be one from
        // the first round.
        faces.clear();
        Build(enabled);
        step->SetStartFace(2);
        // The layer and the counter are opposites: the layer is on when the step is, the counter
        // when the step is not. The texture and the current face are set in both cases, so
        // SetStartFace works on a disabled step too.
        EXPECT_EQ(layer->Enabled(), enabled);
        EXPECT_EQ(counter->Enabled(), !enabled);
        EXPECT_EQ(layer->startTexture.Get(), faces[2]);
        EXPECT_EQ(step->currentFaceTexture.Get(), faces[2]);
    }
}

}  // namespace
}  // namespace Glimmora
