/*
 * Checks what a step's accessories do as the step starts, progresses and ends: switch objects on
 * or off, move them under a new parent and call handlers. StepAccessories is a plain local value
 * here, so the tests fill its lists and call OnEnter, OnProgress and OnExit themselves. Objects
 * are destroyed between listing and calling, to show that dead entries are passed over.
 */
#include "core/StepAccessories.h"

#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::ActiveSelf;
using Glimmora::StepAccessories;
using Glimmora::ToggleData;
using Glimmora::TransferData;
using Glimmora::Testing::EngineTest;

namespace {

class StepAccessoriesTest : public EngineTest {};

TEST_F(StepAccessoriesTest, TogglesApplyTheirEnterAndExitStatesAndSkipDestroyedObjects) {
    struct Case {
        ActiveSelf onEnter;
        ActiveSelf onExit;
        bool startActive;
        bool afterEnter;
        bool afterExit;
    };
    // Default leaves an object as it is: the third case stays on throughout, and the fourth stays
    // off on enter, so its Inactive exit changes nothing.
    const std::vector<Case> cases = {
        {ActiveSelf::Active, ActiveSelf::Inactive, false, true, false},
        {ActiveSelf::Inactive, ActiveSelf::Active, true, false, true},
        {ActiveSelf::Default, ActiveSelf::Default, true, true, true},
        {ActiveSelf::Default, ActiveSelf::Inactive, false, false, false},
    };
    for (const Case& c : cases) {
        GameObject* kept = GameObject::Create("Tool");
        GameObject* gone = GameObject::Create("Removed");
        kept->SetActive(c.startActive);
        StepAccessories accessories;
        ToggleData data;
        data.objects = {kept, gone, nullptr};
        data.onEnter = c.onEnter;
        data.onExit = c.onExit;
        accessories.toggleObjects.toggleables.push_back(data);
        // Destroyed only after it was listed, with a frame run so that OnEnter meets an entry
        // whose object is already gone.
        Destroy(gone);
        Frames(1);

        accessories.OnEnter();
        EXPECT_EQ(kept->ActiveSelf(), c.afterEnter);
        accessories.OnExit();
        EXPECT_EQ(kept->ActiveSelf(), c.afterExit);
        Destroy(kept);
    }
}

TEST_F(StepAccessoriesTest, TransfersMoveObjectsUnderTheirTargetKeepingTheirPlacement) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    GameObject* tool = GameObject::Create("Tool");
    tool->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    GameObject* removed = GameObject::Create("Removed");

    StepAccessories accessories;
    TransferData data;
    data.objects = {tool->GetTransform(), removed->GetTransform()};
    data.target = holder->GetTransform();
    accessories.transferObjects.transferables.push_back(data);
    Destroy(removed);
    Frames(1);

    accessories.OnEnter();  // the enter flag is off
    EXPECT_EQ(tool->GetTransform()->Parent(), nullptr);
    // Each direction has its own flag, so the same transfer that did nothing on enter takes effect
    // on exit.
    accessories.transferObjects.onExit = true;
    accessories.OnExit();
    EXPECT_EQ(tool->GetTransform()->Parent(), holder->GetTransform());
    // The world position is kept: under a holder at x = 5 the tool's local x has to become -4 for
    // it to stay at 1.
    EXPECT_EQ(tool->GetTransform()->Position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(StepAccessoriesTest, CodeHandlersRunBeforeTheSceneOnesAndOnlyEventsHearProgress) {
    StepAccessories accessories;
    std::vector<std::string> calls;
    // Scene handlers are registered first on purpose of the check: code handlers still come first
    // in the result, so the order does not depend on registration.
    accessories.events._onEnter.Add([&] { calls.push_back("scene enter"); });
    accessories.events.onEnter.Add([&] { calls.push_back("code enter"); });
    accessories.events._onExit.Add([&] { calls.push_back("scene exit"); });
    accessories.events.onExit.Add([&] { calls.push_back("code exit"); });
    accessories.events._onProgress.Add([&](float p) { calls.push_back("scene " + std::to_string(p)); });
    accessories.events.onProgress.Add([&](float p) { calls.push_back("code " + std::to_string(p)); });

    accessories.OnEnter();
    accessories.OnProgress(0.5f);
    accessories.OnExit();
    EXPECT_EQ(calls, (std::vector<std::string>{"code enter", "scene enter", "code 0.500000", "scene 0.500000",
                                               "code exit", "scene exit"}));
}

}  // namespace
