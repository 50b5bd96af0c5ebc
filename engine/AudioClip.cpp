/*
 * Builds audio clips either in code, owned by the current runtime, or from JSON; both paths leave
 * the length at zero or above.
 */
#include "engine/AudioClip.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {

AudioClip* AudioClip::Create(std::string clipName, float lengthSeconds, std::string file) {
    auto* clip = Runtime::Current().CreateOwned<AudioClip>();
    clip->SetName(std::move(clipName));
    clip->length = std::max(0.0f, lengthSeconds);
    clip->filePath = std::move(file);
    return clip;
}

void from_json(const Json& json, AudioClip& clip) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for AudioClip");
    // The -1 default sends a missing length down the same path as a negative one.
    clip.length = json.value("length", -1.0f);
    clip.filePath = json.value("file", std::string());
    if (clip.length < 0.0f) {
        Log::Warning(fmt::format("Audio clip '{}' has no length; it plays as 0 seconds", clip.Path()));
        clip.length = 0.0f;
    }
}

}  // namespace Engine
