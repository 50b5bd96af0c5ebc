// The spray can on its own: the plain mode's world window, a wrong axis setting, and the tool kinds that choose
// which layer the doll's overlays paint.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "minigames/SprayControl.h"
#include "minigames/ToolSelector.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

// Spawns the can under test and reaches the runtime's input driver, so a test can play a finger
// without a device.
class SprayControlTest : public Testing::EngineTest {
protected:
    // The position and axis mode are set before the single frame runs, so the can's first frame
    // already sees both.
    SprayControl* Can(const Engine::Vector3& at, bool changeAxes = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Can");
        object->GetTransform()->SetPosition(at);
        auto* can = object->AddComponent<SprayControl>();
        can->changeAxes = changeAxes;
        Frames(1);
        return can;
    }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }
};

// Each start or drag ends on the nearest point of a window reaching from -1.5 to 1.5 in x and from
// 1 to 2 in y; z is left alone. A can at (5, 9, 0.3) therefore ends at (1.5, 2, 0.3).
TEST_F(SprayControlTest, ThePlainModeKeepsTheCanInItsWindowEvenWithoutADrag) {
    struct Case {
        Engine::Vector3 start;
        Engine::Vector2 drag;  // pixels a frame while held
        Engine::Vector3 expected;
    };
    const Case cases[] = {
        {{5.0f, 9.0f, 0.3f}, {0.0f, 0.0f}, {1.5f, 2.0f, 0.3f}},    // held still, far outside: pulled in
        {{-5.0f, -3.0f, 0.0f}, {0.0f, 0.0f}, {-1.5f, 1.0f, 0.0f}},
        {{0.0f, 1.5f, 0.0f}, {3000.0f, 0.0f}, {1.5f, 1.5f, 0.0f}},  // dragged past the edge
        {{0.0f, 1.5f, 0.0f}, {0.0f, -3000.0f}, {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SprayControl* can = Can(c.start);
        Engine::Vector2 finger{540.0f, 900.0f};
        Driver().Press(finger);
        // The press gets a frame of its own before the finger moves, so the drag starts from a
        // known point.
        Frames(1);
        for (int i = 0; i < 10; ++i) {
            finger += c.drag;
            Driver().Move(finger);
            Frames(1);
        }
        const Engine::Vector3 at = can->GetTransform()->Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
        Driver().Release(finger);
        Frames(1);
        // The can is removed, and a frame run, before the next case creates its own; otherwise two
        // cans would answer the same finger.
        Engine::Destroy(can->GetGameObject());
        Frames(1);
    }
}

TEST_F(SprayControlTest, AnAxisSettingThatNamesNoAxisIsReportedWithTheCansName) {
    Engine::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("Blue Can");
    object->SetActive(false);  // set up before it wakes, as a scene would
    auto* can = object->AddComponent<SprayControl>();
    can->changeAxes = true;
    // The cast yields a value outside the named directions. The vertical setting then turns on no
    // axis, while the untouched horizontal setting still resolves to x.
    can->verticalAffects = static_cast<SprayControl::Direction>(7);
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains("Problem at Blue Can"));
    EXPECT_TRUE(can->horizontalX);
    EXPECT_FALSE(can->verticalX || can->verticalY || can->verticalZ);
}

TEST_F(SprayControlTest, AToolSaysWhichLayerItPaintsWhenShownAndAnUnknownKindIsAnError) {
    int skin = 0, makeUp = 0;
    Engine::GameObject* owner = Engine::GameObject::Create("Listener");
    // These events are static and outlive the test, while the handlers capture local counters by
    // reference. Registering under an owner lets RemoveAll take them off before the counters go
    // out of scope.
    GameManager::enableSkinPainter.Add(owner, [&] { ++skin; });
    GameManager::enableMakeUpPainter.Add(owner, [&] { ++makeUp; });
    auto show = [&](ToolSelector::ToolType kind) {
        Engine::GameObject* tool = Engine::GameObject::Create("Tool");
        // The tool stays inactive until its kind is set, because the kind is announced when the
        // tool is shown.
        tool->SetActive(false);
        tool->AddComponent<ToolSelector>()->thisTool = kind;
        tool->SetActive(true);
        Frames(1);
    };
    show(ToolSelector::ToolType::makeUpPainter);
    EXPECT_EQ(makeUp, 1);
    EXPECT_EQ(skin, 0);
    show(ToolSelector::ToolType::skinPainter);
    EXPECT_EQ(skin, 1);
    Engine::LogCapture log;
    show(static_cast<ToolSelector::ToolType>(5));
    EXPECT_TRUE(log.ContainsFragment("Problem at Tool Selector"));
    GameManager::enableSkinPainter.RemoveAll(owner);
    GameManager::enableMakeUpPainter.RemoveAll(owner);
}

}  // namespace
}  // namespace Glimmora
