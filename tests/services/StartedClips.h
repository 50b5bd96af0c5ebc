#pragma once
// An audio output that writes down the clip of every voice a device is asked to start, for the sound tests.
#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"

#include <string>
#include <vector>

namespace Glimmora::Testing {

class StartedClips final : public Engine::AudioOutput {
public:
    void Start(const Engine::AudioVoice& voice) override {
        started.push_back(voice.clip ? voice.clip->GetName() : "?");
    }
    void Change(const Engine::AudioVoice&) override {}
    void Stop(uint64_t) override {}
    std::vector<std::string> started;
};

}  // namespace Glimmora::Testing
