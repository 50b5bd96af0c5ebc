#pragma once
// The SDK's sound manager: advertisements and banners ask the game's music to pause while they show. One pause flag
// per source; the game is told to resume only once no source holds a pause.
#include <string_view>

namespace Harvane::QeltPlugins {

/// Who asks for the pause.
enum class PauseSource { INTERSTITIAL = 0, REWARDED_ADS = 1, BANNERS = 2, OPEN_ADS = 3, REWARDED_INTER = 4 };

class QeltSoundMgr {
public:
    /// Sets or clears `source`'s flag and raises QeltCore's PauseGameMusicEvent: true on a pause, false on a
    /// resume that leaves no pause held.
    static void PauseGameMusic(bool pause, PauseSource source);
    /// Whether `source` holds a pause.
    static bool IsPaused(PauseSource source);
};

}  // namespace Harvane::QeltPlugins
