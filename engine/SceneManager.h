#pragma once
// Scenes are built by code: a registry of builders by name, in build order. Loading replaces the active scene
// at the end of the frame; persistent objects stay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;

/// Progress of a scene load or unload that completes on a later frame.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return buildIndex >= 0; }
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);

    /// Adds a scene builder; the build index is the order of registration.
    void Register(std::string name, std::function<void()> builder);
    bool Has(std::string_view name) const;
    int SceneCountInBuildSettings() const { return static_cast<int>(builders.size()); }
    std::string NameOfBuildIndex(int index) const;

    /// Replaces the loaded scenes by `name` at the end of this frame. An unknown name logs an error and
    /// changes nothing.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Unloading a scene by name: the only loaded scene is never unloaded this way; done at once.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    /// Loads the named scene now (start-up and tests).
    void LoadImmediately(std::string_view name);

    const SceneInfo& ActiveScene() const { return active; }
    bool HasPendingLoad() const { return pending.has_value(); }
    /// Called at the end of the frame by the runtime.
    void ApplyPendingLoad();
    /// Raised after a scene is built, with its name.
    std::function<void(const std::string&)> onSceneLoaded;

private:
    struct Entry {
        std::string name;
        std::function<void()> build;
    };
    struct Pending {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> operation;
    };
    int IndexOf(std::string_view name) const;
    void Load(int buildIndex);

    Runtime& runtime;
    std::vector<Entry> builders;
    SceneInfo active;
    std::optional<Pending> pending;
    std::vector<std::shared_ptr<AsyncOperation>> dropped;
};

}  // namespace Engine
