#pragma once
// Level analytics: missions (the numbered main levels), optional levels (fantasy client levels), mini levels (the
// steps inside a level), level-ups and idle-world visits, each reported as one event of the publisher's analytics.
// It keeps no timing of its own; the level flow calls it. One instance lives for the whole run: the first becomes
// `instance` and survives scene changes, a later copy destroys its object.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string_view>

namespace Glimmora {

class Brannic_Kestrova : public Engine::Component {
public:
    /// The live instance; null until the first one is created.
    static inline Engine::Ref<Brannic_Kestrova> instance;

    bool missionStartedLogged = false;          // a mission was reported started and not yet ended
    bool optionalMissionStartedLogged = false;  // the same for an optional level
    bool idleEnteredLogged = false;             // the idle world was reported entered and not yet left

    bool StartLog() const { return missionStartedLogged; }
    bool OptionalStartLog() const { return optionalMissionStartedLogged; }
    bool IdleEnteredLog() const { return idleEnteredLogged; }

    void Awake() override;
    void OnDestroy() override;

    /// The player reached `level`.
    static void LevelUp(int level);

    void MissionStarted(int level);
    void MissionCompleted(int level);
    void MissionFailed(int level);
    void MissionAbandoned(int level);

    /// An optional level, named after the mission `lastMissionID` it follows.
    void OptionalLevelStarted(int lastMissionID, int optionalLevelID);
    void OptionalLevelCompleted(int lastMissionID, int optionalLevelID);
    void OptionalLevelFailed(int lastMissionID, int optionalLevelID);
    void OptionalLevelAbandoned(int lastMissionID, int optionalLevelID);

    /// A step of the current mission.
    void MiniLevelStarted(int currentMissionID, int currentMiniMissionID, std::string_view currentMiniMissionName);
    void MiniLevelCompleted(int currentMissionID, int currentMiniMissionID, std::string_view currentMiniMissionName);
    void MiniLevelFailed(int currentMissionID, int currentMiniMissionID, std::string_view currentMiniMissionName);

    void EnterIdleGame(int lastMissionID);
    void ExitIdleGame(int lastMissionID);

private:
    static void SendOptionalLevelEvent(const char* eventName, int lastMissionID, int optionalLevelID);
    static void SendMiniLevelEvent(const char* eventName, int missionID, int miniMissionID,
                                   std::string_view miniMissionName);
    static void SendIdleEvent(const char* eventName, int lastMissionID);
};

}  // namespace Glimmora
