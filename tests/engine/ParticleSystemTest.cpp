/*
 * Checks the life cycle of particle effects by running engine frames of fixed length and reading
 * back state flags and particle counts. Most tests build their effect through one helper, start it
 * by hand and then advance time in eighths of a second. The helper fixes rate, duration and
 * lifetime, so the expected counts follow by arithmetic from the seconds played. Emitting, playing
 * and stopped are separate states: a system whose emission has run its course still counts as
 * playing while particles remain.
 */
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ParticleSystemManager.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    /// A one-shot burst: 1 s of emission at 10 per second, each particle living 0.5 s.
    ParticleSystem* MakeBurst(GameObject* parent = nullptr) {
        // Set up while inactive, as a scene builder does, so the settings hold when it wakes.
        GameObject* object = GameObject::Create("Burst", parent);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        // With this left on, waking the object below would start the effect before the test calls
        // Play.
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 1.0f;
        system->main.startLifetime = 0.5f;
        system->emission.rateOverTime = 10.0f;
        object->SetActive(true);
        return system;
    }
    // Rounds to whole frames: 0.25 s gives 2 frames, 0.5 s gives 4. A step of 0.125 is exact in
    // binary, so frame times add up without drift.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.125 + 0.5), 0.125); }
};

TEST_F(ParticleSystemTest, OneShotEmitsForItsDurationThenStopsWhenItsParticlesAreGone) {
    ParticleSystem* burst = MakeBurst();
    EXPECT_TRUE(burst->IsStopped());
    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_TRUE(burst->IsEmitting());
    Seconds(0.5);
    EXPECT_EQ(burst->ParticleCount(), 5);  // 0.5 s at 10 per second, none old enough to die yet
    Seconds(0.5);
    EXPECT_FALSE(burst->IsEmitting());     // the duration is over
    EXPECT_TRUE(burst->IsPlaying());       // but its particles are still out
    // Particles born in the last half second are still younger than their 0.5 s lifetime.
    EXPECT_GT(burst->ParticleCount(), 0);
    EXPECT_FALSE(burst->IsStopped());
    Seconds(0.5);
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(burst->IsStopped());
    EXPECT_EQ(runtime->Service<ParticleSystemManager>().WatchedCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingAtItsRate) {
    ParticleSystem* sparkle = MakeBurst();
    sparkle->main.loop = true;
    // Outlives the 3.5 s played here, so the count equals the number emitted: 2.5 s at 4 per
    // second is 10.
    sparkle->main.startLifetime = 10.0f;
    sparkle->emission.rateOverTime = 4.0f;
    sparkle->Play();
    Seconds(2.5);
    EXPECT_TRUE(sparkle->IsEmitting());
    EXPECT_EQ(sparkle->ParticleCount(), 10);
    // Playback time wraps at the 1 s duration, so 2.5 s played reads as 0.5.
    EXPECT_FLOAT_EQ(sparkle->PlaybackTime(), 0.5f);
    sparkle->emission.rateOverTime += 4.0f;  // raised while playing, as the emoji effects do
    Seconds(1.0);
    // The 10 from before plus 1 s at the new rate of 8 per second.
    EXPECT_EQ(sparkle->ParticleCount(), 18);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutUnlessCleared) {
    ParticleSystem* burst = MakeBurst();
    burst->Play();
    Seconds(0.25);
    burst->Stop();
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_FALSE(burst->IsEmitting());
    EXPECT_FALSE(burst->IsStopped());  // its particles are still out
    Seconds(0.5);
    EXPECT_TRUE(burst->IsStopped());

    burst->Play();
    Seconds(0.25);
    // No frame runs before the check, so clearing has to take effect within the call.
    burst->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(burst->IsStopped());

    burst->Play();
    Seconds(0.25);
    // Unlike the stop above, this drops the particles but leaves emission running.
    burst->Clear();
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_TRUE(burst->IsEmitting());
}

TEST_F(ParticleSystemTest, PauseHoldsEverythingUntilPlay) {
    ParticleSystem* burst = MakeBurst();
    burst->Play();
    Seconds(0.25);
    burst->Pause();
    EXPECT_TRUE(burst->IsPaused());
    EXPECT_FALSE(burst->IsPlaying());
    int count = burst->ParticleCount();
    // Twice the particle lifetime, so any ageing during the pause would change the count.
    Seconds(1.0);
    EXPECT_EQ(burst->ParticleCount(), count);
    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_FLOAT_EQ(burst->PlaybackTime(), 0.25f);
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheSystemsBelow) {
    ParticleSystem* parent = MakeBurst();
    ParticleSystem* child = MakeBurst(parent->GetGameObject());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    // The parent is already stopped here, yet the call must still reach the child.
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysEachTimeTheObjectIsShownAndHidingClears) {
    GameObject* confetti = GameObject::Create("Confetti");
    confetti->SetActive(false);
    auto* system = confetti->AddComponent<ParticleSystem>();
    system->Play();  // an inactive effect cannot play
    EXPECT_FALSE(system->IsPlaying());
    // playOnAwake keeps its default here, unlike in MakeBurst, so waking the object is what starts
    // the effect.
    confetti->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    Seconds(0.5);
    EXPECT_GT(system->ParticleCount(), 0);
    confetti->SetActive(false);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, GameTimeEffectsFreezeWithTheClockUnlessUnscaled) {
    ParticleSystem* game = MakeBurst();
    ParticleSystem* real = MakeBurst();
    real->main.useUnscaledTime = true;
    game->Play();
    real->Play();
    Time::SetTimeScale(0.0f);
    Seconds(0.5);
    EXPECT_EQ(game->ParticleCount(), 0);
    EXPECT_EQ(real->ParticleCount(), 5);
    // The scale is set through a static call, not on an object of this test, so it is put back
    // before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, EmitAddsParticlesUpToTheLimit) {
    ParticleSystem* burst = MakeBurst();
    burst->main.maxParticles = 3;
    burst->Emit(5);
    EXPECT_EQ(burst->ParticleCount(), 3);
    EXPECT_FALSE(burst->IsPlaying());
    // Emit does not start the system, yet its particles must still age and die after 0.5 s.
    Seconds(0.5);
    EXPECT_EQ(burst->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DestroyedSystemIsDroppedSafely) {
    ParticleSystem* burst = MakeBurst();
    burst->Play();
    Seconds(0.25);
    Destroy(burst->GetGameObject());
    // The system was still playing when destroyed, so the manager has to drop it during these
    // frames without a Stop.
    Seconds(0.5);
    EXPECT_EQ(runtime->Service<ParticleSystemManager>().WatchedCount(), 0);
}

}  // namespace
