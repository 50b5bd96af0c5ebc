/*
 * Merges the pause requests of several sources into one signal for the game. Each call writes its
 * source's flag, logs all the flags and then decides on the event. A pause is raised on every
 * call, even a repeated one.
 */
#include "services/QeltPlugins/QeltSoundMgr.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltCore.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace Harvane::QeltPlugins {

namespace {

// Indexed by the numeric value of PauseSource, as `paused` is, so a new source needs its name at
// the matching position and one more slot there.
constexpr std::array<std::string_view, 5> kSourceNames = {"INTERSTITIAL", "REWARDED_ADS", "BANNERS", "OPEN_ADS",
                                                          "REWARDED_INTER"};

struct SoundState : Engine::EngineService {
    explicit SoundState(Engine::Runtime&) {}
    std::array<bool, 5> paused{};
};

SoundState& State() { return Engine::Runtime::Current().Service<SoundState>(); }

}  // namespace

void QeltSoundMgr::PauseGameMusic(bool pause, PauseSource source) {
    SoundState& state = State();
    state.paused[static_cast<size_t>(source)] = pause;
    std::string entries;
    bool anyHeld = false;
    for (size_t i = 0; i < kSourceNames.size(); ++i) {
        if (!entries.empty()) entries += ", ";
        entries += fmt::format("{}={}", kSourceNames[i], state.paused[i] ? "True" : "False");
        anyHeld = anyHeld || state.paused[i];
    }
    Engine::Log::Debug("QeltSoundMgr::PauseGameMusic: current music pause dictionary entry :: " + entries);
    // With INTERSTITIAL and BANNERS held, clearing INTERSTITIAL raises nothing; clearing BANNERS
    // after it raises false.
    if (pause) {
        QeltCore::PauseGameMusicEvent().Invoke(true);
    } else if (!anyHeld) {
        QeltCore::PauseGameMusicEvent().Invoke(false);
    }
}

bool QeltSoundMgr::IsPaused(PauseSource source) { return State().paused[static_cast<size_t>(source)]; }

}  // namespace Harvane::QeltPlugins
