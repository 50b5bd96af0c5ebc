// The limb repairs in "Main": a level's repair begins from the broken pose the doll arrives in (the angles the
// step turns from are those the bone shows), dragging its sliders through the input layer straightens the limb,
// and the level moves on with the repair graded.
#include "core/Intro.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/DollAnim.h"
#include "doll/DollNew.h"
#include "engine/Animator.h"
#include "engine/InputDriver.h"
#include "engine/UIButton.h"
#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Glimmora {
namespace {

float AngleGap(float a, float b) { return std::fabs(Engine::Mathf::DeltaAngle(a, b)); }
float EulerGap(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::max({AngleGap(a.x, b.x), AngleGap(a.y, b.y), AngleGap(a.z, b.z)});
}

class LimbsSceneTest : public Testing::GameTest {
protected:
    /// Starts the level at `levelIndex` and runs until the step named `name` is current.
    Step* ReachStep(int levelIndex, const std::string& name) {
        FreshRuntime();
        Boot(levelIndex);
        Click(Hub()->fixItButton.Get());
        RunUntil([&] { return Steps()->currentStep && Steps()->currentStep->GetName() == name; });
        return Steps()->currentStep.Get();
    }
    /// Drags the way `way` points, from the screen's lower middle, for `frames` frames.
    void Drag(const Engine::Vector2& way, int frames) {
        auto& driver = runtime->Service<Engine::InputDriver>();
        const Engine::Vector2 from{Engine::Screen::Width() * 0.5f - way.x * 200.0f, Engine::Screen::Height() * 0.3f};
        driver.Drag(from, from + way * 400.0f, frames, 1);
        RunUntil([&driver] { return !driver.HasPending(); }, 5.0);
    }
};

TEST_F(LimbsSceneTest, AWholeLimbRepairStartsFromTheBrokenPoseAndDraggingStraightensIt) {
    // "Level 14" repairs the left leg.
    auto* limb = dynamic_cast<FixingBodyPart_DragPoint*>(ReachStep(13, "FixLeftLeg"));
    ASSERT_NE(limb, nullptr);
    Engine::Transform* thigh = limb->targetRig.Get();
    Engine::Transform* shin = limb->secondRig.Get();
    ASSERT_TRUE(thigh && shin);
    EXPECT_GT(AngleGap(thigh->LocalEulerAngles().z, limb->originalRigRotation.z), 10.0f) << "the leg arrives bent";
    EXPECT_LT(EulerGap(thigh->LocalEulerAngles(), limb->targetRigRotation), 0.01f)
        << "the repair turns from the angles the bone shows, on its own axis only";
    EXPECT_LT(EulerGap(shin->LocalEulerAngles(), limb->targetSecondRigRotation), 0.01f);
    // The repair turns z alone: a pose bent on another axis would snap there at the first touch.
    for (const auto& [good, broken] : {std::pair{limb->originalRigRotation, limb->targetRigRotation},
                                       std::pair{limb->originalSecondRigRotation, limb->targetSecondRigRotation}}) {
        EXPECT_LT(AngleGap(good.x, broken.x), 0.01f);
        EXPECT_LT(AngleGap(good.y, broken.y), 0.01f);
    }
    for (int slider = 0; slider < limb->SliderCount(); ++slider) {
        SCOPED_TRACE(slider);
        ASSERT_TRUE(RunUntil([limb] { return limb->IsWaitingForDrag(); }, 5.0));
        Drag({limb->right ? 1.0f : -1.0f, 0.0f}, 70);
    }
    EXPECT_LT(EulerGap(thigh->LocalEulerAngles(), limb->originalRigRotation), 0.01f);
    EXPECT_LT(EulerGap(shin->LocalEulerAngles(), limb->originalSecondRigRotation), 0.01f);
    EXPECT_TRUE(RunUntil([this] { return Steps()->currentStep && Steps()->currentStep->GetName() != "FixLeftLeg"; }));
}

TEST_F(LimbsSceneTest, TheHeadRepairTurnsTheHeadBackFromTheLevelsBrokenYaw) {
    // "Level 5" repairs the head.
    auto* head = dynamic_cast<HeadFixing*>(ReachStep(4, "FixHead"));
    ASSERT_NE(head, nullptr);
    Engine::Transform* bone = head->targetRig.Get();
    ASSERT_NE(bone, nullptr);
    EXPECT_LT(EulerGap(bone->LocalEulerAngles(), head->targetRigRotation), 0.01f);
    EXPECT_GT(AngleGap(bone->LocalEulerAngles().y, head->originalRigRotation.y), 10.0f);
    ASSERT_TRUE(RunUntil([head] { return head->IsWaitingForDrag(); }, 5.0));
    Drag({head->right ? 1.0f : -1.0f, 0.0f}, 70);
    EXPECT_LT(EulerGap(bone->LocalEulerAngles(), head->originalRigRotation), 0.01f);
}

TEST_F(LimbsSceneTest, ALimbSocketsVariantsStandForTheDollsPiecesOfThatLimb) {
    FreshRuntime();
    Boot(0);
    // The stage doll is the parent of the rig that carries its animation access point.
    const DollAnim* rig = DollAnim::instance.Get();
    ASSERT_NE(rig, nullptr);
    const DollNew* doll = rig->GetTransform()->Parent()->GetGameObject()->GetComponent<DollNew>();
    ASSERT_NE(doll, nullptr);
    struct Case {
        const char* socket;
        std::vector<int> items;  // the limb's pieces, by DollNew item
    };
    const Case cases[] = {{"RightArm Socket", {9, 10, 11}}, {"LeftLeg Socket", {12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.socket);
        const Engine::GameObject* piece = doll->GetPart(c.items.front(), 0);
        ASSERT_NE(piece, nullptr);
        Engine::Transform* found = piece->GetTransform()->Parent()->Find(c.socket);
        ASSERT_NE(found, nullptr);
        Engine::GameObject* socket = found->GetGameObject();
        EXPECT_FALSE(socket->CompareTag("Hold")) << "no swap in this level holds it";
        auto shown = [&](int variant) {
            for (int item : c.items)
                if (!doll->GetPart(item, variant)->ActiveSelf()) return false;
            return true;
        };
        ASSERT_TRUE(shown(0));
        socket->SetActive(false);
        EXPECT_FALSE(doll->GetPart(c.items.back(), 0)->ActiveSelf()) << "hiding the socket hides the whole limb";
        socket->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
        socket->GetTransform()->GetChild(2)->GetGameObject()->SetActive(true);
        socket->SetActive(true);
        EXPECT_TRUE(shown(2));
        EXPECT_FALSE(doll->GetPart(c.items.back(), 0)->ActiveSelf());
    }
}

}  // namespace
}  // namespace Glimmora
