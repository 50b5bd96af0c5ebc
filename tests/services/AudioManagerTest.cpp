/*
 * Checks the audio manager by recording which clips reach the output device and by looking at the
 * state of its channels. The recording device replaces the audio system's output before a manager
 * exists, and the manager is then built in a scene, whose music start is dropped from the record.
 * From there the tests follow requests to clips, the rules of the looping channels and the spacing
 * of throttled sounds. They also cover the two sources of silence, the player's stored switch and
 * the pause sent by the advertisement bridge, and the manager's survival across scenes.
 */
#include "services/AudioManager.h"

#include "engine/AudioOutput.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "services/QeltManager.h"
#include "tests/services/SdkFixture.h"
#include "tests/services/StartedClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::AudioManager;
using Glimmora::QeltManager;
using Glimmora::RevengeGameplay::RevengeTypes;
using Glimmora::Testing::SdkTest;
using Glimmora::Testing::StartedClips;

namespace {

class AudioManagerTest : public SdkTest {
protected:
    // The plain pointer is taken before the move, because the unique pointer is empty afterwards.
    // From then on the audio system owns the device and the tests only look into it.
    void SetUp() override {
        auto output = std::make_unique<StartedClips>();
        device = output.get();
        runtime->Service<AudioSystem>().SetOutput(std::move(output));
    }

    // The music starts while the manager is being set up, so the record is cleared after the first
    // frame. Tests that use this helper therefore see only the clips they ask for themselves.
    AudioManager* MakeAudio(const std::string& sceneName = "Audio") {
        LoadScene(sceneName, [] { AudioManager::Create(); });
        Frames(1);
        device->started.clear();
        return AudioManager::instance.Get();
    }

    // Borrowed from the audio system. A test that makes a new runtime has to install another
    // device and set this pointer again.
    StartedClips* device = nullptr;
};

using Call = std::function<void(AudioManager&)>;

// One request with the clips it must start; an empty list means that the request has to stay
// silent.
struct SoundCase {
    const char* name;
    Call call;
    std::vector<std::string> expected;  // clips started
};

// Shared by two tests: one expects these clips, the other makes the same calls with sound off and
// expects none. Requests that choose from a list of voices are left out, as their clip is not
// fixed. The last row casts 9 to the story type to stand for a value without a story, which must
// start nothing.
const std::vector<SoundCase>& EveryRequest() {
    static const std::vector<SoundCase> cases = {
        {"confetti", [](AudioManager& a) { a.PlayConfettiAudio(); }, {"Confetti"}},
        {"sparkle", [](AudioManager& a) { a.PlaySparkleAudio(); }, {"Sparkle"}},
        {"button", [](AudioManager& a) { a.PlayButtonAudio(); }, {"Button"}},
        {"cash button", [](AudioManager& a) { a.PlayCashButtonAudio(); }, {"MoneyCollection"}},
        {"female laugh", [](AudioManager& a) { a.PlayRevengeReactionAudio(true); }, {"Laughing Female Client"}},
        {"male laugh", [](AudioManager& a) { a.PlayRevengeReactionAudio(false); }, {"Laughing Male Client"}},
        {"confetti loop", [](AudioManager& a) { a.SetLoopConfettiAudio(true); }, {"Confetti"}},
        {"sparkle loop", [](AudioManager& a) { a.SetLoopSparkleAudio(true); }, {"Sparkle"}},
        {"shaver buzz", [](AudioManager& a) { a.SetHairShaverBuzzAudio(true, false); }, {"HairShaverBuzz"}},
        {"rinsing", [](AudioManager& a) { a.SetWaterRinsingAudio(true, false); }, {"ShowerWater"}},
        {"spray paint", [](AudioManager& a) { a.SetSprayPaintAudio(true, false); }, {"SprayPaint"}},
        {"hair iron loop", [](AudioManager& a) { a.SetHairIronAudio(true, false); }, {"HairIron"}},
        {"hair dye", [](AudioManager& a) { a.SetHairDyeAudio(true, false); }, {"HairPaint"}},
        {"scissors", [](AudioManager& a) { a.SetScissorSnippingAudio(true, false); }, {"DressCut"}},
        {"shave", [](AudioManager& a) { a.PlayHairShaveAudio(); }, {"HairShave"}},
        {"bubbles", [](AudioManager& a) { a.PlayCleaningBubbleAudio(); }, {"SoapBubbles"}},
        {"hair iron", [](AudioManager& a) { a.PlayHairIronAudio(); }, {"HairIron"}},
        {"female VIP", [](AudioManager& a) { a.PlaySwapClientAudio(true, true); }, {"FemaleVIP Intro"}},
        {"male VIP", [](AudioManager& a) { a.PlaySwapClientAudio(false, true); }, {"MaleVIP Intro"}},
        {"sister story", [](AudioManager& a) { a.PlayRevengeIntroAudio(RevengeTypes::BroToLilSis); },
         {"Revenge My Sister Intro"}},
        {"brother story", [](AudioManager& a) { a.PlayRevengeIntroAudio(RevengeTypes::LilSisToBro); },
         {"Revenge My Brother Intro"}},
        {"girlfriend story", [](AudioManager& a) { a.PlayRevengeIntroAudio(RevengeTypes::GuyToExGF); },
         {"Revenge My Girlfriend Intro"}},
        {"boyfriend story", [](AudioManager& a) { a.PlayRevengeIntroAudio(RevengeTypes::GirlToExBF); },
         {"Revenge My Boyfriend Intro"}},
        {"bestie story", [](AudioManager& a) { a.PlayRevengeIntroAudio(RevengeTypes::GirlBestfriend); },
         {"Revenge My Bestie Intro"}},
        {"unknown story", [](AudioManager& a) { a.PlayRevengeIntroAudio(static_cast<RevengeTypes>(9)); }, {}},
    };
    return cases;
}

TEST_F(AudioManagerTest, EachRequestPlaysItsClip) {
    AudioManager* audio = MakeAudio();
    ASSERT_NE(audio, nullptr);
    for (const SoundCase& c : EveryRequest()) {
        SCOPED_TRACE(c.name);
        c.call(*audio);
        // The whole record is compared, so an extra clip fails just like a missing or wrong one.
        EXPECT_EQ(device->started, c.expected);
        // Each case starts from quiet channels and clear throttles.
        for (auto* channel : {audio->sfxSource1.Get(), audio->sfxLoopSource1.Get(), audio->sfxLoopSource2.Get()})
            channel->Stop();
        // The pause outlasts the throttles. Without it a request could be dropped because of an
        // earlier one, and the channels are stopped because a loop that already plays its clip is
        // not started again: the hair iron, for example, is both a loop and a single sound.
        runtime->StepFor(1.5);
        device->started.clear();
    }
}

TEST_F(AudioManagerTest, ClientVoicesComeFromTheirLists) {
    AudioManager* audio = MakeAudio();
    struct Case {
        const char* name;
        Call call;
        const char* prefix;
    };
    const Case cases[] = {
        {"new female client", [](AudioManager& a) { a.PlaySwapClientAudio(true, false); }, "ChangeFemaleClient "},
        {"new male client", [](AudioManager& a) { a.PlaySwapClientAudio(false, false); }, "ChangeMaleClient "},
        {"happy female", [](AudioManager& a) { a.PlayClientReactionAudio(true, true); }, "HappyFemaleClient "},
        {"sad female", [](AudioManager& a) { a.PlayClientReactionAudio(false, true); }, "SadFemaleClient "},
        {"happy male", [](AudioManager& a) { a.PlayClientReactionAudio(true, false); }, "HappyMaleClient "},
        {"sad male", [](AudioManager& a) { a.PlayClientReactionAudio(false, false); }, "SadMaleClient "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clip is picked from a list, so one call would show only one entry. Eight calls must
        // give eight starts, all with the prefix of the right list, which also shows that client
        // voices are not throttled.
        for (int i = 0; i < 8; ++i) c.call(*audio);
        ASSERT_EQ(device->started.size(), 8u);
        for (const std::string& clip : device->started) EXPECT_TRUE(clip.starts_with(c.prefix)) << clip;
        device->started.clear();
    }
}

TEST_F(AudioManagerTest, MissingClientClipsAreReportedAndPlayNothing) {
    AudioManager* audio = MakeAudio();
    // Two ways of having no clip are set up. Most lists are empty and the VIP clips unset, while
    // the happy male list has one entry that refers to nothing. The latter passes a check for
    // emptiness and must be caught on the chosen element, hence its different message with index
    // 0.
    audio->clientAudio = {};
    audio->clientAudio.happyMaleClient = {Glimmora::AudioClipRef()};
    LogCapture log;
    audio->PlaySwapClientAudio(true, false);
    audio->PlaySwapClientAudio(false, false);
    audio->PlaySwapClientAudio(true, true);
    audio->PlaySwapClientAudio(false, true);
    audio->PlayClientReactionAudio(true, false);
    audio->PlayClientReactionAudio(false, false);
    EXPECT_TRUE(device->started.empty());
    for (const char* line : {"No Audio for Change Female Client in AudioManager",
                             "No Audio for Change Male Client in AudioManager",
                             "No Audio for Female VIP Intro in AudioManager",
                             "No Audio for Male VIP Intro in AudioManager",
                             "RandomFromList of ClipArray Element Null Reference at 0"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AudioManagerTest, EverythingIsSilentWhileSoundIsSwitchedOff) {
    AudioManager* audio = MakeAudio();
    ASSERT_TRUE(audio->bgmSource->IsPlaying());
    audio->ToggleAudioState();
    // The stored value is inverted in sense: 1 means that sound is off.
    EXPECT_EQ(PlayerPrefs::GetInt("DisableAudio", -1), 1);
    EXPECT_TRUE(audio->BlockAudio());
    EXPECT_FALSE(audio->bgmSource->IsPlaying());
    for (const SoundCase& c : EveryRequest()) c.call(*audio);
    // Adds the voices that the shared list leaves out, in all four combinations of mood and
    // client.
    for (bool happy : {false, true})
        for (bool female : {false, true}) audio->PlayClientReactionAudio(happy, female);
    audio->PlaySwapClientAudio(true, false);
    // A direct request for the music must not get round the switch either. The two seconds after
    // it would reveal a start that was merely delayed.
    audio->SetBGMState(true);
    runtime->StepFor(2.0);
    EXPECT_TRUE(device->started.empty());
    // The channels are asked as well as the device, so a sound left waiting on one of them would
    // also be noticed.
    for (auto* channel : {audio->bgmSource.Get(), audio->sfxSource1.Get(), audio->sfxSource2.Get(),
                          audio->sfxLoopSource1.Get(), audio->sfxLoopSource2.Get()})
        EXPECT_FALSE(channel->HasSound()) << channel->GetName();
}

TEST_F(AudioManagerTest, SwitchingSoundOffSilencesALoopThatWasPlaying) {
    AudioManager* audio = MakeAudio();
    // A loop has no end of its own, so blocking new requests is not enough: the switch must also
    // stop what is already running. After switching back, the music is expected to start again by
    // itself.
    audio->SetWaterRinsingAudio(true, false);
    ASSERT_TRUE(audio->sfxLoopSource1->IsPlaying());
    audio->ToggleAudioState();
    EXPECT_FALSE(audio->sfxLoopSource1->IsPlaying());
    audio->ToggleAudioState();
    EXPECT_EQ(PlayerPrefs::GetInt("DisableAudio", -1), 0);
    EXPECT_TRUE(audio->bgmSource->IsPlaying()) << "the music starts again";
}

TEST_F(AudioManagerTest, TheStoredSwitchDecidesWhetherTheMusicStarts) {
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        bool muted;
    };
    // A missing value and 0 leave the sound on; 1 and the unexpected 7 both switch it off.
    for (const Case& c : {Case{"never stored", -1, false}, Case{"on", 0, false}, Case{"off", 1, true},
                          Case{"another value", 7, true}}) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        // The setup is written out here because the usual helper clears the record, and the start
        // of the music is the very thing being observed. The stored value has to be written before
        // the scene loads, since the manager decides on the music as it starts.
        auto output = std::make_unique<StartedClips>();
        device = output.get();
        runtime->Service<AudioSystem>().SetOutput(std::move(output));
        if (c.stored >= 0) PlayerPrefs::SetInt("DisableAudio", c.stored);
        LoadScene("Audio", [] { AudioManager::Create(); });
        Frames(1);
        AudioManager* audio = AudioManager::instance.Get();
        ASSERT_NE(audio, nullptr);
        EXPECT_EQ(audio->BlockAudio(), c.muted);
        EXPECT_EQ(audio->DisableAudio(), c.muted);
        EXPECT_EQ(audio->bgmSource->IsPlaying(), !c.muted);
        EXPECT_EQ(device->started, c.muted ? std::vector<std::string>{} : std::vector<std::string>{"Bgm"});
    }
}

TEST_F(AudioManagerTest, LoopingChannelsFollowTheirRules) {
    AudioManager* audio = MakeAudio();
    AudioSource* loop = audio->sfxLoopSource1.Get();
    AudioClip* buzz = audio->gameplayAudio.hairShaverBuzz.Get();

    audio->SetHairShaverBuzzAudio(true, false);
    runtime->StepFor(0.5);
    // The position after half a second is the reference. No time passes before the second request,
    // so an exact match is right: a restart would put the position back to the beginning.
    float played = loop->PlaybackTime();
    audio->SetHairShaverBuzzAudio(true, false);
    EXPECT_EQ(loop->PlaybackTime(), played) << "the same clip playing is not restarted";
    EXPECT_EQ(device->started.size(), 1u);

    // A stop request names its clip and counts only if the channel holds that clip. Here spray
    // paint is stopped while the shaver buzzes, so neither the sound nor the clip may change, even
    // with removal asked for.
    audio->SetSprayPaintAudio(false, true);
    EXPECT_TRUE(loop->IsPlaying()) << "stopping another clip leaves the channel playing";
    EXPECT_EQ(loop->Clip(), buzz);

    audio->SetHairShaverBuzzAudio(false, false);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip(), buzz) << "kept without removeFromSource";
    // The channel is already silent at this point, yet the removal must still be carried out
    // because it holds the named clip.
    audio->SetHairShaverBuzzAudio(false, true);
    EXPECT_EQ(loop->Clip(), nullptr) << "a stopped channel holding the clip lets it go";

    // Starting is not bound by that rule: the newest clip takes over the channel even from a loop
    // that is still running. Stopping it with removal then silences and empties the channel in one
    // call.
    audio->SetSprayPaintAudio(true, false);
    audio->SetWaterRinsingAudio(true, false);
    EXPECT_EQ(loop->Clip(), audio->gameplayAudio.showerWater.Get()) << "a different clip takes the channel";
    EXPECT_TRUE(loop->IsPlaying());
    audio->SetWaterRinsingAudio(false, true);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip(), nullptr);

    audio->SetScissorSnippingAudio(true, false);
    EXPECT_TRUE(audio->sfxLoopSource2->IsPlaying());
    EXPECT_FALSE(loop->IsPlaying()) << "the dress-cut loop has a channel of its own";
}

TEST_F(AudioManagerTest, ThrottledSoundsKeepTheirSpacing) {
    // The same request is made twice, `apart` seconds from each other, and `sounds` is the number
    // of clips that the pair must start.
    struct Case {
        const char* name;
        Call call;
        double apart;
        size_t sounds;
    };
    // The pairs enclose the limits instead of naming them: bubbles are held back at 0.5 s and let
    // through at 1.1 s, shaves at 0.05 s and 0.15 s.
    const Case cases[] = {
        {"bubbles half a second apart", [](AudioManager& a) { a.PlayCleaningBubbleAudio(); }, 0.5, 1},
        {"bubbles over a second apart", [](AudioManager& a) { a.PlayCleaningBubbleAudio(); }, 1.1, 2},
        {"shaves 0.05 s apart", [](AudioManager& a) { a.PlayHairShaveAudio(); }, 0.05, 1},
        {"shaves 0.15 s apart", [](AudioManager& a) { a.PlayHairShaveAudio(); }, 0.15, 2},
        {"irons half a second apart", [](AudioManager& a) { a.PlayHairIronAudio(); }, 0.5, 1},
    };
    AudioManager* audio = MakeAudio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*audio);
        // Steps of a hundredth of a second are fine enough to tell 0.05 s from 0.15 s; coarser
        // frames could carry a short gap past the limit.
        runtime->StepFor(c.apart, 0.01);
        c.call(*audio);
        EXPECT_EQ(device->started.size(), c.sounds);
        // Lets the throttle run out, or the first call of the next case would be swallowed and its
        // count would be one too low.
        runtime->StepFor(1.5);
        device->started.clear();
    }
}

TEST_F(AudioManagerTest, AThrottleCutShortByDeactivationDoesNotSilenceTheSoundForever) {
    AudioManager* audio = MakeAudio();
    audio->PlayCleaningBubbleAudio();
    // No frame runs between the two requests, so the throttle cannot have expired in the ordinary
    // way. The second sound is possible only if switching the object off and on clears the flag; a
    // flag left set would block the bubbles from then on.
    audio->GetGameObject()->SetActive(false);
    audio->GetGameObject()->SetActive(true);
    EXPECT_FALSE(audio->bubbling);
    audio->PlayCleaningBubbleAudio();
    EXPECT_EQ(device->started.size(), 2u);
}

TEST_F(AudioManagerTest, AnAdvertisementPausesEveryChannelUnlessSoundIsOff) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    AudioManager* audio = MakeAudio("Main");
    audio->SetHairShaverBuzzAudio(true, false);
    audio->PlayConfettiAudio();
    device->started.clear();

    // While the pause lasts, the manager reports audio as disabled although the player has
    // switched nothing off. The channels are paused and not stopped, which lets the music and the
    // loop carry on afterwards.
    bridge->OnPauseGameMusic.Invoke(true);
    EXPECT_TRUE(audio->DisableAudio());
    for (auto* channel : {audio->bgmSource.Get(), audio->sfxSource1.Get(), audio->sfxLoopSource1.Get()})
        EXPECT_TRUE(channel->IsPaused()) << channel->GetName();
    audio->PlayButtonAudio();
    EXPECT_TRUE(device->started.empty()) << "effects are muted while the advertisement shows";

    bridge->OnPauseGameMusic.Invoke(false);
    EXPECT_FALSE(audio->DisableAudio());
    EXPECT_TRUE(audio->bgmSource->IsPlaying());
    EXPECT_TRUE(audio->sfxLoopSource1->IsPlaying());

    // With the player's switch off, a full pause and resume must change nothing. The end of an
    // advertisement may lift only its own silence, not the player's.
    audio->ToggleAudioState();
    bridge->OnPauseGameMusic.Invoke(true);
    bridge->OnPauseGameMusic.Invoke(false);
    EXPECT_TRUE(audio->DisableAudio()) << "the player's switch stays";
    EXPECT_FALSE(audio->bgmSource->IsPaused());
}

TEST_F(AudioManagerTest, AWatchedVideoPausesTheMusicThroughTheBridge) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    AudioManager* audio = MakeAudio("Main");
    LetAdsLoad();
    // Uses a real rewarded video in place of a hand-made event: after one second it is showing and
    // the music is paused, and after four it is over and the music plays again.
    bridge->ShowRewardingAd("CollectReward", nullptr);
    runtime->StepFor(1.0);
    EXPECT_TRUE(audio->bgmSource->IsPaused());
    runtime->StepFor(3.0);
    EXPECT_TRUE(audio->bgmSource->IsPlaying());
}

TEST_F(AudioManagerTest, ABridgeMadeAfterTheManagerInTheSameSceneStillPausesIt) {
    InstallSimulator();
    // The bridge is created after the audio manager, so it cannot be found at the moment the
    // manager is made. The manager has to connect to it later, within the first frame, or
    // advertisements would play over the music.
    LoadScene("Loading", [] {
        AudioManager::Create();
        GameObject::Create("QeltManager")->AddComponent<QeltManager>(SdkTest::TestBridgeSettings());
    });
    Frames(1);
    QeltManager::Instance->OnPauseGameMusic.Invoke(true);
    EXPECT_TRUE(AudioManager::instance->bgmSource->IsPaused());
}

TEST_F(AudioManagerTest, ASecondCopyDestroysItselfAndTheFirstSurvivesSceneChanges) {
    AudioManager* first = MakeAudio();
    // The second scene builds a manager of its own, as happens when a scene containing one is
    // entered again. The newcomer must remove itself and leave the shared instance alone, and the
    // music must still be playing after the change.
    runtime->Scenes().Register("Main", [] { AudioManager::Create(); });
    runtime->Scenes().LoadScene("Main");
    Frames(2);
    EXPECT_EQ(AudioManager::instance.Get(), first);
    EXPECT_TRUE(first->bgmSource->IsPlaying());
    int managers = 0;
    for (GameObject* object : runtime->SceneObjects(true)) managers += object->GetComponent<AudioManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(AudioManagerTest, EveryAuthoredClipOfTheTableExists) {
    // The capture begins before the manager is made, because a clip that cannot be loaded would be
    // reported during that setup.
    LogCapture log;
    AudioManager* audio = MakeAudio();
    const auto& g = audio->generalAudio;
    const auto& p = audio->gameplayAudio;
    const auto& c = audio->clientAudio;
    const auto& r = audio->revengeAudio;
    // The 27 single clips come first, so a failure at index 27 or above points to one of the
    // client lists appended below.
    std::vector<Glimmora::AudioClipRef> clips = {
        g.bgm, g.confetti, g.sparkle, g.button, g.moneyCollection, p.hairShave, p.hairShaverBuzz, p.dressCut,
        p.soapBubbles, p.showerWater, p.sprayPaint, p.hairPaint, p.hairIron, p.lipPaint, p.eyeLash, p.eyeBall,
        p.eyeShadow, p.eyeBrow, c.femaleVIP_Intro, c.maleVIP_Intro, r.laughingMaleClient, r.laughingFemaleClient,
        r.revengeMySisterIntro, r.revengeMyBrotherIntro, r.revengeMyBoyfriendIntro, r.revengeMyGirlfriendIntro,
        r.revengeMyBestieIntro};
    for (const auto* list : {&c.changeFemaleClient, &c.happyFemaleClient, &c.sadFemaleClient, &c.changeMaleClient,
                             &c.happyMaleClient, &c.sadMaleClient}) {
        EXPECT_FALSE(list->empty());
        clips.insert(clips.end(), list->begin(), list->end());
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        // A missing clip ends the test here, before the next line reads its length through the
        // reference.
        ASSERT_TRUE(clips[i]) << "clip " << i;
        EXPECT_GT(clips[i]->Length(), 0.0f) << clips[i]->Path();
    }
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

}  // namespace
