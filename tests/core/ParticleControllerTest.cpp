/*
 * Plays particle effects and checks that the camera drawing them is on only while it is needed.
 * The fixture puts the controller and its two particle systems under one object and keeps the
 * camera as a separate one, so switching the camera off leaves the controller running. Tests
 * request plays, let time pass in steps of a tenth of a second and read the state of the camera
 * and the systems.
 */
#include "core/ParticleController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::ParticleController;
using Glimmora::Testing::EngineTest;

namespace {

class ParticleControllerTest : public EngineTest {
protected:
    ParticleControllerTest() {
        LoadScene("Main", [this] {
            camera = GameObject::Create("EmojiCamera");
            GameObject* effects = GameObject::Create("Effects");
            controller = effects->AddComponent<ParticleController>();
            controller->emojiCamera = camera;
            sparkle = MakeSystem("Sparkle", effects);
            posing = MakeSystem("Posing", effects);
            controller->sparkleSFX = sparkle;
            controller->posingParticle = posing;
        });
    }

    static ParticleSystem* MakeSystem(const char* name, GameObject* parent) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        // Without this a system could start by itself, and a playing system would not prove that
        // the controller started it.
        system->main.playOnAwake = false;
        return system;
    }

    // Adding 0.5 rounds to the nearest step, so 4.8 seconds gives 48 frames even if the product
    // falls slightly below 48.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    Ref<GameObject> camera;
    Ref<ParticleController> controller;
    Ref<ParticleSystem> sparkle;
    Ref<ParticleSystem> posing;
};

TEST_F(ParticleControllerTest, TheEffectsCameraStaysOnUntilFiveSecondsAfterTheLastPlay) {
    controller->PlaySparkle();
    EXPECT_TRUE(sparkle->IsPlaying());
    Seconds(4.0);
    controller->PlaySparkle();
    // 8.8 seconds after the first play but 4.8 after the second: the camera is still on only
    // because the second play restarted the wait.
    Seconds(4.8);
    EXPECT_TRUE(camera->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(controller->timerStarted);

    controller->PlaySliderFinishParticle({0.0f, 0.0f, 0.0f});  // a later play switches it on again
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(controller->timerStarted);
}

TEST_F(ParticleControllerTest, TheCreationCountsAsAPlayRequest) {
    // Nothing is played here, so the five seconds run from the controller's creation.
    Seconds(4.8);
    EXPECT_TRUE(camera->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ParticleControllerTest, ThePosingBurstTakesTheReferenceXAndYAndKeepsItsDepth) {
    posing->GetTransform()->SetLocalPosition({1.0f, 1.0f, -3.0f});
    controller->PlaySliderFinishParticle({0.25f, -0.5f, 9.0f});
    // The reference's depth of 9 is dropped and the system's own -3 stays.
    EXPECT_EQ(posing->GetTransform()->LocalPosition(), Vector3(0.25f, -0.5f, -3.0f));
    EXPECT_TRUE(posing->IsPlaying());
}

TEST_F(ParticleControllerTest, TheSparkleMovesToTheAnchor) {
    auto* anchor = GameObject::Create("Face")->GetTransform();
    anchor->SetPosition({0.0f, 1.6f, 0.2f});
    controller->SetSparklePosition(anchor);
    EXPECT_EQ(sparkle->GetTransform()->Position(), anchor->Position());
    EXPECT_TRUE(sparkle->IsPlaying());
}

TEST_F(ParticleControllerTest, ALaterControllerRemovesItsObject) {
    auto* second = GameObject::Create("MoreEffects");
    second->AddComponent<ParticleController>();
    // The reference turns null when the object is destroyed, while the raw pointer would dangle.
    Ref<GameObject> secondRef = second;
    Frames(1);
    EXPECT_EQ(ParticleController::instance.Get(), controller.Get());
    EXPECT_EQ(secondRef.Get(), nullptr);
}

}  // namespace
