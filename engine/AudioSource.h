#pragma once
// A channel that plays one clip at a time, plus any number of one-shot sounds over it. Headless: playing is a
// playback time that the AudioSystem advances each frame, and a clip that does not loop ends by itself when
// its length has played. Every voice is also told to the system's AudioOutput.
#include "engine/AudioOutput.h"
#include "engine/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// A copy has the same clip and settings and plays nothing.
    AudioSource(const AudioSource& other);

    /// The channel's clip, or null.
    AudioClip* Clip() const;
    /// Changing the clip stops the one playing.
    void SetClip(AudioClip* newClip);
    /// Volume before muting, 0..1.
    float Volume() const { return volume; }
    /// 0..1.
    void SetVolume(float newVolume);
    /// A muted source plays on silently.
    bool IsMuted() const { return muted; }
    void SetMute(bool mute);
    /// The clip starts over when it ends instead of stopping.
    bool Loop() const { return loop; }
    void SetLoop(bool loops);
    /// Plays the clip whenever the object becomes active.
    bool playOnAwake = false;

    /// Plays the clip from its start (again, if it was playing).
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are until Resume.
    void Pause();
    /// Goes on from where Pause held.
    void Resume();
    /// Plays `oneShot` once over whatever plays, at `volumeScale` of the source's volume.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    /// The clip plays (one-shots do not count) and is not paused.
    bool IsPlaying() const { return main.id != 0 && !paused; }
    /// Held by Pause.
    bool IsPaused() const { return paused; }
    /// Seconds into the clip.
    float PlaybackTime() const { return main.time; }
    /// One-shots still sounding.
    int OneShotCount() const { return static_cast<int>(oneShots.size()); }
    /// The clip or a one-shot plays or is paused.
    bool HasSound() const { return main.id != 0 || !oneShots.empty(); }

    /// Advances playback by `seconds`; voices started in `frame` have had no time yet (the system calls it).
    void Step(float seconds, int64_t frame);

    /// Shown: plays when `playOnAwake`; hidden: stops.
    void OnEnable() override;
    void OnDisable() override;
    using Component::Start;  // the voice helper below must not hide the lifecycle call

private:
    struct Voice {
        uint64_t id = 0;  // 0: none
        Ref<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        int64_t startedFrame = 0;
    };

    AudioVoice Describe(const Voice& voice, bool loops) const;
    Voice StartVoice(AudioClip* sound, float volumeScale);
    void Changed();
    bool Advance(Voice& voice, float seconds, int64_t frame, bool loops);
    bool CanPlay(const char* what) const;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool muted = false;
    bool loop = false;
    bool paused = false;
    Voice main;
    std::vector<Voice> oneShots;
};

}  // namespace Engine
