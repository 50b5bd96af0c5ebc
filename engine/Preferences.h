#pragma once
// The stored preferences of the game: int, float and text values by key, kept in memory and persisted as
// "prefs.json" in the data folder, each value with its type. The file is read when the service is created.
// Writes are atomic and coalesced: at most one per frame in which something changed (at the end of the
// frame), one at quit and one when the service is destroyed with unsaved changes.
#include "engine/Runtime.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Preferences : public EngineService {
public:
    /// The name of the file in the data folder.
    static constexpr std::string_view kFileName = "prefs.json";

    explicit Preferences(Runtime& runtime);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The stored int, or `defaultValue` when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// The stored float, or `defaultValue` when the key is missing or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The stored text, or `defaultValue` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores an int under `key`, replacing whatever type was there.
    void SetInt(std::string_view key, int value);
    /// Stores a float (NaN and infinities included) under `key`.
    void SetFloat(std::string_view key, float value);
    /// Stores text under `key`.
    void SetString(std::string_view key, std::string_view value);
    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes the key and its value.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Asks for a write at the end of this frame; nothing is written when nothing changed.
    void Save();

    /// Writes the file now when it differs from memory; true when the file is up to date.
    bool Flush();
    /// True when memory holds changes the file does not have yet.
    bool HasUnsavedChanges() const { return dirty; }
    /// File writes done so far by this store.
    int WriteCount() const { return writeCount; }
    /// Where the file lives ("prefs.json" in the data folder).
    const std::filesystem::path& FilePath() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(const std::string& fault);
    void Store(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key, const char* askedType) const;
    std::string Serialize() const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    mutable std::set<std::string, std::less<>> typeWarned;  // keys whose wrong-typed read was reported
    bool dirty = false;           // memory differs from the file
    bool flushRequested = false;  // write at the end of this frame
    bool writable = true;         // false when the file could not be read: never overwrite what we could not keep
    bool lastWriteFailed = false; // report a failing disk once, not every frame
    int writeCount = 0;
};

}  // namespace Engine
