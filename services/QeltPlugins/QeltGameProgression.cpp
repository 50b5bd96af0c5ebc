/*
 * Keeps the player's level in a per-runtime state backed by PlayerPrefs and turns mission and
 * level events into analytics calls, logging each one as a warning. LevelUp writes the level to
 * both places, Level reads it back, and MissionComplete attaches it to the attribution event. A
 * LevelUp must therefore come before MissionComplete if the new level is to be reported there.
 */
#include "services/QeltPlugins/QeltGameProgression.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltAnalytics.h"
#include "services/QeltPlugins/QeltAttribution.h"
#include "services/QeltPlugins/QeltNativeService.h"

#include <fmt/format.h>

#include <optional>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kLevelKey = "qeltGameProgressionLevel";
constexpr int64_t kCloudTargetMask = 4;

struct ProgressionState : Engine::EngineService {
    explicit ProgressionState(Engine::Runtime&) {}
    // Empty until Init, Level or LevelUp fills it, which tells "not read yet" apart from a stored
    // level of 0.
    std::optional<int> level;
};

ProgressionState& State() { return Engine::Runtime::Current().Service<ProgressionState>(); }

// The cloud events share this sender, so they go out with one target mask and the same two flags.
void SendAnalytics(const char* eventName, const QeltEventParameters& parameters) {
    QeltAnalytics::LogEvent(kCloudTargetMask, eventName, parameters, false, false);
}

/// The value under `key` when present, else `fallback`.
QeltEventParameters Take(const QeltEventParameters& parameters, const char* key, QeltEventParameters fallback) {
    // Parameters that are not an object give the fallback, just as a missing key does. A value
    // that is present is returned whatever its type, so the caller's type is not enforced.
    if (parameters.is_object()) {
        if (auto it = parameters.find(key); it != parameters.end()) return *it;
    }
    return fallback;
}

}  // namespace

void QeltGameProgression::Init() { State().level = Engine::PlayerPrefs::GetInt(kLevelKey, 0); }

int QeltGameProgression::Level() {
    ProgressionState& state = State();
    // Loads on first use, so a call made before Init still gets the stored level, or 0 when none
    // is stored.
    if (!state.level) state.level = Engine::PlayerPrefs::GetInt(kLevelKey, 0);
    return *state.level;
}

void QeltGameProgression::CloudEvents::MissionStarted(int missionID, const QeltEventParameters& parameters) {
    Engine::Log::Warning(fmt::format("CloudEvents:MissionStarted: missionID={}", missionID));
    QeltEventParameters event = QeltEventParameters::object();
    event["missionID"] = missionID;
    event["missionName"] = Take(parameters, "missionName", "");
    event["missionType"] = Take(parameters, "missionType", "level");
    event["missionStartedType"] = Take(parameters, "missionStartedType", "start");
    event["isTutorial"] = Take(parameters, "isTutorial", missionID == 1);
    SendAnalytics("missionStarted", event);
}

void QeltGameProgression::CloudEvents::MissionComplete(const QeltEventParameters& parameters) {
    Engine::Log::Warning("CloudEvents:MissionComplete:");
    QeltEventParameters attribution = QeltEventParameters::object();
    attribution["level"] = Level();
    attribution["caller"] = "cloud";
    QeltAttribution::LogEvent("levelComplete", attribution);
    SendAnalytics("missionCompleted", parameters);
}

void QeltGameProgression::CloudEvents::MissionFailed(const QeltEventParameters& parameters) {
    Engine::Log::Warning("CloudEvents:MissionFailed:");
    SendAnalytics("missionFailed", parameters);
}

void QeltGameProgression::CloudEvents::MissionAbandoned(const QeltEventParameters& parameters) {
    Engine::Log::Warning("CloudEvents: MissionAbandoned:");
    SendAnalytics("missionAbandoned", parameters);
}

void QeltGameProgression::CloudEvents::LevelUp(int level, const QeltEventParameters&) {
    Engine::Log::Warning(fmt::format("CloudEvents:LevelUp: level={}", level));
    // The level is taken as given: a lower one replaces a higher one, in memory and in the store.
    State().level = level;
    Engine::PlayerPrefs::SetInt(kLevelKey, level);
    QeltEventParameters event = QeltEventParameters::object();
    event["userLevel"] = level;
    SendAnalytics("levelUp", event);
    // Comes last, so a missing native service skips only this call; the level is already stored
    // and the event sent.
    if (auto popUps = QeltNativeService::Get("QeltGameProgression", "getPopUpMgr"))
        popUps->Call("setLevel", {static_cast<int64_t>(level)});
}

}  // namespace Harvane::QeltPlugins
