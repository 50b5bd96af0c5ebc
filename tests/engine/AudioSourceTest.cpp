/*
 * Plays clips through an AudioSource on a simulated clock and checks both what the source reports
 * and what an output device is told. RecordingOutput turns starts, changes and stops into lines of
 * text in the fixture's `device` vector, so a test can compare the whole exchange at once, order
 * included. The fixture installs that output before it makes the source, and the tests move time
 * on in frames of 0.125 s. The last test builds a second runtime to load clips from JSON files on
 * disk.
 */
#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

/// Writes down what a device would be told.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& journal) : lines(journal) {}
    void Start(const AudioVoice& v) override {
        // Two decimals and marks that appear only when set keep the text fit for exact comparison:
        // a plain clip at full volume reads "start 1 music vol 1.00".
        lines.push_back(fmt::format("start {} {} vol {:.2f}{}", v.id, v.clip->GetName(), v.volume, v.loop ? " loop" : ""));
    }
    void Change(const AudioVoice& v) override {
        // Pausing reaches the device as a change ending in " paused", resuming as a change without
        // it; neither is a stop.
        lines.push_back(fmt::format("change {} vol {:.2f}{}{}", v.id, v.volume, v.loop ? " loop" : "",
                                    v.paused ? " paused" : ""));
    }
    void Stop(uint64_t id) override { lines.push_back(fmt::format("stop {}", id)); }

private:
    std::vector<std::string>& lines;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        // Members are initialised before this body runs, so `device` is already a live vector when
        // the output takes its reference.
        runtime->Service<AudioSystem>().SetOutput(std::make_unique<RecordingOutput>(device));
        music = AudioClip::Create("music", 2.0f);
        pop = AudioClip::Create("pop", 0.25f);
        source = GameObject::Create("Channel")->AddComponent<AudioSource>();
    }
    // The runtime stops what still plays when it goes, and tells the journal: end it while the journal lives.
    ~AudioSourceTest() override { runtime.reset(); }
    // Adding 0.5 makes the cast round to the nearest frame: 1.875 s gives 15.5, cut to 15 frames.
    // 0.125 has an exact binary form, so the frames add up without rounding error and a test can
    // land exactly on a clip's end.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.125 + 0.5), 0.125); }

    std::vector<std::string> device;
    AudioClip* music = nullptr;
    AudioClip* pop = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsByItselfAtItsEnd) {
    source->SetClip(music);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Fifteen of the sixteen frames that the 2 s clip lasts.
    Seconds(1.875);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 1.875f);
    // The sixteenth frame brings the time to exactly 2.0, and reaching the end already counts as
    // finished.
    Seconds(0.125);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device, (std::vector<std::string>{"start 1 music vol 1.00", "stop 1"}));
    EXPECT_EQ(runtime->Service<AudioSystem>().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    // Forty frames: two whole passes of the 2 s clip and 1 s into the third.
    Seconds(5.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumeGoesOn) {
    source->SetClip(music);
    source->Play();
    Seconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Longer than the whole clip, so paused time that counted would show as a moved position.
    Seconds(5.0);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.5f);
    source->Resume();
    Seconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 1.0f);
    // There is no second start: resuming goes on with voice 1.
    EXPECT_EQ(device, (std::vector<std::string>{"start 1 music vol 1.00", "change 1 vol 1.00 paused",
                                                "change 1 vol 1.00"}));
    // Unlike Pause, Stop gives up the place, and the time goes back to 0.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(pop, 0.5f);
    source->PlayOneShot(pop);
    // The same clip twice counts as two one-shots, and the channel's own clip is not among them.
    EXPECT_EQ(source->OneShotCount(), 2);
    Seconds(0.25);
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_TRUE(source->IsPlaying());

    // A one-shot alone does not make the channel's clip play.
    source->Stop();
    source->PlayOneShot(pop);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->HasSound());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheOutputAsHeard) {
    source->SetClip(music);
    source->SetVolume(0.5f);
    source->Play();
    source->SetMute(true);
    source->SetVolume(2.0f);  // clamped
    source->SetMute(false);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    // A volume set while muted still sends a change, but at 0.00. The clamped value is kept and
    // first heard at 1.00 when the mute is lifted.
    EXPECT_EQ(device, (std::vector<std::string>{"start 1 music vol 0.50", "change 1 vol 0.00", "change 1 vol 0.00",
                                                "change 1 vol 1.00"}));
}

TEST_F(AudioSourceTest, ChangingOrClearingTheClipStopsIt) {
    source->SetClip(music);
    source->Play();
    source->SetClip(music);  // the same clip: nothing happens
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(pop);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), pop);
    source->SetClip(nullptr);
    source->Play();  // nothing to play
    EXPECT_FALSE(source->IsPlaying());
    // One start and one stop for the whole test: setting the same clip, clearing it and playing
    // with none tell the device nothing.
    EXPECT_EQ(device, (std::vector<std::string>{"start 1 music vol 1.00", "stop 1"}));
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source->SetClip(music);
    source->Play();
    Seconds(1.0);
    source->Play();
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    // Without the restart this would be 2.5 s into a 2 s clip, and it would have ended.
    Seconds(1.5);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SoundGoesOnWhileTheGameClockIsPaused) {
    source->SetClip(music);
    source->Play();
    // At scale 0 game time stands still, yet four frames move the playback by 0.5 s: sound follows
    // unscaled time.
    Time::SetTimeScale(0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.5f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, DisabledSourceWarnsInsteadOfPlayingAndDisablingStops) {
    source->SetClip(music);
    source->Play();
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    LogCapture log;
    source->Play();
    source->PlayOneShot(pop);
    // HasSound also covers one-shots, so this shows that neither call started a voice.
    EXPECT_FALSE(source->HasSound());
    EXPECT_TRUE(log.Contains("AudioSource on 'Channel' cannot play while disabled"));
    EXPECT_TRUE(log.Contains("AudioSource on 'Channel' cannot play a one-shot while disabled"));

    // Must be set before the object is activated again, since that is when it starts the clip.
    source->playOnAwake = true;
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsVoices) {
    source->SetClip(music);
    source->Play();
    Destroy(source->GetGameObject());
    // The journal is read only after a frame in which the destruction can be carried out.
    Frames(1);
    EXPECT_EQ(device.back(), "stop 1");
    EXPECT_EQ(runtime->Service<AudioSystem>().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, ClipsLoadAsAssetsByName) {
    Glimmora::Testing::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Audio");
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // runtime reads it.
    std::ofstream(assets.Path() / "Audio" / "Confetti.json") << R"({"length": 1.5, "file": "Audio/confetti.ogg"})";
    std::ofstream(assets.Path() / "Audio" / "Silent.json") << R"({"file": "Audio/silent.ogg"})";
    RuntimeOptions options;
    options.dataDirectory = dataDir.Path();
    options.assetsDirectory = assets.Path();
    options.clock = clock;
    // Declared after `assets`, so it is destroyed before the temporary folder.
    Runtime own(options);
    LogCapture log;
    // The asset name is the path below the assets folder without ".json"; the clip itself is named
    // by the last part alone.
    auto* confetti = Resources::Load<AudioClip>("Audio/Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->GetName(), "Confetti");
    EXPECT_FLOAT_EQ(confetti->Length(), 1.5f);
    EXPECT_EQ(confetti->FilePath(), "Audio/confetti.ogg");
    // A missing length does not fail the load; it gives a clip of 0 s and a warning.
    auto* silent = Resources::Load<AudioClip>("Audio/Silent");
    ASSERT_NE(silent, nullptr);
    EXPECT_FLOAT_EQ(silent->Length(), 0.0f);
    EXPECT_TRUE(log.Contains("Audio clip 'Audio/Silent' has no length; it plays as 0 seconds"));
}

}  // namespace
