#pragma once
// The level data container: holds the current level's template, chooses the next one when a level ends (the
// fantasy variant of a level number, the wrap of the level sequence), hands over to the game manager for the
// scene reload, and serves the item pictures. The first instance survives scene changes; a later copy (each
// "Main" brings one) removes its whole object at once, so the template chosen at the level's end stays in force.
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelDataCatalog.h"
#include "core/LevelTemplate.h"
#include "core/UnlockParams.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/PoseProfile.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "modes/RevengeSpriteList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Glimmora {

class DataContainer : public Engine::Component {
public:
    /// Wakes after the game manager (whose index it reads) and before the steps that read its template.
    static constexpr int kExecutionOrder = -90;

    /// Where the templates live: this prefix, the level number, and kFantasySuffix for the fantasy variant.
    static constexpr std::string_view kLevelDataPrefix = "Level Data/Level ";
    static constexpr std::string_view kFantasySuffix = " Fantasy";
    /// Index at which the level sequence starts again from the first level.
    static constexpr int32_t kLevelWrapIndex = GameManager::kLevelCount;

    /// The live container; null when none exists.
    static inline Engine::Ref<DataContainer> instance;

    int32_t currentLevelIndex = 0;  // follows the game manager's index
    int32_t testLevelIndex = 15;    // where ResetToLevelTest jumps
    /// The template of the level being played or about to be played; set in the scene, it forces that template.
    Engine::Ref<LevelTemplate> _levelData;
    Engine::Ref<ItemList> _itemSpriteData;     // pictures of the normal lists
    Engine::Ref<ItemList> _fantasySpriteData;  // pictures of the fantasy lists
    Engine::Ref<RevengeSpriteList> revengeSpritesData;
    /// Raised after the template has been loaded at creation.
    Engine::Event<> LevelDataLoaded;
    std::vector<int32_t> moneyInChest;     // money amounts of the chest reward
    std::vector<UnlockParams> itemUnlocks;  // per level range, which items unlock
    std::vector<Engine::Ref<PoseProfile>> poseProfiles;                   // indexed by Poses
    std::vector<Engine::Ref<BodyPartsPoseProfile>> bodyPartsPoseProfiles;  // indexed by Poses
    Engine::Ref<LevelTemplate> _prevLevelData;  // the template of the level just finished
    /// The authored data; when set, its records replace the item pictures, chest money, unlock table and pose
    /// profiles above at creation.
    Engine::Ref<LevelDataCatalog> catalog;

    int32_t CurrentLevelIndex() const { return currentLevelIndex; }
    /// The live container's template, or null when there is no container or template.
    static LevelTemplate* CurrentLevelData() {
        const DataContainer* container = instance.Get();
        return container ? container->_levelData.Get() : nullptr;
    }
    LevelTemplate* PreviousLevelData() const { return _prevLevelData.Get(); }

    /// Becomes the live instance (or removes a later copy's object) and loads the current level's template.
    void Awake() override;
    void OnDestroy() override;

    /// Ends a main level: mission analytics, the interstitial "PostLevel", then the next level.
    void NextLevel();
    /// Ends a level the way every mode does: mission analytics, the interstitial at `adLocation` unless
    /// advertisements are off, then NextLevelHandler(`isFromOtherScene`) once the advertisement flow has ended.
    void CompleteLevel(std::string_view adLocation, bool isFromOtherScene);
    /// Chooses the next template (the fantasy variant of the same number first) and starts the scene change.
    void NextLevelHandler(bool isFromOtherScene);
    /// Back to the main levels from the bonus, revenge and challenge scenes.
    void BonusNextLevel();
    /// The intro's skip button.
    void SkipVIPClient();
    /// Back to index 0 and the template of its level number.
    void ResetToLevel1();
    /// To `testLevelIndex` and the normal template of its level number.
    void ResetToLevelTest();
    void GoBonusScene();
    /// The picture at `index` of the kind's list of the normal item pictures; `itemType` does not matter.
    /// A kind without a list raises "Invalid CustomizeType at " and the container's name.
    Engine::Sprite* GetSprite(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType, int32_t index) const;

    /// The level number (1-based) of a 0-based index: it wraps with `maxNumberOfLevels` (0: no wrap).
    static int32_t LevelNumber(int32_t levelIndex, int32_t maxNumberOfLevels);
    /// "Level Data/Level " plus the level number, with " Fantasy" for the fantasy variant.
    static std::string TemplateName(int32_t levelNumber, bool fantasy);

private:
    void ApplyCatalog(const LevelDataCatalog& data);
    /// The level number of `levelIndex` with the game manager's `maxNumberOfLevels`.
    static int32_t LevelNumberOf(int32_t levelIndex);
    /// The template of the level number of `levelIndex`; null when it does not exist.
    static LevelTemplate* LoadTemplate(int32_t levelIndex, bool fantasy);
    /// The fantasy variant of a level number need not exist, so its absence is looked up without a warning.
    static LevelTemplate* LoadFantasyTemplate(int32_t levelIndex);
};

}  // namespace Glimmora
