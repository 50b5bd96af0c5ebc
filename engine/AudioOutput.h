#pragma once
// Where sounds go. The engine runs headless: sound is time and state, and the NullAudioOutput plays nothing. A
// device implements this interface later and is given to the AudioSystem; the sources tell it every voice
// they start, change and stop.
#include <cstdint>

namespace Engine {

class AudioClip;

/// One sound playing on a source: its clip, or a one-shot.
struct AudioVoice {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;  // valid for the call only
    float offset = 0.0f;              // seconds into the clip where playing starts
    float volume = 1.0f;              // as heard: 0 while the source is muted
    bool loop = false;
    bool paused = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// A voice starts playing.
    virtual void Start(const AudioVoice& voice) = 0;
    /// Volume, looping or pausing of a started voice changed.
    virtual void Change(const AudioVoice& voice) = 0;
    /// The voice ended: stopped, or its clip ran out.
    virtual void Stop(uint64_t voiceId) = 0;
};

/// Plays nothing; the default.
class NullAudioOutput final : public AudioOutput {
public:
    void Start(const AudioVoice&) override {}
    void Change(const AudioVoice&) override {}
    void Stop(uint64_t) override {}
};

}  // namespace Engine
