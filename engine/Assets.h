#pragma once
// Data assets: read-only typed records loaded by path ("Level Data/Level 7") from the assets folder, where
// each asset is the JSON file "<path>.json". Loaded once and kept for the runtime's life; a missing or
// malformed asset gives none plus a log line naming the path and the fault.
#include "engine/AtomicFile.h"
#include "engine/FileDescriptor.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// Base of every data asset type; T must be default-constructible and readable with from_json(j, T&).
class DataAsset : public Object {
public:
    /// The path it was loaded from ("Level Data/Level 7"), or empty for an asset made in code.
    const std::string& Path() const { return path; }

private:
    friend class AssetDatabase;
    std::string path;
};

/// The runtime's cache of loaded assets.
class AssetDatabase : public EngineService {
public:
    explicit AssetDatabase(Runtime& runtime);

    /// Reads "<path>.json" under the assets folder within the default JsonLimits (numbers clamped, deep nesting
    /// malformed); none and a warning naming the path and the fault when it is missing, malformed or outside the
    /// assets folder.
    std::optional<Json> ReadJson(std::string_view path) const;
    /// Paths (without ".json") of the assets directly or deeply under `folder`, sorted naturally
    /// ("Level 2" before "Level 10"); empty with a warning when `folder` is outside the assets folder.
    std::vector<std::string> ListFolder(std::string_view folder) const;
    /// Whether an asset is loaded or registered at `path`, or its file exists; never warns (for optional assets).
    bool Exists(std::string_view path) const;

    /// The asset at `path` read as T, loaded once and kept; none after one warning when it cannot be read.
    template <class T>
    T* Load(std::string_view path);

    /// Registers an asset made in code under `path` (tests, generated content), replacing one loaded there.
    template <class T>
    T* Add(std::string_view path, std::unique_ptr<T> asset);

private:
    struct Key {
        std::string path;
        std::type_index type;
        bool operator<(const Key& other) const {
            return path != other.path ? path < other.path : type < other.type;
        }
    };
    /// Where "<path>.json" lies inside the assets folder, or none with the reason in `refusal`.
    std::optional<std::filesystem::path> Locate(std::string_view path, std::string* refusal) const;
    /// "<path>.json" read below its folder's open descriptor, when that folder was found inside and the file is
    /// no link; none when it takes Locate's full check.
    std::optional<FileRead> ReadInKnownFolder(std::string_view path) const;

    /// A folder of the assets found inside, and open for reading below it.
    struct Folder {
        std::optional<std::filesystem::path> path;  // none: outside, or not there
        FileDescriptor descriptor;
    };
    const Folder& FolderOf(std::string_view folder) const;

    Runtime& runtime;
    // Each folder of the assets is resolved once: the folder is read-only while the game runs, and resolving
    // every file's path anew walked every link of it for each of hundreds of assets.
    mutable std::map<std::string, Folder, std::less<>> folders;
    // And listed once, for the same reason: every "Main" lists the level templates again.
    mutable std::map<std::string, std::vector<std::string>, std::less<>> listings;
    std::map<Key, std::unique_ptr<DataAsset>> cache;
    std::set<Key> failed;  // remembered so a missing asset is reported once
};

template <class T>
T* AssetDatabase::Load(std::string_view path) {
    Key key{std::string(path), std::type_index(typeid(T))};
    if (auto it = cache.find(key); it != cache.end()) return static_cast<T*>(it->second.get());
    if (failed.count(key)) return nullptr;
    std::optional<Json> json = ReadJson(path);
    if (!json) {
        failed.insert(key);
        return nullptr;
    }
    auto owned = std::make_unique<T>();
    T* asset = owned.get();
    asset->path = std::string(path);
    // Cached before its fields are read, so assets that refer to each other resolve to one another instead of
    // loading forever.
    cache.emplace(key, std::move(owned));
    try {
        from_json(*json, *asset);
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("Asset '{}' is malformed: {}", path, e.what()));
        cache.erase(key);  // references taken meanwhile read null
        failed.insert(std::move(key));
        return nullptr;
    }
    if (asset->GetName().empty()) {
        const size_t slash = path.find_last_of('/');
        asset->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    return asset;
}

template <class T>
T* AssetDatabase::Add(std::string_view path, std::unique_ptr<T> asset) {
    Key key{std::string(path), std::type_index(typeid(T))};
    asset->path = std::string(path);
    if (asset->GetName().empty()) asset->SetName(std::string(path));
    T* raw = asset.get();
    cache[key] = std::move(asset);
    failed.erase(key);
    return raw;
}

/// Static access to the current runtime's assets.
class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return Runtime::Current().Service<AssetDatabase>().Load<T>(path);
    }
    /// Every asset of type T under `folder`, in natural order of their paths; unreadable ones are skipped.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        auto& db = Runtime::Current().Service<AssetDatabase>();
        std::vector<T*> found;
        for (const std::string& path : db.ListFolder(folder))
            if (T* asset = db.Load<T>(path)) found.push_back(asset);
        return found;
    }
    /// Releasing unreferenced resources: authored assets stay loaded, so this only logs at debug level.
    static void UnloadUnusedAssets();
};

}  // namespace Engine

/// Asset references inside records: written and read as the asset's path (null for none); an unknown path
/// reads as none with the asset's warning, anything but a text or null is a type error.
namespace nlohmann {
template <class T>
    requires std::is_base_of_v<Engine::DataAsset, T>
struct adl_serializer<Engine::Ref<T>> {
    template <class J>
    static void to_json(J& j, const Engine::Ref<T>& ref) {
        if (T* asset = ref.Get()) {
            j = asset->Path();
        } else {
            j = nullptr;
        }
    }
    template <class J>
    static void from_json(const J& j, Engine::Ref<T>& ref) {
        if (j.is_null()) {
            ref = nullptr;
            return;
        }
        if (!j.is_string()) throw std::invalid_argument("expected an asset path or null");
        ref = Engine::Resources::Load<T>(j.template get<std::string>());
    }
};
}  // namespace nlohmann
