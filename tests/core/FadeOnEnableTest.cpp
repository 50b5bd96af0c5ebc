/*
 * Steps a one-panel scene through simulated time to check a panel that stays visible for about two
 * seconds, fades for half a second and then deactivates itself. Build wires the component, and
 * Seconds is the tests' clock. Activating the panel again starts a new showing, unless the
 * once-only flag is set.
 */
#include "core/FadeOnEnable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::FadeOnEnable;
using Glimmora::Testing::EngineTest;

namespace {

class FadeOnEnableTest : public EngineTest {
protected:
    void Build(bool onlyOnce) {
        LoadScene("Main", [this, onlyOnce] {
            GameObject* panel = GameObject::Create("Hint");
            group = panel->AddComponent<CanvasGroup>();
            fader = panel->AddComponent<FadeOnEnable>();
            fader->canvasGroup = group;
            fader->showOnlyOnceInLifetime = onlyOnce;
        });
    }
    // Runs whole frames of 0.1 s. Adding 0.5 before the truncating cast rounds to the nearest
    // count, so 1.9 becomes 19 frames even if the product lands just below 19.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    Ref<CanvasGroup> group;
    Ref<FadeOnEnable> fader;
};

TEST_F(FadeOnEnableTest, ShowsForTheWaitThenFadesOutAndSwitchesOff) {
    Build(false);
    GameObject* panel = fader->GetGameObject();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Seconds(1.9);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(panel->ActiveSelf());
    Seconds(0.4);  // into the half-second fade
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_GT(group->Alpha(), 0.0f);
    Seconds(0.5);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    panel->SetActive(true);  // shown again without the once-only mark
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(fader->numberShown, 2);
}

TEST_F(FadeOnEnableTest, OnceInALifetimeHidesAtOnceWhenEnabledAgain) {
    Build(true);
    GameObject* panel = fader->GetGameObject();
    Seconds(3.0);
    ASSERT_FALSE(panel->ActiveSelf());
    // The refused showing is not counted, so numberShown stays at 1.
    panel->SetActive(true);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(fader->numberShown, 1);
}

}  // namespace
