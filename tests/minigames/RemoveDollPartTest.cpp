// The tap-to-detach step: only a tap on its part detaches it; the part hides, a copy carrying the shown wig flies
// to the destination along the curve over two seconds, and the level moves on 1.35 s later. One removal per step.
#include "doll/DollNew.h"
#include "engine/AnimationCurve.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "minigames/RemoveDollPart.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Builds a three-step level with the detach step in the middle, so that the tests can see the
// level move on by the current step's name.
class RemoveDollPartTest : public Testing::LevelTest {
protected:
    void BuildLevel() {
        BuildMain(3, [&] {
            GameObject* cameraObject = GameObject::Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            cameraObject->AddComponent<Engine::Camera>();
            cameraObject->GetTransform()->SetPosition({0.0f, 1.0f, -3.0f});
            auto* doll = GameObject::Create("Doll")->AddComponent<DollNew>();
            // The hidden wig comes first in the list, so taking the first entry instead of the
            // shown one would fail the test.
            GameObject* hidden = GameObject::Create("Wig 0", doll->GetGameObject());
            hidden->SetActive(false);
            wig = GameObject::Create("Wig 1", doll->GetGameObject());
            doll->items[DollNew::kWig].objects = {hidden, wig};
            arm = GameObject::Create("Arm", doll->GetGameObject());
            arm->GetTransform()->SetPosition({0.5f, 1.0f, 0.0f});
            // At this scale the 0.2 collider is 0.4 wide and spans x 0.3 to 0.7, so a tap at -0.5
            // misses it. The scale also shows whether the copy keeps the part's world size under
            // its new parent.
            arm->GetTransform()->SetLocalScale(Vector3(2.0f));
            arm->AddComponent<Engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
            doll->items[9].objects = {arm};
            AddStep("Before");
            step = AddStep<RemoveDollPart>("RemoveDollPart");
            step->doll = doll;
            // Must name the slot the arm was put in above: list 9, entry 0.
            step->_targetPart = {9, 0};
            // With a straight curve, half the time means half the distance, which the midpoint
            // check relies on.
            step->curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            GameObject* destination = GameObject::Create("Away");
            destination->GetTransform()->SetPosition({3.0f, 2.0f, 0.0f});
            step->detachedBodyDestination = destination->GetTransform();
            AddStep("After");
        });
        StartLevel();
        Manager()->NextStep();
        Frames(2);
    }
    // Projects through the main camera, so the level must be built first. The three frames also
    // count towards the flight.
    void Tap(const Vector3& world) {
        const Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(world);
        runtime->Service<Engine::InputDriver>().Click({p.x, p.y});
        Frames(3);
    }

    Ref<RemoveDollPart> step;
    Ref<GameObject> arm;
    Ref<GameObject> wig;
};

TEST_F(RemoveDollPartTest, ATapOnThePartSendsACopyWithTheWigToItsDestinationAndTheLevelMovesOn) {
    BuildLevel();
    ASSERT_EQ(CurrentName(), "RemoveDollPart");
    Tap({-0.5f, 1.0f, 0.0f});
    EXPECT_FALSE(step->isAnimating) << "a tap beside the part does nothing";
    EXPECT_TRUE(arm->ActiveSelf());

    Tap({0.5f, 1.0f, 0.0f});
    ASSERT_TRUE(step->isAnimating);
    EXPECT_FALSE(arm->ActiveSelf());
    Engine::Transform* copy = step->temp.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), step->GetTransform());
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(copy->LocalScale().x, 2.0f, 1e-5f) << "the part's world size";
    EXPECT_EQ(wig->GetTransform()->Parent(), copy) << "the shown wig flies with it";

    Frames(60);  // about half the flight
    const Vector3 start{0.5f, 1.0f, 0.0f};
    const Vector3 end{3.0f, 2.0f, 0.0f};
    EXPECT_LT(glm::distance(copy->Position(), start + (end - start) * 0.5f), 0.05f);
    // Tapped again in mid-flight: a second removal would restart the flight, and the copy would
    // not be at its destination 60 frames later.
    Tap({0.5f, 1.0f, 0.0f});
    Frames(60);
    EXPECT_LT(glm::distance(copy->Position(), end), 1e-3f);
    EXPECT_EQ(CurrentName(), "RemoveDollPart") << "the pause after the flight";
    // The two taps and two waits made 126 frames, just past the 120 of the flight. With these 85
    // the total is 211, beyond the 201 needed once the 1.35 s pause (81 frames) is added.
    Frames(85);
    EXPECT_EQ(CurrentName(), "After");
}

}  // namespace
}  // namespace Glimmora
