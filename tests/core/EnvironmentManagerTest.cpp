/*
 * Checks which surroundings are on show when one manager switches between a placed room, a client
 * setting and a fantasy setting. The fixture hands the manager its templates and the room, and
 * each test calls a switching method and reads active flags and references. The shared piece of
 * state is defaultEnvironment: the manager hides it, shows it again, replaces it or fills it when
 * it is empty.
 */
#include "core/EnvironmentManager.h"

#include "engine/GameObject.h"
#include "engine/RenderSettings.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using Glimmora::EnvironmentManager;
using Glimmora::Testing::EngineTest;

namespace {

class EnvironmentManagerTest : public EngineTest {
protected:
    EnvironmentManagerTest() {
        // The template's name differs from that of the placed room, so a test can tell a newly
        // created room from the one already there.
        Engine::GameObject* normalPrefab = Engine::GameObject::CreatePrefab("NormalRoom");
        Engine::GameObject* fantasyPrefab = Engine::GameObject::CreatePrefab("FantasySetting");
        Engine::GameObject* clientPrefab = Engine::GameObject::CreatePrefab("ClientSetting");
        // The template pointers are captured by copy, while normalRoom and manager are members and
        // are written through this.
        LoadScene("Main", [=, this] {
            normalRoom = Engine::GameObject::Create("PlacedRoom");
            manager = Engine::GameObject::Create("Environments")->AddComponent<EnvironmentManager>();
            manager->activate = true;
            manager->normalEnvironmentPrefab = normalPrefab;
            manager->fantasyEnvironmentPrefab = fantasyPrefab;
            manager->clientEnvironmentPrefab = clientPrefab;
            manager->normalEnvironment = normalRoom;
            // Both references name the same object at first, so hiding the default hides the
            // placed room.
            manager->defaultEnvironment = normalRoom;
        });
        Frames(1);
    }

    // The reference is tested first, so a setting that was never created counts as not shown and
    // is not dereferenced.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object.Get() && object->ActiveSelf();
    }

    Engine::GameObject* normalRoom = nullptr;
    EnvironmentManager* manager = nullptr;
};

TEST_F(EnvironmentManagerTest, ClientSettingAndDefaultSettingAreNeverShownTogether) {
    EXPECT_EQ(EnvironmentManager::instance.Get(), manager);
    EXPECT_FALSE(manager->IsClientEnvironmentActive());

    manager->ClientEnvironmentState(true);
    EXPECT_TRUE(Shown(manager->clientEnvironment));
    EXPECT_FALSE(normalRoom->ActiveSelf());

    // Switching off only hides the client setting: the object and its reference stay.
    manager->ClientEnvironmentState(false);
    EXPECT_TRUE(normalRoom->ActiveSelf());
    ASSERT_NE(manager->clientEnvironment.Get(), nullptr);
    EXPECT_FALSE(manager->clientEnvironment->ActiveSelf());
    EXPECT_TRUE(manager->IsClientEnvironmentActive());  // created, though hidden
}

TEST_F(EnvironmentManagerTest, ClientSettingOffWithoutADefaultCreatesTheNormalRoom) {
    // Only the manager's reference is emptied. The placed room itself still exists, so the name
    // check below matters.
    manager->defaultEnvironment.Reset();
    manager->ClientEnvironmentState(false);
    // Asking for "off" must not create the client setting as a side effect.
    EXPECT_FALSE(manager->IsClientEnvironmentActive());
    ASSERT_NE(manager->defaultEnvironment.Get(), nullptr);
    EXPECT_EQ(manager->defaultEnvironment->GetName(), "NormalRoom");
    EXPECT_TRUE(manager->defaultEnvironment->ActiveSelf());
}

TEST_F(EnvironmentManagerTest, FantasyStartReplacesTheNormalRoomOnceAndSetsTheFog) {
    manager->enableFogForFantasy = true;
    manager->ManualSwitchActivate(true);
    Engine::GameObject* fantasy = manager->fantasyEnvironment.Get();
    ASSERT_NE(fantasy, nullptr);
    // The fantasy setting takes over as the default, so later calls that hide or show the default
    // act on it and no longer on the room.
    EXPECT_EQ(manager->defaultEnvironment.Get(), fantasy);
    EXPECT_TRUE(fantasy->ActiveSelf());
    EXPECT_FALSE(normalRoom->ActiveSelf());
    EXPECT_TRUE(manager->switchEnvironment);
    EXPECT_TRUE(Engine::RenderSettings::Current().fog);

    // Comparing the pointer shows that a repeated call keeps the first object instead of adding a
    // second one.
    manager->ManualSwitchActivate(true);
    EXPECT_EQ(manager->fantasyEnvironment.Get(), fantasy);  // reused, not made again
}

TEST_F(EnvironmentManagerTest, WithoutAFantasyTemplateTheRoomStaysTheDefault) {
    // With nothing to build from, the switch must leave the default in place and visible, or no
    // surroundings would be left on show.
    manager->fantasyEnvironmentPrefab.Reset();
    manager->ManualSwitchActivate(true);
    EXPECT_EQ(manager->defaultEnvironment.Get(), normalRoom);
    EXPECT_TRUE(normalRoom->ActiveSelf());
}

TEST_F(EnvironmentManagerTest, NormalStartKeepsTheRoom) {
    manager->ManualSwitchActivate(false);
    EXPECT_FALSE(manager->switchEnvironment);
    EXPECT_TRUE(normalRoom->ActiveSelf());
    // The normal start also creates no fantasy object in the background.
    EXPECT_EQ(manager->fantasyEnvironment.Get(), nullptr);
}

TEST_F(EnvironmentManagerTest, AStepsOwnSurroundingsHideTheDefaultUntilItEnds) {
    manager->DisableDefaultEnvironment();
    EXPECT_FALSE(normalRoom->ActiveSelf());
    // Enabling brings back the same object that was hidden, so the two calls work as a pair.
    manager->EnableDefaultEnvironment();
    EXPECT_TRUE(normalRoom->ActiveSelf());
}

}  // namespace
