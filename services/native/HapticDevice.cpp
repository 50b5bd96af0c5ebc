/*
 * Turns haptic requests into records: playing appends to a list, stopping raises a counter, and
 * clearing resets both without a log entry.
 */
#include "services/native/HapticDevice.h"

#include "engine/Log.h"

#include <fmt/format.h>

namespace Glimmora {

std::string_view HapticTypeName(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return "Selection";
        case HapticTypes::Success: return "Success";
        case HapticTypes::Warning: return "Warning";
        case HapticTypes::Failure: return "Failure";
        case HapticTypes::LightImpact: return "LightImpact";
        case HapticTypes::MediumImpact: return "MediumImpact";
        case HapticTypes::HeavyImpact: return "HeavyImpact";
        case HapticTypes::RigidImpact: return "RigidImpact";
        case HapticTypes::SoftImpact: return "SoftImpact";
        case HapticTypes::None: return "None";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; a new enumerator
    // without its own case would end up here too.
    return "Unknown";
}

HapticDevice::HapticDevice(Engine::Runtime&) {}

void HapticDevice::Play(HapticTypes pattern) {
    played.push_back(pattern);
    Engine::Log::Debug(fmt::format("Haptic device: play {}", HapticTypeName(pattern)));
}

// Leaves the list alone, so patterns asked for before a stop still count as played.
void HapticDevice::StopAll() {
    ++stopCount;
    Engine::Log::Debug("Haptic device: stop all");
}

void HapticDevice::Clear() {
    played.clear();
    stopCount = 0;
}

}  // namespace Glimmora
