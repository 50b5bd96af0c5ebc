/*
 * Keeps named scene builders in a vector whose positions are the build indices, and swaps the
 * active scene for a newly built one. A load request is resolved to an index, checked and parked
 * in `pending`; ApplyPendingLoad later hands it to Load, which does the swap through the runtime.
 * Requests replaced before the switch wait in `dropped` and are marked done along with the winner.
 */
#include "engine/SceneManager.h"

#include "engine/CallBoundary.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

SceneManager::SceneManager(Runtime& owner) : runtime(owner) {}

void SceneManager::Register(std::string name, std::function<void()> builder) {
    // A known name keeps its index and only gets the new builder: registering A, B, then A again
    // leaves A at 0 and B at 1.
    if (int existing = IndexOf(name); existing >= 0) {
        builders[static_cast<size_t>(existing)].build = std::move(builder);
        return;
    }
    builders.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::Has(std::string_view name) const { return IndexOf(name) >= 0; }

std::string SceneManager::NameOfBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(builders.size())) return {};
    return builders[static_cast<size_t>(index)].name;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < builders.size(); ++i)
        if (builders[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }
void SceneManager::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("Scene '{}' couldn't be loaded because it has not been added to the build settings",
                               name));
        // This operation goes into neither `pending` nor `dropped`, so ApplyPendingLoad never
        // advances it: it stays at progress 0 and not done.
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(builders.size())) {
        Log::Error(fmt::format("Scene with build index {} couldn't be loaded", buildIndex));
        return std::make_shared<AsyncOperation>();
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->progress = 0.9f;  // everything but the activation, which happens at the end of the frame
    // A later request in the same frame wins; the earlier one still completes when the switch happens.
    if (pending && pending->operation) {
        auto earlier = pending->operation;
        pending = Pending{buildIndex, operation};
        earlier->progress = 0.9f;
        dropped.push_back(earlier);
    } else {
        pending = Pending{buildIndex, operation};
    }
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->progress = 1.0f;
    operation->isDone = true;
    return operation;
}

// Bypasses `pending`, so a request already waiting there stays and is still applied afterwards.
void SceneManager::LoadImmediately(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("Scene '{}' couldn't be loaded because it has not been added to the build settings",
                               name));
        return;
    }
    Load(index);
}

void SceneManager::ApplyPendingLoad() {
    if (!pending) return;
    Pending request = std::move(*pending);
    // Emptied before Load runs, so a load requested by the builder or by onSceneLoaded lands in a
    // fresh `pending` and waits for the next call.
    pending.reset();
    Load(request.buildIndex);
    for (auto& operation : dropped) {
        operation->progress = 1.0f;
        operation->isDone = true;
    }
    dropped.clear();
    if (request.operation) {
        request.operation->progress = 1.0f;
        request.operation->isDone = true;
    }
}

// `buildIndex` must be in range: callers check it, and entries are never removed, so an index
// parked earlier stays valid.
void SceneManager::Load(int buildIndex) {
    const Entry& entry = builders[static_cast<size_t>(buildIndex)];
    runtime.UnloadSceneObjects(active.handle);
    int handle = runtime.NextSceneHandle();
    active = SceneInfo{entry.name, buildIndex, handle};
    runtime.SetActiveSceneHandle(handle);
    // Registering can reallocate `builders` or replace this very entry, so a copy is run and
    // `entry` isn't touched afterwards.
    std::function<void()> build = entry.build;  // the builder may register scenes
    runtime.BuildScene(handle, build);
    if (onSceneLoaded) CallBoundary::Run("Scene loaded", [&] { onSceneLoaded(active.name); });
}

}  // namespace Engine
