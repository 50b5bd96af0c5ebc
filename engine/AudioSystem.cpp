/*
 * Registers its own update with the runtime on construction, and from there steps the listed
 * sources, dropping each one that has no sound left after its step; a null output is swapped for a
 * NullAudioOutput, so Output() has an object to return.
 */
#include "engine/AudioSystem.h"

#include "engine/AudioSource.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& owner) : runtime(owner), output(std::make_unique<NullAudioOutput>()) {
    runtime.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> newOutput) {
    output = newOutput ? std::move(newOutput) : std::make_unique<NullAudioOutput>();
}

void AudioSystem::Update() {
    sources.StepAll([this](AudioSource& source) {
        source.Step(runtime.unscaledDeltaTime, runtime.frameCount);
        if (!source.HasSound()) sources.Remove(&source);
    });
}

}  // namespace Engine
