#pragma once
// The engine instance: owns every object, spells out the frame, runs sequences and delayed calls, switches
// scenes. One runtime is current at a time; static facades (Time, PlayerPrefs, Application) read it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class SceneManager;

/// Points in the frame where engine services hook in, in frame order.
enum class FramePhase {
    Input,            // before everything: pointer and touch state, UI events
    Physics,          // inside each fixed step, after FixedUpdate: simulation and trigger contacts
    Tweens,           // after sequences and delayed calls
    Animation,        // animation controllers, particles, audio
    Cameras,          // after late update: virtual cameras drive the main camera
    Rendering,        // only when something asked for a picture
    PreferencesFlush, // last: stored preferences written if they changed
    Quit,             // once, when the application quits (after OnApplicationQuit)
    Background,       // when the application goes to the background (EnterBackground), outside the frame
};

/// An engine service (physics, tweens, audio...) that lives as long as the runtime.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct RuntimeOptions {
    std::filesystem::path dataDirectory;    // the app's persistent data folder
    std::filesystem::path assetsDirectory;  // the data assets
    std::shared_ptr<Clock> clock;           // a RealClock when empty
    std::shared_ptr<WallClock> wallClock;   // the system's when empty
    uint64_t randomSeed = 0;                // 0: seeded from the clock
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime game code runs in; asserts one exists.
    static Runtime& Current();
    static Runtime* TryCurrent();

    /// One whole frame, in the documented order.
    void Frame();
    /// For tests and the fixed-step mode: advances a ManualClock by `seconds`, then runs a frame.
    void Step(double seconds = 1.0 / 60.0);
    /// Runs frames of `seconds` each until `done` answers true or `maxFrames` ran; true when done.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 100000, double seconds = 1.0 / 60.0);
    /// Runs whole frames of `seconds` for `duration` of clock time.
    void StepFor(double duration, double seconds = 1.0 / 60.0);

    /// OnApplicationQuit on every component, then the Quit hooks (preferences are written).
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    /// Asks for Quit() at the end of this frame, after the preferences flush (the game's own quit request).
    void RequestQuit() { quitPending = true; }
    bool QuitPending() const { return quitPending; }
    /// The application goes to the background (a phone's pause, a window losing focus): the Background hooks
    /// run now (preferences are written), since a paused app may be ended without a quit. A front end calls it.
    void EnterBackground();
    /// Raises the low-memory notice.
    void RaiseLowMemory() { lowMemory.Invoke(); }
    Event<> lowMemory;

    SceneManager& Scenes() { return *scenes; }
    const RuntimeOptions& Options() const { return options; }
    const std::filesystem::path& DataDirectory() const { return options.dataDirectory; }
    const std::filesystem::path& AssetsDirectory() const { return options.assetsDirectory; }
    Clock& GetClock() { return *options.clock; }
    WallClock& GetWallClock() { return *options.wallClock; }

    /// The engine service of type S, created on first use with S(Runtime&).
    template <class S>
    S& Service() {
        if (S* found = FindService<S>()) return *found;
        auto created = std::make_unique<S>(*this);
        S& ref = *created;
        const size_t slot = ServiceSlot<S>();
        if (slot >= services.size()) services.resize(slot + 1);
        services[slot] = std::move(created);
        serviceOrder.push_back(slot);
        return ref;
    }
    template <class S>
    S* FindService() {
        const size_t slot = ServiceSlot<S>();
        return slot < services.size() ? static_cast<S*>(services[slot].get()) : nullptr;
    }
    /// Runs `hook` every frame at `phase`, in the order hooks were added; `owner` ties it to a service.
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Time (read by Time's static accessors).
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    double startClock = 0.0;

    // Object lifecycle, used by GameObject and Component.
    GameObject* CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void OnComponentAttached(Component* component);
    /// Brings the active state of `object`'s subtree up to date, with the OnEnable/OnDisable calls. Only objects
    /// whose state flips are walked into unless `wholeSubtree` (a subtree leaving the template store, whose
    /// states were not kept while it was there).
    void ActivateChanged(GameObject* object, bool wholeSubtree = false);
    void SetComponentEnabled(Component* component, bool value);
    void MarkForDestroy(GameObject* object);
    void MarkForDestroy(Component* component);
    void DestroyObjectAsset(Object* object);
    void MoveToPersistent(GameObject* object);
    GameObject* InstantiateHierarchy(const GameObject* original, Transform* parent, bool worldPositionStays);
    /// Keeps an engine object alive until destroyed (runtime-created textures, materials...).
    template <class T, class... Args>
    T* CreateOwned(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        ownedObjects.push_back(std::move(owned));
        return raw;
    }

    /// Every live object in the loaded scenes and the persistent set, in creation order (prefabs excluded).
    std::vector<GameObject*> SceneObjects(bool includeInactive) const;
    /// The first of SceneObjects(includeInactive) that `test` accepts, or null, without copying the list.
    GameObject* FirstSceneObject(bool includeInactive, const std::function<bool(const GameObject&)>& test) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// The first live object with this name, or null.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Sequences and delayed calls.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(uint64_t serial) const;
    void AddDelayedCall(Component* owner, std::function<void()> method, float delay, std::string label, float repeat);
    void CancelDelayedCalls(const Component* owner, std::string_view label);
    bool HasDelayedCall(const Component* owner, std::string_view label) const;
    size_t RunningRoutineCount() const;

    /// True while a scene builder runs: creation-time calls wait until the scene is complete.
    bool IsBuildingScene() const { return buildingScene; }
    int CurrentSceneHandle() const { return activeSceneHandle; }
    int NextSceneHandle() { return ++lastSceneHandle; }
    /// Runs `build` with creation-time calls deferred, then Awake/OnEnable in execution order.
    void BuildScene(int sceneHandle, const std::function<void()>& build);
    /// Destroys every object of a scene at once (scene unload).
    void UnloadSceneObjects(int sceneHandle);
    void SetActiveSceneHandle(int handle) { activeSceneHandle = handle; }
    /// Frees every object marked for destroy (end of frame).
    void FlushDestroyed();

    // Internal, exposed for the awaiters.
    void RegisterWait(RoutineTask* task, WaitState state);

    /// Which lifecycle phase the frame is in (for the frame-order test and assertions).
    const char* CurrentPhaseName() const { return phaseName; }

private:
    class ComponentList;
    struct DelayedCall;
    struct Impl;

    void RunFixedSteps();
    void RunStarts();
    void RunList(int which);
    void ResumeRoutines(bool endOfFrame, bool fixedStep);
    void RunDelayedCalls();
    void RunHooks(FramePhase phase);
    void CallAwakeAndEnable(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void StopOwnedWork(const Component* c);
    void FreeObject(GameObject* object);
    void AddToLists(Component* c);
    void RemoveFromLists(Component* c);

    RuntimeOptions options;
    std::unique_ptr<Impl> impl;
    std::unique_ptr<SceneManager> scenes;
    // Services are asked for many times a frame: each type has a slot number of its own for the process, so a
    // look-up reads one entry.
    static size_t NextServiceSlot();
    template <class S>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    std::vector<std::unique_ptr<EngineService>> services;  // by slot
    std::vector<size_t> serviceOrder;                      // slots in order of creation
    std::vector<std::unique_ptr<Object>> ownedObjects;
    bool quitRequested = false;
    bool quitPending = false;
    bool buildingScene = false;
    int activeSceneHandle = 1;
    int lastSceneHandle = 1;
    const char* phaseName = "idle";
    double fixedAccumulator = 0.0;
    double lastClock = 0.0;
    Runtime* previousCurrent = nullptr;
};

}  // namespace Engine
