/*
 * Boots the whole game on a chosen level and checks what the dolls wear and how they stand. One
 * test follows the skin and pose from the copies carried by queued clients to the stage doll once
 * the hub has been left; the other compares the level template's starting clothes with the models
 * switched on. Both read live objects through the singletons after Boot, so the level data itself
 * is part of what they rely on. The lookup helpers give null or an empty list when something is
 * not there yet, and the tests assert on that before going further.
 */
#include "core/DataContainer.h"
#include "core/Intro.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/QuickSetSkinTone.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/MoveClient.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Glimmora {
namespace {

/// The game itself on a level whose hub shows clients and whose doll arrives with its head turned.
class DollSetupSceneTest : public Testing::GameTest {
protected:
    static constexpr int kHeadRepairLevel = 4;  // "Level 5": the head is repaired, clients bring dolls

    QuickSetSkinTone* StageDoll() const {
        const StepLoader* loader = Steps() ? Steps()->stepLoader.Get() : nullptr;
        return loader ? loader->quickSetDoll.Get() : nullptr;
    }
    /// The copies the queue's clients carry.
    std::vector<std::pair<const Client*, Engine::GameObject*>> ClientCopies() const {
        // Each pair keeps the client beside her doll, so that the skin can be compared with that
        // client's own tone. The doll sits two levels down, as the first child of the holder's
        // first child. A client with any link of that chain missing is left out, so an empty
        // result can mean no queue as well as no dolls.
        std::vector<std::pair<const Client*, Engine::GameObject*>> copies;
        const MoveClient* line = ClientManager::instance ? ClientManager::instance->moveClientScript.Get() : nullptr;
        if (!line) return copies;
        for (const auto& object : line->clientList) {
            const Client* client = object ? object->GetComponent<Client>() : nullptr;
            const Engine::Transform* holder = client ? client->dollHolder.Get() : nullptr;
            const Engine::Transform* slot = holder ? holder->GetChild(0) : nullptr;
            if (const Engine::Transform* doll = slot ? slot->GetChild(0) : nullptr)
                copies.emplace_back(client, doll->GetGameObject());
        }
        return copies;
    }
    static const Engine::Material* SkinOf(const Engine::GameObject* doll) {
        // The first paintable texture stands for the whole doll, and the first shared material on
        // its renderer is taken as the skin. The callers compare the result by address, so an
        // equal-looking duplicate of the material would not match.
        const auto textures = doll->GetComponentsInChildren<Engine::PaintableTexture>(true);
        return textures.empty() ? nullptr : textures.front()->GetComponent<Engine::Renderer>()->SharedMaterials()[0];
    }
};

TEST_F(DollSetupSceneTest, ClientsCarryStrippedCopiesInTheirSkinAndTheDollLeavesTheHubInTheLevelsLookAndPose) {
    Boot(kHeadRepairLevel);
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    ASSERT_NE(level, nullptr);
    // Pins down what the rest of the test needs from the level data. If the levels are reordered,
    // the test stops here instead of failing later on a missing queue or an unturned head.
    ASSERT_TRUE(level->showClients && level->IsFixing(DataEnums::EntreeTypes::FixHead));
    ASSERT_TRUE(RunUntil([] { return ClientManager::instance && ClientManager::instance->CheckDollsIfSpawned(); }));
    // The condition is never true, so this simply plays 0.2 seconds, which is 12 frames, after the
    // dolls have spawned. RunUntil reports failure by design here, which is why its result is
    // ignored.
    RunUntil([] { return false; }, 0.2);
    const auto copies = ClientCopies();
    // Without this an empty queue would skip the loop and pass with nothing checked.
    ASSERT_FALSE(copies.empty());
    for (const auto& [client, copy] : copies) {
        SCOPED_TRACE(copy->GetName());
        // A client not shown yet carries her copy hidden; it is stripped all the same.
        EXPECT_TRUE(copy->GetComponentsInChildren<Engine::Collider>(true).empty()) << "a copy is only looked at";
        for (const Engine::PaintableTexture* texture : copy->GetComponentsInChildren<Engine::PaintableTexture>(true))
            EXPECT_EQ(texture->GetPaintable(), nullptr);
        ASSERT_NE(client->dollSkinTone.Get(), nullptr);
        EXPECT_EQ(SkinOf(copy), client->dollSkinTone->Get()) << "the copy wears its client's skin";
    }
    QuickSetSkinTone* doll = StageDoll();
    ASSERT_NE(doll, nullptr);
    EXPECT_FALSE(doll->GetGameObject()->GetComponentsInChildren<Engine::Collider>(true).empty())
        << "the stage doll keeps its colliders";

    Click(Hub()->fixItButton.Get());
    // Hub() is null as soon as the current step is not an Intro, so the two sides differ only when
    // some other step is in place. A moment with no current step compares null with null and keeps
    // waiting.
    ASSERT_TRUE(RunUntil([this] { return Steps()->currentStep.Get() != Hub(); }));
    // The hub shows the doll again on leaving: the template's pose profile turns its head.
    const auto& profiles = DataContainer::instance->bodyPartsPoseProfiles;
    // The pose enum is used directly as an index into the profiles. A negative value would turn
    // into a huge size_t, so the single upper bound check below covers both ends.
    const auto pose = static_cast<size_t>(level->bodyPartsPose);
    ASSERT_LT(pose, profiles.size());
    const float yaw = profiles[pose]->bodyPartsOffset.headRotationOffset;
    const float shown = doll->headRig->LocalEulerAngles().y;
    // Angles that differ by full turns are the same pose, so the difference is wrapped to between
    // -180 and 180 first. A yaw of -30 shown as 330 differs by 360, which wraps to 0 and passes.
    EXPECT_LT(std::fabs(std::remainder(shown - yaw, 360.0f)), 0.1f)
        << "the head shows the broken yaw " << yaw << ", not " << shown;
    EXPECT_EQ(ClientManager::instance->bodyPartsOffset, profiles[pose]->bodyPartsOffset);
    // The hub dresses the level's doll in the front client's skin.
    const Engine::MaterialAsset* clientSkin = ClientManager::instance->GetClientDollSkin();
    ASSERT_NE(clientSkin, nullptr);
    EXPECT_EQ(SkinOf(doll->GetGameObject()), const_cast<Engine::MaterialAsset*>(clientSkin)->Get());
}

TEST_F(DollSetupSceneTest, TheDollStartsTheLevelInTheTemplatesClothesAlone) {
    Boot(0);  // "Level 1": its template starts in the second item of each list
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ItemList* items = DataContainer::instance->_itemSpriteData.Get();
    const StepLoader* loader = Steps()->stepLoader.Get();
    ASSERT_TRUE(level && items && loader);
    // One kind of clothing, so that all kinds go through the same checks. The pointers lead into
    // the running level and the index is copied when the case is built; no frames run after that,
    // so they stay in step with each other.
    struct Case {
        const char* name;
        const Engine::Sprite* start;
        const ItemList::Sprites* pictures;
        const CustomizeStep::Models* models;
        int32_t index;
    };
    // The level's own customize steps (the others are removed with the steps it does not play).
    std::vector<Case> cases;
    if (const CustomizeTop* top = loader->customizeTop.Get())
        cases.push_back({"top", level->startTop.Get(), &items->topList, &top->topModels, top->currentTopIndex});
    if (const CustomizeHair* hair = loader->customizeHair.Get())
        cases.push_back({"hair", level->startHair.Get(), &items->hairList, &hair->hairModels, hair->currentHairIndex});
    if (const CustomizeShoe* shoe = loader->customizeShoe.Get())
        cases.push_back({"shoe", level->startShoe.Get(), &items->shoeList, &shoe->shoeModels, shoe->currentShoeIndex});
    if (const CustomizeJewelry* jewelry = loader->customizeJewelry.Get())
        cases.push_back({"jewellery", level->startJewelry.Get(), &items->jewelryList, &jewelry->jewelryModels,
                         jewelry->currentJewelryIndex});
    // Each step above is optional, so this keeps the loop from passing on too few kinds.
    ASSERT_GE(cases.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays -1 when the template's sprite is not in the list. The assertion after the search
        // therefore rejects both an unknown sprite and item 0.
        int start = -1;
        for (size_t i = 0; i < c.pictures->size(); ++i)
            if ((*c.pictures)[i].Get() == c.start) start = static_cast<int>(i);
        ASSERT_GT(start, 0) << "a start other than the editor's first item";
        EXPECT_EQ(c.index, start);
        // Collects the indices of all active models, separated by spaces. With a start of 1, "1"
        // passes, while "0 1" shows a leftover item and an empty text shows that nothing is worn.
        std::string shown;
        for (size_t i = 0; i < c.models->size(); ++i)
            if ((*c.models)[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::to_string(i);
        EXPECT_EQ(shown, std::to_string(start)) << "the starting item alone is worn";
    }
}

}  // namespace
}  // namespace Glimmora
