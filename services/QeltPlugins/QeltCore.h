#pragma once
// The SDK's core: starts the native side once per run, adds the message receivers of the included services to the
// persistent message object, and carries the music-pause and new-session events.
#include "engine/Event.h"

#include <string_view>

namespace Harvane::QeltPlugins {

class QeltCore {
public:
    /// Starts the SDK; a second call in the same run only warns.
    static void Setup();
    /// Whether Setup ran in this run.
    static bool IsSetUp();
    /// Hands the device's back press to the SDK: an open SDK pop-up closes first; true when something handled it.
    static bool OnBackPressed();
    /// Whether the device is online, as the native side reports it.
    static bool IsConnectedToTheInternet();

    /// Raised with true when the game's music must pause, false when it may resume.
    static Engine::Event<bool>& PauseGameMusicEvent();
    /// Raised when the native side starts a new session.
    static Engine::Event<>& OnNewQeltSessionEvent();

    // Native messages.
    static void OnNewQeltSession(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
