/*
 * Throws errors from game code at points where the engine calls it, and checks that each ends as
 * one log line while everything around it carries on. The first test does this with event
 * handlers, the second with component callbacks, sequences, delayed calls and messages. In the
 * second, a Faulty component fails at one chosen place while a Healthy one counts its own calls,
 * so a skipped pass shows as a wrong count.
 */
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

/// Thrown by game code that does not use the standard exceptions.
struct NotAStandardError {};

// Counts by level whatever the text, so an error reported a second time in other words is caught
// too.
int ErrorLines(const LogCapture& capture) {
    int count = 0;
    for (const LogLine& line : capture.Lines()) count += line.level == LogLevel::Error ? 1 : 0;
    return count;
}

// Gives the bound handler an owner; the log line then names the owner's object.
class Bystander : public Component {};

TEST_F(EngineTest, AFailingHandlerStopsNeitherTheOtherHandlersNorTheRaiser) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        bool owned;  // the failing handler is bound to the object "Broken"
        const char* line;
    };
    // A thrown C string or std::string serves as the message itself; only a type that carries no
    // text becomes "unknown error". Handlers without an owner are logged without the "of Broken"
    // part.
    const std::vector<Case> cases = {
        {"standard error", [] { throw std::runtime_error("Invalid CustomizeType at Row"); }, true,
         "Event handler of Broken: Invalid CustomizeType at Row"},
        {"non-standard error", [] { throw NotAStandardError{}; }, true, "Event handler of Broken: unknown error"},
        {"thrown text", [] { throw "no such item"; }, false, "Event handler: no such item"},
        {"thrown string", [] { throw std::string("no such room"); }, false, "Event handler: no such room"},
    };
    auto* broken = GameObject::Create("Broken")->AddComponent<Bystander>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Event<int> event;
        std::vector<std::string> calls;
        event.Add([&](int value) { calls.push_back("before " + std::to_string(value)); });
        // Added between the two recorders, so "after 7" appears only if the throw did not end the
        // round of handlers.
        if (c.owned) {
            event.Add(broken, [&](int) { c.fail(); });
        } else {
            event.Add([&](int) { c.fail(); });
        }
        event.Add([&](int value) { calls.push_back("after " + std::to_string(value)); });

        LogCapture capture;
        event.Invoke(7);
        calls.push_back("raiser goes on");
        EXPECT_EQ(calls, (std::vector<std::string>{"before 7", "after 7", "raiser goes on"}));
        EXPECT_EQ(capture.Count(c.line), 1);
        EXPECT_EQ(ErrorLines(capture), 1);
        EXPECT_EQ(event.HandlerCount(), 3) << "a failing handler stays subscribed";
    }
}

/// Fails once, at the place named by `where`, with an error that is no standard exception.
class Faulty : public Component {
public:
    // Has to be set before the first frame, because Start already reads it.
    std::string where;

    // Throws here only for "Start". The sequence, condition and delayed call cases just set up
    // work that fails later, outside this call, and so is logged under another name.
    void Start() override {
        FailAt("Start");
        if (where == "sequence") StartCoroutine(FailingStep());
        if (where == "condition") StartCoroutine(FailingCondition());
        if (where == "delayed call") Invoke([] { throw NotAStandardError{}; }, 0.0f);
    }
    void Update() override { FailAt("Update"); }
    void LateUpdate() override { FailAt("LateUpdate"); }
    void FixedUpdate() override { FailAt("FixedUpdate"); }
    // Needs no `failed` guard, since Healthy sends the message only once.
    bool ReceiveMessage(std::string_view method, const MessageArgs&) override {
        if (method != "Ping") return false;
        throw NotAStandardError{};
    }

private:
    // `failed` is set before the throw because nothing after it would run. Without it "Update"
    // would throw in each of the three frames and log three errors where the test allows one.
    void FailAt(const char* call) {
        if (where != call || failed) return;
        failed = true;
        throw NotAStandardError{};
    }
    // Waits a frame first, so the error arises when the engine resumes the sequence and not while
    // Start is still running.
    Routine FailingStep() {
        co_await NextFrame();
        throw NotAStandardError{};
    }
    Routine FailingCondition() {
        // Holds off once, so the engine asks again in its own pass rather than inside this sequence.
        co_await WaitUntil([asked = 0]() mutable -> bool {
            // The counter lives in the lambda, hence `mutable`: the first call sees 0 and returns
            // false, the second sees 1 and throws.
            if (asked++ == 0) return false;
            throw NotAStandardError{};
        });
    }
    bool failed = false;
};

/// Made after the faulty one, so it runs after it in every pass: its calls show the frame went on.
class Healthy : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;
    int sequenceSteps = 0;
    int delayedCalls = 0;
    bool messageHandled = false;
    // Set only in the "message" case; otherwise Get gives null and nothing is sent.
    Ref<GameObject> pinged;

    void Start() override {
        StartCoroutine(Count());
        Invoke([this] { ++delayedCalls; }, 0.0f);
    }
    void Update() override {
        ++updates;
        // Tied to the second update so that three frames send one message. The result is true even
        // though the receiver throws.
        if (GameObject* target = pinged.Get(); target && updates == 2) messageHandled = target->SendMessage("Ping");
    }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }

private:
    Routine Count() {
        for (;;) {
            co_await NextFrame();
            ++sequenceSteps;
        }
    }
};

TEST_F(EngineTest, AnyErrorOfGameCodeIsLoggedAtTheBoundaryAndTheFrameGoesOn) {
    struct Case {
        const char* where;
        const char* line;
    };
    // The message case is logged under the message's own name, "Ping", not under ReceiveMessage.
    const Case cases[] = {
        {"Start", "Start of Faulty: unknown error"},
        {"Update", "Update of Faulty: unknown error"},
        {"LateUpdate", "LateUpdate of Faulty: unknown error"},
        {"FixedUpdate", "FixedUpdate of Faulty: unknown error"},
        {"sequence", "Sequence of Faulty ended with an error: unknown error"},
        {"condition", "Sequence condition of Faulty: unknown error"},
        {"delayed call", "Delayed call of Faulty: unknown error"},
        {"message", "Ping of Faulty: unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameObject* faultyObject = GameObject::Create("Faulty");
        faultyObject->AddComponent<Faulty>()->where = c.where;
        GameObject* healthyObject = GameObject::Create("Healthy");
        auto* healthy = healthyObject->AddComponent<Healthy>();
        // Wrapped in a std::string so that the text is compared and not two pointers.
        if (std::string(c.where) == "message") healthy->pinged = faultyObject;

        LogCapture capture;
        // Three frames leave time for the errors that come up only after the frame of Start.
        ASSERT_NO_THROW(Frames(3, 0.02));
        EXPECT_EQ(capture.Count(c.line), 1);
        EXPECT_EQ(ErrorLines(capture), 1);
        EXPECT_EQ(healthy->updates, 3);
        EXPECT_EQ(healthy->lateUpdates, 3);
        EXPECT_EQ(healthy->fixedUpdates, 2);  // fixed steps begin in the frame after Start
        // The first frame runs the sequence up to its first wait; the second and third each resume
        // it once.
        EXPECT_EQ(healthy->sequenceSteps, 2);
        EXPECT_EQ(healthy->delayedCalls, 1);
        if (healthy->pinged.IsSet()) {
            EXPECT_TRUE(healthy->messageHandled) << "a failing receiver still handled it";
        }

        // Both objects go before the next case, so an earlier Faulty cannot add lines to a later
        // capture.
        Destroy(faultyObject);
        Destroy(healthyObject);
        Frames(1);
    }
}

}  // namespace
