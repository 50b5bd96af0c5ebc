#pragma once
// Stored preferences: int, float and text values by key, persisted in the data folder. Writes are atomic and
// coalesced: at most one file write per frame in which something changed, plus one at quit.
#include <string>
#include <string_view>

namespace Engine {

/// Static facade over the current runtime's preferences store.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Asks for a write at the end of this frame (writes are coalesced; nothing is lost at quit).
    static void Save();
};

}  // namespace Engine
