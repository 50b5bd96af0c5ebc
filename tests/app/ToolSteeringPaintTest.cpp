// A brush tool swept by the scripted player's steering over a paintable surface: the strokes, not set values,
// bring the coverage up.
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "engine/Camera.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitForward.h"
#include "minigames/MoveRaycaster.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/PaintFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Glimmora::MoveRaycaster;
using Glimmora::PlayerContext;
using Glimmora::ToolSteering;

namespace {

class ToolSteeringPaintTest : public Glimmora::Testing::PaintTest {};

TEST_F(ToolSteeringPaintTest, AZigzagOfStrokesCoversTheSurfaceRowByRow) {
    Surface surface = MakeQuad(64);
    auto* counter = surface.object->AddComponent<PaintChangeCounter>();
    Camera* camera = Glimmora::Testing::MainCameraAt({0.0f, 0.0f, -3.0f});
    GameObject* toolObject = GameObject::Create("Brush");
    toolObject->GetTransform()->SetPosition({0.0f, 0.0f, -1.0f});
    auto* tool = toolObject->AddComponent<MoveRaycaster>();
    tool->changeAxes = true;
    tool->clampXAxis = {-1.0f, 1.0f};
    tool->clampYAxis = {-1.0f, 1.0f};
    // The brush on the tool's tip paints where the tool's forward ray meets the surface.
    GameObject* tip = GameObject::Create("Tip", toolObject);
    tip->AddComponent<PaintHitForward>();
    auto* sphere = tip->AddComponent<PaintSphere>();
    sphere->color = Color::Red();
    sphere->radius = 0.08f;
    Frames(1);

    struct Case {
        int rows;
        float atLeast;  // coverage after the sweep
        float atMost;
    };
    // Rows 0.15 apart leave no gaps with a brush 0.16 across; two rows paint two stripes and the way between.
    for (const Case& c : {Case{2, 0.25f, 0.6f}, Case{7, 0.95f, 1.0f}}) {
        SCOPED_TRACE(c.rows);
        surface.texture->Clear();
        PlayerContext context(*runtime);
        ToolSteering steering;
        steering.BeginStroke(ToolSteering::Zigzag({-0.45f, -0.45f, -1.0f}, {0.9f, 0.0f, 0.0f}, {0.0f, 0.9f, 0.0f},
                                                  c.rows, 6),
                             4.0f);
        bool done = false;
        for (int frame = 0; frame < 2000 && !done; ++frame) {
            if (!context.Busy()) done = steering.Sweep(context, *camera, *tool->GetTransform());
            runtime->Step();
        }
        steering.Release(context);
        Frames(2);
        EXPECT_TRUE(done);
        EXPECT_GE(counter->Ratio(), c.atLeast);
        EXPECT_LE(counter->Ratio(), c.atMost);
    }
}

TEST(ToolSteeringZigzagTest, RowsGoBackAndForth) {
    const std::vector<Vector3> points = ToolSteering::Zigzag({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, 3, 2);
    const std::vector<Vector3> expected = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}};
    EXPECT_EQ(points, expected);
}

}  // namespace
