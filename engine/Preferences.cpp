#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Each value is stored as an object with one member naming its type, so a float 3.0 stays a float.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

// JSON has no non-finite numbers; these spellings keep such floats readable.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

const char* TypeName(size_t variantIndex) {
    switch (variantIndex) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "text";
    }
}

}  // namespace

Preferences::Preferences(Runtime& runtime) : file(runtime.DataDirectory() / std::string(kFileName)) {
    Load();
    runtime.AddPhaseHook(FramePhase::PreferencesFlush, [this] {
        if (flushRequested) Flush();
    });
    runtime.AddPhaseHook(FramePhase::Quit, [this] { Flush(); });
}

Preferences::~Preferences() {
    if (dirty) Flush();
}

void Preferences::Load() {
    // Temporary files left by a crash mid-write are never the real data: the rename had not happened.
    std::error_code ec;
    if (std::filesystem::is_directory(file.parent_path(), ec)) {
        for (auto it = std::filesystem::directory_iterator(file.parent_path(), ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (IsAtomicWriteLeftover(file, it->path())) {
                std::error_code ignored;
                std::filesystem::remove(it->path(), ignored);
            }
        }
    }

    FileRead read = ReadWholeFile(file);
    if (read.status == FileRead::Status::Missing) return;
    if (read.status == FileRead::Status::Failed) {
        writable = false;
        Log::Error(fmt::format("Preferences file '{}' could not be read ({}); starting from defaults and not saving",
                               file.string(), read.error));
        return;
    }

    Json root;
    try {
        root = Json::parse(read.bytes);
    } catch (const std::exception& e) {
        SetAside(e.what());
        return;
    }
    if (!root.is_object()) {
        SetAside("the top level is not an object");
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : root.items()) {
        // Named for the lambda: older compilers cannot capture a structured binding.
        auto fault = [&, &keyName = key](std::string_view why) {
            return fmt::format("key '{}': {}", keyName, why);
        };
        if (!entry.is_object() || entry.size() != 1) {
            SetAside(fault("expected an object with one typed value"));
            return;
        }
        const std::string& tag = entry.begin().key();
        const Json& value = entry.begin().value();
        if (tag == kIntTag) {
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
            } else if (value.is_number_integer()) {
                auto number = value.get<int64_t>();
                fits = number >= INT_MIN && number <= INT_MAX;
            }
            if (!fits) {
                SetAside(fault("not a 32-bit integer"));
                return;
            }
            loaded.emplace(key, static_cast<int>(value.get<int64_t>()));
        } else if (tag == kFloatTag) {
            if (value.is_string()) {
                auto text = value.get<std::string>();
                if (text == kNaN) {
                    loaded.emplace(key, std::numeric_limits<float>::quiet_NaN());
                } else if (text == kInfinity) {
                    loaded.emplace(key, std::numeric_limits<float>::infinity());
                } else if (text == kMinusInfinity) {
                    loaded.emplace(key, -std::numeric_limits<float>::infinity());
                } else {
                    SetAside(fault("not a number"));
                    return;
                }
            } else if (value.is_number() && std::fabs(value.get<double>()) <= FLT_MAX) {
                loaded.emplace(key, static_cast<float>(value.get<double>()));
            } else {
                SetAside(fault("not a float"));
                return;
            }
        } else if (tag == kStringTag && value.is_string()) {
            loaded.emplace(key, value.get<std::string>());
        } else {
            SetAside(fault("unknown or mistyped value"));
            return;
        }
    }
    values = std::move(loaded);
}

void Preferences::SetAside(const std::string& fault) {
    // Never overwrite an earlier backup: each malformed file may be the only copy of someone's progress.
    std::filesystem::path backup = file.string() + ".corrupt";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(backup, ec)); ++n)
        backup = file.string() + ".corrupt." + std::to_string(n);
    std::filesystem::rename(file, backup, ec);
    if (ec) {
        writable = false;
        Log::Error(fmt::format("Preferences file '{}' is malformed ({}) and could not be kept aside ({}); starting "
                               "from defaults and not saving",
                               file.string(), fault, ec.message()));
        return;
    }
    Log::Warning(fmt::format("Preferences file '{}' is malformed ({}); kept it as '{}' and started from defaults",
                             file.string(), fault, backup.string()));
}

template <class T>
const T* Preferences::Find(std::string_view key, const char* askedType) const {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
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

void Preferences::Store(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it != values.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    if (auto warned = typeWarned.find(key); warned != typeWarned.end()) typeWarned.erase(warned);
    dirty = true;
    flushRequested = true;
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
    flushRequested = true;
}

void Preferences::DeleteAll() {
    if (values.empty()) return;
    values.clear();
    dirty = true;
    flushRequested = true;
}

void Preferences::Save() { flushRequested = true; }

std::string Preferences::Serialize() const {
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        if (const int* i = std::get_if<int>(&value)) {
            entry[kIntTag] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            if (std::isnan(*f)) {
                entry[kFloatTag] = kNaN;
            } else if (std::isinf(*f)) {
                entry[kFloatTag] = *f > 0.0f ? kInfinity : kMinusInfinity;
            } else {
                entry[kFloatTag] = *f;
            }
        } else {
            entry[kStringTag] = std::get<std::string>(value);
        }
        root[key] = std::move(entry);
    }
    // Text that is not valid UTF-8 cannot be written as JSON; its bad bytes are replaced rather than losing
    // every other value to an exception.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Preferences::Flush() {
    flushRequested = false;
    if (!dirty) return true;
    if (!writable) return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!WriteFileAtomically(file, Serialize(), &error)) {
        if (!lastWriteFailed)
            Log::Error(fmt::format("Preferences could not be saved to '{}': {}", file.string(), error));
        lastWriteFailed = true;
        return false;
    }
    lastWriteFailed = false;
    dirty = false;
    ++writeCount;
    return true;
}

}  // namespace Engine
