#pragma once
// The stored preferences of the game: int, float and text values by key, kept in memory and persisted as
// "prefs.json" in the data folder, each value with its type. The file is read key by key when the service is
// created: an entry that cannot be read is kept aside in a copy of its own and reads as absent, every other key
// keeps its value; only a file that is not JSON at all is set aside whole.
//
// Saves are atomic and coalesced: at the end of a frame that changed something the store hands an immutable
// snapshot to the engine's writer thread, which makes the bytes and writes them while the next frames run. One
// save is on its way at a time and no frame waits for the disk: changes made while a save is on the disk go in
// the next save, handed at the end of the first frame after it landed. A crash loses at most the changes made
// since the last save that landed began, that is the frames of one disk write. Quitting, going to
// the background and destroying the service write and wait. A failed save is reported once and retried at every
// later save; HasUnsavedChanges and SaveError tell the application at quit.
#include "engine/FileWriter.h"
#include "engine/Runtime.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class DataFolder;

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
    /// Asks for a save at the end of this frame; nothing is written when nothing changed.
    void Save();

    /// Writes the file now when it differs from memory and waits for the disk; true when the file is up to date.
    bool Flush();
    /// True when memory holds changes the file does not have yet (a save still on its way counts).
    bool HasUnsavedChanges() const { return version != savedVersion; }
    /// Why the changes cannot reach the file: the latest save's failure, or a file that could not be read and is
    /// therefore never overwritten; empty when saving works.
    const std::string& SaveError() const { return saveError; }
    /// Saves handed to the writer so far.
    int WriteCount() const { return writeCount; }
    /// Where the file lives ("prefs.json" in the data folder).
    const std::filesystem::path& FilePath() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    void Load();
    void SetAside(int folderFd, const std::string& fault);
    void Refuse(std::string why);
    template <class T>
    const T* Find(std::string_view key, const char* askedType) const;
    void Store(std::string_view key, Value value);
    /// The values, ready to change: copied first while the writer may still be reading the snapshot.
    Values& Edit();
    void Changed();
    void EndOfFrame();
    void Hand();
    void Collect(bool wait);
    /// Keeps the reason and reports it, once until a save lands again.
    void SaveFailed(const std::string& error);
    static std::string Serialize(const Values& values);

    DataFolder& dataFolder;
    std::filesystem::path file;
    std::shared_ptr<Values> values = std::make_shared<Values>();  // shared with the writer while it makes bytes
    bool valuesShared = false;  // the writer was handed `values` and may not have made its bytes yet
    mutable std::set<std::string, std::less<>> typeWarned;  // keys whose wrong-typed read was reported
    uint64_t version = 0;          // bumped by every change
    uint64_t savedVersion = 0;     // what the file holds
    uint64_t handedVersion = 0;    // what the save on its way holds
    bool flushRequested = false;   // save at the end of this frame
    bool writable = true;          // false when the file could not be read: never overwrite what we could not keep
    bool failureReported = false;  // report a failing disk once, not every frame
    std::string saveError;
    int writeCount = 0;
    std::optional<FileWriter::Ticket> handed;  // the save on its way, until its outcome is collected
    FileWriter writer;  // last: destroyed (and joined) first
};

}  // namespace Engine
