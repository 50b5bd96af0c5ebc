#pragma once
// The game's music and sound effects on five audio channels, and the player's sound switch, stored as
// "DisableAudio". Other subsystems ask for a sound by role; every request is silent while sound is muted (by the
// player or while an advertisement shows). One instance lives for the whole run: the first becomes `instance` and
// survives scene changes, a later copy destroys its object.
#include "engine/Assets.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shop/ModeItemTypes.h"

#include <string_view>
#include <vector>

namespace Glimmora {

using AudioClipRef = Engine::Ref<Engine::AudioClip>;

struct GeneralAudio {
    AudioClipRef bgm;
    AudioClipRef confetti;
    AudioClipRef sparkle;
    AudioClipRef button;
    AudioClipRef moneyCollection;
};
GLIMMORA_RECORD(GeneralAudio, bgm, confetti, sparkle, button, moneyCollection)

struct GameplayAudio {
    AudioClipRef hairShave;
    AudioClipRef hairShaverBuzz;
    AudioClipRef dressCut;
    AudioClipRef soapBubbles;
    AudioClipRef showerWater;
    AudioClipRef sprayPaint;
    AudioClipRef hairPaint;
    AudioClipRef hairIron;
    AudioClipRef lipPaint;
    AudioClipRef eyeLash;
    AudioClipRef eyeBall;
    AudioClipRef eyeShadow;
    AudioClipRef eyeBrow;
};
GLIMMORA_RECORD(GameplayAudio, hairShave, hairShaverBuzz, dressCut, soapBubbles, showerWater, sprayPaint, hairPaint,
                hairIron, lipPaint, eyeLash, eyeBall, eyeShadow, eyeBrow)

struct ClientAudio {
    std::vector<AudioClipRef> changeFemaleClient;
    std::vector<AudioClipRef> happyFemaleClient;
    std::vector<AudioClipRef> sadFemaleClient;
    std::vector<AudioClipRef> changeMaleClient;
    std::vector<AudioClipRef> happyMaleClient;
    std::vector<AudioClipRef> sadMaleClient;
    AudioClipRef femaleVIP_Intro;
    AudioClipRef maleVIP_Intro;
};
GLIMMORA_RECORD(ClientAudio, changeFemaleClient, happyFemaleClient, sadFemaleClient, changeMaleClient,
                happyMaleClient, sadMaleClient, femaleVIP_Intro, maleVIP_Intro)

struct RevengeAudio {
    AudioClipRef laughingMaleClient;
    AudioClipRef laughingFemaleClient;
    AudioClipRef revengeMySisterIntro;
    AudioClipRef revengeMyBrotherIntro;
    AudioClipRef revengeMyBoyfriendIntro;
    AudioClipRef revengeMyGirlfriendIntro;
    AudioClipRef revengeMyBestieIntro;
};
GLIMMORA_RECORD(RevengeAudio, laughingMaleClient, laughingFemaleClient, revengeMySisterIntro, revengeMyBrotherIntro,
                revengeMyBoyfriendIntro, revengeMyGirlfriendIntro, revengeMyBestieIntro)

/// The manager's clips as one data asset ("Audio/AudioClips"): each clip by its asset path.
struct AudioClipTable : Engine::DataAsset {
    GeneralAudio generalAudio;
    GameplayAudio gameplayAudio;
    ClientAudio clientAudio;
    RevengeAudio revengeAudio;
};
void from_json(const Engine::Json& json, AudioClipTable& table);

class AudioManager : public Engine::Component {
public:
    /// The live manager; null until the first one is created.
    static inline Engine::Ref<AudioManager> instance;
    /// Where the authored clip table lives.
    static constexpr const char* kClipTablePath = "Audio/AudioClips";

    bool disableAudio = false;             // muted now: the player's switch, or an advertisement showing
    float hairShaveAudioInterval = 0.1f;   // minimum spacing of shaving sounds
    float cleanBubbleAudioInterval = 1.0f; // minimum spacing of soap-bubble sounds
    float hairIronAudioInterval = 1.0f;    // minimum spacing of hair-iron sounds
    bool blockAudio = false;               // the player's sound-off switch, mirrored to "DisableAudio"
    Engine::Ref<Engine::AudioSource> bgmSource;       // background music
    Engine::Ref<Engine::AudioSource> sfxSource1;      // every one-shot effect
    Engine::Ref<Engine::AudioSource> sfxSource2;      // paused and resumed with the others
    Engine::Ref<Engine::AudioSource> sfxLoopSource1;  // looping effects
    Engine::Ref<Engine::AudioSource> sfxLoopSource2;  // the dress-cut loop
    GeneralAudio generalAudio;
    GameplayAudio gameplayAudio;
    ClientAudio clientAudio;
    RevengeAudio revengeAudio;
    bool shaving = false;   // a shaving sound is within its interval
    bool bubbling = false;  // a soap-bubble sound is within its interval
    bool ironing = false;   // a hair-iron sound is within its interval

    bool DisableAudio() const { return disableAudio; }
    bool BlockAudio() const { return blockAudio; }
    const std::vector<AudioClipRef>& ChangeFemaleClient() const { return clientAudio.changeFemaleClient; }
    const std::vector<AudioClipRef>& HappyFemaleClient() const { return clientAudio.happyFemaleClient; }
    const std::vector<AudioClipRef>& SadFemaleClient() const { return clientAudio.sadFemaleClient; }
    const std::vector<AudioClipRef>& ChangeMaleClient() const { return clientAudio.changeMaleClient; }
    const std::vector<AudioClipRef>& HappyMaleClient() const { return clientAudio.happyMaleClient; }
    const std::vector<AudioClipRef>& SadMaleClient() const { return clientAudio.sadMaleClient; }

    /// A manager object with its five channels as children (music and the two loop channels looping) and the clips
    /// of the table at `clipTablePath`; the object to keep for the run (a later copy destroys itself).
    static AudioManager* Create(std::string_view clipTablePath = kClipTablePath);
    /// Takes the clips of the table asset at `path`; false (and the clips kept) when it cannot be read.
    bool LoadClips(std::string_view path = kClipTablePath);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One-shot effects on the first effects channel.
    void PlayConfettiAudio();
    void PlaySparkleAudio();
    void PlayButtonAudio();
    void PlayCashButtonAudio();
    void PlayRevengeReactionAudio(bool female);

    // Looping effects: `state` true starts, false stops; `removeFromSource` also clears the channel's clip.
    void SetLoopConfettiAudio(bool activeState);
    void SetLoopSparkleAudio(bool activeState);
    void SetHairShaverBuzzAudio(bool state, bool removeFromSource);
    void SetWaterRinsingAudio(bool state, bool removeFromSource);
    void SetSprayPaintAudio(bool state, bool removeFromSource);
    void SetHairIronAudio(bool state, bool removeFromSource);
    void SetHairDyeAudio(bool state, bool removeFromSource);
    void SetScissorSnippingAudio(bool state, bool removeFromSource);
    /// A looping clip on loop channel 1 or 2.
    void SetLoopingAudio1(Engine::AudioClip* clip, bool state, bool removeFromSource);
    void SetLoopingAudio2(Engine::AudioClip* clip, bool state, bool removeFromSource);

    // Throttled effects: a request within the interval of the previous one is dropped.
    void PlayHairShaveAudio();
    void PlayCleaningBubbleAudio();
    void PlayHairIronAudio();

    // Client voices.
    /// Plays one clip of `clips` chosen at random.
    void RandomFromList(const std::vector<AudioClipRef>& clips);
    /// A new client arrives.
    void PlaySwapClientAudio(bool female, bool vip);
    void PlayClientReactionAudio(bool happy, bool female);
    void PlayRevengeIntroAudio(RevengeGameplay::RevengeTypes revengeType);

    // Music and switches.
    /// Starts (true) or stops (false) the music.
    void SetBGMState(bool state);
    /// Unmutes (true) or mutes (false) without touching the music.
    void SetAudioState(bool activeState);
    /// The settings screen's sound button: flips and stores the player's switch.
    void ToggleAudioState();
    /// An advertisement shows (true) or closed (false): every channel pauses or resumes, unless the player muted.
    void PauseGameMusic(bool pause);

private:
    void PlayOneShot(Engine::AudioClip* clip);
    void SetLooping(Engine::AudioSource* source, Engine::AudioClip* clip, bool state, bool removeFromSource);
    void PlayThrottled(Engine::AudioClip* clip, bool AudioManager::*busy, float interval);
    Engine::Routine Throttle(AudioClipRef clip, bool AudioManager::*busy, float interval);
    void SubscribeToBridge();
    std::vector<Engine::AudioSource*> Channels() const;

    bool subscribedToBridge = false;
};

}  // namespace Glimmora
