#pragma once
// The engine service that plays sound: it advances the playback time of every playing AudioSource once a
// frame, in the animation phase, on unscaled time (sound goes on when the game clock is paused), and owns the
// output the sources speak to.
#include "engine/AudioOutput.h"
#include "engine/Runtime.h"
#include "engine/SteppedComponents.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioSource;

class AudioSystem : public EngineService {
public:
    explicit AudioSystem(Runtime& runtime);

    /// Where the sources' voices go.
    AudioOutput& Output() { return *output; }
    /// Replaces the output (a device); set it before sounds play, as voices already playing stay with the old one.
    void SetOutput(std::unique_ptr<AudioOutput> newOutput);
    /// A voice id, unique for the runtime's life.
    uint64_t NewVoice() { return ++lastVoice; }

    /// Sources are listed while they have something playing.
    void Watch(AudioSource* source) { sources.Add(source); }
    void Forget(AudioSource* source) { sources.Remove(source); }
    /// Advances every listed source by this frame's unscaled time.
    void Update();
    /// Sources with something playing or paused.
    int PlayingCount() const { return sources.Count(); }

private:
    Runtime& runtime;
    std::unique_ptr<AudioOutput> output;
    SteppedComponents<AudioSource> sources;
    uint64_t lastVoice = 0;
};

}  // namespace Engine
