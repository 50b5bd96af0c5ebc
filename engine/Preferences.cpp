#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace Engine {

namespace {

// Read with sorted objects: looking a key up in an insertion-ordered object is a linear search, which makes a
// file of many keys quadratic to read.
using FileJson = nlohmann::json;

// Each value is stored as an object with one member naming its type, so a float 3.0 stays a float.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

// JSON has no non-finite numbers; these spellings keep such floats readable.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// An entry is {"key":{"tag":value}}: nothing valid nests deeper. Deeper input is cut while it is parsed, so
// neither the reader nor the copy kept aside has to walk it.
constexpr int kMaxDepth = 8;

const char* TypeName(size_t variantIndex) {
    switch (variantIndex) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "text";
    }
}

/// The value of one entry, or none with the reason.
template <class Value>
std::optional<Value> ReadEntry(const FileJson& entry, std::string& why) {
    if (!entry.is_object() || entry.size() != 1) {
        why = "expected an object with one typed value";
        return std::nullopt;
    }
    const std::string& tag = entry.begin().key();
    const FileJson& value = entry.begin().value();
    if (tag == kIntTag) {
        if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX))
            return Value(static_cast<int>(value.get<uint64_t>()));
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            auto number = value.get<int64_t>();
            if (number >= INT_MIN && number <= INT_MAX) return Value(static_cast<int>(number));
        }
        why = "not a 32-bit integer";
        return std::nullopt;
    }
    if (tag == kFloatTag) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == kNaN) return Value(std::numeric_limits<float>::quiet_NaN());
            if (text == kInfinity) return Value(std::numeric_limits<float>::infinity());
            if (text == kMinusInfinity) return Value(-std::numeric_limits<float>::infinity());
            why = "not a number";
            return std::nullopt;
        }
        if (value.is_number() && std::fabs(value.get<double>()) <= FLT_MAX)
            return Value(static_cast<float>(value.get<double>()));
        why = "not a float";
        return std::nullopt;
    }
    if (tag == kStringTag && value.is_string()) return Value(value.get<std::string>());
    why = "unknown or mistyped value";
    return std::nullopt;
}

/// The first of `base`, `base.1`, `base.2`... that names nothing in the folder.
std::string FreeName(int folderFd, const std::string& base) {
    std::string name = base;
    struct stat info {};
    for (int n = 1; ::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0; ++n)
        name = base + "." + std::to_string(n);
    return name;
}

/// Temporary files left by a crash mid-write are never the real data: the rename had not happened.
void RemoveLeftovers(int folderFd, const std::filesystem::path& file) {
    int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir))
        if (IsAtomicWriteLeftover(file, file.parent_path() / entry->d_name)) leftovers.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : leftovers) ::unlinkat(folderFd, name.c_str(), 0);
}

/// Appends `text` as a JSON string. ASCII, what every key and nearly every value is, is escaped as the library
/// escapes it, without its decoding of each byte as UTF-8 (the stored lists are JSON texts themselves, full of
/// quotes). Any other byte takes the library's path, which also replaces bytes that are not UTF-8 rather than
/// losing every other value to an exception.
void AppendString(std::string& out, const std::string& text) {
    // Every byte folded together, which vectorises (a search that stops at the first does not).
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    if (bits >= 0x80) {
        out += FileJson(text).dump(-1, ' ', false, FileJson::error_handler_t::replace);
        return;
    }
    AppendQuotedJson(out, text);
}

}  // namespace

Preferences::Preferences(Runtime& runtime)
    : dataFolder(runtime.Service<DataFolder>()), file(runtime.DataDirectory() / std::string(kFileName)) {
    Load();
    runtime.AddPhaseHook(FramePhase::PreferencesFlush, [this] { EndOfFrame(); });
    runtime.AddPhaseHook(FramePhase::Quit, [this] { Flush(); });
    runtime.AddPhaseHook(FramePhase::Background, [this] { Flush(); });
}

Preferences::~Preferences() { Flush(); }

void Preferences::Refuse(std::string why) {
    writable = false;
    saveError = std::move(why);
}

void Preferences::Load() {
    std::string folderError;
    int code = 0;
    std::shared_ptr<const FolderHandle> folder = dataFolder.Handle(false, &folderError, &code);
    if (!folder) {
        if (code == ENOENT || code == ENOTDIR) return;  // no data folder yet: nothing stored
        Refuse(fmt::format("the data folder could not be read ({})", folderError));
        Log::Error(fmt::format("Preferences file '{}' could not be read ({}); starting from defaults and not saving",
                               file.string(), folderError));
        return;
    }
    RemoveLeftovers(folder->Fd(), file);

    // The name is not followed: a link could lead the store to read, and then replace, a file elsewhere.
    FileRead read = ReadWholeFileAt(folder->Fd(), kFileName, Links::Refuse);
    if (read.status == FileRead::Status::Missing) return;
    if (read.status == FileRead::Status::Failed) {
        Refuse(fmt::format("'{}' could not be read ({}) and is not overwritten", file.string(), read.error));
        Log::Error(fmt::format("Preferences file '{}' could not be read ({}); starting from defaults and not saving",
                               file.string(), read.error));
        return;
    }

    FileJson root;
    try {
        root = FileJson::parse(read.bytes, [](int depth, FileJson::parse_event_t, FileJson&) {
            return depth <= kMaxDepth;
        });
    } catch (const std::exception& e) {
        SetAside(folder->Fd(), e.what());
        return;
    }
    if (!root.is_object()) {
        SetAside(folder->Fd(), "the top level is not an object");
        return;
    }

    // Key by key: one entry the reader cannot take must not cost the player every other value.
    Values& loaded = *values;
    FileJson rejected = FileJson::object();
    std::vector<std::pair<std::string, std::string>> faults;  // key, why
    for (auto& [key, entry] : root.items()) {
        std::string why;
        if (std::optional<Value> value = ReadEntry<Value>(entry, why)) {
            loaded.insert_or_assign(loaded.end(), key, std::move(*value));
        } else {
            faults.emplace_back(key, why);
            rejected[key] = std::move(entry);
        }
    }
    if (faults.empty()) return;

    const std::string backupName = FreeName(folder->Fd(), std::string(kFileName) + ".corrupt");
    const std::filesystem::path backup = file.parent_path() / backupName;
    std::string error;
    if (!WriteFileAtomicallyAt(folder->Fd(), backupName,
                               rejected.dump(-1, ' ', false, FileJson::error_handler_t::replace), &error)) {
        // Saving now would drop entries that exist nowhere else.
        Refuse(fmt::format("unreadable entries of '{}' could not be kept aside ({})", file.string(), error));
        for (const auto& [key, why] : faults)
            Log::Error(fmt::format("Preference '{}' in '{}' is unreadable ({}) and could not be kept aside ({}); "
                                   "reading it as absent and not saving",
                                   key, file.string(), why, error));
        return;
    }
    for (const auto& [key, why] : faults)
        Log::Warning(fmt::format("Preference '{}' in '{}' is unreadable ({}); kept it in '{}' and reading it as absent",
                                 key, file.string(), why, backup.string()));
    Changed();  // the file is rewritten without them at the end of the first frame
}

void Preferences::SetAside(int folderFd, const std::string& fault) {
    // Never overwrite an earlier backup: each malformed file may be the only copy of someone's progress.
    const std::string backupName = FreeName(folderFd, std::string(kFileName) + ".corrupt");
    const std::filesystem::path backup = file.parent_path() / backupName;
    if (::renameat(folderFd, std::string(kFileName).c_str(), folderFd, backupName.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        Refuse(fmt::format("malformed '{}' could not be kept aside ({}) and is not overwritten", file.string(),
                           reason));
        Log::Error(fmt::format("Preferences file '{}' is malformed ({}) and could not be kept aside ({}); starting "
                               "from defaults and not saving",
                               file.string(), fault, reason));
        return;
    }
    Log::Warning(fmt::format("Preferences file '{}' is malformed ({}); kept it as '{}' and started from defaults",
                             file.string(), fault, backup.string()));
}

template <class T>
const T* Preferences::Find(std::string_view key, const char* askedType) const {
    auto it = values->find(key);
    if (it == values->end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    if (typeWarned.insert(std::string(key)).second)
        Log::Warning(fmt::format("Preference '{}' holds {}, not {}; using the default", key,
                                 TypeName(it->second.index()), askedType));
    return nullptr;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key, "an int");
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key, "a float");
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key, "text");
    return value ? *value : std::string(defaultValue);
}

Preferences::Values& Preferences::Edit() {
    if (valuesShared) {
        if (handed && !writer.Produced(*handed)) values = std::make_shared<Values>(*values);
        valuesShared = false;
    }
    return *values;
}

void Preferences::Changed() {
    ++version;
    flushRequested = true;
}

void Preferences::Store(std::string_view key, Value value) {
    if (auto it = values->find(key); it != values->end() && it->second == value) return;
    Values& edited = Edit();
    if (auto it = edited.find(key); it != edited.end()) {
        it->second = std::move(value);
    } else {
        edited.emplace(std::string(key), std::move(value));
    }
    if (auto warned = typeWarned.find(key); warned != typeWarned.end()) typeWarned.erase(warned);
    Changed();
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return values->find(key) != values->end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (values->find(key) == values->end()) return;
    Values& edited = Edit();
    edited.erase(edited.find(key));
    Changed();
}

void Preferences::DeleteAll() {
    if (values->empty()) return;
    if (valuesShared) {
        values = std::make_shared<Values>();
        valuesShared = false;
    } else {
        values->clear();
    }
    Changed();
}

void Preferences::Save() { flushRequested = true; }

std::string Preferences::Serialize(const Values& values) {
    // Written entry by entry in key order: one pass, linear in the size of the file.
    auto text = [](const auto& json) { return json.dump(-1, ' ', false, FileJson::error_handler_t::replace); };
    std::string out;
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out.push_back(',');
        first = false;
        AppendString(out, key);
        out += ":{\"";
        if (const int* i = std::get_if<int>(&value)) {
            out += kIntTag;
            out += "\":";
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += kFloatTag;
            out += "\":";
            if (std::isnan(*f)) {
                out += text(FileJson(kNaN));
            } else if (std::isinf(*f)) {
                out += text(FileJson(*f > 0.0f ? kInfinity : kMinusInfinity));
            } else {
                out += text(FileJson(*f));
            }
        } else {
            out += kStringTag;
            out += "\":";
            AppendString(out, std::get<std::string>(value));
        }
        out.push_back('}');
    }
    out.push_back('}');
    return out;
}

void Preferences::Collect(bool wait) {
    if (!handed) return;
    std::optional<FileWriter::Outcome> outcome = wait ? writer.Wait(*handed) : writer.Poll(*handed);
    if (!outcome) return;
    handed.reset();
    valuesShared = false;
    if (outcome->ok) {
        savedVersion = handedVersion;
        if (failureReported) Log::Info(fmt::format("Preferences saved to '{}' again", file.string()));
        failureReported = false;
        saveError.clear();
        return;
    }
    SaveFailed(outcome->error);
}

void Preferences::SaveFailed(const std::string& error) {
    saveError = error;
    if (!failureReported) Log::Error(fmt::format("Preferences could not be saved to '{}': {}", file.string(), error));
    failureReported = true;
}

void Preferences::Hand() {
    std::string error;
    std::shared_ptr<const FolderHandle> folder = dataFolder.Handle(true, &error);
    if (!folder) {
        SaveFailed(error);
        return;
    }
    handedVersion = version;
    ++writeCount;
    std::shared_ptr<const Values> snapshot = values;
    valuesShared = true;
    handed = writer.Start(std::move(folder), std::string(kFileName), [snapshot] { return Serialize(*snapshot); });
}

void Preferences::EndOfFrame() {
    Collect(false);
    if (!flushRequested) return;
    flushRequested = false;
    if (!writable || !HasUnsavedChanges()) return;
    if (handed) {
        // One save on its way at a time, and the frame never waits for the disk: what changed since is handed
        // at the end of the first frame after that save landed.
        if (handedVersion != version) flushRequested = true;
        return;
    }
    if (HasUnsavedChanges()) Hand();
}

bool Preferences::Flush() {
    flushRequested = false;
    Collect(true);
    if (!HasUnsavedChanges()) return true;
    if (!writable) return false;
    Hand();
    Collect(true);
    return !HasUnsavedChanges();
}

}  // namespace Engine
