#include "core/Bubble.h"

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/SphereCollider.h"
#include "minigames/Rinsing.h"
#include "minigames/SoapFace.h"
#include "minigames/Soaping.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Bubble;
using Glimmora::Rinsing;
using Glimmora::SoapFace;
using Glimmora::Soaping;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TriggerController;

namespace {

/// A bubble on the doll, the three washing steps it reports to, and a tool that touches it.
class BubbleTest : public EngineTest {
protected:
    BubbleTest() {
        LoadScene("Main", [this] {
            soaping = GameObject::Create("Soaping")->AddComponent<Soaping>();
            rinsing = GameObject::Create("Rinsing")->AddComponent<Rinsing>();
            soapFace = GameObject::Create("SoapFace")->AddComponent<SoapFace>();
            GameObject* object = GameObject::Create("Bubble");
            object->AddComponent<SphereCollider>()->isTrigger = true;
            animator = object->AddComponent<Animator>(TriggerController({"in", "out"}));
            bubble = object->AddComponent<Bubble>();
            tool = GameObject::Create("Tool");
            tool->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
            // Parked five units off, clear of the bubble at the origin, so nothing touches until
            // Touch moves the tool in.
            tool->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
        });
    }
    /// The tool (tagged `tag`) touches the bubble, then leaves it again.
    void Touch(const char* tag) {
        tool->SetTag(tag);
        tool->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        // A step has to run in each position; without it the tool would move in and out again with
        // no contact noticed.
        runtime->Step(0.02);
        tool->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
        runtime->Step(0.02);
    }
    void Arm(const char* trigger) {
        bubble->animTrigger = trigger;
        bubble->isActivated = true;
    }
    std::vector<int> Counts() const {
        return {soaping->currentBubbles, rinsing->currentBubbles, soapFace->currentBubbles};
    }

    Ref<Soaping> soaping;
    Ref<Rinsing> rinsing;
    Ref<SoapFace> soapFace;
    Ref<Animator> animator;
    Ref<Bubble> bubble;
    Ref<GameObject> tool;
};

TEST_F(BubbleTest, AnArmedBubbleCountsOnceForTheStepOfItsToolAndTrigger) {
    struct Case {
        const char* name;
        const char* trigger;
        const char* tag;
        std::vector<int> counts;  // soaping, rinsing, face soaping
        bool played;
    };
    const std::vector<Case> cases = {
        {"the hand soaps on", "in", "Hand", {1, 0, 0}, true},
        {"the spray soaps the face", "in", "Spray", {0, 0, 1}, true},
        {"the hand rinses off", "out", "Hand", {0, 1, 0}, true},
        {"the spray on a bubble to rinse", "out", "Spray", {0, 0, 0}, true},
        {"another tool", "in", "Untagged", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the counters and pending triggers of the previous case are
        // cleared before the bubble is armed again.
        soaping->currentBubbles = rinsing->currentBubbles = soapFace->currentBubbles = 0;
        animator->ResetTrigger("in");
        animator->ResetTrigger("out");
        Arm(c.trigger);
        Touch(c.tag);
        Touch(c.tag);  // counted once: the first touch disarms it
        Frames(40, 0.02);  // the rinse waits half a second
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_EQ(animator->GetBool(c.trigger), c.played);
        // Played and disarmed go together: the untagged tool leaves the bubble armed, while the
        // spray disarms an "out" bubble although no step counts it.
        EXPECT_EQ(bubble->isActivated, !c.played);
    }
}

TEST_F(BubbleTest, TheRinseIsCountedHalfASecondAfterTheTouch) {
    Arm("out");
    Touch("Hand");
    Frames(20, 0.02);  // 0.44 s after the touch
    EXPECT_EQ(rinsing->currentBubbles, 0);
    EXPECT_FALSE(animator->GetBool("out"));
    // Touch ran 2 steps and Frames 20, so 22 x 0.02 = 0.44 s have passed; five more reach 0.54 s,
    // beyond the delay.
    Frames(5, 0.02);
    EXPECT_EQ(rinsing->currentBubbles, 1);
    EXPECT_TRUE(animator->GetBool("out"));
}

// An unarmed bubble ignores the call. One armed with "in" is switched to "out" and disarmed at
// once, and no step counts it, unlike a rinse by hand.
TEST_F(BubbleTest, CleaningRinsesOnlyAnArmedBubble) {
    bubble->CleanBubble();
    EXPECT_FALSE(animator->GetBool("out"));
    Arm("in");
    bubble->CleanBubble();
    EXPECT_EQ(bubble->animTrigger, "out");
    EXPECT_TRUE(animator->GetBool("out"));
    EXPECT_FALSE(bubble->isActivated);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
