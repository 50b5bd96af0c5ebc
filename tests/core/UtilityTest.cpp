/*
 * Exercises the shared helpers of `Utility` and the delayed call in `ComponentExtensions` against
 * a running UI scene. Touch input goes through the fixture's driver and needs a runtime step
 * before the helper is asked about it. The child-selecting helpers are called several times on one
 * parent, so each case starts from the state the previous one left.
 */
#include "core/Utility.h"

#include "core/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Vector2;

class UtilityTest : public Testing::UITest {
protected:
    UtilityTest() { utility = GameObject::Create("Utility")->AddComponent<Utility>(); }

    /// Whether the finger held at `point` counts as over UI, asked while it is down.
    bool FingerOverUIAt(Vector2 point) {
        // The question has to come between press and release, after a step has processed the
        // press. The second step processes the release, so the next case starts with no finger
        // down.
        Driver().Press(point);
        runtime->Step();
        const bool over = utility->CustomIsFingerOverUI();
        Driver().Release(point);
        runtime->Step();
        return over;
    }

    Utility* utility = nullptr;
};

TEST_F(UtilityTest, FingerOverUIUnlessEveryHitLetsTouchesThrough) {
    auto* panel = Add<Engine::UI::Image>("Panel", canvasObject, {-300.0f, 0.0f}, {300.0f, 300.0f});
    auto* passThrough = Add<Engine::UI::Image>("Pass-through", canvasObject, {300.0f, 0.0f}, {300.0f, 300.0f});
    passThrough->GetGameObject()->SetTag(Utility::kIgnoreRaycastTag);
    // A pass-through badge lying on the panel: the panel under it still blocks.
    auto* badge = Add<Engine::UI::Image>("Badge", panel->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    badge->GetGameObject()->SetTag(Utility::kIgnoreRaycastTag);
    EXPECT_EQ(utility->fingerId, 0);

    struct Case {
        const char* name;
        Vector2 point;
        bool over;
    };
    // Around its centre at x -300 the panel reaches 150 each way and the badge only 50. An offset
    // of y 120 therefore hits the panel alone, while y 0 hits both.
    const Case cases[] = {
        {"untagged panel", kCentre + Vector2(-300.0f, 120.0f), true},
        {"only pass-through UI", kCentre + Vector2(300.0f, 0.0f), false},
        {"pass-through badge on a panel", kCentre + Vector2(-300.0f, 0.0f), true},
        {"no UI at all", kCentre + Vector2(0.0f, 700.0f), false},
    };
    for (const Case& c : cases) EXPECT_EQ(FingerOverUIAt(c.point), c.over) << c.name;
    EXPECT_FALSE(utility->CustomIsFingerOverUI()) << "no finger on the screen";
}

TEST_F(UtilityTest, VirtualCameraPriorityGoesToTheChosenChild) {
    GameObject* rigs = GameObject::Create("Rigs");
    std::vector<Engine::VirtualCamera*> cameras;
    for (int i = 0; i < 3; ++i)
        cameras.push_back(GameObject::Create("Cam " + std::to_string(i), rigs)->AddComponent<Engine::VirtualCamera>());
    GameObject::Create("Marker", rigs);
    struct Case {
        int index;
        std::vector<int> priorities;
    };
    // The chosen camera gets 11 and the others 10. The second case also proves that camera 1 drops
    // back from 11, and an index matching no child (7 or -1) leaves them all at 10.
    const Case cases[] = {{1, {10, 11, 10}}, {0, {11, 10, 10}}, {7, {10, 10, 10}}, {-1, {10, 10, 10}}};
    for (const Case& c : cases) {
        Engine::LogCapture log;
        utility->ChangeVirtualCamera(rigs->GetTransform(), c.index);
        std::vector<int> priorities;
        for (auto* camera : cameras) priorities.push_back(camera->priority);
        EXPECT_EQ(priorities, c.priorities) << "index " << c.index;
        EXPECT_TRUE(log.ContainsFragment("Marker")) << "the child without a camera is named";
    }
}

TEST_F(UtilityTest, OnlyTheChosenChildStaysActive) {
    GameObject* parent = GameObject::Create("Pages");
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(GameObject::Create("Page", parent));
    // Going from 2 to 0 requires page 0 to be switched on again, not just spared. Index 5 matches
    // no page, so all three end up inactive.
    for (int index : {2, 0, 5}) {
        utility->DeactivateChildrenExceptIndex(parent->GetTransform(), index);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->ActiveSelf(), i == index) << index << " " << i;
    }
}

// The fixture's own utility is still alive at the end, yet `instance` becomes null: destroying the
// newest does not hand the role back to an older one.
TEST_F(UtilityTest, TheNewestUtilityIsTheInstance) {
    Utility* newer = GameObject::Create("Newer")->AddComponent<Utility>();
    EXPECT_EQ(Utility::instance.Get(), newer);
    Engine::Destroy(newer->GetGameObject());
    runtime->Step();
    EXPECT_EQ(Utility::instance.Get(), nullptr);
}

TEST_F(UtilityTest, CallWithDelayRunsOnceAfterTheDelayAndDiesWithItsComponent) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> meanwhile;
        int calls;
    };
    const Case cases[] = {
        {"left alone", [](GameObject*) {}, 1},
        {"object deactivated", [](GameObject* o) { o->SetActive(false); }, 0},
        {"object destroyed", [](GameObject* o) { Engine::Destroy(o); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("Owner");
        int calls = 0;
        ComponentExtensions::CallWithDelay(owner->GetTransform(), [&calls] { ++calls; }, 0.5f);
        runtime->StepFor(0.25);
        EXPECT_EQ(calls, 0);
        c.meanwhile(owner);
        // With 0.25 s already gone, this run passes the 0.5 s mark and goes on to 1.25 s, long
        // enough for a repeated call to show. It must outlast the delay, because the callback
        // refers to `calls`, which ends with this iteration.
        runtime->StepFor(1.0);
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
}  // namespace Glimmora
