// The stored looks of finished dolls: what a save stores and writes, what a restarted game restores onto a fresh
// doll, and what becomes of stored text that cannot be read.
#include "doll/DollModelController.h"
#include "doll/DollVisualData.h"
#include "doll/DollVisualDataManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/PlayerPrefs.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "scenes/ClosingSteps.h"
#include "scenes/DollBuilder.h"
#include "tests/core/LevelFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Scenes::DollContent;

// The left half of the painted texture gets this colour and the right half white, so a blank or
// sideways mirrored picture would not compare equal after a restart.
constexpr Color kPainted{0.2f, 0.4f, 0.9f, 1.0f};

// A test builds a level, changes the doll or the records through the manager, and then checks
// either the stored text with Stored() or a second level built from it. The doll and looks fields
// belong to the latest BuildLevel; Restart does not refill them, so BuildLevel has to follow
// before they are used again.
class DollVisualDataTest : public Testing::LevelTest {
protected:
    /// "Main" at `levelIndex` with the stage doll and its look store (the stored list as it is read at creation).
    void BuildLevel(int levelIndex) {
        BuildMain(levelIndex, [this] {
            doll = Scenes::DollBuilder::Build(GameObject::Create("Stage"));
            // The manager reads the store as it is created here, so whatever a test wants it to
            // find must be in PlayerPrefs before BuildLevel is called.
            looks = GameObject::Create("Looks")->AddComponent<DollVisualDataManager>();
            Scenes::ClosingSteps::BindLooks(*looks.Get(), doll);
            Manager()->dollVisualDataManager = looks;
        });
    }
    /// The game started again on the same data folder.
    void Restart() {
        // Copied by value because the runtime that holds the options is destroyed on the next
        // line.
        Engine::RuntimeOptions options = runtime->Options();
        // Without this reset the new runtime would be constructed while the old one is still
        // alive, as the assignment releases the old one only afterwards.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().Register("Empty", [] {});
        runtime->Scenes().LoadImmediately("Empty");
    }
    // The save goes on after SaveVisuals returns, so frames are stepped until the manager reports
    // it finished. Nothing is asserted here: a save that was refused shows only in the caller's
    // own checks.
    void SaveAndWait(int levelIndex, bool fantasy = false) {
        looks->SaveVisuals(levelIndex, fantasy);
        runtime->StepUntil([this] { return !looks->IsSaving(); }, 100, 0.05);
    }
    // Parses the text in PlayerPrefs instead of asking the manager, so it shows what was really
    // written. A missing or unreadable entry gives an empty list, so a caller that takes front()
    // needs a record stored first.
    static DollVisualDataList Stored() {
        return Engine::FromJson<DollVisualDataList>(
                   Engine::PlayerPrefs::GetString(DollVisualDataManager::kStoredKey, ""))
            .value_or(DollVisualDataList{});
    }
    // The tests compare these materials by address, which relies on repeated loads of one path
    // giving the same material. Tone 3 loads "Materials/Skin/Skin Tone 3", while a record keeps
    // only "Skin Tone 3".
    Engine::Material* Skin(int tone) const {
        return Engine::Resources::Load<Engine::MaterialAsset>(fmt::format("Materials/Skin/Skin Tone {}", tone))->Get();
    }

    DollContent doll;
    Ref<DollVisualDataManager> looks;
};

TEST_F(DollVisualDataTest, ASavedLooksSkinAndPaintedTexturesComeBackOnAFreshDollAfterARestart) {
    BuildLevel(2);
    // The record has to exist before the save, since saving a level without one does nothing.
    looks->CreateData(2, false);
    // The finished doll: another skin, a painted pattern on the body.
    std::vector<Engine::Material*> slots = doll.body->SharedMaterials();
    // Slot 0 holds the skin and slot 1 the painted pattern. The vector is a copy, so the change
    // reaches the doll only when it is set back on the renderer.
    slots[0] = Skin(3);
    doll.body->SetSharedMaterials(slots);
    auto* painting = runtime->CreateOwned<Engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) painting->SetPixel(x, y, x < 4 ? kPainted : Color::White());
    doll.body->Materials()[1]->SetMainTexture(painting);
    // The pixels are copied out because the painting does not outlive the runtime that owns it.
    // Comparing bytes also avoids float rounding: 0.9 * 255 is 229.5, which no byte holds exactly.
    const std::vector<Engine::Color32> paintedPixels = painting->GetPixels32();
    // The test leaves the eyes as the builder made them; their picture must still come back. Only
    // the right eye is read, and after the restart both eyes are compared with it.
    const Engine::Texture* eyes = doll.head->GetTransform()->Find("Eyes/Eye Right")
                                      ->GetGameObject()->GetComponent<Engine::Renderer>()->SharedMaterial()->GetMainTexture();
    const std::vector<Engine::Color32> eyePixels = static_cast<const Engine::Texture2D*>(eyes)->GetPixels32();
    SaveAndWait(2);

    Restart();
    BuildLevel(5);
    ASSERT_EQ(looks->dollVisualDataList.dollVisualDatas.size(), 1u);
    const DollVisualData look = looks->dollVisualDataList.dollVisualDatas.front();
    EXPECT_EQ(look.dollSkinPath, "Skin Tone 3");
    // Checked before the look is applied, so that the skin found afterwards can only come from
    // ApplyMaterials.
    EXPECT_EQ(doll.body->SharedMaterial(), Skin(1)) << "the fresh doll starts in its own skin";
    looks->ApplyMaterials(look);
    EXPECT_EQ(doll.body->SharedMaterial(), Skin(3));
    const auto* restored = dynamic_cast<const Engine::Texture2D*>(doll.body->SharedMaterials()[1]->GetMainTexture());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetPixels32(), paintedPixels);
    for (const char* eye : {"Eyes/Eye Right", "Eyes/Eye Left"}) {
        SCOPED_TRACE(eye);
        const auto* renderer = doll.head->GetTransform()->Find(eye)->GetGameObject()->GetComponent<Engine::Renderer>();
        const auto* eyePicture = dynamic_cast<const Engine::Texture2D*>(renderer->SharedMaterial()->GetMainTexture());
        ASSERT_NE(eyePicture, nullptr);
        EXPECT_EQ(eyePicture->GetPixels32(), eyePixels);
    }
    // The cast gives null for an empty slot as well as for a texture of another type, so this
    // shows that no Texture2D was put on the head's second slot.
    const auto* head = dynamic_cast<const Engine::Texture2D*>(doll.head->SharedMaterials()[1]->GetMainTexture());
    EXPECT_EQ(head, nullptr) << "a slot that had nothing painted gets nothing";
}

// The wardrobe controller shares the stage doll's model lists, so an index in a record picks the
// same object that the expected names are read from. Dye, comb and eyelash models are made here,
// two of each, so 0 and 1 are their valid indexes.
TEST_F(DollVisualDataTest, ASavedLookShowsItsPiecesOnTheWardrobeDoll) {
    BuildLevel(3);
    auto* wardrobe = GameObject::Create("WardrobeDoll")->AddComponent<DollModelController>();
    wardrobe->hairModels = doll.hairModels;
    wardrobe->fantasyHairModels = doll.hairFantasyModels;
    wardrobe->topModels = doll.topModels;
    wardrobe->fantasyTopModels = doll.topFantasyModels;
    wardrobe->jewelryModels = doll.jewelryModels;
    wardrobe->fantasyJewelryModels = doll.jewelryFantasyModels;
    wardrobe->shoeModels = doll.shoeModels;
    wardrobe->fantasyShoeModels = doll.shoeFantasyModels;
    for (const char* kind : {"Dye", "Comb", "Lash"}) {
        for (int i = 0; i < 2; ++i) {
            GameObject* model = GameObject::Create(fmt::format("{} {}", kind, i), doll.doll.Get());
            model->SetActive(false);
            // This must be a reference: with a copy the new model would be added to a temporary
            // list and the controller would have none.
            auto& list = std::string(kind) == "Dye"    ? wardrobe->hairDyeModels
                         : std::string(kind) == "Comb" ? wardrobe->hairCombingModels
                                                       : wardrobe->fakeEyelashModels;
            list.push_back(model);
        }
    }
    // Every model is hidden before the first case, so whatever is active later was turned on by
    // SetModel.
    std::vector<Ref<GameObject>> everything;
    for (const auto* list : {&wardrobe->hairModels, &wardrobe->fantasyHairModels, &wardrobe->topModels,
                             &wardrobe->fantasyTopModels, &wardrobe->jewelryModels, &wardrobe->fantasyJewelryModels,
                             &wardrobe->shoeModels, &wardrobe->fantasyShoeModels, &wardrobe->hairDyeModels,
                             &wardrobe->hairCombingModels, &wardrobe->fakeEyelashModels})
        for (const auto& model : *list) {
            model->SetActive(false);
            everything.push_back(model);
        }
    // Reads each model's own active flag, whatever the state of its parents, and returns a set, so
    // the order of the lists does not matter.
    auto shown = [&] {
        std::set<std::string> names;
        for (const auto& model : everything)
            if (model->ActiveSelf()) names.insert(model->GetName());
        return names;
    };
    // The top comes first and is stored as outfitIndex. For example, look(2, 1, 3, 1, -1, ...)
    // means top 2, hair 1, jewelry 3, shoe 1 and no eyelashes.
    auto look = [](int top, int hair, int jewelry, int shoe, int lash, bool fantasy, bool dye, bool comb) {
        DollVisualData record;
        record.outfitIndex = top;
        record.hairIndex = hair;
        record.jewelryIndex = jewelry;
        record.shoeIndex = shoe;
        record.fakeEyelashIndex = lash;
        record.isFantasyLevel = fantasy;
        record.hasHairDye = dye;
        record.hasHairCombing = comb;
        return record;
    };
    auto name = [](const DollContent::Models& list, int i) { return list[static_cast<size_t>(i)]->GetName(); };
    struct Case {
        const char* what;
        DollVisualData record;
        std::set<std::string> shown;
    };
    // Dyed or combed hair replaces the regular hair at the same index: hair 1 with dye expects
    // "Dye 1" and not the regular model 1. In the last case 999, -4 and 7 lie outside their lists
    // and show nothing, while hair 1 and shoe 0 still appear.
    const Case cases[] = {
        {"a regular look", look(2, 1, 3, 1, -1, false, false, false),
         {name(doll.topModels, 2), name(doll.hairModels, 1), name(doll.jewelryModels, 3), name(doll.shoeModels, 1)}},
        {"a fantasy look with eyelashes", look(1, 0, 0, 2, 0, true, false, false),
         {name(doll.topFantasyModels, 1), name(doll.hairFantasyModels, 0), name(doll.jewelryFantasyModels, 0),
          name(doll.shoeFantasyModels, 2), "Lash 0"}},
        {"dyed hair", look(0, 1, 0, 0, -1, false, true, false),
         {name(doll.topModels, 0), "Dye 1", name(doll.jewelryModels, 0), name(doll.shoeModels, 0)}},
        {"combed hair", look(0, 0, 1, 0, 1, false, false, true),
         {name(doll.topModels, 0), "Comb 0", name(doll.jewelryModels, 1), name(doll.shoeModels, 0), "Lash 1"}},
        {"positions the lists no longer have", look(999, 1, -4, 0, 7, false, false, false),
         {name(doll.hairModels, 1), name(doll.shoeModels, 0)}},
    };
    const DollVisualData* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wardrobe->SetModel(&c.record, previous);
        EXPECT_EQ(shown(), c.shown);
        // Each look becomes the one to hide in the next case, so the order of the cases matters.
        // The pointer stays valid because it points into the array, which outlives the loop.
        previous = &c.record;
    }
    wardrobe->SetModel(nullptr, previous);
    EXPECT_TRUE(shown().empty()) << "no current look only hides";
}

TEST_F(DollVisualDataTest, SavingTheSameLevelAgainKeepsEachFileOnceAndALateRecordKeepsTheFirstLooksFolder) {
    BuildLevel(0);
    // Records are made for levels 0 to 11 in order, so a record's position in the list equals its
    // level.
    for (int level = 0; level < 12; ++level) looks->CreateData(level, false);
    SaveAndWait(0);
    const DollVisualData first = Stored().dollVisualDatas.front();
    EXPECT_FALSE(first.isNewlyUnlocked) << "the first level's look is not announced as new";
    ASSERT_FALSE(first.visualDataPaths.empty());
    EXPECT_EQ(first.visualDataPaths.front(), "DollVisualData/0/Textures/1_0.png");
    EXPECT_TRUE(Engine::Files::FileExists(first.visualDataPaths.front()));
    SaveAndWait(0);
    EXPECT_EQ(Stored().dollVisualDatas.front().visualDataPaths, first.visualDataPaths);

    // The level changes without a new scene, so the same manager carries on with its twelve
    // records.
    gameManager->currentLevelIndex = 11;
    SaveAndWait(11);
    const DollVisualDataList stored = Stored();
    EXPECT_EQ(stored.dollVisualDatas[11].pathIndex, 11);
    EXPECT_TRUE(stored.dollVisualDatas[11].isNewlyUnlocked);
    EXPECT_TRUE(Engine::Files::DirectoryExists("DollVisualData/11/Textures"));
    // The save for level 11 must leave the files in folder 0 alone.
    for (const std::string& path : first.visualDataPaths) EXPECT_TRUE(Engine::Files::FileExists(path)) << path;
}

TEST_F(DollVisualDataTest, ASaveWhileOneRunsOrForALevelWithoutARecordDoesNothing) {
    BuildLevel(4);
    looks->CreateData(4, false);
    looks->SaveVisuals(9, false);
    EXPECT_FALSE(looks->IsSaving()) << "no record for level 9";
    looks->SaveVisuals(4, false);
    EXPECT_TRUE(looks->IsSaving());
    // A record may be added while the save for level 4 is still running; only the second save is
    // refused.
    looks->CreateData(5, false);
    looks->SaveVisuals(5, false);
    runtime->StepUntil([this] { return !looks->IsSaving(); }, 100, 0.05);
    const DollVisualDataList stored = Stored();
    // The record added during the save is stored too, so the count cannot show which save ran; the
    // isNewlyUnlocked flags do.
    ASSERT_EQ(stored.dollVisualDatas.size(), 2u);
    EXPECT_TRUE(stored.dollVisualDatas[0].isNewlyUnlocked);
    EXPECT_FALSE(stored.dollVisualDatas[1].isNewlyUnlocked) << "the second save was refused";
}

// Pins the field names, their order and the defaults, such as -1 for no eyelashes, because stored
// looks are read back by these names.
TEST_F(DollVisualDataTest, TheStoredListIsTheRecordsFieldsByNameInOrder) {
    DollVisualDataList list;
    DollVisualData look;
    look.levelIndex = 3;
    look.dollSkinPath = "Skin Tone 2";
    look.AddPath("DollVisualData/0/Textures/1_0.png");
    list.dollVisualDatas.push_back(look);
    EXPECT_EQ(Engine::ToJson(list),
              R"({"dollVisualDatas":[{"outfitIndex":0,"hairIndex":0,"jewelryIndex":0,"shoeIndex":0,)"
              R"("fakeEyelashIndex":-1,"levelIndex":3,"pathIndex":0,"isFantasyLevel":false,"hasHairDye":false,)"
              R"("hasHairCombing":false,"isNewlyUnlocked":false,"dollSkinPath":"Skin Tone 2",)"
              R"("visualDataPaths":["DollVisualData/0/Textures/1_0.png"]}],"saveDataIndex":0,)"
              R"("selectedOutfitIndex":0})");
}

TEST_F(DollVisualDataTest, TheNextMainReadsTheLooksAsStoredAndTextChangedSinceAfresh) {
    BuildLevel(1);
    looks->CreateData(4, false);
    looks->SaveData();
    BuildLevel(2);
    ASSERT_EQ(looks->dollVisualDataList.dollVisualDatas.size(), 1u);
    EXPECT_EQ(looks->dollVisualDataList.dollVisualDatas[0].levelIndex, 4);

    DollVisualDataList other;
    other.dollVisualDatas.emplace_back().levelIndex = 7;
    // Written past the manager, so a list remembered from the earlier read would still show level
    // 4 instead of 7.
    Engine::PlayerPrefs::SetString(DollVisualDataManager::kStoredKey, Engine::ToJson(other));
    BuildLevel(3);
    ASSERT_EQ(looks->dollVisualDataList.dollVisualDatas.size(), 1u);
    EXPECT_EQ(looks->dollVisualDataList.dollVisualDatas[0].levelIndex, 7);
}

TEST_F(DollVisualDataTest, UnreadableStoredLooksAreKeptAsideAndReadAsNone) {
    // The texts fail at different depths: no JSON at all, a number where the list belongs, and a
    // proper list whose record has text in a number field.
    for (const char* text : {"not a list", R"({"dollVisualDatas": 5})", R"({"dollVisualDatas":[{"levelIndex":"x"}]})"}) {
        SCOPED_TRACE(text);
        FreshRuntime();
        InstallSimulator();
        Engine::PlayerPrefs::SetString(DollVisualDataManager::kStoredKey, text);
        BuildLevel(1);
        EXPECT_TRUE(looks->dollVisualDataList.dollVisualDatas.empty());
        EXPECT_FALSE(looks->HasData()) << "the gallery makes the records afresh";
        // The text must be kept character for character under the stored key with "_corrupt"
        // added.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(DollVisualDataManager::kStoredKey) + "_corrupt", ""), text);
    }
}

}  // namespace
}  // namespace Glimmora
