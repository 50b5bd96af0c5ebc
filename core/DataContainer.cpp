/*
 * Keeps one persistent container in step with the game manager's level index and stored fantasy
 * flag. Awake settles which instance lives, copies the catalog and loads the template for the
 * current index. When a level ends, CompleteLevel reports it, lets the advertisement flow finish
 * and passes on to NextLevelHandler, which picks the next template, stores the matching state and
 * only then asks the manager for the scene change. Index, flag and template describe the same
 * level, so they have to change together.
 */
#include "core/DataContainer.h"

#include "core/GameManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/AdManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;

void DataContainer::Awake() {
    // A later copy leaves before it touches the manager or loads anything. An instance already
    // marked for destruction does not count as live, so this one may take its place.
    if (DataContainer* live = instance.Get(); live && live != this && !live->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // Done before the manager is looked up, so pictures and tables are filled even when no level
    // template can be loaded.
    if (const LevelDataCatalog* data = catalog.Get()) ApplyCatalog(*data);
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        Engine::Log::Warning("DataContainer: no GameManager in the scene; no level template loaded");
        return;
    }
    currentLevelIndex = manager->currentLevelIndex;
    // A template that is already set ends the setup here, so LevelDataLoaded is not raised for it.
    if (_levelData.Get()) return;
    // An index of -1 means no level has been started; both this index and the manager's are moved
    // on before a template name is built from it.
    if (currentLevelIndex == -1) {
        currentLevelIndex = 0;
        manager->IncreaseLevelIndex();
    }
    const bool fantasy = manager->GetFantasyLevelState();
    LevelTemplate* level = fantasy ? LoadFantasyTemplate(currentLevelIndex) : nullptr;
    if (fantasy && !level) {
        // A stored fantasy state for a level number without a fantasy variant: play its normal template.
        Engine::Log::Warning(fmt::format("Stored \"{}\" is set but \"{}\" does not exist; playing the normal level",
                                         GameManager::kFantasyLevelKey, TemplateName(LevelNumberOf(currentLevelIndex), true)));
        // Clears the stored flag so that CurrentLevelIsFantasy agrees with the normal template
        // loaded below.
        manager->SaveFantasyLevelState(false);
    }
    _levelData = level ? level : LoadTemplate(currentLevelIndex, false);
    LevelDataLoaded.Invoke();
}

// Copies every record unconditionally, so an empty one in the catalog also replaces what the scene
// had set.
void DataContainer::ApplyCatalog(const LevelDataCatalog& data) {
    _itemSpriteData = data.itemSpriteData;
    _fantasySpriteData = data.fantasySpriteData;
    revengeSpritesData = data.revengeSpritesData;
    moneyInChest = data.moneyInChest;
    itemUnlocks = data.itemUnlocks;
    poseProfiles = data.poseProfiles;
    bodyPartsPoseProfiles = data.bodyPartsPoseProfiles;
}

void DataContainer::OnDestroy() {
    // A discarded copy is destroyed too, and it must not clear the reference to the live
    // container.
    if (instance.Get() == this) instance.Reset();
}

int32_t DataContainer::LevelNumber(int32_t levelIndex, int32_t maxNumberOfLevels) {
    // With 5 levels, index 7 gives 7 % 5 + 1 = 3; with a maximum of 0 it gives 8, and the guard
    // also avoids a modulo by zero.
    if (maxNumberOfLevels <= 0) return levelIndex + 1;
    return levelIndex % maxNumberOfLevels + 1;
}

std::string DataContainer::TemplateName(int32_t levelNumber, bool fantasy) {
    return fmt::format("{}{}{}", kLevelDataPrefix, levelNumber, fantasy ? kFantasySuffix : "");
}

LevelTemplate* DataContainer::CurrentLevelData() {
    const DataContainer* container = instance.Get();
    return container ? container->_levelData.Get() : nullptr;
}

bool DataContainer::CurrentLevelIsFantasy() {
    const GameManager* manager = GameManager::instance.Get();
    return manager && manager->GetFantasyLevelState();
}

int32_t DataContainer::CurrentLevelNumber() {
    const GameManager* manager = GameManager::instance.Get();
    return LevelNumberOf(manager ? manager->currentLevelIndex : 0);
}

int32_t DataContainer::LevelNumberOf(int32_t levelIndex) {
    GameManager* manager = GameManager::instance.Get();
    // Without a manager the maximum is 0, so numbers do not wrap.
    return LevelNumber(levelIndex, manager ? manager->maxNumberOfLevels : 0);
}

LevelTemplate* DataContainer::LoadTemplate(int32_t levelIndex, bool fantasy) {
    return Engine::Resources::Load<LevelTemplate>(TemplateName(LevelNumberOf(levelIndex), fantasy));
}

LevelTemplate* DataContainer::LoadFantasyTemplate(int32_t levelIndex) {
    const std::string name = TemplateName(LevelNumberOf(levelIndex), true);
    if (!Engine::Runtime::Current().Service<Engine::AssetDatabase>().Exists(name)) return nullptr;
    return Engine::Resources::Load<LevelTemplate>(name);
}

void DataContainer::NextLevel() { CompleteLevel("PostLevel", false); }

void DataContainer::CompleteLevel(std::string_view adLocation, bool isFromOtherScene) {
    // Reported first, because NextLevelHandler may advance the manager's index and the report
    // would then come after the level had changed.
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->MissionComplete();
        manager->LevelComplete();
    }
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->disableAds) {
        NextLevelHandler(isFromOtherScene);
        return;
    }
    // The callback may run after this container is gone, so it holds a Ref and checks it instead
    // of capturing a bare pointer.
    ads->ShowInterstitialAd(adLocation, [container = Engine::Ref<DataContainer>(this), isFromOtherScene] {
        if (DataContainer* live = container.Get()) live->NextLevelHandler(isFromOtherScene);
    });
}

void DataContainer::NextLevelHandler(bool isFromOtherScene) {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        Engine::Log::Warning("DataContainer: no GameManager in the scene; the next level cannot be chosen");
        return;
    }
    // Saved before _levelData is replaced below, since the finished level's template is otherwise
    // lost.
    _prevLevelData = _levelData;
    // A level number is played normally first and then as its fantasy variant, if there is one. At
    // index 3 with a variant, the first completion keeps index 3 and sets the flag; the second
    // moves to index 4 and clears it.
    if (!manager->GetFantasyLevelState()) {
        if (LevelTemplate* fantasy = LoadFantasyTemplate(currentLevelIndex)) {
            _levelData = fantasy;
            manager->SaveFantasyLevelState(true);
            manager->PrefabDelete(isFromOtherScene);
            return;
        }
    }
    currentLevelIndex += 1;
    manager->IncreaseLevelIndex();
    manager->SaveFantasyLevelState(false);
    _levelData = LoadTemplate(currentLevelIndex, false);
    manager->PrefabDelete(isFromOtherScene);
    // On reaching the wrap index, the template loaded just above is replaced by the one for the
    // reset index.
    if (currentLevelIndex >= kLevelWrapIndex) ResetToLevel1();
}

// Goes straight to the handler, so unlike CompleteLevel it reports no completion and shows no
// advertisement; SkipVIPClient does the same.
void DataContainer::BonusNextLevel() { NextLevelHandler(true); }

void DataContainer::SkipVIPClient() { NextLevelHandler(false); }

void DataContainer::ResetToLevel1() {
    GameManager* manager = GameManager::instance.Get();
    if (manager) manager->ResetLevelIndex();
    // Read back from the manager after its reset, so the two indices agree.
    currentLevelIndex = manager ? manager->currentLevelIndex : 0;
    _levelData = LoadTemplate(currentLevelIndex, false);
}

void DataContainer::ResetToLevelTest() {
    if (GameManager* manager = GameManager::instance.Get()) manager->ResetLevelIndex(testLevelIndex);
    currentLevelIndex = testLevelIndex;
    _levelData = LoadTemplate(currentLevelIndex, false);
}

void DataContainer::GoBonusScene() {
    if (GameManager* manager = GameManager::instance.Get()) manager->GoBonus();
}

namespace {

/// The kind's list in an item list; null for a kind without pictures.
ItemList::Sprites ItemList::*ListOf(CustomizeTypes cusType) {
    // Returns a pointer to member, which the caller applies to whichever ItemList it holds.
    switch (cusType) {
        case CustomizeTypes::Skin: return &ItemList::skinToneList;
        case CustomizeTypes::Hair: return &ItemList::hairList;
        case CustomizeTypes::Face: return &ItemList::faceList;
        case CustomizeTypes::Jacket: return &ItemList::jacketList;
        case CustomizeTypes::Top: return &ItemList::topList;
        case CustomizeTypes::Bottom: return &ItemList::bottomList;
        case CustomizeTypes::TB_Belt: return &ItemList::TB_beltList;
        case CustomizeTypes::Dress: return &ItemList::dressList;
        case CustomizeTypes::Dress_Belt: return &ItemList::dress_beltList;
        case CustomizeTypes::Shoe: return &ItemList::shoeList;
        case CustomizeTypes::Jewelry: return &ItemList::jewelryList;
        case CustomizeTypes::Accessory: return &ItemList::accessoryList;
        // Legs and arms are each looked up through their left-side list.
        case CustomizeTypes::Legs: return &ItemList::LeftlegsList;
        case CustomizeTypes::Arms: return &ItemList::LeftarmsList;
        case CustomizeTypes::BodyPaint: return &ItemList::bodyPaintList;
        case CustomizeTypes::EyeShadow: return &ItemList::eyeShadowList;
        case CustomizeTypes::EyeLash: return &ItemList::eyeLashList;
        case CustomizeTypes::EyeBrow: return &ItemList::eyeBrowList;
        case CustomizeTypes::EyeBall: return &ItemList::eyeballList;
        case CustomizeTypes::LipPaint: return &ItemList::lipPaintList;
        case CustomizeTypes::HairDye: return &ItemList::hairDyeColorList;
        case CustomizeTypes::DollBox: return &ItemList::dollBoxList;
        default: return nullptr;
    }
}

}  // namespace

// An unsupported kind throws even when no pictures are set, while missing pictures only log a
// warning and return null. A list of 5 accepts indices 0 to 4, and an empty list throws for every
// index. An unset entry within range returns null, so callers need to handle that as well.
Engine::Sprite* DataContainer::GetSprite(CustomizeTypes cusType, DataEnums::ItemTypes, int32_t index) const {
    ItemList::Sprites ItemList::*list = ListOf(cusType);
    if (!list) throw std::invalid_argument("Invalid CustomizeType at " + GetGameObject()->GetName());
    const ItemList* items = _itemSpriteData.Get();
    if (!items) {
        Engine::Log::Warning("DataContainer: no item pictures (_itemSpriteData) set");
        return nullptr;
    }
    const ItemList::Sprites& sprites = items->*list;
    if (index < 0 || static_cast<size_t>(index) >= sprites.size())
        throw std::out_of_range(fmt::format("GetSprite: index {} outside the {} pictures of {}", index,
                                            sprites.size(), ToString(cusType)));
    return sprites[static_cast<size_t>(index)].Get();
}

}  // namespace Glimmora
