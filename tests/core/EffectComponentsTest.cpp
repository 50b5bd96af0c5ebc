/*
 * Runs small effect components and checks what shows from outside: a material value, an active
 * flag, a picture or a playing particle system. Except for the goal marker, the objects are built
 * inside the LoadScene callback, so that the components start together with their scene. Tests of
 * timed effects then move the clock with Frames(count, seconds) and look before and after the
 * moment of change. Objects are held in Ref where a test must notice that one has been destroyed.
 */
#include "core/AnimationTurnOffObject.h"
#include "core/DestroyFlash.h"
#include "core/Indicator.h"
#include "core/ObjectHighlighter.h"
#include "core/OffParticleSystem.h"
#include "core/TiktokEmoji.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "shop/RoomManager.h"
#include "shop/RoomUIStateController.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

class EffectComponentsTest : public EngineTest {};

TEST_F(EffectComponentsTest, TheHighlightPulsesBetweenZeroAndOneAndStopsAtZero) {
    Ref<MeshRenderer> renderer;
    Ref<Glimmora::ObjectHighlighter> glow;
    LoadScene("Room", [&] {
        GameObject* chair = GameObject::Create("Chair");
        renderer = chair->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(runtime->CreateOwned<Material>());
        glow = chair->AddComponent<Glimmora::ObjectHighlighter>();
        // The glow looks up the renderer by itself at start, so the renderer has to be on the
        // object by then.
        glow->autoGetRenderersComponentOnStart = true;
    });
    // The extremes start at the wrong ends, so the checks below pass only if the value really
    // travels through the range.
    float lowest = 1.0f;
    float highest = 0.0f;
    // 60 frames of 0.05 seconds cover 3 seconds of pulsing. Samples seldom hit the exact ends,
    // hence the margins of 0.05.
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.05);
        const float value = renderer->GetMaterial()->GetFloat("HighlightLerp");
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    glow->StopGlowing();
    // The glow gets a few frames to wind down. Afterwards the value must be zero and the component
    // must have disabled itself.
    Frames(3);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("HighlightLerp"), 0.0f);
    EXPECT_FALSE(glow->Enabled());
}

TEST_F(EffectComponentsTest, TheGoalMarkerShowsItsPictureAndTicksOnce) {
    GameObject* marker = GameObject::Create("Marker");
    auto* indicator = marker->AddComponent<Glimmora::Indicator>();
    GameObject* tick = GameObject::Create("Tick", marker);
    tick->SetActive(false);
    indicator->checkmarkObj = tick;
    indicator->imgComponent = GameObject::Create("Picture", marker)->AddComponent<UI::Image>();
    std::vector<Ref<Sprite>> sprites{runtime->CreateOwned<Sprite>(), runtime->CreateOwned<Sprite>()};
    indicator->AssignSpriteList(sprites);
    indicator->ShowSprite(1);
    EXPECT_EQ(indicator->imgComponent->sprite.Get(), sprites[1].Get());
    // CheckIndex compares with the index shown last, which is 1 here.
    EXPECT_TRUE(indicator->CheckIndex(1));
    EXPECT_FALSE(indicator->CheckIndex(0));
    indicator->ActivateCheckmark();
    tick->SetActive(false);  // someone hid it: a second call does not show it again
    indicator->ActivateCheckmark();
    EXPECT_FALSE(tick->ActiveSelf());
    // The state is remembered apart from the tick object, so it stays true although the tick is
    // hidden.
    EXPECT_TRUE(indicator->CheckIndicatorState());
}

TEST_F(EffectComponentsTest, EffectsSwitchThemselvesOff) {
    Ref<GameObject> flash;
    Ref<GameObject> smoke;
    Ref<ParticleSystem> smokeSystem;
    LoadScene("Main", [&] {
        flash = GameObject::Create("Flash");
        flash->AddComponent<Glimmora::DestroyFlash>();
        smoke = GameObject::Create("Smoke");
        smokeSystem = smoke->AddComponent<ParticleSystem>();
        smokeSystem->main.loop = false;
        smokeSystem->main.duration = 0.5f;
        // Emission of 0.5 seconds plus a particle life of 0.25 ends the smoke by 0.75 seconds. The
        // first check comes at 0.2 and the second at 1.2 seconds, on either side of that.
        smokeSystem->main.startLifetime = 0.25f;
        smoke->AddComponent<Glimmora::OffParticleSystem>();
    });
    Frames(2, 0.1);
    EXPECT_NE(flash.Get(), nullptr);
    EXPECT_TRUE(smoke->ActiveSelf());
    Frames(10, 0.1);
    // The flash is destroyed, so its Ref reads as null, while the smoke object still exists and is
    // merely inactive.
    EXPECT_EQ(flash.Get(), nullptr);
    EXPECT_FALSE(smoke->ActiveSelf());
}

TEST_F(EffectComponentsTest, EmojisPlayAtOnceAndThenEveryRepeat) {
    Ref<ParticleSystem> heart;
    Ref<Glimmora::TiktokEmoji> spawner;
    LoadScene("Main", [&] {
        heart = GameObject::Create("Heart")->AddComponent<ParticleSystem>();
        heart->main.playOnAwake = false;
        heart->main.loop = false;
        // Emission and particle life together last 0.2 seconds, so a heart found playing much
        // later must have been started again.
        heart->main.duration = 0.1f;
        heart->main.startLifetime = 0.1f;
        GameObject* feed = GameObject::Create("Feed");
        spawner = feed->AddComponent<Glimmora::TiktokEmoji>();
        spawner->emojiType = {heart};
    });
    // No frame has been asked for yet, so the first play belongs to the start of the scene and
    // does not wait for the repeat time.
    EXPECT_TRUE(heart->IsPlaying());
    Frames(5, 0.1);
    EXPECT_FALSE(heart->IsPlaying());
    // This brings the total to 1.1 seconds, so the repeat falls between 0.5 and 1.1 seconds.
    Frames(6, 0.1);
    EXPECT_TRUE(heart->IsPlaying());
    // The heart is not a child of the feed and stays active, so it falls silent only because
    // nothing starts it again. Three seconds leave time for more than one repeat.
    spawner->GetGameObject()->SetActive(false);
    Frames(30, 0.1);
    EXPECT_FALSE(heart->IsPlaying());
}

TEST_F(EffectComponentsTest, TheUnlockPanelShowsItsFinishedStateWhenTheRoomHasNothingLeft) {
    // Each round loads a new scene, so the second one does not see toggles or confetti changed by
    // the first.
    for (int remaining : {1, 0}) {
        SCOPED_TRACE(remaining);
        Ref<Glimmora::RoomUIStateController> panel;
        Ref<GameObject> animated;
        Ref<GameObject> toggle;
        Ref<ParticleSystem> confetti;
        LoadScene("DollRooms", [&] {
            auto* rooms = GameObject::Create("Rooms")->AddComponent<Glimmora::RoomManager>();
            rooms->remainingItems = remaining;
            confetti = GameObject::Create("Confetti")->AddComponent<ParticleSystem>();
            confetti->main.playOnAwake = false;
            rooms->confettis = {confetti};
            GameObject* top = GameObject::Create("Panel");
            panel = top->AddComponent<Glimmora::RoomUIStateController>();
            toggle = GameObject::Create("Toggle", top);
            panel->toggles = {toggle};
            GameObject* level = top;
            // The chain ends with Level 4, five levels below the panel. The component there is
            // given no reference to the panel, so its place in the hierarchy is part of the setup.
            for (int i = 0; i < 5; ++i) level = GameObject::Create("Level " + std::to_string(i), level);
            animated = level;
            level->AddComponent<Glimmora::AnimationTurnOffObject>();
        });
        // The method is called by its name as a string, so renaming it would break this without a
        // compile error.
        animated->SendMessage("TurnOffMyObject");
        EXPECT_FALSE(animated->ActiveSelf());
        // One item left keeps the toggle and the confetti still; none left hides the toggle and
        // starts the confetti. The animated object goes off in both rounds.
        EXPECT_EQ(toggle->ActiveSelf(), remaining > 0);
        EXPECT_EQ(confetti->IsPlaying(), remaining == 0);
    }
}

}  // namespace
