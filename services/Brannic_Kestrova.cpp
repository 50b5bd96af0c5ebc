/*
 * Reports level progress to the analytics plugin by two routes. Level-ups and missions use the
 * typed calls of CloudEvents, while optional levels, mini levels and idle visits fill a parameter
 * object in a shared helper and pass it to Send under a literal event name. Mission,
 * optional-level and idle calls also set a flag on the start and clear it on the end, before the
 * event goes out. The flags are recorded but not checked here, so a repeated start or an end
 * without a start is still sent.
 */
#include "services/Brannic_Kestrova.h"

#include "engine/GameObject.h"
#include "services/QeltPlugins/QeltAnalytics.h"
#include "services/QeltPlugins/QeltGameProgression.h"

#include <fmt/format.h>

#include <string>

namespace Glimmora {

namespace Qelt = Harvane::QeltPlugins;

namespace {

// Goes with every event sent through Send; the CloudEvents calls are not given it.
constexpr int64_t kTargetMask = 4;
using CloudEvents = Qelt::QeltGameProgression::CloudEvents;

// Takes the name by value, so the temporary from fmt::format is moved into the parameters instead
// of copied.
Qelt::QeltEventParameters MissionName(std::string name) {
    Qelt::QeltEventParameters parameters = Qelt::QeltEventParameters::object();
    parameters["missionName"] = std::move(name);
    return parameters;
}

void Send(const char* eventName, const Qelt::QeltEventParameters& parameters) {
    Qelt::QeltAnalytics::LogEvent(kTargetMask, eventName, parameters, false, false);
}

}  // namespace

void Brannic_Kestrova::Awake() {
    // An instance already marked for destruction does not count as live, so a new one can take
    // over before the old one is gone. The early return keeps a rejected copy from replacing
    // `instance` or being kept across scenes.
    if (Brannic_Kestrova* existing = instance.Get();
        existing && existing != this && !existing->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}

void Brannic_Kestrova::OnDestroy() {
    // A copy rejected in Awake is destroyed through here too; without the comparison it would
    // clear the reference to the live instance.
    if (instance.Get() == this) instance.Reset();
}

void Brannic_Kestrova::LevelUp(int level) {
    Qelt::QeltEventParameters parameters = Qelt::QeltEventParameters::object();
    parameters["level"] = level;
    // The level travels twice, as the call's own argument and as the "level" parameter. Being
    // static, this works without an instance and touches no flag.
    CloudEvents::LevelUp(level, parameters);
}

void Brannic_Kestrova::MissionStarted(int level) {
    missionStartedLogged = true;
    // The number is passed separately only on the start; the ending events carry it just inside
    // the name. Level 7 starts as "Level 7" and ends as "Level 7 completed", "Level 7 failed" or
    // "Level 7 abandoned", so the names of one mission's events are not equal.
    CloudEvents::MissionStarted(level, MissionName(fmt::format("Level {}", level)));
}

void Brannic_Kestrova::MissionCompleted(int level) {
    missionStartedLogged = false;
    CloudEvents::MissionComplete(MissionName(fmt::format("Level {} completed", level)));
}

void Brannic_Kestrova::MissionFailed(int level) {
    missionStartedLogged = false;
    CloudEvents::MissionFailed(MissionName(fmt::format("Level {} failed", level)));
}

void Brannic_Kestrova::MissionAbandoned(int level) {
    missionStartedLogged = false;
    CloudEvents::MissionAbandoned(MissionName(fmt::format("Level {} abandoned", level)));
}

void Brannic_Kestrova::SendOptionalLevelEvent(const char* eventName, int lastMissionID, int optionalLevelID) {
    Qelt::QeltEventParameters parameters = Qelt::QeltEventParameters::object();
    parameters["lastMissionID"] = lastMissionID;
    parameters["optionalLevelID"] = optionalLevelID;
    // The name is built from the mission, not from the optional level's own ID: lastMissionID 12
    // with optionalLevelID 3 gives "Fantasy Client Level 12".
    parameters["optionalLevelName"] = fmt::format("Fantasy Client Level {}", lastMissionID);
    Send(eventName, parameters);
}

void Brannic_Kestrova::OptionalLevelStarted(int lastMissionID, int optionalLevelID) {
    optionalMissionStartedLogged = true;
    SendOptionalLevelEvent("optionalLevelStarted", lastMissionID, optionalLevelID);
}

void Brannic_Kestrova::OptionalLevelCompleted(int lastMissionID, int optionalLevelID) {
    optionalMissionStartedLogged = false;
    SendOptionalLevelEvent("optionalLevelCompleted", lastMissionID, optionalLevelID);
}

void Brannic_Kestrova::OptionalLevelFailed(int lastMissionID, int optionalLevelID) {
    optionalMissionStartedLogged = false;
    SendOptionalLevelEvent("optionalLevelFailed", lastMissionID, optionalLevelID);
}

void Brannic_Kestrova::OptionalLevelAbandoned(int lastMissionID, int optionalLevelID) {
    optionalMissionStartedLogged = false;
    SendOptionalLevelEvent("optionalLevelAbandoned", lastMissionID, optionalLevelID);
}

void Brannic_Kestrova::SendMiniLevelEvent(const char* eventName, int missionID, int miniMissionID,
                                          std::string_view miniMissionName) {
    Qelt::QeltEventParameters parameters = Qelt::QeltEventParameters::object();
    parameters["missionID"] = missionID;
    parameters["miniMissionID"] = miniMissionID;
    // Copied into a string so the parameters own the text; the caller's view has to stay valid
    // only during the call.
    parameters["miniMissionName"] = std::string(miniMissionName);
    Send(eventName, parameters);
}

// Mini levels set no flag, so StartLog and OptionalStartLog say nothing about a step in progress.
void Brannic_Kestrova::MiniLevelStarted(int currentMissionID, int currentMiniMissionID,
                                        std::string_view currentMiniMissionName) {
    SendMiniLevelEvent("miniLevelStarted", currentMissionID, currentMiniMissionID, currentMiniMissionName);
}

void Brannic_Kestrova::MiniLevelCompleted(int currentMissionID, int currentMiniMissionID,
                                          std::string_view currentMiniMissionName) {
    SendMiniLevelEvent("miniLevelCompleted", currentMissionID, currentMiniMissionID, currentMiniMissionName);
}

void Brannic_Kestrova::MiniLevelFailed(int currentMissionID, int currentMiniMissionID,
                                       std::string_view currentMiniMissionName) {
    SendMiniLevelEvent("miniLevelFailed", currentMissionID, currentMiniMissionID, currentMiniMissionName);
}

void Brannic_Kestrova::SendIdleEvent(const char* eventName, int lastMissionID) {
    Qelt::QeltEventParameters parameters = Qelt::QeltEventParameters::object();
    parameters["lastMissionID"] = lastMissionID;
    Send(eventName, parameters);
}

void Brannic_Kestrova::EnterIdleGame(int lastMissionID) {
    idleEnteredLogged = true;
    SendIdleEvent("enterIdleGame", lastMissionID);
}

void Brannic_Kestrova::ExitIdleGame(int lastMissionID) {
    idleEnteredLogged = false;
    SendIdleEvent("exitIdleGame", lastMissionID);
}

}  // namespace Glimmora
