/*
 * Forwards each static call to the Preferences service of the current runtime and holds no state
 * of its own.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Preferences.h"

namespace Engine {

namespace {
// Looked up at each call, not cached, so calls follow a change of current runtime.
Preferences& Store() { return Runtime::Current().Service<Preferences>(); }
}  // namespace

// A key stored as another type reads as the default: after SetFloat, GetInt returns defaultValue.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace Engine
