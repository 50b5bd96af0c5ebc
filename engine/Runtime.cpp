/*
 * Runs the game world frame by frame: Frame reads the clock, then goes through its phases in a set
 * order, calling component callbacks, service hooks, coroutines and delayed calls. Objects sit in
 * one list in creation order; passes that call into game code keep ids beside pointers, because
 * such calls may free objects. Destroying takes two steps: marking ends an object's updates,
 * sequences and delayed calls at once, and FlushDestroyed later makes the OnDisable and OnDestroy
 * calls and frees the memory. Creation, activation, scene building and instantiation meet in
 * CallAwakeAndEnable, which fills the update lists and the queue for Start.
 */
#include "engine/Runtime.h"

#include "engine/RectTransform.h"

#include "engine/CallBoundary.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <exception>
#include <type_traits>
#include <unordered_set>

namespace Engine {

namespace {
// Runtimes nest like a stack: the constructor saves the current one and the destructor puts it
// back, so they have to be destroyed in the reverse order of their creation.
Runtime* currentRuntime = nullptr;
// One counter serves objects and components of every runtime, so no two serials are equal and
// sorting by them never leaves a tie.
uint64_t nextCreationSerial = 1;

/// A call into `c` behind the call boundary; the log line names the call and the object.
template <class F>
void CallInto(const char* call, const Component* c, F&& body) {
    // The id is copied before the call, and the name is looked up from it, so the log text does
    // not depend on `c` outliving the body.
    const ObjectId id = c->Id();
    CallBoundary::Run([&] { return fmt::format("{} of {}", call, CallBoundary::NameOf(id)); }, std::forward<F>(body));
}

/// A sequence that ended by raising an error says so, once.
void ReportSequenceError(Routine::Handle root, ObjectId owner) {
    // The error sits in the promise, so this has to run before the frame is destroyed. A sequence
    // stopped while suspended is not done and reports nothing.
    if (!root.done() || !root.promise().error) return;
    CallBoundary::Report(fmt::format("Sequence of {} ended with an error", CallBoundary::NameOf(owner)), root.promise().error);
}

/// An object put on a list before calls into game code, with its id. Those calls may free objects; while none
/// has been freed since the list was made (the registry's epoch reads the same), the pointer needs no look-up.
template <class T>
struct Taken {
    T* object = nullptr;
    ObjectId id;
};

// `epoch` must be the value read when the list was made, before the first call into game code. A
// later reading would hide the frees in between and hand back a dangling pointer.
template <class T>
T* StillLive(const Taken<T>& taken, uint64_t epoch) {
    if (ObjectRegistry::Epoch() == epoch) return taken.object;
    return static_cast<T*>(ObjectRegistry::Resolve(taken.id));
}

GameObject* ObjectOf(GameObject* object) { return object; }
GameObject* ObjectOf(const Taken<GameObject>& taken) { return taken.object; }

/// `root` and everything below it, breadth first: each object's children, in sibling order, follow those of the
/// objects before it (Instantiate rebuilds a copy's hierarchy from that order). As plain pointers, or taken with
/// their ids.
template <class Entry>
void CollectSubtree(GameObject* root, std::vector<Entry>& out) {
    auto entry = [](GameObject* object) {
        if constexpr (std::is_same_v<Entry, GameObject*>) {
            return object;
        } else {
            return Entry{object, object->Id()};
        }
    };
    out.push_back(entry(root));
    // The list is its own queue: the walk starts at the root just added and goes on until no entry
    // is left to expand. A with children B and C, and D below B, gives A, B, C, D. Entries are
    // reached by index because push_back may move them.
    for (size_t i = out.size() - 1; i < out.size(); ++i)
        for (Transform* child : ObjectOf(out[i])->GetTransform()->Children()) out.push_back(entry(child->GetGameObject()));
}

/// A scratch list lent by the runtime for one call, so a pass allocates only when its list outgrows every
/// earlier one. A nested call (game code calling back in) finds the list out on loan and starts its own.
template <class T>
class Lent {
public:
    // The owner is left empty for the length of the loan, which is what makes a nested call start
    // with a list of its own.
    explicit Lent(std::vector<T>& owner) : home(owner), items(std::exchange(owner, {})) { items.clear(); }
    ~Lent() {
        // The larger buffer stays: if a nested loan came home with room for 8 and this one has
        // room for 64, this one replaces it; the other way round, this one is dropped.
        if (items.capacity() > home.capacity()) home = std::move(items);
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

    std::vector<T>& operator*() { return items; }
    std::vector<T>* operator->() { return &items; }

private:
    std::vector<T>& home;
    std::vector<T> items;
};

}  // namespace

// An object marked for destroy still resolves until FlushDestroyed frees it, but already counts as
// dead here.
bool IsOwnerAlive(ObjectId owner) {
    Object* object = ObjectRegistry::Resolve(owner);
    return object && !object->IsMarkedForDestroy();
}

// One started sequence. `root` is the outermost frame, the one that gets destroyed; `leaf` is the
// innermost suspended frame, the one that gets resumed. With nothing nested the two are the same.
struct RoutineTask {
    uint64_t serial = 0;
    ObjectId owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitState wait;
    int64_t registeredFixedStep = 0;
    bool registeredInEndPhase = false;
    bool running = false;
    // Set when a sequence is stopped from within its own run; whoever resumed it destroys the
    // frame after control comes back.
    bool stopRequested = false;
    bool finished = false;
};

void SetLeaf(RoutineTask* task, std::coroutine_handle<> leaf) { task->leaf = leaf; }

// A call waiting for game time to reach `due`. With a `repeat` of zero or less it runs once. A
// cancelled entry stays in the list until RunDelayedCalls next cleans up.
struct Runtime::DelayedCall {
    uint64_t serial = 0;
    ObjectId owner;
    std::function<void()> method;
    double due = 0.0;
    float repeat = 0.0f;
    std::string label;
    bool cancelled = false;
};

/// Components with per-frame work of one kind, kept in (execution order, creation) order. Additions wait in
/// `pending` until the next pass, removals leave holes: a pass never sees what changed during it.
class Runtime::ComponentList {
public:
    explicit ComponentList(int slotIndex) : which(slotIndex) {}

    void Add(Component* c) {
        // listSlot says where a component stands in this list: -1 is not listed, -2 is waiting in
        // `pending`, and zero or more is its index in `entries`. Add expects -1; AddToLists checks
        // that.
        c->listSlot[which] = kPendingSlot;
        pending.push_back(c);
    }
    void Remove(Component* c) {
        int slot = c->listSlot[which];
        if (slot >= 0) {
            // The slot is emptied rather than erased, so a pass walking `entries` by index neither
            // skips nor repeats anyone.
            entries[static_cast<size_t>(slot)] = nullptr;
            holes = true;
        } else if (slot == kPendingSlot) {
            std::erase(pending, c);
        }
        c->listSlot[which] = -1;
    }
    void Prepare() {
        if (!holes && pending.empty()) return;
        // Holes go first, since the comparison below dereferences every entry.
        std::erase(entries, nullptr);
        if (!pending.empty()) {
            auto less = [](const Component* a, const Component* b) {
                if (a->Traits().executionOrder != b->Traits().executionOrder)
                    return a->Traits().executionOrder < b->Traits().executionOrder;
                return a->creationSerial < b->creationSerial;
            };
            std::sort(pending.begin(), pending.end(), less);
            std::vector<Component*> merged;
            merged.reserve(entries.size() + pending.size());
            // Both inputs are sorted already, so a merge is enough: execution orders 0, 0, 10 and
            // a pending 5 become 0, 0, 5, 10. This holds only as long as a listed component keeps
            // its execution order and creation serial.
            std::merge(entries.begin(), entries.end(), pending.begin(), pending.end(), std::back_inserter(merged), less);
            entries.swap(merged);
            pending.clear();
        }
        // Erasing and merging moved the entries, and Remove finds a component by this index, so
        // each one is written again. It also replaces the pending mark of those just merged.
        for (size_t i = 0; i < entries.size(); ++i) entries[i]->listSlot[which] = static_cast<int>(i);
        holes = false;
    }

    std::vector<Component*> entries;

private:
    static constexpr int kPendingSlot = -2;
    int which;
    std::vector<Component*> pending;
    bool holes = false;
};

struct Runtime::Impl {
    // An object's runtimeSlot has to equal its index here, because FreeObject goes straight to
    // that slot.
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null where freed until compaction
    size_t freedObjects = 0;  // null slots in `objects`
    size_t firstFreedSlot = 0;  // the lowest of them: the objects before it keep their slots
    ComponentList update{0};
    ComponentList lateUpdate{1};
    ComponentList fixedUpdate{2};
    std::vector<ObjectId> pendingStarts;
    std::vector<ObjectId> deferredAwake;  // components created while a scene is built
    std::vector<ObjectId> destroyObjects;
    std::vector<ObjectId> destroyComponents;
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    // Holds unfinished sequences only, so being in this map is what "running" means to
    // IsRoutineRunning.
    std::unordered_map<uint64_t, RoutineTask*> taskBySerial;
    uint64_t nextTaskSerial = 1;
    std::vector<DelayedCall> delayed;
    uint64_t nextDelayedSerial = 1;
    int64_t fixedStepCount = 0;
    size_t finishedTasks = 0;  // ended since the task list was last compacted
    // Unfinished tasks per owner slot: every destroyed or deactivated component stops its sequences, and most
    // have none, so most stops need no pass over every task.
    std::unordered_map<uint32_t, uint32_t> unfinishedByOwner;
    // To be called once for each task, when it ends: it lowers the owner's count, and an entry
    // that reaches zero is removed so that StopRoutinesOf can return early. The count goes by the
    // id's index alone, which is why StopRoutinesOf still compares whole ids.
    void TaskEnded(RoutineTask& task) {
        task.finished = true;
        ++finishedTasks;
        auto it = unfinishedByOwner.find(task.owner.index);
        if (it != unfinishedByOwner.end() && --it->second == 0) unfinishedByOwner.erase(it);
    }
    bool inEndOfFramePhase = false;
    // Per phase, so a phase looks only at its own. Deques: a hook that adds a hook leaves the running one where
    // it is.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(FramePhase::Background) + 1> hooks;
    // Scratch lists of the hierarchy passes, lent out per call (Lent).
    std::vector<Taken<GameObject>> changedObjects;
    std::vector<Taken<Component>> changedComponents;
    std::vector<GameObject*> markedObjects;
    std::vector<Taken<GameObject>> destroyedObjects;
    std::vector<GameObject*> copySources;
    std::vector<RemapEntry> copyIds;
    std::vector<Taken<Component>> wakingComponents;
};

Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)), impl(std::make_unique<Impl>()) {
    // Clocks passed in the options are kept; only missing ones are filled in.
    if (!options.clock) options.clock = std::make_shared<RealClock>();
    if (!options.wallClock) options.wallClock = std::make_shared<SystemWallClock>();
    previousCurrent = currentRuntime;
    // Made current before the scene manager is built, so that Current() already answers during its
    // construction.
    currentRuntime = this;
    scenes = std::make_unique<SceneManager>(*this);
    Screen::SetResolution(1080, 1920);
    startClock = options.clock->Now();
    // Both start at the same reading, so the first frame's elapsed time counts from here and not
    // from the clock's own zero.
    lastClock = startClock;
}

Runtime::~Runtime() {
    // Everything dies with the runtime, with its usual OnDisable and OnDestroy calls.
    for (auto& object : impl->objects)
        if (object && !object->GetTransform()->Parent()) MarkForDestroy(object.get());
    // Marking took the roots only, as each brings its subtree. FlushDestroyed then makes the
    // callbacks while services and the current runtime still exist.
    FlushDestroyed();
    // Objects created by those last callbacks were not marked, so they may still be in the list;
    // they are freed here.
    for (auto& object : impl->objects) object.reset();
    impl->objects.clear();
    for (auto& task : impl->tasks)
        if (task && task->root) task->root.destroy();
    impl->tasks.clear();
    ownedObjects.clear();
    // Services go in the reverse of their recorded order, so a later one can still use an earlier
    // one while it is torn down. The runtime stays current until they are gone.
    for (auto it = serviceOrder.rbegin(); it != serviceOrder.rend(); ++it) services[*it].reset();
    currentRuntime = previousCurrent;
}

size_t Runtime::NextServiceSlot() {
    // The counter is static, so slot numbers go on rising from one runtime to the next and none is
    // handed out twice.
    static size_t next = 0;
    return next++;
}

Runtime& Runtime::Current() {
    assert(currentRuntime && "no engine runtime exists");
    return *currentRuntime;
}

Runtime* Runtime::TryCurrent() { return currentRuntime; }

void Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    impl->hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Runtime::RunHooks(FramePhase phase) {
    const std::deque<std::function<void()>>& ofPhase = impl->hooks[static_cast<size_t>(phase)];
    // The size is read again each time round, so a hook added to this phase by a running hook
    // still runs in the same pass.
    for (size_t i = 0; i < ofPhase.size(); ++i) CallBoundary::Run("Engine service", ofPhase[i]);
}

// The frame, in order. Tests assert this order; docs/ARCHITECTURE.md describes it.
void Runtime::Frame() {
    double now = options.clock->Now();
    // A clock that steps backwards counts as no time passed, so game time never runs in reverse.
    double elapsed = std::max(0.0, now - lastClock);
    lastClock = now;
    // Time beyond the longest frame is lost, not caught up: with a maximum of 0.25, a stall of 2 s
    // moves even unscaledTime by 0.25 only.
    unscaledDeltaTime = static_cast<float>(std::min<double>(elapsed, maximumDeltaTime));
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    // Raised before any phase runs: waits registered in the last frame now compare as older, while
    // those registered from here on have to wait for the next frame.
    ++frameCount;

    phaseName = "input";
    RunHooks(FramePhase::Input);
    phaseName = "fixed";
    RunFixedSteps();
    phaseName = "start";
    // Comes right before Update, so a component enabled in an earlier phase gets Start and its
    // first Update in the same frame. One enabled during Update starts in the next frame, and
    // RunList passes over it until then.
    RunStarts();
    phaseName = "update";
    RunList(0);
    phaseName = "sequences";
    ResumeRoutines(false, false);
    phaseName = "delayed";
    RunDelayedCalls();
    phaseName = "tweens";
    RunHooks(FramePhase::Tweens);
    phaseName = "animation";
    RunHooks(FramePhase::Animation);
    phaseName = "late";
    RunList(1);
    phaseName = "cameras";
    RunHooks(FramePhase::Cameras);
    phaseName = "rendering";
    RunHooks(FramePhase::Rendering);
    phaseName = "end-of-frame";
    // Lets RegisterWait tell a wait begun inside this phase from one begun earlier in the frame.
    // The first must wait for the next frame's end, the second resumes in this very pass.
    impl->inEndOfFramePhase = true;
    ResumeRoutines(true, false);
    impl->inEndOfFramePhase = false;
    phaseName = "destroy";
    // Objects marked in any phase above stay in memory until here, so the phases before this one
    // can still hold pointers to them.
    FlushDestroyed();
    phaseName = "scene";
    scenes->ApplyPendingLoad();
    phaseName = "preferences";
    RunHooks(FramePhase::PreferencesFlush);
    // quitPending is not cleared here; a second Quit returns at once because of quitRequested.
    if (quitPending) {
        phaseName = "quit";
        Quit();
    }
    phaseName = "idle";
}

void Runtime::RunFixedSteps() {
    // Scaled time is collected and spent in whole steps: with a step of 0.02, a frame of 0.05 runs
    // two steps and carries 0.01 over. At a time scale of 0 nothing is added.
    fixedAccumulator += deltaTime;
    // Never more steps than fit the longest frame, so a slow frame cannot spiral.
    int budget = static_cast<int>(maximumDeltaTime / fixedDeltaTime) + 1;
    float savedDelta = deltaTime;
    // The 1e-9 lets a sum that rounding left just short of a full step count as one. With a
    // longest frame of 0.25 and a step of 0.1 the budget is 2 + 1 = 3 steps.
    while (fixedAccumulator + 1e-9 >= fixedDeltaTime && budget-- > 0) {
        fixedAccumulator -= fixedDeltaTime;
        inFixedStep = true;
        // Code run within the step reads the fixed length as deltaTime; the frame's own value is
        // put back after each step for the later phases.
        deltaTime = fixedDeltaTime;
        RunList(2);
        RunHooks(FramePhase::Physics);
        // Counted before the sequences resume: a wait begun in this step's FixedUpdate recorded
        // the old count and is ready now, while one begun during the resume records the new count
        // and waits for the next step.
        ++impl->fixedStepCount;
        ResumeRoutines(false, true);
        inFixedStep = false;
        deltaTime = savedDelta;
    }
    // The budget falls below zero only when a step was still due after the last allowed one. That
    // backlog is dropped, or it would be carried into every following frame.
    if (budget < 0) fixedAccumulator = 0.0;
}

void Runtime::Step(double seconds) {
    // Only a manual clock is moved by `seconds`; with another kind of clock the value is ignored
    // and the frame measures time itself.
    if (auto* manual = dynamic_cast<ManualClock*>(options.clock.get())) manual->Advance(seconds);
    Frame();
}

bool Runtime::StepUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before every frame and once more after the last, so with maxFrames 0 the
        // condition is still read once and no frame runs.
        if (done()) return true;
        Step(seconds);
    }
    return done();
}

void Runtime::StepFor(double duration, double seconds) {
    // Rounded to the nearest whole number of frames: 1.0 at 0.3 per frame is 3.33, plus 0.5 is
    // 3.83, so 3 frames run.
    int frames = static_cast<int>(duration / seconds + 0.5);
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void Runtime::Quit() {
    if (quitRequested) return;
    // Set before the callbacks, so a Quit called from inside OnApplicationQuit returns at once.
    quitRequested = true;
    for (GameObject* object : SceneObjects(true)) {
        for (auto& c : object->Components()) {
            Component* component = c.get();
            // Components that never had Awake get no quit call either. Inactive objects are
            // included, since they may have been awake before.
            if (component->awoken && !component->IsMarkedForDestroy())
                CallInto("OnApplicationQuit", component, [&] { component->OnApplicationQuit(); });
        }
    }
    RunHooks(FramePhase::Quit);
}

void Runtime::EnterBackground() {
    if (quitRequested) return;
    RunHooks(FramePhase::Background);
}

// ---- objects -------------------------------------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = object.get();
    raw->name = std::move(name);
    raw->creationSerial = nextCreationSerial++;
    // A child joins its parent's scene; an object without a parent goes to the active one.
    raw->scene = parent ? parent->scene : activeSceneHandle;
    raw->runtimeSlot = impl->objects.size();
    impl->objects.push_back(std::move(object));
    raw->Attach(std::move(transform));
    // The transform is attached first and so is the front component. InstantiateHierarchy relies
    // on the same order when it picks out a copy's transform.
    raw->transform = static_cast<Transform*>(raw->components.front().get());
    if (parent) {
        raw->transform->parent = parent->transform;
        parent->transform->children.push_back(raw->transform);
        Structure::Changed();
    }
    // A prefab is never active in the hierarchy, whatever its parent, and so none of its
    // components are woken.
    raw->activeInHierarchy = !raw->IsPrefab() && (!parent || parent->activeInHierarchy);
    return raw;
}

void Runtime::OnComponentAttached(Component* component) {
    component->creationSerial = nextCreationSerial++;
    GameObject* owner = component->owner;
    if (owner->IsPrefab()) return;
    if (buildingScene) {
        // While a scene is being built, Awake has to wait until all its objects exist; BuildScene
        // works through this list afterwards.
        impl->deferredAwake.push_back(component->Id());
        return;
    }
    // On an inactive object nothing is called now; ActivateChanged wakes the component when the
    // object becomes active.
    if (owner->activeInHierarchy) CallAwakeAndEnable(component);
}

void Runtime::CallAwakeAndEnable(Component* c) {
    if (!c->awoken) {
        // Set before the call, so that Awake cannot run twice if it leads back here.
        c->awoken = true;
        CallInto("Awake", c, [&] { c->Awake(); });
    }
    // Checked after Awake, not before, because Awake may have disabled the component, marked it
    // for destroy or deactivated its object. onEnableCalled keeps OnEnable and OnDisable strictly
    // in turn.
    if (c->enabled && !c->onEnableCalled && !c->IsMarkedForDestroy() && c->owner->activeInHierarchy) CallEnable(c);
}

void Runtime::CallEnable(Component* c) {
    c->onEnableCalled = true;
    // Lists and start queue are filled before OnEnable runs, so a component that disables itself
    // in OnEnable is taken out of the lists again by CallDisable.
    AddToLists(c);
    // Start comes once in a component's life: enabling again after Start, or while still queued,
    // adds no second entry.
    if (!c->started && !c->startQueued) {
        c->startQueued = true;
        impl->pendingStarts.push_back(c->Id());
    }
    CallInto("OnEnable", c, [&] { c->OnEnable(); });
}

void Runtime::CallDisable(Component* c) {
    // OnDisable answers an earlier OnEnable; a component that was never enabled leaves without a
    // call.
    if (!c->onEnableCalled) return;
    c->onEnableCalled = false;
    RemoveFromLists(c);
    CallInto("OnDisable", c, [&] { c->OnDisable(); });
}

void Runtime::AddToLists(Component* c) {
    const ComponentTraits& t = c->Traits();
    // The -1 test keeps a component from being listed twice, which would call it twice per frame.
    if (t.hasUpdate && c->listSlot[0] == -1) impl->update.Add(c);
    if (t.hasLateUpdate && c->listSlot[1] == -1) impl->lateUpdate.Add(c);
    if (t.hasFixedUpdate && c->listSlot[2] == -1) impl->fixedUpdate.Add(c);
}

void Runtime::RemoveFromLists(Component* c) {
    if (c->listSlot[0] != -1) impl->update.Remove(c);
    if (c->listSlot[1] != -1) impl->lateUpdate.Remove(c);
    if (c->listSlot[2] != -1) impl->fixedUpdate.Remove(c);
}

void Runtime::SetComponentEnabled(Component* c, bool value) {
    if (c->enabled == value) return;
    c->enabled = value;
    Structure::Changed();
    // The flag is stored even where no callback follows: CallAwakeAndEnable reads it when the
    // scene is finished or the object becomes active.
    if (c->IsMarkedForDestroy() || c->owner->IsPrefab() || buildingScene) return;
    if (!c->owner->activeInHierarchy) return;
    if (value) {
        CallAwakeAndEnable(c);
    } else {
        // Sequences and delayed calls go on when only the component is disabled; ActivateChanged
        // stops them when the object is deactivated.
        CallDisable(c);
    }
}

// Works in two passes: first the new state of all objects is written and the changed ones are
// listed, then the callbacks run. The first callback therefore already sees the final state of the
// whole subtree.
void Runtime::ActivateChanged(GameObject* root, bool wholeSubtree) {
    if (root->IsPrefab()) return;
    Lent<Taken<GameObject>> changed(impl->changedObjects);
    auto update = [&changed](GameObject* object, bool parentActive) {
        const bool nowActive = object->activeSelf && parentActive;
        if (nowActive == object->activeInHierarchy) return;
        object->activeInHierarchy = nowActive;
        changed->push_back({object, object->Id()});
    };
    const Transform* rootParent = root->transform->parent;
    if (wholeSubtree) {
        std::vector<GameObject*> subtree;
        CollectSubtree(root, subtree);
        // Parents come before children in the subtree, so the parent state read here is already
        // the new one. Unlike the walk below, this also reaches objects beneath one whose state
        // stays the same.
        for (GameObject* object : subtree) {
            const Transform* parent = object->transform->parent;
            update(object, !parent || parent->GetGameObject()->activeInHierarchy);
        }
    } else {
        // A child's state follows only from its parent's and its own flag, so an object whose state stays keeps
        // its whole subtree's: the walk goes down through changed objects only, breadth first like the calls.
        update(root, !rootParent || rootParent->GetGameObject()->activeInHierarchy);
        for (size_t i = 0; i < changed->size(); ++i) {
            const GameObject* object = (*changed)[i].object;
            const bool parentActive = object->activeInHierarchy;
            for (Transform* child : object->transform->children) update(child->GetGameObject(), parentActive);
        }
    }
    if (buildingScene) return;
    // Callbacks may change the hierarchy or free objects, so each object is taken again before its calls.
    const uint64_t epoch = ObjectRegistry::Epoch();
    Lent<Taken<Component>> components(impl->changedComponents);
    for (const Taken<GameObject>& taken : *changed) {
        GameObject* object = StillLive(taken, epoch);
        if (!object || object->IsMarkedForDestroy()) continue;
        components->clear();
        // The components are listed before any call, because a callback may add or remove some and
        // so move the object's own list.
        for (auto& c : object->components) components->push_back({c.get(), c->Id()});
        // Read anew for every object: this list was made just now, so frees from earlier callbacks
        // do not concern it.
        const uint64_t componentsEpoch = ObjectRegistry::Epoch();
        for (const Taken<Component>& takenComponent : *components) {
            Component* c = StillLive(takenComponent, componentsEpoch);
            if (!c || c->IsMarkedForDestroy()) continue;
            // Looks at the state as it is now, not as it was when the list was made, since an
            // earlier callback may have switched the object back.
            if (object->activeInHierarchy) {
                CallAwakeAndEnable(c);
            } else {
                CallDisable(c);
                // Runs even where CallDisable returned early, so a disabled component's sequences
                // and delayed calls also end with the deactivation.
                StopOwnedWork(c);
            }
        }
    }
}

void Runtime::StopOwnedWork(const Component* c) {
    StopRoutinesOf(c);
    // An empty label matches every delayed call of the component.
    CancelDelayedCalls(c, {});
}

void Runtime::MarkForDestroy(GameObject* object) {
    if (!object || object->IsMarkedForDestroy()) return;
    Lent<GameObject*> subtree(impl->markedObjects);
    CollectSubtree(object, *subtree);
    Structure::Changed();
    // Only flags, lists and running work change here. No callback is made and nothing is freed, so
    // the objects can still be used until FlushDestroyed.
    for (GameObject* o : *subtree) {
        o->markedForDestroy = true;
        for (auto& c : o->components) {
            c->markedForDestroy = true;
            RemoveFromLists(c.get());
            StopOwnedWork(c.get());
        }
    }
    // The root alone is queued, as FlushDestroyed collects the subtree again. If a child was
    // queued earlier as well, whichever entry comes second no longer resolves and is passed over.
    impl->destroyObjects.push_back(object->Id());
}

void Runtime::MarkForDestroy(Component* component) {
    if (!component || component->IsMarkedForDestroy()) return;
    // An object cannot lose its transform, which the hierarchy is built on; the request is logged
    // and otherwise ignored.
    if (dynamic_cast<Transform*>(component) && component == component->owner->transform) {
        Log::Error("Can't destroy Transform component of '" + component->owner->GetName() +
                   "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    component->markedForDestroy = true;
    Structure::Changed();
    RemoveFromLists(component);
    StopOwnedWork(component);
    impl->destroyComponents.push_back(component->Id());
}

void Runtime::DestroyObjectAsset(Object* object) {
    if (!object || object->IsMarkedForDestroy()) return;
    for (auto& owned : ownedObjects) {
        if (owned.get() == object) {
            object->markedForDestroy = true;
            // Shares the queue with components; FlushDestroyed tells the two apart by a cast and
            // erases this one from ownedObjects.
            impl->destroyComponents.push_back(object->Id());
            return;
        }
    }
    Log::Warning("Destroying assets is not permitted to avoid data loss: " + object->GetName());
}

void Runtime::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!impl->destroyObjects.empty() || !impl->destroyComponents.empty()) {
        Structure::Changed();
        // The queue is taken over before the calls, so what a callback marks lands in a fresh
        // queue and is handled in the next round instead of changing the list being walked.
        auto components = std::move(impl->destroyComponents);
        impl->destroyComponents.clear();
        for (ObjectId id : components) {
            Object* object = ObjectRegistry::Resolve(id);
            if (!object) continue;
            if (auto* c = dynamic_cast<Component*>(object)) {
                GameObject* owner = c->owner;
                CallDisable(c);
                if (c->awoken) CallInto("OnDestroy", c, [&] { c->OnDestroy(); });
                // The callbacks may have run another flush that freed the component, and its
                // owner's list with it, so neither is touched before the id resolves again.
                if (ObjectRegistry::Resolve(id) != c) continue;  // freed by its object meanwhile
                auto& list = owner->components;
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
                // Erasing the owning pointer is what frees the component.
                if (it != list.end()) list.erase(it);
            } else {
                auto it = std::find_if(ownedObjects.begin(), ownedObjects.end(),
                                       [&](const auto& p) { return p.get() == object; });
                if (it != ownedObjects.end()) ownedObjects.erase(it);
            }
        }
        auto roots = std::move(impl->destroyObjects);
        impl->destroyObjects.clear();
        for (ObjectId id : roots) {
            auto* root = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
            if (!root) continue;
            Lent<Taken<GameObject>> subtree(impl->destroyedObjects);
            CollectSubtree(root, *subtree);
            const uint64_t epoch = ObjectRegistry::Epoch();
            const uint64_t structure = Structure::Version();
            for (const Taken<GameObject>& taken : *subtree) {
                GameObject* o = StillLive(taken, epoch);
                if (!o) continue;
                // Walked by index with the size read each time, because a callback may add
                // components to the object and move the list.
                for (size_t i = 0; i < o->components.size(); ++i) {
                    Component* c = o->components[i].get();
                    CallDisable(c);
                    if (c->awoken && !c->destroyCalled) {
                        // Set before the call, so a flush started from inside OnDestroy does not
                        // call it a second time.
                        c->destroyCalled = true;
                        CallInto("OnDestroy", c, [&] { c->OnDestroy(); });
                    }
                }
            }
            // Every change of the hierarchy bumps the structure and every free the epoch: when neither moved,
            // the subtree is the one collected above.
            const bool unchanged = ObjectRegistry::Epoch() == epoch && Structure::Version() == structure;
            if (!unchanged) root = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
            if (!root) continue;
            // The parent may live on, so the root leaves its child list before being freed;
            // otherwise a dangling pointer would stay there.
            if (Transform* parent = root->transform->parent) parent->RemoveChild(root->transform);
            if (!unchanged) {
                subtree->clear();
                // Collected again so that children moved out by a callback survive and children
                // moved in are freed too.
                CollectSubtree(root, *subtree);
            }
            // Backwards through a breadth-first list means children before their parents: A, B, C,
            // D is freed as D, C, B, A.
            for (auto it = subtree->rbegin(); it != subtree->rend(); ++it) FreeObject(it->object);
        }
    }
    // Compacted once holes make up half the list, and renumbered in the same pass: renumbering touches every
    // object after the first hole, and most frees are a few objects among many.
    if (impl->freedObjects == 0 || impl->freedObjects * 2 < impl->objects.size()) return;
    impl->freedObjects = 0;
    auto& objects = impl->objects;
    // std::remove keeps the order of what remains, so the list is still in creation order.
    objects.erase(std::remove(objects.begin() + static_cast<std::ptrdiff_t>(impl->firstFreedSlot), objects.end(), nullptr),
                  objects.end());
    for (size_t i = impl->firstFreedSlot; i < objects.size(); ++i) objects[i]->runtimeSlot = i;
}

void Runtime::FreeObject(GameObject* object) {
    // A component marked for destroy left the lists and stopped its work then, and takes on none after; one
    // added (or parented in) since has not.
    for (auto& c : object->components) {
        if (c->IsMarkedForDestroy()) continue;
        RemoveFromLists(c.get());
        StopOwnedWork(c.get());
    }
    const size_t runtimeSlot = object->runtimeSlot;  // read before the object goes
    std::unique_ptr<GameObject>& slot = impl->objects[runtimeSlot];
    assert(slot.get() == object && "an object's slot was not kept up to date");
    slot.reset();
    // With no holes the old value means nothing and is replaced; otherwise the lowest slot is
    // kept, as compaction starts from there.
    impl->firstFreedSlot = impl->freedObjects == 0 ? runtimeSlot : std::min(impl->firstFreedSlot, runtimeSlot);
    ++impl->freedObjects;
}

void Runtime::MoveToPersistent(GameObject* object) {
    if (!object || object->IsPrefab()) return;
    // The whole tree moves, even when a child is passed in: a tree split between scenes would lose
    // its persistent part when the root's scene is unloaded.
    GameObject* root = object->transform->Root()->GetGameObject();
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) o->scene = static_cast<int>(SceneSlot::Persistent);
}

std::vector<GameObject*> Runtime::SceneObjects(bool includeInactive) const {
    std::vector<GameObject*> found;
    found.reserve(impl->objects.size());
    // The result is a copy of the pointers, so objects created while a caller walks it do not
    // disturb the walk.
    for (const auto& object : impl->objects) {
        if (!object || object->IsPrefab() || object->IsMarkedForDestroy()) continue;
        if (!includeInactive && !object->activeInHierarchy) continue;
        found.push_back(object.get());
    }
    return found;
}

GameObject* Runtime::FirstSceneObject(bool includeInactive, const std::function<bool(const GameObject&)>& test) const {
    for (const auto& object : impl->objects) {
        if (!object || object->IsPrefab() || object->IsMarkedForDestroy()) continue;
        if (!includeInactive && !object->activeInHierarchy) continue;
        // The list is in creation order, so of several matches the oldest object is returned.
        if (test(*object)) return object.get();
    }
    return nullptr;
}

GameObject* Runtime::Find(std::string_view objectName) const {
    // The name field itself: GetName copies it, and a look-up compares every object's.
    return FirstSceneObject(false, [objectName](const GameObject& object) { return object.name == objectName; });
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    return FirstSceneObject(false, [tag](const GameObject& object) { return object.Tag() == tag; });
}

GameObject* Runtime::InstantiateHierarchy(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    Lent<GameObject*> lentSources(impl->copySources);
    std::vector<GameObject*>& sources = *lentSources;
    CollectSubtree(const_cast<GameObject*>(original), sources);

    // Every copy gets its id first, so references anywhere in the copied hierarchy can be mapped to the copies.
    Lent<RemapEntry> lentIds(impl->copyIds);
    std::vector<RemapEntry>& remapIds = *lentIds;
    size_t ids = 0;
    for (const GameObject* source : sources) ids += 1 + source->components.size();
    remapIds.reserve(ids);
    std::vector<ObjectId> objectCopyIds;
    objectCopyIds.reserve(sources.size());
    for (GameObject* source : sources) {
        // Ids are reserved for objects and components alike before anything is cloned, so a
        // reference to an object further down the list can already be mapped.
        objectCopyIds.push_back(ObjectRegistry::Reserve());
        remapIds.push_back({source->Id().index, objectCopyIds.back()});
        for (auto& c : source->components) remapIds.push_back({c->Id().index, ObjectRegistry::Reserve()});
    }
    std::sort(remapIds.begin(), remapIds.end(),
              [](const RemapEntry& a, const RemapEntry& b) { return a.source < b.source; });

    int targetScene = parent ? parent->GetGameObject()->scene : activeSceneHandle;
    std::vector<GameObject*> copies;
    copies.reserve(sources.size());
    {
        // Mapping is in force for this block only; the clones and the Map call below need it.
        RemapScope remap(remapIds);
        for (size_t i = 0; i < sources.size(); ++i) {
            GameObject* source = sources[i];
            auto copy = std::unique_ptr<GameObject>(new GameObject(Object::ReservedId{objectCopyIds[i]}));
            GameObject* raw = copy.get();
            raw->name = source->name;
            raw->tag = source->tag;
            raw->layer = source->layer;
            raw->activeSelf = source->activeSelf;
            raw->scene = targetScene;
            raw->creationSerial = nextCreationSerial++;
            raw->components.reserve(source->components.size());
            for (auto& c : source->components) {
                if (!c->traits || !c->traits->clone) {
                    Log::Warning(fmt::format("Instantiate: a component of '{}' cannot be copied and was left out",
                                             source->name));
                    // The id reserved for this component's copy will have no object behind it, so
                    // it is taken out of the registry.
                    ObjectRegistry::Unregister(RemapScope::Map(c->Id()));
                    continue;
                }
                std::unique_ptr<Component> cloned = c->traits->clone(*c);
                cloned->traits = c->traits;
                cloned->owner = raw;
                cloned->creationSerial = nextCreationSerial++;
                raw->components.push_back(std::move(cloned));
            }
            raw->transform = static_cast<Transform*>(raw->components.front().get());
            raw->runtimeSlot = impl->objects.size();
            impl->objects.push_back(std::move(copy));
            copies.push_back(raw);
        }
    }
    // Rebuild the hierarchy among the copies in the same sibling order. The subtree was collected breadth
    // first, so each object's children follow, in order, right after those of the objects before it.
    size_t nextChild = 1;
    for (size_t i = 0; i < sources.size(); ++i) {
        copies[i]->transform->children.reserve(sources[i]->transform->children.size());
        for (Transform* child : sources[i]->transform->children) {
            assert(nextChild < sources.size() && sources[nextChild] == child->GetGameObject());
            (void)child;
            GameObject* childCopy = copies[nextChild++];
            childCopy->transform->parent = copies[i]->transform;
            copies[i]->transform->children.push_back(childCopy->transform);
            childCopy->transform->MarkChanged();  // nothing kept from before it had its parent
        }
    }
    GameObject* rootCopy = copies.front();
    Transform* rootTransform = rootCopy->transform;
    rootTransform->MarkChanged();
    RectTransform::HierarchyChanged();
    const Transform* sourceRoot = original->transform;
    if (parent) {
        if (worldPositionStays) {
            // The world pose is read from the source and set after the parent is linked, so the
            // copy's local values are worked out against the new parent. Without
            // worldPositionStays the copied local values simply apply beneath it.
            Vector3 p = sourceRoot->Position();
            Quaternion r = sourceRoot->Rotation();
            rootTransform->parent = parent;
            parent->children.push_back(rootTransform);
            rootTransform->SetPositionAndRotation(p, r);
        } else {
            rootTransform->parent = parent;
            parent->children.push_back(rootTransform);
        }
        Structure::Changed();
    } else {
        // With no parent, local and world pose are the same, so a copy of a nested object appears
        // where its source stands.
        rootTransform->localPosition = sourceRoot->Position();
        rootTransform->localRotation = sourceRoot->Rotation();
    }
    rootTransform->MarkChanged();
    for (GameObject* copy : copies) {
        Transform* p = copy->transform->parent;
        // Copies are in parent-first order, so a parent's state is final before its children read
        // it.
        copy->activeInHierarchy = copy->activeSelf && (!p || p->GetGameObject()->activeInHierarchy) &&
                                  copy->scene != static_cast<int>(SceneSlot::Prefab);
    }
    // Creation-time calls run after the whole copy exists, in hierarchy order.
    for (GameObject* copy : copies) {
        for (auto& c : copy->components) {
            if (copy->IsPrefab()) continue;
            if (buildingScene) {
                impl->deferredAwake.push_back(c->Id());
            }
        }
    }
    if (!buildingScene && !rootCopy->IsPrefab()) {
        Lent<Taken<Component>> waking(impl->wakingComponents);
        // All components are listed before the first Awake, which may add, move or destroy objects
        // among the copies. What it adds is woken through OnComponentAttached instead.
        for (GameObject* copy : copies)
            for (auto& c : copy->components) waking->push_back({c.get(), c->Id()});
        const uint64_t epoch = ObjectRegistry::Epoch();
        for (const Taken<Component>& taken : *waking) {
            Component* c = StillLive(taken, epoch);
            // Tested again for each one, because an earlier Awake may have destroyed this
            // component or deactivated its object.
            if (c && !c->IsMarkedForDestroy() && c->owner->activeInHierarchy) CallAwakeAndEnable(c);
        }
    }
    return rootCopy;
}

void Runtime::BuildScene(int sceneHandle, const std::function<void()>& build) {
    int savedActive = activeSceneHandle;
    activeSceneHandle = sceneHandle;
    bool wasBuilding = buildingScene;
    buildingScene = true;
    CallBoundary::Run("Scene build", build);
    // Restored before the waiting components are woken, so objects created by their Awake are
    // woken at once and not queued.
    buildingScene = wasBuilding;
    // A build within a build leaves its components to the outermost one, which wakes them all in
    // one order.
    if (wasBuilding) return;
    (void)savedActive;
    auto deferred = std::move(impl->deferredAwake);
    impl->deferredAwake.clear();
    // Sorted by keys read once: a scene holds thousands of components, and comparing through each one's traits
    // reached all over memory. Serials are unique, so the order is the same as a stable sort's.
    struct Key {
        int executionOrder;
        uint64_t creationSerial;
        ObjectId id;
    };
    std::vector<Key> keys;
    keys.reserve(deferred.size());
    for (ObjectId id : deferred)
        if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id)))
            keys.push_back({c->Traits().executionOrder, c->creationSerial, c->Id()});
    // Orders 0, -5 and 0 with serials 7, 9 and 3 run as 9, 3, 7: lower execution order first, then
    // the older component.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.executionOrder != b.executionOrder ? a.executionOrder < b.executionOrder
                                                    : a.creationSerial < b.creationSerial;
    });
    std::vector<ObjectId> ids;
    ids.reserve(keys.size());
    for (const Key& key : keys) ids.push_back(key.id);
    for (ObjectId id : ids) {
        // Resolved a second time, since an Awake earlier in this loop may have freed the
        // component. Those on inactive objects are left for ActivateChanged.
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (c && !c->IsMarkedForDestroy() && c->owner->activeInHierarchy) CallAwakeAndEnable(c);
    }
}

void Runtime::UnloadSceneObjects(int sceneHandle) {
    for (auto& object : impl->objects) {
        if (!object || object->scene != sceneHandle) continue;
        // Children go with their root, whatever scene they carry themselves, so only roots are
        // compared and marked.
        if (object->transform->parent) continue;
        MarkForDestroy(object.get());
    }
    FlushDestroyed();
}

// ---- per-frame lists -----------------------------------------------------------------------------------

void Runtime::RunStarts() {
    auto starting = std::move(impl->pendingStarts);
    // A component enabled by one of these Start calls joins the emptied queue and starts in the
    // next frame.
    impl->pendingStarts.clear();
    for (ObjectId id : starting) {
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (!c) continue;
        // Cleared even when Start is skipped below, so a component disabled before its Start can
        // be queued again by the next enable.
        c->startQueued = false;
        if (c->started || c->IsMarkedForDestroy() || !c->IsActiveAndEnabled()) continue;
        c->started = true;
        CallInto("Start", c, [&] { c->Start(); });
    }
}

void Runtime::RunList(int which) {
    ComponentList& list = which == 0 ? impl->update : which == 1 ? impl->lateUpdate : impl->fixedUpdate;
    list.Prepare();
    // Additions go to `pending` and removals leave null, so the length holds for the pass and the
    // null test below catches components removed during it.
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.entries[i];
        if (!c || !c->started) continue;
        CallInto(which == 0 ? "Update" : which == 1 ? "LateUpdate" : "FixedUpdate", c, [&] {
            if (which == 0) {
                c->Update();
            } else if (which == 1) {
                c->LateUpdate();
            } else {
                c->FixedUpdate();
            }
        });
    }
}

// ---- sequences -----------------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!owner || owner->IsMarkedForDestroy() || !owner->owner->activeInHierarchy) {
        Log::Warning(fmt::format("Coroutine couldn't be started because the the game object '{}' is inactive!",
                                 owner ? owner->GetName() : std::string("null")));
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->serial = impl->nextTaskSerial++;
    task->owner = owner->Id();
    task->root = routine.Release();
    // Has to be set before the first resume: a wait reads the task from the promise to register
    // itself.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask* raw = task.get();
    impl->tasks.push_back(std::move(task));
    impl->taskBySerial[raw->serial] = raw;
    ++impl->unfinishedByOwner[raw->owner.index];
    uint64_t serial = raw->serial;

    // While this is set, StopRoutine only leaves a request, since a frame must not be destroyed
    // while it is executing.
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    // A sequence that ran through without waiting, or stopped itself, is cleaned up here, so the
    // handle returned already reads as not running.
    if (raw->root.done() || raw->stopRequested) {
        ReportSequenceError(raw->root, raw->owner);
        impl->TaskEnded(*raw);
        impl->taskBySerial.erase(raw->serial);
        raw->root.destroy();
        raw->root = {};
    }
    return RoutineHandle(serial);
}

void Runtime::RegisterWait(RoutineTask* task, WaitState state) {
    // These stamps say when the wait began; ResumeRoutines compares them with the present frame,
    // step and phase so that a wait is not met in the pass that started it.
    state.registeredFrame = frameCount;
    task->registeredFixedStep = impl->fixedStepCount;
    task->registeredInEndPhase = impl->inEndOfFramePhase;
    task->wait = std::move(state);
}

void Runtime::StopRoutine(RoutineHandle handle) {
    auto it = impl->taskBySerial.find(handle.Serial());
    // An unset handle or a sequence that has ended is not in the map, so stopping it again does
    // nothing.
    if (it == impl->taskBySerial.end()) return;
    RoutineTask* task = it->second;
    if (task->running) {
        task->stopRequested = true;  // its frame is destroyed once it suspends
        return;
    }
    impl->TaskEnded(*task);
    impl->taskBySerial.erase(it);
    // Destroying the root also destroys a nested sequence, whose Routine lives in the awaiting
    // frame. The task itself stays in the list until compaction, so a running pass keeps its
    // indices.
    if (task->root) task->root.destroy();
    task->root = {};
}

void Runtime::StopRoutinesOf(const Component* owner) {
    ObjectId id = owner->Id();
    if (!impl->unfinishedByOwner.contains(id.index)) return;
    std::vector<uint64_t> serials;
    for (auto& task : impl->tasks)
        if (task && !task->finished && task->owner == id) serials.push_back(task->serial);
    // Stopped from a list of serials, because destroying a frame runs the destructors of its
    // locals, and those may start or stop other sequences.
    for (uint64_t serial : serials) StopRoutine(RoutineHandle(serial));
}

bool Runtime::IsRoutineRunning(uint64_t serial) const { return impl->taskBySerial.count(serial) > 0; }

size_t Runtime::RunningRoutineCount() const { return impl->taskBySerial.size(); }

void Runtime::ResumeRoutines(bool endOfFrame, bool fixedStep) {
    auto& tasks = impl->tasks;
    // Fixed for the pass, so sequences started by a resumed one are left out; they have already
    // run up to their first wait. The tasks are held by pointer and stay put when the list grows.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* task = tasks[i].get();
        if (task->finished) continue;
        const WaitState& wait = task->wait;
        bool ready = false;
        if (endOfFrame) {
            ready = wait.kind == WaitKind::EndOfFrame &&
                    (!task->registeredInEndPhase || wait.registeredFrame < frameCount);
        } else if (fixedStep) {
            ready = wait.kind == WaitKind::FixedUpdate && task->registeredFixedStep < impl->fixedStepCount;
        } else if (wait.registeredFrame < frameCount) {
            switch (wait.kind) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Seconds: ready = time >= wait.until; break;
                case WaitKind::RealSeconds: ready = unscaledTime >= wait.until; break;
                case WaitKind::Until:
                case WaitKind::While: {
                    bool holds = false;
                    const ObjectId owner = task->owner;
                    auto context = [&] { return fmt::format("Sequence condition of {}", CallBoundary::NameOf(owner)); };
                    if (!CallBoundary::Run(context, [&] { holds = wait.condition(); })) {
                        // A condition that fails ends its sequence, or the same error would come
                        // back in every frame.
                        StopRoutine(RoutineHandle(task->serial));
                        continue;
                    }
                    ready = wait.kind == WaitKind::Until ? holds : !holds;
                    break;
                }
                default: break;
            }
        }
        if (!ready) continue;

        auto* owner = static_cast<Component*>(ObjectRegistry::Resolve(task->owner));
        if (!owner || owner->IsMarkedForDestroy() || !owner->owner->activeInHierarchy) {
            StopRoutine(RoutineHandle(task->serial));
            continue;
        }
        // Cleared before resuming, as the sequence registers its next wait while it runs. Clearing
        // afterwards would wipe that out and the sequence would never wake again.
        task->wait = WaitState{};
        task->running = true;
        task->leaf.resume();
        task->running = false;
        ReportSequenceError(task->root, task->owner);
        if (task->root.done() || task->stopRequested) {
            task->stopRequested = false;
            // `running` is already false here, so StopRoutine destroys the frame now instead of
            // leaving another request.
            StopRoutine(RoutineHandle(task->serial));
        }
    }
    // Compacted only when something ended: a frame of waiting sequences does no extra pass over them.
    if (impl->finishedTasks > 0) {
        std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
        impl->finishedTasks = 0;
    }
}

// ---- delayed calls -------------------------------------------------------------------------------------

void Runtime::AddDelayedCall(Component* owner, std::function<void()> method, float delay, std::string label,
                             float repeat) {
    if (!owner || owner->IsMarkedForDestroy()) return;
    DelayedCall call;
    call.serial = impl->nextDelayedSerial++;
    call.owner = owner->Id();
    call.method = std::move(method);
    // A negative delay counts as zero. Such a call is due at once but still waits for the next
    // RunDelayedCalls, in this frame if that phase is yet to come.
    call.due = time + std::max(0.0f, delay);
    call.repeat = repeat;
    call.label = std::move(label);
    impl->delayed.push_back(std::move(call));
}

void Runtime::CancelDelayedCalls(const Component* owner, std::string_view label) {
    ObjectId id = owner->Id();
    for (DelayedCall& call : impl->delayed)
        if (call.owner == id && (label.empty() || call.label == label)) call.cancelled = true;
}

bool Runtime::HasDelayedCall(const Component* owner, std::string_view label) const {
    ObjectId id = owner->Id();
    for (const DelayedCall& call : impl->delayed)
        if (!call.cancelled && call.owner == id && (label.empty() || call.label == label)) return true;
    return false;
}

void Runtime::RunDelayedCalls() {
    auto& calls = impl->delayed;
    if (calls.empty()) return;
    // Due calls run in due-time order, then in the order they were made.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i)
        if (!calls[i].cancelled && calls[i].due <= time) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls[a].due < calls[b].due; });
    // Serials are kept instead of indices, because a call may add new ones and move the list.
    // Calls added during the pass are not among them and wait for the next frame.
    std::vector<uint64_t> serials;
    for (size_t i : due) serials.push_back(calls[i].serial);
    for (uint64_t serial : serials) {
        auto it = std::find_if(calls.begin(), calls.end(), [&](const DelayedCall& c) { return c.serial == serial; });
        if (it == calls.end() || it->cancelled) continue;
        auto* owner = static_cast<Component*>(ObjectRegistry::Resolve(it->owner));
        if (!owner || owner->IsMarkedForDestroy() || !owner->owner->activeInHierarchy) {
            // An inactive owner loses the call for good, repeating or not; it does not come back
            // when the object is activated again.
            it->cancelled = true;
            continue;
        }
        // Copied, because adding a delayed call from inside the method may move the entry it is
        // stored in.
        std::function<void()> method = it->method;
        if (it->repeat > 0.0f) {
            // Counted from the due time, not from now, so late frames cause no drift. It runs once
            // per pass at most: due at 1.0 with a repeat of 0.1, a pass at 1.35 runs it once and
            // leaves it due at 1.1.
            it->due += it->repeat;
        } else {
            it->cancelled = true;
        }
        CallInto("Delayed call", owner, method);
    }
    std::erase_if(calls, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace Engine
