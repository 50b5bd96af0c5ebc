/*
 * Plays Animators from controllers written as JSON into a temporary assets folder and checks their
 * states, transitions, parameters, events and warnings. The fixture builds a runtime on that
 * folder and stores two shared controllers; MakeAnimator loads one by path and puts a Receiver
 * beside the Animator to record its events. Tests then set parameters and advance time, with
 * Seconds in frames of 0.125 s, so that the frame in which a state ends can be worked out by hand.
 * Transitions are taken as frames run, while Play, SetController and enabling change the state at
 * once.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AnimatorSystem.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TempDir;

namespace {

// Event times and exit times are fractions of the state's length, while length and duration are in
// seconds. FadeIn lasts 0.5 s, so its event at time 1 comes after 0.5 s, and the blend into
// Covered takes 0.25 s more. Covered has no exit time and stays until the FadeOut trigger. Many
// expected values below are worked out from these numbers, so changing one here means tracing
// those tests again.
constexpr const char* kFader = R"({
  "parameters": [
    {"name": "FadeIn", "type": "Trigger"},
    {"name": "FadeOut", "type": "Trigger"},
    {"name": "hasWon", "type": "Bool"},
    {"name": "percent", "type": "Float", "default": 0.5},
    {"name": "curseIndex", "type": "Int"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Tick"}]},
    {"name": "FadeIn", "length": 0.5,
     "events": [{"time": 1, "function": "FinishedFadeIn", "float": 0.25, "int": 3, "string": "cover"}]},
    {"name": "Covered", "length": 1},
    {"name": "FadeOut", "length": 0.5}
  ],
  "transitions": [
    {"from": "Any", "to": "FadeIn", "conditions": [{"parameter": "FadeIn", "mode": "If"}]},
    {"from": "FadeIn", "to": "Covered", "hasExitTime": true, "exitTime": 1, "duration": 0.25},
    {"from": "Covered", "to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "If"}]},
    {"from": "FadeOut", "to": "Idle", "name": "Out-Back", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Covered",
     "conditions": [{"parameter": "hasWon", "mode": "If"}, {"parameter": "curseIndex", "mode": "Equals", "threshold": 2}]}
  ]
})";

// The first layer names no default state and starts in its first one; Overlay names Off although
// On is listed before it. The default of percent is 1 here and 0.5 in kFader, which makes a
// controller swap visible in the parameter.
constexpr const char* kPulse = R"({
  "parameters": [{"name": "percent", "type": "Float", "default": 1}],
  "layers": [
    {"name": "Base Layer", "states": [{"name": "Pulse", "length": 2, "loop": true}]},
    {"name": "Overlay", "defaultState": "Off", "states": [{"name": "On"}, {"name": "Off"}]}
  ]
})";

/// Receives animation events like a game component bound to them.
class Receiver : public Component {
public:
    // Names of the accepted events in the order they arrived; a name appears once for each call.
    std::vector<std::string> calls;
    // Arguments of the latest accepted event, whichever it was: a Tick that follows FinishedFadeIn
    // overwrites them.
    MessageArgs last;
    // Optional hook that runs inside the FinishedFadeIn call, so a test can act while the Animator
    // is in the middle of its step.
    std::function<void()> onFinished;
    // Accepts just the two event names that kFader uses and returns false for others without
    // recording them. The hook comes after the recording, so the call is already counted when the
    // hook destroys the object.
    bool ReceiveMessage(std::string_view method, const MessageArgs& args) override {
        if (method != "FinishedFadeIn" && method != "Tick") return false;
        calls.emplace_back(method);
        last = args;
        if (method == "FinishedFadeIn" && onFinished) onFinished();
        return true;
    }
    int Count(std::string_view method) const { return static_cast<int>(std::count(calls.begin(), calls.end(), method)); }
};

// Replaces the runtime of the base fixture with one that reads assets from a temporary folder, and
// offers helpers to write assets, make an Animator and let time pass.
class AnimatorTest : public EngineTest {
protected:
    // Exists before the constructor body runs, which needs its path for the runtime options.
    TempDir assets;

    // The base part is complete by now, so its runtime can be dropped. The reset comes first
    // because assigning the new runtime alone would build it while the old one still existed. The
    // two assets may be written last, since a controller is read when a test loads it.
    AnimatorTest() {
        // The same runtime as every engine test, reading its assets from a folder of the test's own.
        runtime.reset();
        RuntimeOptions options;
        options.dataDirectory = dataDir.Path();
        options.assetsDirectory = assets.Path();
        options.clock = clock;
        options.randomSeed = 12345;
        runtime = std::make_unique<Runtime>(options);
        // The scene is loaded by name, so it has to be registered first.
        runtime->Scenes().Register("Empty", [] {});
        runtime->Scenes().LoadImmediately("Empty");
        WriteAsset("Animations/Fader", kFader);
        WriteAsset("Animations/Pulse", kPulse);
    }

    // Takes the path as Resources::Load does, without ".json", and creates the folders in between.
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // when a test loads the asset.
    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::path file = assets.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Puts the Receiver and the Animator on the same object, which is how events reach the
    // Receiver. Each call overwrites the receiver member, so after two calls it belongs to the
    // second object.
    Animator* MakeAnimator(const char* controllerPath = "Animations/Fader") {
        GameObject* object = GameObject::Create("Fade");
        receiver = object->AddComponent<Receiver>();
        return object->AddComponent<Animator>(Resources::Load<AnimatorController>(controllerPath));
    }
    // Rounds to the nearest number of frames: 0.625 s gives 5 and 2.75 s gives 22. A step of 0.125
    // is exact in binary, so sums of it carry no rounding error and events at 0.5 s fall exactly
    // on a frame. Use multiples of 0.125, since 0.3 s would run just 2 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.125 + 0.5), 0.125); }

    // Receiver of the last MakeAnimator call. It dangles once its object has been destroyed and
    // freed.
    Receiver* receiver = nullptr;
};

// Follows one pass through kFader: Idle, FadeIn by trigger, Covered by exit time with a blend,
// FadeOut by trigger and Idle again by exit time.
TEST_F(AnimatorTest, TriggerThenExitTimeTransitionAndItsEventFiresOnce) {
    Animator* animator = MakeAnimator();
    int exits = 0;
    animator->OnStateExit(receiver, "FadeIn", [&] { ++exits; });
    Frames(1, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Setting the trigger only marks it as pending. The next frame takes the transition from any
    // state and clears it.
    animator->SetTrigger("FadeIn");
    EXPECT_TRUE(animator->GetBool("FadeIn"));  // a pending trigger reads true
    Frames(1, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
    EXPECT_FALSE(animator->GetBool("FadeIn"));  // used up by the transition

    Seconds(0.5);  // FadeIn lasts 0.5 s: its end event, then the blend towards Covered
    EXPECT_EQ(receiver->Count("FinishedFadeIn"), 1);
    EXPECT_EQ(receiver->last.stringValue, "cover");
    EXPECT_EQ(receiver->last.intValue, 3);
    EXPECT_FLOAT_EQ(receiver->last.floatValue, 0.25f);
    // During the blend the state being left still counts as the current one and Covered is the
    // next one. The exit callback therefore has not run yet. A transition without a name of its
    // own is known as "From-To".
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInTransition("FadeIn-Covered", 0));
    EXPECT_FALSE(animator->IsInTransition("Covered-FadeOut", 0));
    EXPECT_EQ(animator->NextStateName(), "Covered");
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
    EXPECT_EQ(exits, 0);

    // Two frames complete the blend of 0.25 s. Only now does Covered become the current state and
    // the exit callback of FadeIn run.
    Seconds(0.25);
    EXPECT_EQ(animator->CurrentStateName(), "Covered");
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(exits, 1);
    Seconds(2.0);  // the state that ended does not replay its events
    EXPECT_EQ(receiver->Count("FinishedFadeIn"), 1);
    EXPECT_EQ(exits, 1);

    animator->SetTrigger("FadeOut");
    // One of the five frames takes the trigger and four play the 0.5 s of FadeOut. The way back
    // has no duration, so Idle is current at once, without a blend.
    Seconds(0.625);  // FadeOut, then back to Idle by its exit time
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Idle lasts 1 s and loops, with its event halfway. The 22 frames end at 2.75 s, past the third
// event and before the fourth at 3.5 s.
TEST_F(AnimatorTest, LoopingStateCallsItsEventEveryPass) {
    MakeAnimator();
    Seconds(2.75);  // 0.5, 1.5 and 2.5 s
    EXPECT_EQ(receiver->Count("Tick"), 3);
}

// The transition from Idle to Covered needs both hasWon and curseIndex equal to 2. After the first
// write only one of them holds, so the state must stay.
TEST_F(AnimatorTest, ConditionsOfEveryKindMustAllHold) {
    Animator* animator = MakeAnimator();
    animator->SetBool("hasWon", true);
    Frames(1, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetInteger("curseIndex", 2);
    Frames(1, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Covered");
    EXPECT_TRUE(animator->GetBool("hasWon"));  // bools are not used up
    EXPECT_EQ(animator->GetInteger("curseIndex"), 2);
}

// A trigger withdrawn before a frame has run leaves nothing for the transition to use. The second
// frame would show one that was merely delayed.
TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("FadeIn");
    animator->ResetTrigger("FadeIn");
    Frames(2, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// A name and its hash reach the same parameter in both directions, and names are case-sensitive.
// The fixed hash value pins the function itself: another algorithm would still agree with itself
// within a run but break hashes kept elsewhere.
TEST_F(AnimatorTest, ParametersByNameOrHash) {
    Animator* animator = MakeAnimator();
    EXPECT_FLOAT_EQ(animator->GetFloat("percent"), 0.5f);  // the declared default
    animator->SetFloat(Animator::StringToHash("percent"), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat("percent"), 0.75f);
    animator->SetTrigger(Animator::StringToHash("FadeIn"));
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("FadeIn")));
    EXPECT_TRUE(animator->HasParameter("hasWon"));
    EXPECT_FALSE(animator->HasParameter("HasWon"));
    EXPECT_EQ(Animator::StringToHash("a"), -468965076);  // stored hashes stay valid from run to run
}

// Four kinds of mistake: an unknown name, a float written to a bool, an unknown hash, which the
// warning shows as a number after '#', and an unknown state. The bool keeps its value and the
// Animator stays in Idle.
TEST_F(AnimatorTest, MissingOrMistypedNamesWarnAndChangeNothing) {
    Animator* animator = MakeAnimator();
    LogCapture log;
    animator->SetTrigger("Nope");
    animator->SetFloat("hasWon", 1.0f);
    animator->SetInteger(12345, 1);
    animator->Play("Nowhere");
    EXPECT_FALSE(animator->GetBool("Nope"));
    EXPECT_TRUE(log.Contains("Animator on 'Fade': parameter 'Nope' does not exist"));
    EXPECT_TRUE(log.Contains("Animator on 'Fade': parameter 'hasWon' is not a float"));
    EXPECT_TRUE(log.Contains("Animator on 'Fade': parameter '#12345' does not exist"));
    EXPECT_TRUE(log.Contains("Animator on 'Fade': state 'Nowhere' does not exist on layer 0"));
    EXPECT_FALSE(animator->GetBool("hasWon"));
    Frames(1, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Play needs no frame: the new state, its start time and the exit callback of Idle can be seen
// right after the call.
TEST_F(AnimatorTest, PlaySwitchesAtOnceAndCallsTheExitOfTheStateLeft) {
    Animator* animator = MakeAnimator();
    std::vector<std::string> exits;
    animator->OnStateExit(receiver, "Idle", [&] { exits.push_back("Idle"); });
    animator->Play("FadeIn", 0, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
    EXPECT_FLOAT_EQ(animator->CurrentStateNormalizedTime(), 0.5f);
    EXPECT_EQ(exits, std::vector<std::string>{"Idle"});
    // Starting at 0.5, the 0.25 s add half of the 0.5 s length and bring the state to 1, where its
    // event is due. Half the length was skipped, yet the event still comes exactly once.
    Seconds(0.25);
    EXPECT_EQ(receiver->Count("FinishedFadeIn"), 1);
}

// The callback belongs to the listener's Transform, not to the Animator's object. Destroy takes
// effect by the end of a frame, hence the frame before Play leaves Idle.
TEST_F(AnimatorTest, ExitCallbacksOfADestroyedOwnerAreNotCalled) {
    Animator* animator = MakeAnimator();
    GameObject* listener = GameObject::Create("Listener");
    bool called = false;
    animator->OnStateExit(listener->GetTransform(), "Idle", [&] { called = true; });
    Destroy(listener);
    Frames(1);
    animator->Play("Covered");
    EXPECT_FALSE(called);
}

// FadeIn would reach its event after 0.5 s, so a second without it shows that a disabled Animator
// does not advance. Enabling returns to the default state but keeps the parameters, also one
// written while disabled.
TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("FadeIn");
    Frames(1, 0.125);
    animator->SetEnabled(false);
    Seconds(1.0);
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
    EXPECT_EQ(receiver->Count("FinishedFadeIn"), 0);
    animator->SetFloat("percent", 0.1f);
    animator->SetEnabled(true);  // like the entry animation playing again
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("percent"), 0.1f);
    // Deactivating the object takes the Animator out of the system's list, so it is no longer
    // counted there.
    animator->GetGameObject()->SetActive(false);
    EXPECT_EQ(runtime->Service<AnimatorSystem>().RegisteredCount(), 0);
}

// The value 0.9 must not survive the swap although both controllers have a parameter percent: the
// new default of 1 applies.
TEST_F(AnimatorTest, SwappingTheControllerStartsItsDefaultsAndLayers) {
    Animator* animator = MakeAnimator();
    animator->SetFloat("percent", 0.9f);
    animator->SetController(Resources::Load<AnimatorController>("Animations/Pulse"));
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->CurrentStateName(0), "Pulse");
    EXPECT_EQ(animator->CurrentStateName(1), "Off");
    EXPECT_FLOAT_EQ(animator->GetFloat("percent"), 1.0f);
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(0), 2.0f);
    // The reported length takes the speed into account: 2 s at speed 2 gives 1 s. Half a second of
    // play is then half of the state.
    animator->speed = 2.0f;
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(0), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(animator->CurrentStateNormalizedTime(0), 0.5f);
}

// Both Animators start together in Idle, which lasts 1 s. With a time scale of 0, the 0.5 s move
// only the unscaled one, to 0.5.
TEST_F(AnimatorTest, GameTimeAnimatorsPauseWithTheClockAndUnscaledOnesDoNot) {
    Animator* game = MakeAnimator();
    Animator* real = MakeAnimator();
    real->unscaledTime = true;
    Time::SetTimeScale(0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(game->CurrentStateNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(real->CurrentStateNormalizedTime(), 0.5f);
    Time::SetTimeScale(1.0f);
}

// This object has an Animator but no Receiver, so the Tick at 0.5 s finds nobody to take it.
TEST_F(AnimatorTest, EventWithoutReceiverWarns) {
    GameObject* object = GameObject::Create("Lonely");
    object->AddComponent<Animator>(Resources::Load<AnimatorController>("Animations/Fader"));
    LogCapture log;
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Animation event 'Tick' of state 'Idle' on 'Lonely' has no receiver"));
}

TEST_F(AnimatorTest, EventThatDestroysItsObjectEndsTheStepSafely) {
    Animator* animator = MakeAnimator();
    // Destroys the object from inside its own animation event, while the Animator is still working
    // through that step.
    receiver->onFinished = [this] { Destroy(receiver->GetGameObject()); };
    animator->SetTrigger("FadeIn");
    // The trigger is taken in the first of eight frames and the event comes in the fifth, which
    // leaves three frames to run after the object is gone. From here on, animator and receiver
    // must not be used.
    Seconds(1.0);  // the object is freed at the end of the event's frame; nothing may touch it afterwards
    EXPECT_EQ(runtime->Service<AnimatorSystem>().RegisteredCount(), 0);
}

// Waits in a coroutine for a state and notes the time. The animator has to be set before the wait
// first checks its condition, which dereferences it; doneAt stays -1 if the wait never ends.
class StateWaiter : public Component {
public:
    Animator* animator = nullptr;
    double doneAt = -1.0;
    Routine WaitForCover() {
        co_await WaitUntil([this] { return animator->IsInState("Covered"); });
        doneAt = Time::TimeSinceStart();
    }
};

// IsInState becomes true when the blend is over, not when it begins, so doneAt reflects the full
// 0.875 s plus one frame.
TEST_F(AnimatorTest, SequencesCanWaitForAState) {
    Animator* animator = MakeAnimator();
    auto* waiter = animator->GetGameObject()->AddComponent<StateWaiter>();
    waiter->animator = animator;
    waiter->StartCoroutine(waiter->WaitForCover());
    animator->SetTrigger("FadeIn");
    Seconds(1.0);
    // Trigger taken at 0.125, FadeIn over at 0.625, blend over at 0.875; the sequence sees it next frame.
    EXPECT_DOUBLE_EQ(waiter->doneAt, 1.0);
}

// Each bad entry is dropped by itself with a warning. Two of the three states remain, since the
// second A repeats a name, and one of the four transitions. The missing default falls back to A.
TEST_F(AnimatorTest, ControllerAssetsWithBadEntriesKeepTheRestAndNameTheFile) {
    WriteAsset("Animations/Broken", R"({
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "odd", "type": "Vector"}],
      "defaultState": "Missing",
      "states": [{"name": "A"}, {"name": "B"}, {"name": "A"}],
      "transitions": [
        {"from": "A", "to": "C"},
        {"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "Greater"}]},
        {"from": "Any", "to": "B"},
        {"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "If"}]}
      ]
    })");
    LogCapture log;
    auto* controller = Resources::Load<AnimatorController>("Animations/Broken");
    ASSERT_NE(controller, nullptr);
    const std::string prefix = "Animator controller 'Animations/Broken': ";
    EXPECT_TRUE(log.Contains(prefix + "parameter 'odd' of type 'Vector' is left out"));
    EXPECT_TRUE(log.Contains(prefix + "state 'A' has no name or repeats one; it is left out"));
    EXPECT_TRUE(log.Contains(prefix + "default state 'Missing' of layer 'Base Layer' does not exist; the first state is used"));
    EXPECT_TRUE(log.Contains(prefix + "transition 'A-C' names an unknown state; it is left out"));
    EXPECT_TRUE(log.Contains(prefix + "transition 'A-B' has a condition 'go Greater' that does not fit its parameters; it is left out"));
    EXPECT_TRUE(log.Contains(prefix + "transition 'Any-B' from any state has no condition; it is left out"));
    ASSERT_EQ(controller->layers.size(), 1u);
    EXPECT_EQ(controller->layers[0].states.size(), 2u);
    EXPECT_EQ(controller->layers[0].transitions.size(), 1u);

    auto* animator = GameObject::Create("Broken")->AddComponent<Animator>(controller);
    // The transition that was kept still works: the trigger takes the Animator from A to B in one
    // frame.
    animator->SetTrigger("go");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "B");
}

// A value of the wrong type makes the load fail as a whole, unlike the entries above that are
// dropped one by one. An Animator without a controller still accepts calls and frames; it warns
// about parameters and reports an empty state name.
TEST_F(AnimatorTest, ControllerAssetWithWrongTypesIsNotLoaded) {
    WriteAsset("Animations/Bad", R"({"states": [{"name": "A", "length": "long"}]})");
    LogCapture log;
    EXPECT_EQ(Resources::Load<AnimatorController>("Animations/Bad"), nullptr);
    EXPECT_TRUE(log.ContainsFragment("Asset 'Animations/Bad' is malformed"));
    auto* animator = GameObject::Create("Plain")->AddComponent<Animator>();
    animator->SetTrigger("any");
    EXPECT_TRUE(log.Contains("Animator on 'Plain' has no controller; parameter 'any' is not there"));
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

// The copy takes over the parameter values but begins in the default state, while the original
// stays in FadeIn. No frame runs after copying, so the copy is seen exactly as it was made.
TEST_F(AnimatorTest, InstantiatedCopyPlaysOnItsOwn) {
    Animator* animator = MakeAnimator();
    animator->SetBool("hasWon", true);
    animator->SetTrigger("FadeIn");
    Frames(1);
    GameObject* copy = Instantiate(animator->GetGameObject());
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->GetBool("hasWon"));
    EXPECT_EQ(copied->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
}

}  // namespace

// A layer that waits only for parameters stops looking at its transitions while none is written: whatever writes
// one, a call or a trigger another layer uses up, must make it look again.
TEST_F(AnimatorTest, AWaitingLayerMovesOnceAParameterItWaitsForChanges) {
    // The User layer uses up the trigger shared when Holding ends at 1 s. The Waiter layer moves
    // to Freed only while shared is not set, so the pending trigger keeps it in Waiting until
    // then, unless go is written first.
    WriteAsset("Animations/Waiting", R"({
      "parameters": [{"name": "go", "type": "Bool"}, {"name": "shared", "type": "Trigger"}],
      "layers": [
        {"name": "User", "defaultState": "Holding", "states": [{"name": "Holding", "length": 1}, {"name": "Used"}],
         "transitions": [{"from": "Holding", "to": "Used", "hasExitTime": true, "exitTime": 1,
                          "conditions": [{"parameter": "shared", "mode": "If"}]}]},
        {"name": "Waiter", "defaultState": "Waiting", "states": [{"name": "Waiting", "loop": true}, {"name": "Gone"}, {"name": "Freed"}],
         "transitions": [{"from": "Waiting", "to": "Gone", "conditions": [{"parameter": "go", "mode": "If"}]},
                         {"from": "Waiting", "to": "Freed", "conditions": [{"parameter": "shared", "mode": "IfNot"}]}]}
      ]
    })");
    struct Case {
        const char* what;
        std::function<void(Animator&)> meanwhile;  // half a second in, while the second layer waits
        const char* soon;                           // the second layer's state a quarter second later
        const char* waiter;                         // and two seconds in
    };
    // In the first case nothing is written, so Waiter is still waiting at 0.75 s and moves after
    // the first layer used the trigger at 1 s. In the second, go moves it to Gone before 0.75 s;
    // Gone has no transitions, so the later change of shared has no effect.
    const Case cases[] = {
        {"the trigger used up by the first layer", [](Animator&) {}, "Waiting", "Freed"},
        {"a bool written", [](Animator& a) { a.SetBool("go", true); }, "Gone", "Gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* animator = MakeAnimator("Animations/Waiting");
        // The trigger holds the second layer while the first waits out its exit time, then uses it up.
        animator->SetTrigger("shared");
        Seconds(0.5);
        ASSERT_EQ(animator->CurrentStateName(1), "Waiting");
        c.meanwhile(*animator);
        Seconds(0.25);
        EXPECT_EQ(animator->CurrentStateName(1), std::string(c.soon));
        Seconds(1.25);
        EXPECT_EQ(animator->CurrentStateName(0), "Used");
        EXPECT_EQ(animator->CurrentStateName(1), std::string(c.waiter));
        // Every case gets an Animator of its own, so neither parameters nor states carry over.
        Destroy(animator->GetGameObject());
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstThenTheStatesOwnInListedOrder) {
    // The state's own transitions are listed before the any-state one, and two of them can hold at once.
    WriteAsset("Animations/Choice", R"({
      "parameters": [{"name": "own", "type": "Bool"}, {"name": "any", "type": "Bool"}],
      "defaultState": "Idle",
      "states": [{"name": "Idle", "loop": true}, {"name": "First"}, {"name": "Second"}, {"name": "Anywhere"}],
      "transitions": [
        {"from": "Idle", "to": "First", "conditions": [{"parameter": "own", "mode": "If"}]},
        {"from": "Idle", "to": "Second", "conditions": [{"parameter": "own", "mode": "If"}]},
        {"from": "Any", "to": "Anywhere", "conditions": [{"parameter": "any", "mode": "If"}]}
      ]
    })");
    struct Case {
        bool own;
        bool any;
        const char* state;
    };
    // The four combinations of the two bools. With own alone, both First and Second qualify and
    // the one listed earlier is taken; with neither, Idle stays.
    for (const Case& c : {Case{true, true, "Anywhere"}, Case{true, false, "First"}, Case{false, true, "Anywhere"},
                          Case{false, false, "Idle"}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", any " << c.any);
        Animator* animator = MakeAnimator("Animations/Choice");
        animator->SetBool("own", c.own);
        animator->SetBool("any", c.any);
        Frames(1, 0.125);
        Frames(1, 0.125);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
        Destroy(animator->GetGameObject());
    }
}
