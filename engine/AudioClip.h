#pragma once
// A sound as the engine knows it without a device: a name, a length in seconds and, for a real output later,
// the file it comes from. Loaded with Resources::Load<AudioClip>("Audio/Confetti") from JSON such as
// {"length": 1.5, "file": "Audio/confetti.ogg"}, or made in code with AudioClip::Create.
#include "engine/Assets.h"
#include "engine/Json.h"

#include <string>

namespace Engine {

class AudioClip : public DataAsset {
public:
    /// A clip owned by the current runtime (sounds made in code, tests).
    static AudioClip* Create(std::string clipName, float lengthSeconds, std::string file = {});

    /// Seconds the clip lasts.
    float Length() const { return length; }
    /// The sound file for an output device, relative to the assets folder; empty when there is none.
    const std::string& FilePath() const { return filePath; }

private:
    friend void from_json(const Json& json, AudioClip& clip);
    float length = 0.0f;
    std::string filePath;
};

/// Reads a clip; a negative or missing length reads as 0 with a warning naming the asset.
void from_json(const Json& json, AudioClip& clip);

}  // namespace Engine
