/*
 * Queues events in InputDriver, steps the runtime and reads back what Input reports for that
 * frame. Queued events take effect in a later Step, so the tests queue, step and then read, and a
 * value seen after one Step may be gone after the next. Two small components record what game code
 * gets: one polls Input in its Update, the other notes the mouse calls made on its object. The
 * remaining tests cover the order of the queue, scheduled frames, gestures, keys, typed text and
 * presses through the camera.
 */
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/InputDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

/// What game code reads during Update, recorded per frame.
class PointerReader : public Component {
public:
    // One Update's view, stored as plain values because Input's answers change with the next Step.
    struct Seen {
        bool down = false;
        bool held = false;
        bool up = false;
        int touches = 0;
    };
    std::vector<Seen> frames;
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::TouchCount()});
    }
};

class InputTest : public EngineTest {
protected:
    InputDriver& Driver() { return runtime->Service<InputDriver>(); }
    // Takes the number of the last frame to run, which is what Drag and Click return, so
    // RunFrames(Driver().Click(p)) plays the whole gesture. Does nothing when that frame has
    // already been reached.
    void RunFrames(int64_t last) {
        while (runtime->frameCount < last) runtime->Step();
    }
};

struct PointerFrame {
    // Given the frame number so that a row's events are tied to its own frame and cannot slip into
    // another.
    std::function<void(InputDriver&, int64_t)> feed;  // queues this frame's events (given the frame number)
    bool down;
    bool held;
    bool up;
    int touchCount;
    // Rows without a touch hold Began just to fill the field; it is not compared there.
    TouchPhase phase;  // of touch 0 when there is one
    Vector2 position;  // mouse position after the frame
    Vector2 delta;     // of touch 0
};

TEST_F(InputTest, PointerStateFollowsTheFramesOfAPressMoveAndRelease) {
    auto none = [](InputDriver&, int64_t) {};
    // The rows are one continuous story, so a row starts from the position the row before it left.
    // The move to (130, 180) comes after a press at (100, 200) and gives the delta (30, -20).
    // Adding or moving a row changes what the next ones must expect.
    const std::vector<PointerFrame> table = {
        {[](InputDriver& d, int64_t f) { d.Press({100.0f, 200.0f}, 0, f); }, true, true, false, 1, TouchPhase::Began, {100.0f, 200.0f}, {0.0f, 0.0f}},
        {none, false, true, false, 1, TouchPhase::Stationary, {100.0f, 200.0f}, {0.0f, 0.0f}},
        {[](InputDriver& d, int64_t f) { d.Move({130.0f, 180.0f}, 0, f); }, false, true, false, 1, TouchPhase::Moved, {130.0f, 180.0f}, {30.0f, -20.0f}},
        // Two moves in one frame add up.
        {[](InputDriver& d, int64_t f) {
             // From (130, 180) the steps are (10, 0) and (10, -10), together (20, -10).
             d.Move({140.0f, 180.0f}, 0, f);
             d.Move({150.0f, 170.0f}, 0, f);
         },
         false, true, false, 1, TouchPhase::Moved, {150.0f, 170.0f}, {20.0f, -10.0f}},
        // A move to where the finger already is does not count as moving.
        {[](InputDriver& d, int64_t f) { d.Move({150.0f, 170.0f}, 0, f); }, false, true, false, 1, TouchPhase::Stationary, {150.0f, 170.0f}, {0.0f, 0.0f}},
        {[](InputDriver& d, int64_t f) { d.Release({160.0f, 170.0f}, 0, f); }, false, false, true, 1, TouchPhase::Ended, {160.0f, 170.0f}, {10.0f, 0.0f}},
        // The ended touch is gone the next frame; the pointer position stays.
        {none, false, false, false, 0, TouchPhase::Began, {160.0f, 170.0f}, {0.0f, 0.0f}},
        // A mouse moves without a press.
        {[](InputDriver& d, int64_t f) { d.Move({300.0f, 400.0f}, 0, f); }, false, false, false, 0, TouchPhase::Began, {300.0f, 400.0f}, {0.0f, 0.0f}},
    };
    auto* reader = GameObject::Create("Reader")->AddComponent<PointerReader>();
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const PointerFrame& row = table[i];
        // The frame number is asked for before the Step, while that frame is still to come.
        row.feed(Driver(), Driver().NextFrame());
        runtime->Step();
        EXPECT_EQ(Input::GetMouseButtonDown(0), row.down);
        EXPECT_EQ(Input::GetMouseButton(0), row.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), row.up);
        // "Fire1" has to answer like mouse button 0 in every row.
        EXPECT_EQ(Input::GetButtonDown("Fire1"), row.down);
        EXPECT_EQ(Input::GetButton("Fire1"), row.held);
        EXPECT_EQ(Input::GetButtonUp("Fire1"), row.up);
        EXPECT_EQ(Input::AnyKeyDown(), row.down);
        EXPECT_EQ(Input::MousePosition(), Vector3(row.position, 0.0f));
        ASSERT_EQ(Input::TouchCount(), row.touchCount);
        // There is a touch 0 to ask for only when the count says so.
        if (row.touchCount == 1) {
            Touch touch = Input::GetTouch(0);
            EXPECT_EQ(touch.fingerId, 0);
            EXPECT_EQ(touch.phase, row.phase);
            EXPECT_EQ(touch.position, row.position);
            EXPECT_EQ(touch.deltaPosition, row.delta);
        }
        // Game code reading in its Update sees the same frame's state.
        ASSERT_EQ(reader->frames.size(), i + 1);
        // The size check above shows that Update ran once in this Step, so the last entry belongs
        // to this row.
        EXPECT_EQ(reader->frames.back().down, row.down);
        EXPECT_EQ(reader->frames.back().held, row.held);
        EXPECT_EQ(reader->frames.back().up, row.up);
        EXPECT_EQ(reader->frames.back().touches, row.touchCount);
    }
    EXPECT_EQ(Input::GetMouseButton(1), false);
}

// A press and a release of the same finger are never merged into one frame, where game code could
// miss the held state. Four queued events therefore take four frames, and the fifth Step finds
// nothing left.
TEST_F(InputTest, APressAndReleaseQueuedTogetherTakeTwoFrames) {
    Driver().Press({10.0f, 10.0f});
    Driver().Release({10.0f, 10.0f});
    Driver().Press({20.0f, 20.0f});
    Driver().Release({20.0f, 20.0f});
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        runtime->Step();
        // Writes a frame as its edge, "down" or "up", followed by + while the button is held or -
        // while it is not; a frame with no edge and no hold is just "-".
        seen.push_back(std::string(Input::GetMouseButtonDown(0) ? "down" : "") + (Input::GetMouseButtonUp(0) ? "up" : "") +
                       (Input::GetMouseButton(0) ? "+" : "-"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down+", "up-", "down+", "up-", "-"}));
    EXPECT_FALSE(Driver().HasPending());
}

TEST_F(InputTest, EventsForALaterFrameWaitAndLaterEventsOfThatFingerWaitBehindThem) {
    int64_t first = Driver().NextFrame();
    // The first Step runs frame first, so the press is due in the third. The release waits behind
    // it and, as it may not share its frame, comes in the fourth, while the key already arrives in
    // the first.
    Driver().Press({5.0f, 5.0f}, 0, first + 2);
    Driver().Release({5.0f, 5.0f}, 0);  // unscheduled, but behind the press of the same finger
    Driver().KeyDown(KeyCode::Space);   // another channel: not held back
    runtime->Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    runtime->Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    runtime->Step();
    EXPECT_EQ(runtime->frameCount, first + 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    runtime->Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SecondFingerIsATouchButNotTheMouse) {
    Driver().Press({100.0f, 100.0f}, 0);
    runtime->Step();
    // Pressed one frame after finger 0, so that the first touch is already Stationary when the
    // second one begins.
    Driver().Press({500.0f, 600.0f}, 1);
    runtime->Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The mouse follows finger 0 alone: the second finger raises no button edge and leaves the
    // pointer at (100, 100).
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::AnyKeyDown());  // a finger went down
    EXPECT_EQ(Input::MousePosition(), Vector3(100.0f, 100.0f, 0.0f));

    // A cancelled touch ends the mouse press just as a release does, with a button-up edge. Both
    // touches stay listed for one last frame, with different phases, and are gone after the next
    // Step.
    Driver().Cancel(0);
    Driver().Release({510.0f, 600.0f}, 1);
    runtime->Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    runtime->Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, KeysAndNamedButtonsAreDownForOneFrame) {
    struct Case {
        KeyCode key;
        const char* button;  // the named button that reads the key, or null
    };
    const std::vector<Case> cases = {{KeyCode::Space, "Jump"}, {KeyCode::R, nullptr}, {KeyCode::Escape, "Cancel"}, {KeyCode::Return, "Submit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // A tap is down in one frame and up in the next, so three Steps see it through and leave
        // no edge behind for the next key.
        Driver().TapKey(c.key);
        runtime->Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        EXPECT_TRUE(Input::AnyKeyDown());
        if (c.button) {
            EXPECT_TRUE(Input::GetButtonDown(c.button));
        }
        // Keys count for AnyKeyDown but must not pass for a mouse press.
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        runtime->Step();
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        if (c.button) {
            EXPECT_TRUE(Input::GetButtonUp(c.button));
        }
        runtime->Step();
        EXPECT_FALSE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::AnyKey());
    }
}

TEST_F(InputTest, AnUnknownButtonReadsFalseAndIsReportedOnce) {
    LogCapture capture;
    // A real press is under way, so the false answers below come from the unknown name and not
    // from a lack of input.
    Driver().Press({1.0f, 1.0f});
    runtime->Step();
    EXPECT_FALSE(Input::GetButtonDown("Fire3"));
    EXPECT_FALSE(Input::GetButton("Fire3"));
    // Two reads by two different calls share a single report.
    EXPECT_EQ(capture.Count("Input button 'Fire3' is not set up"), 1);
}

TEST_F(InputTest, TypedTextIsReadableForOneFrame) {
    // Text does not wait a frame per call as presses do: both pieces arrive in one Step and are
    // joined in order, "Ann" and "a".
    Driver().Type("Ann");
    Driver().Type("a");
    runtime->Step();
    EXPECT_EQ(Input::InputString(), "Anna");
    runtime->Step();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, GesturesQueueOneAfterAnother) {
    InputDriver& driver = Driver();
    int64_t start = driver.NextFrame();
    // Three moves over 300 units give steps of 100, so the pointer passes 200 and 300 and arrives
    // at 400. The result is the frame of the release.
    int64_t dragEnd = driver.Drag({100.0f, 100.0f}, {100.0f, 400.0f}, 3, 1);
    EXPECT_EQ(dragEnd, start + 5);  // press, three moves, one frame of rest, release
    // Queued without a frame of its own, the click falls in behind the drag: press at dragEnd + 1,
    // release at dragEnd + 2.
    int64_t clickEnd = driver.Click({50.0f, 50.0f});
    EXPECT_EQ(clickEnd, dragEnd + 2);

    struct Seen {
        Vector3 position;
        bool held;
    };
    std::vector<Seen> seen;
    // Covers 8 frames, 6 for the drag and 2 for the click. The loop ends by frame number, so the
    // size check further down also proves the numbers the gestures returned.
    while (runtime->frameCount < clickEnd) {
        runtime->Step();
        seen.push_back({Input::MousePosition(), Input::GetMouseButton(0)});
    }
    // (100, 400) shows up three times: the last move, the frame of rest and the release, where the
    // button is no longer held.
    const std::vector<Seen> expected = {
        {{100.0f, 100.0f, 0.0f}, true},  {{100.0f, 200.0f, 0.0f}, true}, {{100.0f, 300.0f, 0.0f}, true},
        {{100.0f, 400.0f, 0.0f}, true},  {{100.0f, 400.0f, 0.0f}, true}, {{100.0f, 400.0f, 0.0f}, false},
        {{50.0f, 50.0f, 0.0f}, true},    {{50.0f, 50.0f, 0.0f}, false},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].position, expected[i].position);
        EXPECT_EQ(seen[i].held, expected[i].held);
    }
    EXPECT_FALSE(driver.HasPending());
}

/// Notes the pointer calls its object's collider gets.
class MouseJournal : public Component {
public:
    std::vector<std::string> calls;
    void OnMouseDown() override { calls.push_back("down"); }
    void OnMouseDrag() override { calls.push_back("drag"); }
    void OnMouseUp() override { calls.push_back("up"); }
};

TEST_F(InputTest, ThePrimaryPointerPressesCollidersThroughTheMainCamera) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Camera>();
    GameObject* doll = GameObject::Create("Doll");
    doll->AddComponent<BoxCollider>();
    auto* journal = doll->AddComponent<MouseJournal>();
    // Screen points are worked out through the camera, so the test holds for whatever screen size
    // the fixture uses. The camera stands 10 units in front of the doll; the second point is 3
    // units to its side, clear of the collider.
    Vector2 onDoll(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
    Vector2 beside(camera->WorldToScreenPoint({3.0f, 0.0f, 0.0f}));

    RunFrames(Driver().Drag(onDoll, beside, 2));
    // The collider that took the press keeps getting the drag and the release, although the
    // pointer ends beside it.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    journal->calls.clear();
    // A press that starts off the collider gives it no calls at all.
    RunFrames(Driver().Click(beside));
    EXPECT_TRUE(journal->calls.empty());
    // A second finger is no mouse.
    RunFrames(Driver().Click(onDoll, 1));
    EXPECT_TRUE(journal->calls.empty());
}

}  // namespace
