#pragma once
// The SDK's game progression: the player's level, kept by the SDK under "qeltGameProgressionLevel", and the cloud
// events that report missions and level-ups to analytics and attribution.
#include "services/QeltPlugins/QeltEventParameters.h"

namespace Harvane::QeltPlugins {

class QeltGameProgression {
public:
    /// Reads the stored level (the core's set-up calls it).
    static void Init();
    /// The player's level as the SDK knows it.
    static int Level();

    class CloudEvents {
    public:
        /// Analytics "missionStarted" with the mission id and the name, type, start type and tutorial flag taken from
        /// `parameters` ("missionName", "missionType", "missionStartedType", "isTutorial"); without a flag there,
        /// the first mission is the tutorial.
        static void MissionStarted(int missionID, const QeltEventParameters& parameters);
        /// Attribution "levelComplete" with the level, then analytics "missionCompleted" with `parameters`.
        static void MissionComplete(const QeltEventParameters& parameters);
        /// Analytics "missionFailed" with `parameters`.
        static void MissionFailed(const QeltEventParameters& parameters);
        /// Analytics "missionAbandoned" with `parameters`.
        static void MissionAbandoned(const QeltEventParameters& parameters);
        /// Stores `level`, sends analytics "levelUp" with "userLevel" alone and tells the native pop-up manager;
        /// `parameters` travel no further.
        static void LevelUp(int level, const QeltEventParameters& parameters);
    };
};

}  // namespace Harvane::QeltPlugins
