// The comb variant that paints and removes hair only while the held tool does not move up.
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/PaintHitBetween.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/TestCombRaycaster.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

class TestCombRaycasterTest : public Testing::EngineTest {
protected:
    // Builds the scene anew for each case, so no enabled state or tool position carries over. The
    // wide clamps keep the tool from stopping at an edge, which would hide the direction of the
    // finger's movement.
    void Build() {
        LoadScene("Comb", [this] {
            Engine::GameObject* tool = Engine::GameObject::Create("Comb");
            auto* follow = tool->AddComponent<MoveRaycaster>();
            follow->changeAxes = true;
            follow->clampXAxis = {-10.0f, 10.0f};
            follow->clampYAxis = {-10.0f, 10.0f};
            painter = tool->AddComponent<Engine::PaintHitBetween>();
            remover = tool->AddComponent<Engine::BoxCollider>();
            comb = tool->AddComponent<TestCombRaycaster>();
            comb->paintHitBetween = painter;
            comb->hairRemover = remover;
            // The comb is given the same follower that moves the tool, so both work from one
            // source of movement.
            comb->reference = follow;
        });
        Frames(2);
    }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    // Each Build assigns these again, so a pointer copied out of them is good for one case only.
    Engine::Ref<TestCombRaycaster> comb;
    Engine::Ref<Engine::PaintHitBetween> painter;
    Engine::Ref<Engine::BoxCollider> remover;
};

// Only upward movement switches the painter and the remover off; moving sideways counts as working
// even with no downward part.
TEST_F(TestCombRaycasterTest, ItWorksOnlyWhileTheHeldToolDoesNotMoveUp) {
    struct Case {
        const char* what;
        Engine::Vector2 step;  // the finger's move each frame
        bool working;
    };
    const Case cases[] = {
        {"down", {0.0f, -8.0f}, true},
        {"sideways", {8.0f, 0.0f}, true},
        {"up", {0.0f, 8.0f}, false},
        {"down and to the side", {5.0f, -3.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        const Engine::Vector2 from{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
        Driver().Press(from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            // The position is worked out from the start, so each frame adds exactly one step; "up"
            // ends 48 pixels higher.
            Driver().Move(from + c.step * static_cast<float>(i));
            Frames(1);
        }
        EXPECT_EQ(painter->Enabled(), c.working);
        EXPECT_EQ(remover->Enabled(), c.working);
        // The release is at the last held position, so lifting adds no movement of its own.
        Driver().Release(from + c.step * 6.0f);
        Frames(2);
        EXPECT_FALSE(painter->Enabled()) << "lifting the finger stops it";
        EXPECT_FALSE(remover->Enabled());
    }
}

}  // namespace
}  // namespace Glimmora
