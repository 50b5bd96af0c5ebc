/*
 * Steps the engine's frame loop by hand and compares the outcome with exact expectations: the
 * order of component callbacks, the resumption of sequences, deferred destruction, scene switches,
 * copying and parenting. In the ordering and activation tests, Recorder components and phase hooks
 * write through Note into one journal, which FrameOrderTest points at its own vector while a test
 * runs. Those tests clear the vector between phases, so a later expectation covers what came after
 * the last clear. The other tests read counters, handles and captured logs. Deferred work such as
 * Destroy takes full effect once a frame has been stepped.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// Null except between the fixture's SetUp and TearDown, so a callback that arrives after TearDown
// is dropped by Note and not written to a vector that is going away.
std::vector<std::string>* journal = nullptr;

// Joins both parts with a dot: label "a" and "Awake" become "a.Awake", the form used in the
// expected lists.
void Note(const std::string& who, const std::string& what) {
    if (journal) journal->push_back(who + "." + what);
}

// Turns each engine callback into one journal entry, so a single list shows which object was
// called and when, relative to other objects and to the hooks that share the journal.
class Recorder : public Component {
public:
    Recorder() = default;
    // A name passed here is in place before any callback runs. Setting the label after
    // AddComponent works only where Awake has not run yet, as during scene creation.
    explicit Recorder(std::string name) : label(std::move(name)) {}
    std::string label = "r";
    void Awake() override { Note(label, "Awake"); }
    void OnEnable() override { Note(label, "OnEnable"); }
    void Start() override { Note(label, "Start"); }
    void Update() override { Note(label, "Update"); }
    void LateUpdate() override { Note(label, "LateUpdate"); }
    void FixedUpdate() override { Note(label, "FixedUpdate"); }
    void OnDisable() override { Note(label, "OnDisable"); }
    void OnDestroy() override { Note(label, "OnDestroy"); }
};

class EarlyRecorder : public Recorder {
public:
    // The lower value goes first: at -100 this component comes before a plain Recorder in Awake,
    // Start and the update calls, even if its object was created second.
    static constexpr int kExecutionOrder = -100;
};

// Carries sequences, delayed calls and event subscriptions whose lifetime should follow the
// object; steps makes the progress of CountFrames visible from outside.
class RoutineOwner : public Component {
public:
    int steps = 0;
    Routine CountFrames() {
        // Has no end of its own, so it stops only from outside. The count rises before the wait:
        // starting the sequence gives 1, and two frames later it stands at 3.
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

// Holds one reference for each case that a copy must treat differently: into the copied hierarchy,
// out of it, and back to the component itself.
class Linker : public Component {
public:
    Ref<Transform> inside;
    Ref<GameObject> outside;
    Ref<Linker> self;
};

class FrameOrderTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
};

TEST_F(FrameOrderTest, LifecycleCallsFollowTheFrameOrder) {
    LoadScene("Order", [] {
        // The labels are set after AddComponent, yet the expected entries already carry them:
        // Awake waits until the scene function has returned, which also lets the execution order
        // be applied across both objects.
        auto* a = GameObject::Create("A")->AddComponent<Recorder>();
        a->label = "a";
        auto* b = GameObject::Create("B")->AddComponent<EarlyRecorder>();
        b->label = "b";
    });
    // Scene creation: the earlier execution order wakes first, whatever the creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
    calls.clear();

    runtime->Step(0.02);  // exactly one physics step
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "a.Start", "b.Update", "a.Update", "b.LateUpdate",
                                               "a.LateUpdate"}));
    calls.clear();

    // The same step length now opens with FixedUpdate, which was absent from the frame in which
    // Start ran.
    runtime->Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.FixedUpdate", "a.FixedUpdate", "b.Update", "a.Update",
                                               "b.LateUpdate", "a.LateUpdate"}));
    calls.clear();

    // The object is already out of the next frame's Update and LateUpdate, but its OnDisable and
    // OnDestroy come after b's LateUpdate, at the end. The shorter step of 0.01 brings no
    // FixedUpdate.
    Destroy(runtime->Find("A"));
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    runtime->Step(0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(FrameOrderTest, ServicesSequencesAndDelayedCallsHaveTheirPlaceInTheFrame) {
    // The hooks write to the same journal as the component, so the expected list fixes where each
    // phase falls between the component's own callbacks.
    runtime->AddPhaseHook(FramePhase::Input, [] { Note("hook", "Input"); });
    runtime->AddPhaseHook(FramePhase::Physics, [] { Note("hook", "Physics"); });
    runtime->AddPhaseHook(FramePhase::Tweens, [] { Note("hook", "Tweens"); });
    runtime->AddPhaseHook(FramePhase::Animation, [] { Note("hook", "Animation"); });
    runtime->AddPhaseHook(FramePhase::Cameras, [] { Note("hook", "Cameras"); });
    runtime->AddPhaseHook(FramePhase::Rendering, [] { Note("hook", "Rendering"); });
    runtime->AddPhaseHook(FramePhase::PreferencesFlush, [] { Note("hook", "PreferencesFlush"); });
    auto* recorder = GameObject::Create("R")->AddComponent<Recorder>("r");
    runtime->Step(0.01);  // Start runs; no physics step yet
    auto frame = [&]() -> Routine {
        co_await NextFrame();
        Note("seq", "NextFrame");
        co_await WaitEndOfFrame();
        Note("seq", "EndOfFrame");
    };
    recorder->StartCoroutine(frame());
    // A delay of zero does not mean at once: the call runs in the following frame, after Update
    // and after sequences waiting for the next frame.
    recorder->Invoke([] { Note("call", "Delayed"); }, 0.0f);
    // Drops the entries from waking, starting and the first frame, so the list below describes
    // exactly one frame.
    calls.clear();
    runtime->Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"hook.Input", "r.FixedUpdate", "hook.Physics", "r.Update",
                                               "seq.NextFrame", "call.Delayed", "hook.Tweens", "hook.Animation",
                                               "r.LateUpdate", "hook.Cameras", "hook.Rendering", "seq.EndOfFrame",
                                               "hook.PreferencesFlush"}));
}

TEST_F(FrameOrderTest, ObjectsCreatedDuringAFrameStartNextFrame) {
    LoadScene("Empty2", [] {});
    class Spawner : public Component {
    public:
        bool spawned = false;
        void Update() override {
            // Update runs in both steps; without the flag a second "late" object would wake in the
            // second one and spoil the expected list.
            if (spawned) return;
            spawned = true;
            GameObject::Create("Late")->AddComponent<Recorder>("late");
        }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    // The new object wakes and is enabled within the frame that creates it, but has to wait for
    // the next one to get Start and its updates.
    runtime->Step(0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    runtime->Step(0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(FrameOrderTest, InactiveObjectsWakeOnFirstActivation) {
    GameObject* object = GameObject::Create("Sleeper");
    // Switched off before the component is added, so adding it wakes nothing; Awake is held back
    // until SetActive(true), which runs it together with OnEnable before returning.
    object->SetActive(false);
    object->AddComponent<Recorder>("s");
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    object->SetActive(false);
    EXPECT_EQ(calls.back(), "s.OnDisable");
}

/// Root > (A > A1), (B off > B1), (C > (C1 off > C2)), a recorder on each, labelled by its object's name.
class ActivationTest : public FrameOrderTest {
protected:
    // Kept in the order of creation, which is also the order of the names that ActiveNames
    // returns. The pointers are plain, so the list must be emptied once the objects are destroyed.
    std::vector<GameObject*> objects;
    // The parent must have been added earlier, because it is looked up by name. The state is set
    // before the recorder is added, so an object created off does not wake here.
    GameObject* Add(const char* name, const char* parent, bool active = true) {
        GameObject* object = GameObject::Create(name, parent ? Named(parent) : nullptr);
        object->SetActive(active);
        object->AddComponent<Recorder>(name);
        objects.push_back(object);
        return object;
    }
    // Searches the objects made through Add and takes the first match. An unknown name fails the
    // test and gives null.
    GameObject* Named(const std::string& name) const {
        for (GameObject* object : objects)
            if (object->GetName() == name) return object;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // Leaves Root, A, A1 and C active. B and C1 are off themselves, and B1 and C2 are off through
    // their parents, so those four have not woken yet. Clearing the calls hides the construction
    // from the expectations.
    void BuildTree() {
        Add("Root", nullptr);
        Add("A", "Root");
        Add("A1", "A");
        Add("B", "Root", false);
        Add("B1", "B");
        Add("C", "Root");
        Add("C1", "C", false);
        Add("C2", "C1");
        calls.clear();
    }
    // Joins the names with single spaces and asks for the state in the hierarchy, not the object's
    // own flag: a freshly built tree gives "Root A A1 C", and an inactive Root gives an empty
    // string.
    std::string ActiveNames() const {
        std::string names;
        for (const GameObject* object : objects)
            if (object->ActiveInHierarchy()) names += (names.empty() ? "" : " ") + object->GetName();
        return names;
    }
};

TEST_F(ActivationTest, EveryObjectWhoseStateFlipsIsCalledAndNoOther) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> toggles;
        std::vector<std::string> calls;
        std::string activeAfter;
    };
    // Calls go level by level: Root, then its children A and C, then the grandchild A1. B, C1 and
    // what hangs below them were off already and get nothing.
    const std::vector<std::string> rootOff{"Root.OnDisable", "A.OnDisable", "C.OnDisable", "A1.OnDisable"};
    std::vector<std::string> rootOffAndOn = rootOff;
    // B and B1 become active for the first time, so Awake precedes their OnEnable, while Root, A,
    // C and A1 woke during construction and are only enabled again. C1 is still off itself and
    // keeps C2 off.
    for (const char* call : {"Root.OnEnable", "A.OnEnable", "B.Awake", "B.OnEnable", "C.OnEnable", "A1.OnEnable",
                             "B1.Awake", "B1.OnEnable"})
        rootOffAndOn.push_back(call);
    const Case cases[] = {
        {"switching off passes over what was off already", {{"Root", false}}, rootOff, ""},
        {"an object switched on under an inactive parent stays off", {{"Root", false}, {"B", true}}, rootOff, ""},
        {"switching the parent back on reaches what was switched on meanwhile",
         {{"Root", false}, {"B", true}, {"Root", true}}, rootOffAndOn, "Root A A1 B B1 C"},
        {"switching on a middle object wakes its children",
         {{"C1", true}},
         {"C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable"},
         "Root A A1 C C1 C2"},
        {"switching off an object whose child was off skips only that child",
         {{"A1", false}, {"A", false}, {"A", true}},
         {"A1.OnDisable", "A.OnDisable", "A.OnEnable"},
         "Root A C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous case's tree; on the first pass the list is empty. The frame
        // must run before the pointers are dropped and the names reused, and BuildTree then wipes
        // the calls that the destruction noted.
        for (GameObject* object : objects) Destroy(object);
        Frames(1);
        objects.clear();
        BuildTree();
        for (const auto& [name, value] : c.toggles) Named(name)->SetActive(value);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ActiveNames(), c.activeAfter);
    }
}

TEST_F(ActivationTest, ReparentingUpdatesTheMovedSubtree) {
    BuildTree();
    // B is inactive, so A and A1 go off with the move although their own flags stay on. Moving A
    // to the top level brings both back, without a second Awake.
    Named("A")->GetTransform()->SetParent(Named("B")->GetTransform());
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A1.OnDisable"}));
    EXPECT_EQ(ActiveNames(), "Root C");
    calls.clear();
    Named("A")->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnEnable", "A1.OnEnable"}));
    EXPECT_EQ(ActiveNames(), "Root A A1 C");
}

TEST_F(ActivationTest, ASubtreeLeavingTheTemplatesTakesItsStatesAfresh) {
    BuildTree();
    GameObject* store = GameObject::CreatePrefab("Store");
    Named("A")->GetTransform()->SetParent(store->GetTransform());
    // Inside the template store nothing is activated or deactivated, so these states are not kept up to date.
    Named("A1")->SetActive(false);
    calls.clear();
    // Leaving the store compares each recorder's last known state with the new one. A was enabled
    // and still is, so it gets no call; A1 was enabled but is now off, so it gets its OnDisable
    // here.
    Named("A")->GetTransform()->SetParent(Named("Root")->GetTransform());
    EXPECT_EQ(calls, (std::vector<std::string>{"A1.OnDisable"}));
    EXPECT_EQ(ActiveNames(), "Root A C");
}

TEST_F(EngineTest, HandlesReadNullOnceTheObjectIsDestroyed) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* owner = child->AddComponent<RoutineOwner>();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<RoutineOwner> ownerRef(owner);
    owner->StartCoroutine(owner->CountFrames());
    int called = 0;
    Event<int> event;
    // Tied to the owner, so the event can skip the handler once that component is being destroyed,
    // even before the end of the frame.
    event.Add(owner, [&](int) { ++called; });
    Frames(2);
    // Copied now because the owner no longer exists when the value is checked: 1 from starting the
    // sequence plus 2 frames gives 3.
    int stepsBefore = owner->steps;

    // Only the parent is named, yet the child, its component and the running sequence have to go
    // with it.
    Destroy(parent);
    event.Invoke(1);
    EXPECT_EQ(called, 0) << "a subscriber being destroyed is not called";
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(ownerRef);
    event.Invoke(2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(runtime->RunningRoutineCount(), 0u);
    EXPECT_EQ(stepsBefore, 3);
}

TEST_F(EngineTest, DeactivationStopsSequencesButDisablingDoesNot) {
    GameObject* object = GameObject::Create("Counter");
    auto* owner = object->AddComponent<RoutineOwner>();
    owner->StartCoroutine(owner->CountFrames());
    EXPECT_EQ(owner->steps, 1) << "a sequence runs at once up to its first wait";
    owner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(owner->steps, 3);
    // Deactivating the object ends the sequence for good: after reactivation the count stays at 3
    // through two more frames.
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(owner->steps, 3);
}

TEST_F(EngineTest, WaitsResumeAtTheRightTime) {
    GameObject* object = GameObject::Create("Waiter");
    auto* owner = object->AddComponent<RoutineOwner>();
    std::vector<std::string> log;
    // A coroutine made from a lambda reaches its captures through the closure object, so the
    // closure is a named local that outlives the sequence's steps, not a temporary.
    auto sequence = [&]() -> Routine {
        log.push_back("begin");
        co_await WaitSeconds(0.5f);
        log.push_back("after 0.5");
        // The log already holds "begin" and "after 0.5", so the condition is true when first asked
        // and costs no extra frame.
        co_await WaitUntil([&] { return log.size() >= 2; });
        log.push_back("until held at once");
        co_await WaitEndOfFrame();
        log.push_back("end of frame");
    };
    owner->StartCoroutine(sequence());
    // Two steps of 0.25 add up to exactly 0.5 in binary floating point, so the wait ends in the
    // second step with no rounding in play. The remaining entries follow within that same step.
    runtime->Step(0.25);
    EXPECT_EQ(log.size(), 1u);
    runtime->Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after 0.5", "until held at once", "end of frame"}));
}

TEST_F(EngineTest, NestedSequencesAreWaitedForAndErrorsEndOnlyTheirSequence) {
    GameObject* object = GameObject::Create("Nest");
    auto* owner = object->AddComponent<RoutineOwner>();
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("inner");
    };
    auto outer = [&]() -> Routine {
        // Waiting on another sequence resumes in the frame in which the inner one finishes, so a
        // single frame yields both entries.
        co_await inner();
        log.push_back("outer");
    };
    auto failing = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    LogCapture capture;
    owner->StartCoroutine(outer());
    // Runs beside the outer sequence on the same component: its exception ends this one and
    // reaches the log, while the other still completes.
    RoutineHandle bad = owner->StartCoroutine(failing());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(capture.ContainsFragment("boom"));
}

TEST_F(EngineTest, DelayedCallsDieWithTheirObject) {
    GameObject* object = GameObject::Create("Delay");
    auto* owner = object->AddComponent<RoutineOwner>();
    int calls = 0;
    owner->Invoke([&] { ++calls; }, 0.1f);
    // Adds 10 where the first call adds 1, so the total tells which of them ran: 1 after 0.15, and
    // 11 if the second had outlived its object.
    owner->Invoke([&] { calls += 10; }, 0.3f);
    runtime->Step(0.15);
    EXPECT_EQ(calls, 1);
    Destroy(object);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, InstantiateCopiesTheHierarchyAndRemapsInnerReferences) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    child->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* link = root->AddComponent<Linker>();
    link->inside = child->GetTransform();
    link->outside = outsider;
    link->self = link;

    // References into the copied hierarchy must point at the copy's own parts, while one to an
    // object outside it must still name the original outsider.
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* copiedLink = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    // Stops the test here if the child is missing, since GetChild(0) below relies on it.
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
    Transform* copiedChild = copy->GetTransform()->GetChild(0);
    EXPECT_EQ(copiedLink->inside.Get(), copiedChild);
    EXPECT_NE(copiedChild, child->GetTransform());
    EXPECT_EQ(copiedLink->outside.Get(), outsider);
    EXPECT_EQ(copiedLink->self.Get(), copiedLink);
    EXPECT_EQ(copiedChild->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(EngineTest, SceneSwitchKeepsPersistentObjectsAndDestroysTheRest) {
    runtime->Scenes().Register("First", [] {
        GameObject::Create("SceneOnly");
        DontDestroyOnLoad(GameObject::Create("Keeper"));
    });
    runtime->Scenes().Register("Second", [] { GameObject::Create("SecondOnly"); });
    runtime->Scenes().LoadImmediately("First");
    Ref<GameObject> sceneOnly(runtime->Find("SceneOnly"));
    Ref<GameObject> keeper(runtime->Find("Keeper"));
    // Unlike LoadImmediately, this only requests the switch, so the old scene's object is still
    // alive until the frame has run.
    runtime->Scenes().LoadScene("Second");
    EXPECT_TRUE(sceneOnly) << "the switch happens at the end of the frame";
    Frames(1);
    EXPECT_FALSE(sceneOnly);
    EXPECT_TRUE(keeper);
    EXPECT_NE(runtime->Find("SecondOnly"), nullptr);
    EXPECT_EQ(runtime->Scenes().ActiveScene().name, "Second");
}

TEST_F(EngineTest, SiblingOrderAndReparenting) {
    GameObject* parent = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    // Moving c to the front turns a, b, c into c, a, b, which puts b at index 2.
    c->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetTransform()->GetChild(0), c->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetTransform()->Find("a"), a->GetTransform());

    parent->GetTransform()->SetPosition({10, 0, 0});
    a->GetTransform()->SetLocalPosition({1, 0, 0});
    // With true the world position is kept: 10 + 1 = 11 becomes the local position too. Going back
    // with false keeps that local 11, so the world position becomes 10 + 11 = 21.
    a->GetTransform()->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().x, 11.0f);
    a->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().x, 21.0f);

    Destroy(b);
    Frames(1);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 2) << "children renumber after the destroy flush";
}

// Needs no runtime, so it uses no fixture. Angles are not compared directly because different
// triples can describe the same rotation, notably at a pitch of 90 degrees, where yaw and roll
// turn about the same axis.
TEST(RotationTest, EulerAnglesRoundTripAndMatchTheEngineConvention) {
    struct Case {
        Vector3 euler;
    } cases[] = {{{0, 90, 0}}, {{30, 45, 60}}, {{10, 200, 350}}, {{90, 30, 0}}};
    for (const Case& c : cases) {
        Quaternion q = Rotations::Euler(c.euler);
        Quaternion back = Rotations::Euler(Rotations::ToEuler(q));
        // A quaternion and its negative are the same rotation, so the absolute dot product is what
        // must come near 1.
        EXPECT_NEAR(std::fabs(Rotations::Dot(q, back)), 1.0f, 1e-4f) << ToString(c.euler);
    }
    Vector3 forward = Rotations::Euler(0, 90, 0) * Vectors::Forward;
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "a quarter turn about Y takes forward to right";
    Vector3 up = Rotations::Euler(90, 0, 0) * Vectors::Forward;
    EXPECT_NEAR(up.y, -1.0f, 1e-5f) << "pitching 90 degrees about X points forward down";
}

}  // namespace
