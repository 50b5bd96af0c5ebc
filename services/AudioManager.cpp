/*
 * Plays the game's sounds through five channels: music, two for effects and two for loops.
 * One-shots go through PlayOneShot, loops through SetLooping, and rapidly repeated effects through
 * PlayThrottled, which drops calls while its busy flag is set. Two switches govern them:
 * blockAudio mirrors the player's stored choice, while disableAudio is the mute the playing
 * methods test, also changed by pauses and SetAudioState. Create builds the channels and loads the
 * clips, Awake settles which manager is the live one and reads the stored choice, and Start begins
 * the music.
 */
#include "services/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "services/QeltManager.h"

#include <fmt/format.h>

namespace Glimmora {

namespace {

// Key of the stored sound choice, shared by Awake, which reads it, and ToggleAudioState, which
// writes it; both must use the same one.
constexpr const char* kDisableAudioKey = "DisableAudio";

/// Clears a busy flag when its sequence ends, however it ends (stopped with its object included).
class BusyGuard {
public:
    // The flag is a pointer to member, so one guard type serves the separate busy flags of
    // shaving, bubbles and ironing.
    BusyGuard(Engine::Ref<AudioManager> owner, bool AudioManager::*flag) : manager(owner), busy(flag) {}
    ~BusyGuard() {
        // The manager is looked up through its Ref at the end, because the sequence may be torn
        // down together with the manager that owns the flag.
        if (AudioManager* audio = manager.Get()) audio->*busy = false;
    }
    // A copy would clear the flag when it is destroyed, while the original sequence is still
    // waiting.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    Engine::Ref<AudioManager> manager;
    bool AudioManager::*busy;
};

}  // namespace

// A group missing from the JSON keeps the value the table already has, so a partial file is
// accepted; only a value that is not an object throws.
void from_json(const Engine::Json& json, AudioClipTable& table) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for AudioClipTable");
    if (auto it = json.find("generalAudio"); it != json.end()) from_json(*it, table.generalAudio);
    if (auto it = json.find("gameplayAudio"); it != json.end()) from_json(*it, table.gameplayAudio);
    if (auto it = json.find("clientAudio"); it != json.end()) from_json(*it, table.clientAudio);
    if (auto it = json.find("revengeAudio"); it != json.end()) from_json(*it, table.revengeAudio);
}

// Builds the whole audio object in code: a parent with the manager and one child object per
// channel.
AudioManager* AudioManager::Create(std::string_view clipTablePath) {
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager");
    auto channel = [object](const char* name, bool loops) {
        auto* source = Engine::GameObject::Create(name, object)->AddComponent<Engine::AudioSource>();
        source->SetLoop(loops);
        return Engine::Ref<Engine::AudioSource>(source);
    };
    // Channels first: the manager starts the music when it starts.
    Engine::Ref<Engine::AudioSource> music = channel("BGM", true);
    Engine::Ref<Engine::AudioSource> effects1 = channel("SFX 1", false);
    Engine::Ref<Engine::AudioSource> effects2 = channel("SFX 2", false);
    Engine::Ref<Engine::AudioSource> loop1 = channel("SFX Loop 1", true);
    Engine::Ref<Engine::AudioSource> loop2 = channel("SFX Loop 2", true);
    auto* manager = object->AddComponent<AudioManager>();
    // Awake uses no channel, so the fields can be filled after the component is added; they must
    // be set before Start, which plays the music.
    manager->bgmSource = music;
    manager->sfxSource1 = effects1;
    manager->sfxSource2 = effects2;
    manager->sfxLoopSource1 = loop1;
    manager->sfxLoopSource2 = loop2;
    // The result is not tested: if the table can't be loaded, the manager is still returned, with
    // its clip groups as they were.
    manager->LoadClips(clipTablePath);
    // Must follow LoadClips, which fills generalAudio; before it there would be no loaded music
    // clip to assign.
    if (Engine::AudioSource* source = music.Get()) source->SetClip(manager->generalAudio.bgm.Get());
    return manager;
}

bool AudioManager::LoadClips(std::string_view path) {
    const AudioClipTable* table = Engine::Resources::Load<AudioClipTable>(path);
    // On failure none of the four groups has been touched, so clips loaded earlier remain in use.
    if (!table) return false;
    generalAudio = table->generalAudio;
    gameplayAudio = table->gameplayAudio;
    clientAudio = table->clientAudio;
    revengeAudio = table->revengeAudio;
    return true;
}

void AudioManager::Awake() {
    // The first manager wins, unlike AdManager, where the latest does. One already marked for
    // destruction doesn't count, so its replacement can take over before it is gone.
    if (AudioManager* existing = instance.Get(); existing && existing != this && !existing->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // Any stored value but 0 counts as sound off.
    blockAudio = Engine::PlayerPrefs::GetInt(kDisableAudioKey, 0) != 0;
    // Both switches start equal; later a pause or SetAudioState can move disableAudio alone.
    disableAudio = blockAudio;
    SubscribeToBridge();
}

void AudioManager::Start() {
    // A bridge made after this manager (same scene, later in order) still reaches the audio.
    SubscribeToBridge();
    // The music starts only if disableAudio is also clear, since SetBGMState does nothing while
    // muted.
    SetBGMState(!blockAudio);
}

void AudioManager::OnDestroy() {
    if (subscribedToBridge) {
        // The bridge may be gone before the audio, so it is looked up again and the handler
        // removed only if it still exists.
        if (QeltManager* bridge = QeltManager::Instance.Get())
            bridge->OnPauseGameMusic.Remove(this, &AudioManager::PauseGameMusic);
        subscribedToBridge = false;
    }
    // A duplicate turned away in Awake also comes through here and must not clear the reference to
    // the live manager.
    if (instance.Get() == this) instance.Reset();
}

void AudioManager::SubscribeToBridge() {
    // Awake and Start both call this; without the flag the handler would be added twice and one
    // pause would run it twice.
    if (subscribedToBridge) return;
    if (QeltManager* bridge = QeltManager::Instance.Get()) {
        bridge->OnPauseGameMusic.Add(this, &AudioManager::PauseGameMusic);
        subscribedToBridge = true;
    }
}

// Collects the channels that still exist, so the callers that stop, pause or resume them need no
// null test.
std::vector<Engine::AudioSource*> AudioManager::Channels() const {
    std::vector<Engine::AudioSource*> channels;
    for (const auto* source : {&bgmSource, &sfxSource1, &sfxSource2, &sfxLoopSource1, &sfxLoopSource2})
        if (Engine::AudioSource* channel = source->Get()) channels.push_back(channel);
    return channels;
}

// ---- one-shots -----------------------------------------------------------------------------------------------------

void AudioManager::PlayOneShot(Engine::AudioClip* clip) {
    // Mute and missing clips are filtered here, so the small Play methods can pass on whatever
    // their table holds.
    if (disableAudio || !clip) return;
    if (Engine::AudioSource* source = sfxSource1.Get()) source->PlayOneShot(clip);
}

void AudioManager::PlayConfettiAudio() { PlayOneShot(generalAudio.confetti.Get()); }
void AudioManager::PlaySparkleAudio() { PlayOneShot(generalAudio.sparkle.Get()); }
void AudioManager::PlayButtonAudio() { PlayOneShot(generalAudio.button.Get()); }
void AudioManager::PlayCashButtonAudio() { PlayOneShot(generalAudio.moneyCollection.Get()); }

void AudioManager::PlayRevengeReactionAudio(bool female) {
    PlayOneShot(female ? revengeAudio.laughingFemaleClient.Get() : revengeAudio.laughingMaleClient.Get());
}

// ---- loops ---------------------------------------------------------------------------------------------------------

void AudioManager::SetLooping(Engine::AudioSource* source, Engine::AudioClip* clip, bool state, bool removeFromSource) {
    // While muted, requests to stop are ignored as well as requests to start, so whoever mutes
    // must deal with running loops.
    if (disableAudio || !source) return;
    if (state) {
        // Repeating the request for a loop that is already playing changes nothing, so it can be
        // made continually without restarting the sound. A stopped channel that kept its clip
        // takes the second branch and only needs Play.
        if (source->Clip() != clip) {
            source->SetClip(clip);
            source->Play();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
        return;
    }
    // The clip shows who holds the channel. If spray paint replaced the shower on loop 1, a late
    // request to stop the shower finds another clip and leaves the spray running.
    if (source->Clip() != clip) return;  // another clip plays (or none): not ours to stop
    if (source->IsPlaying()) source->Stop();
    // Without removal the clip stays assigned, and the next start of the same loop skips SetClip.
    if (removeFromSource) source->SetClip(nullptr);
}

void AudioManager::SetLoopingAudio1(Engine::AudioClip* clip, bool state, bool removeFromSource) {
    SetLooping(sfxLoopSource1.Get(), clip, state, removeFromSource);
}

void AudioManager::SetLoopingAudio2(Engine::AudioClip* clip, bool state, bool removeFromSource) {
    SetLooping(sfxLoopSource2.Get(), clip, state, removeFromSource);
}

// Shares loop channel 1 with the sparkle, shaver, water, spray, iron and dye loops, so starting
// one of them replaces the one before. The clip stays on the channel after stopping.
void AudioManager::SetLoopConfettiAudio(bool activeState) {
    SetLoopingAudio1(generalAudio.confetti.Get(), activeState, false);
}
void AudioManager::SetLoopSparkleAudio(bool activeState) {
    SetLoopingAudio1(generalAudio.sparkle.Get(), activeState, false);
}
void AudioManager::SetHairShaverBuzzAudio(bool state, bool removeFromSource) {
    SetLoopingAudio1(gameplayAudio.hairShaverBuzz.Get(), state, removeFromSource);
}
void AudioManager::SetWaterRinsingAudio(bool state, bool removeFromSource) {
    SetLoopingAudio1(gameplayAudio.showerWater.Get(), state, removeFromSource);
}
void AudioManager::SetSprayPaintAudio(bool state, bool removeFromSource) {
    SetLoopingAudio1(gameplayAudio.sprayPaint.Get(), state, removeFromSource);
}
void AudioManager::SetHairIronAudio(bool state, bool removeFromSource) {
    SetLoopingAudio1(gameplayAudio.hairIron.Get(), state, removeFromSource);
}
void AudioManager::SetHairDyeAudio(bool state, bool removeFromSource) {
    SetLoopingAudio1(gameplayAudio.hairPaint.Get(), state, removeFromSource);
}
// Uses loop channel 2, so the snipping can sound together with a loop on channel 1 and neither
// replaces the other.
void AudioManager::SetScissorSnippingAudio(bool state, bool removeFromSource) {
    SetLoopingAudio2(gameplayAudio.dressCut.Get(), state, removeFromSource);
}

// ---- throttled -----------------------------------------------------------------------------------------------------

void AudioManager::PlayThrottled(Engine::AudioClip* clip, bool AudioManager::*busy, float interval) {
    // Calls made during the interval are dropped, not queued. With an interval of 0.5 seconds,
    // calls at 0, 0.2 and 0.6 sound at 0 and 0.6. A muted call returns before it can occupy the
    // flag.
    if (disableAudio || this->*busy) return;
    StartCoroutine(Throttle(clip, busy, interval));
}

// The clip is taken as a Ref by value because the coroutine outlives the call that started it; its
// frame keeps its own copy.
Engine::Routine AudioManager::Throttle(AudioClipRef clip, bool AudioManager::*busy, float interval) {
    this->*busy = true;
    // Lives in the coroutine's frame until the wait is over, which is what holds the flag for the
    // whole interval. A null clip plays nothing but still occupies the flag that long.
    BusyGuard guard(this, busy);
    PlayOneShot(clip.Get());
    co_await Engine::WaitSeconds(interval);
}

void AudioManager::PlayHairShaveAudio() {
    PlayThrottled(gameplayAudio.hairShave.Get(), &AudioManager::shaving, hairShaveAudioInterval);
}
void AudioManager::PlayCleaningBubbleAudio() {
    PlayThrottled(gameplayAudio.soapBubbles.Get(), &AudioManager::bubbling, cleanBubbleAudioInterval);
}
// Plays the same clip that SetHairIronAudio loops, but as separate one-shots on the effects
// channel.
void AudioManager::PlayHairIronAudio() {
    PlayThrottled(gameplayAudio.hairIron.Get(), &AudioManager::ironing, hairIronAudioInterval);
}

// ---- client voices -------------------------------------------------------------------------------------------------

void AudioManager::RandomFromList(const std::vector<AudioClipRef>& clips) {
    // An empty list must leave here, as the draw below would have no valid index. It passes
    // silently; callers that want a report test for it themselves.
    if (disableAudio || clips.empty()) return;
    // The result is used as an index unchecked, which relies on the upper bound being excluded:
    // three clips give 0, 1 or 2.
    int index = Engine::Random::Range(0, static_cast<int>(clips.size()));
    Engine::AudioClip* clip = clips[static_cast<size_t>(index)].Get();
    if (!clip) {
        Engine::Log::Error(fmt::format("RandomFromList of ClipArray Element Null Reference at {}", index));
        return;
    }
    PlayOneShot(clip);
}

void AudioManager::PlaySwapClientAudio(bool female, bool vip) {
    // Tested before the lookups so that missing clips are not logged while the sound is off.
    if (disableAudio) return;
    // Ordinary clients draw at random from a list by gender; a VIP has one fixed intro.
    if (!vip) {
        const std::vector<AudioClipRef>& clips = female ? clientAudio.changeFemaleClient : clientAudio.changeMaleClient;
        if (clips.empty()) {
            Engine::Log::Error(female ? "No Audio for Change Female Client in AudioManager"
                                      : "No Audio for Change Male Client in AudioManager");
            return;
        }
        RandomFromList(clips);
        return;
    }
    Engine::AudioClip* intro = female ? clientAudio.femaleVIP_Intro.Get() : clientAudio.maleVIP_Intro.Get();
    if (!intro) {
        Engine::Log::Error(female ? "No Audio for Female VIP Intro in AudioManager"
                                  : "No Audio for Male VIP Intro in AudioManager");
        return;
    }
    PlayOneShot(intro);
}

void AudioManager::PlayClientReactionAudio(bool happy, bool female) {
    if (happy) {
        RandomFromList(female ? clientAudio.happyFemaleClient : clientAudio.happyMaleClient);
    } else {
        RandomFromList(female ? clientAudio.sadFemaleClient : clientAudio.sadMaleClient);
    }
}

// The first four cases pick the clip by the target of the revenge: BroToLilSis plays the sister's
// intro. Types without a case stay silent.
void AudioManager::PlayRevengeIntroAudio(RevengeGameplay::RevengeTypes revengeType) {
    using RevengeGameplay::RevengeTypes;
    switch (revengeType) {
        case RevengeTypes::BroToLilSis: PlayOneShot(revengeAudio.revengeMySisterIntro.Get()); break;
        case RevengeTypes::LilSisToBro: PlayOneShot(revengeAudio.revengeMyBrotherIntro.Get()); break;
        case RevengeTypes::GuyToExGF: PlayOneShot(revengeAudio.revengeMyGirlfriendIntro.Get()); break;
        case RevengeTypes::GirlToExBF: PlayOneShot(revengeAudio.revengeMyBoyfriendIntro.Get()); break;
        case RevengeTypes::GirlBestfriend: PlayOneShot(revengeAudio.revengeMyBestieIntro.Get()); break;
        default: break;
    }
}

// ---- music and switches --------------------------------------------------------------------------------------------

void AudioManager::SetBGMState(bool state) {
    // A muted manager ignores both directions, so this cannot stop music while disableAudio is
    // set.
    if (disableAudio) return;
    Engine::AudioSource* music = bgmSource.Get();
    if (!music) return;
    // Play is skipped when the music already runs, so asking again does not disturb it.
    if (state && !music->IsPlaying()) {
        music->Play();
    } else if (!state && music->IsPlaying()) {
        music->Stop();
    }
}

// Changes the working mute only: the stored choice, blockAudio and the channels already playing
// stay as they are.
void AudioManager::SetAudioState(bool activeState) { disableAudio = !activeState; }

void AudioManager::ToggleAudioState() {
    blockAudio = !blockAudio;
    // Stored as 1 or 0, matching the test against 0 in Awake, so the choice holds at the next
    // launch.
    Engine::PlayerPrefs::SetInt(kDisableAudioKey, blockAudio ? 1 : 0);
    disableAudio = blockAudio;
    if (blockAudio) {
        // Every channel falls silent, loops included: a loop left playing could not be stopped while muted.
        for (Engine::AudioSource* channel : Channels())
            if (channel->HasSound()) channel->Stop();
        return;
    }
    // Only the music is started again. The loops were stopped above and come back when their next
    // start request reaches SetLooping.
    if (Engine::AudioSource* music = bgmSource.Get(); music && !music->IsPlaying()) music->Play();
}

void AudioManager::PauseGameMusic(bool pause) {
    // With the sound switched off by the player, the end of a pause would otherwise set
    // disableAudio to false and bring effects back against that choice.
    if (blockAudio) return;
    // Blocks new one-shots and loop changes during the pause; the loop below handles what is
    // already playing.
    disableAudio = pause;
    for (Engine::AudioSource* channel : Channels()) {
        if (pause) {
            channel->Pause();
        } else {
            channel->Resume();
        }
    }
}

}  // namespace Glimmora
