#pragma once
// The desktop stand-in for the device's haptics package: it plays nothing, but records every pattern asked for
// (tests read the list) and writes each request to the log at debug level.
#include "engine/Runtime.h"

#include <string_view>
#include <vector>

namespace Glimmora {

/// The package's vibration patterns, by value.
enum class HapticTypes : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

/// The pattern's name as the log writes it ("LightImpact").
std::string_view HapticTypeName(HapticTypes type);

class HapticDevice : public Engine::EngineService {
public:
    explicit HapticDevice(Engine::Runtime& runtime);

    /// Plays `pattern` once.
    void Play(HapticTypes pattern);
    /// Stops every vibration in progress.
    void StopAll();

    /// Every pattern played since the runtime started (or since Clear), in order.
    const std::vector<HapticTypes>& Played() const { return played; }
    /// How many times every vibration was stopped.
    int StopCount() const { return stopCount; }
    /// Forgets what was recorded.
    void Clear();

private:
    std::vector<HapticTypes> played;
    int stopCount = 0;
};

}  // namespace Glimmora
