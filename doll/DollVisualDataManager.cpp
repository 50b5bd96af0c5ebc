/*
 * Moves a finished doll's look between the scene, PNG files and the stored list. Saving finds the
 * level's record, points currentPathIndex at its position and works in timed steps: item indices
 * with hair textures, the skin's name, one renderer per step, and the list last. Applying takes
 * the folder from the record's pathIndex and loads the files under the same names. Both sides
 * build texture paths from currentPathIndex, so it must be set first and keep its value until the
 * work is done.
 */
#include "doll/DollVisualDataManager.h"

#include "core/DataContainer.h"
#include "core/DollPictures.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "minigames/SelectColorStyle.h"
#include "shop/StoredList.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

namespace {

using CustomizeTypes = DataEnums::CustomizeTypes;
using EntreeTypes = DataEnums::EntreeTypes;

bool Has(const std::vector<CustomizeTypes>& steps, CustomizeTypes kind) {
    return std::find(steps.begin(), steps.end(), kind) != steps.end();
}

bool Has(const std::vector<EntreeTypes>& stages, EntreeTypes kind) {
    return std::find(stages.begin(), stages.end(), kind) != stages.end();
}

/// The position of `sprite` in `list`, or none.
std::optional<int32_t> PositionOf(const ItemList::Sprites& list, const Engine::Sprite* sprite) {
    // Without this test a level with no start sprite would match the first empty entry of the list
    // and yield a position that means nothing.
    if (!sprite) return std::nullopt;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == sprite) return static_cast<int32_t>(i);
    return std::nullopt;
}

// Strips spaces and tabs at both ends only; blank text gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Positions are those in dollRenderers. An eye has its single material's texture stored as slot 0,
// while other renderers store slots 1 and up.
bool IsEye(int position) { return position == 1 || position == 2; }

// Saving and applying both name files through this, so a change here orphans the PNGs already
// written. The body's second material, position 0 and slot 1, gives "0_1".
std::string TextureName(int position, int slot) { return fmt::format("{}_{}", position, slot); }

// The prefix keeps hair files apart from the doll's own in the same folder: "Hair0_1" beside
// "0_1".
std::string HairTextureName(int position, int slot) {
    return fmt::format("{}{}_{}", DollVisualDataManager::HairPrefix, position, slot);
}

}  // namespace

void DollVisualDataManager::Awake() {
    LoadData();
    Engine::Log::Info(Path());
}

void DollVisualDataManager::OnDestroy() { ForgetLoaded(); }

std::string DollVisualDataManager::Path() const {
    return fmt::format("{0}/DollVisualData/{1}/", Engine::Files::PersistentDataPath().string(), currentPathIndex);
}

namespace {

/// The looks as last read or stored, with their stored text, for the run: every "Main" reads them again, and
/// reading the text of twenty levels' looks costs more than comparing it.
class StoredLooks : public Engine::EngineService {
public:
    explicit StoredLooks(Engine::Runtime&) {}
    std::string text;
    DollVisualDataList looks;
};

}  // namespace

// With nothing stored, the list in memory stays as it is. Otherwise the text is compared with the
// run's cached copy, and only a different text is parsed.
void DollVisualDataManager::LoadData() {
    std::string text = Shops::StoredList::ReadText(kStoredKey);
    if (text.empty()) return;
    Engine::Log::Info("Data not empty");
    StoredLooks& known = Engine::Runtime::Current().Service<StoredLooks>();
    if (text == known.text) {
        dollVisualDataList = known.looks;
        return;
    }
    // The same text reads as the same looks; unreadable text is kept aside (and logged) the first time only.
    dollVisualDataList = Shops::StoredList::Load(kStoredKey, DollVisualDataList{});
    // The raw text is remembered even when it could not be read; the next load of that same text
    // then takes the cached result instead of parsing again.
    known.text = std::move(text);
    known.looks = dollVisualDataList;
}

// The cache is refreshed together with the stored text, so the next LoadData finds them equal and
// skips parsing.
void DollVisualDataManager::SaveData() {
    StoredLooks& known = Engine::Runtime::Current().Service<StoredLooks>();
    known.text = Engine::ToJson(dollVisualDataList);
    known.looks = dollVisualDataList;
    Shops::StoredList::WriteText(kStoredKey, known.text);
}

bool DollVisualDataManager::HasData() const {
    // Stored text that could not be read has been kept aside: the gallery makes the records afresh rather than
    // leave every later look unsaved.
    return !dollVisualDataList.dollVisualDatas.empty();
}

// Appending may move the list's storage, so a record pointer obtained earlier must not be used
// afterwards. The new record's position will be its folder number: with three records present, the
// next gets folder 3. Duplicates are not checked for, and GetVisualData would find only the first.
void DollVisualDataManager::CreateData(int level, bool isFantasyLevel) {
    DollVisualData record;
    record.levelIndex = level;
    record.isFantasyLevel = isFantasyLevel;
    record.fakeEyelashIndex = -1;
    record.isNewlyUnlocked = false;
    dollVisualDataList.dollVisualDatas.push_back(std::move(record));
}

void DollVisualDataManager::SaveVisuals(int levelIndex, bool isFantasy) {
    if (isSaving) return;
    DollVisualData* record = dollVisualDataList.GetVisualData(levelIndex, isFantasy);
    if (!record) return;
    // Set before Path is called below, as the folder to create is named from it. The record keeps
    // the same number so that ApplyMaterials can find the folder later.
    currentPathIndex = dollVisualDataList.saveDataIndex;
    record->pathIndex = dollVisualDataList.saveDataIndex;
    // Level 0 is left out: its look is not marked as new by a save.
    if (levelIndex > 0) record->isNewlyUnlocked = true;
    Engine::Files::CreateDirectory(Path() + TexturesPrefix);
    StartCoroutine(SavingVisuals(*record));
}

// Runs as a coroutine, so other code executes between its steps. With three renderers there are
// five waits of 0.1 seconds, at least half a second before the list is stored.
Engine::Routine DollVisualDataManager::SavingVisuals(DollVisualData& visualData) {
    isSaving = true;
    // A save stopped halfway must not hold the level's end, which waits for isSaving to clear.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isSaving};
    // The record lives in the list, which nothing resizes while a save runs; the position is kept all the same.
    const size_t position = static_cast<size_t>(dollVisualDataList.saveDataIndex);
    // Looks the record up afresh after each wait instead of holding a pointer across it. If the
    // list has become shorter than the position, the result is null and the steps that need a
    // record are skipped.
    auto record = [this, position]() -> DollVisualData* {
        auto& records = dollVisualDataList.dollVisualDatas;
        return position < records.size() ? &records[position] : nullptr;
    };
    SaveOutfits(visualData);
    co_await Engine::WaitSeconds(kSaveStepSeconds);
    if (DollVisualData* current = record()) {
        SaveDollSkin(*current);
        if (const GameManager* game = GameManager::instance.Get()) current->levelIndex = game->currentLevelIndex;
    }
    co_await Engine::WaitSeconds(kSaveStepSeconds);
    for (size_t i = 0; i < dollRenderers.size(); ++i) {
        Engine::Renderer* renderer = dollRenderers[i].Get();
        DollVisualData* current = record();
        if (renderer && current) {
            if (IsEye(static_cast<int>(i)))
                SaveEyeRenderer(*current, *renderer, static_cast<int>(i));
            else
                SaveRenderer(*current, *renderer, static_cast<int>(i));
        }
        // The wait follows each entry, including an empty one, so the length of a save depends
        // only on the size of dollRenderers.
        co_await Engine::WaitSeconds(kSaveStepSeconds);
    }
    // The list goes last, after the textures it names are written. A save stopped before this
    // point has not stored its changes, though the record in memory may already hold some of them.
    SaveData();
}

// Each item follows one pattern: the choice made in its customize step if the level has that step
// and its script is present, otherwise the position of the level's start sprite. When neither
// gives an answer, the record keeps the index it had.
void DollVisualDataManager::SaveOutfits(DollVisualData& visualData) {
    const GameManager* game = GameManager::instance.Get();
    visualData.isFantasyLevel = game && game->GetFantasyLevelState();
    const StepsManager* manager = StepsManager::instance.Get();
    const StepLoader* loader = manager ? manager->StepLoader() : nullptr;
    const DataContainer* container = DataContainer::instance.Get();
    const LevelTemplate* level = loader ? loader->levelData.Get() : nullptr;
    // Without a loader, or with one that has no level data, the current level's data serves
    // instead. With neither, only the fantasy flag has been updated.
    if (!level) level = DataContainer::CurrentLevelData();
    if (!level) return;
    const ItemList* pictures = container ? (visualData.isFantasyLevel && container->_fantasySpriteData
                                                ? container->_fantasySpriteData.Get()
                                                : container->_itemSpriteData.Get())
                                         : nullptr;
    // The member pointer selects which sprite list to search, so one lambda serves tops, hair,
    // jewelry and shoes. Without a picture list it finds nothing.
    auto startPosition = [pictures](ItemList::Sprites ItemList::*list, const Engine::Ref<Engine::Sprite>& sprite) {
        return pictures ? PositionOf(pictures->*list, sprite.Get()) : std::nullopt;
    };

    if (const CustomizeTop* top = loader ? loader->CustomizeTopScript() : nullptr;
        top && Has(level->customizeSteps, CustomizeTypes::Top)) {
        visualData.outfitIndex = top->currentTopIndex;
    } else if (std::optional<int32_t> start = startPosition(&ItemList::topList, level->startTop)) {
        visualData.outfitIndex = *start;
    }

    SelectColorStyle* dye = loader ? loader->SelectColorStyleScript() : nullptr;
    const CustomizeHair* hair = loader ? loader->CustomizeHairScript() : nullptr;
    // The order decides which list hairIndex refers to: dyeing wins over combing, combing over the
    // customize step, and the start sprite comes last. For a level with both dyeing and combing,
    // hairIndex is the dye model's index and hasHairCombing is not set here.
    if (dye && Has(level->entreeStepsAvailable, EntreeTypes::HairDye)) {
        visualData.hasHairDye = true;
        visualData.hairIndex = level->entreeModelData.hairDyeModelIndex;
        // Writes the PNGs at once, within the save's first step, so the texture folder must
        // already exist.
        SaveHairColor(visualData, dye->hairModel.Get());
    } else if (Has(level->entreeStepsAvailable, EntreeTypes::CombHair)) {
        visualData.hasHairCombing = true;
        visualData.hairIndex = level->entreeModelData.combModelIndex;
    } else if (hair && Has(level->customizeSteps, CustomizeTypes::Hair)) {
        visualData.hairIndex = hair->currentHairIndex;
    } else if (std::optional<int32_t> start = startPosition(&ItemList::hairList, level->startHair)) {
        visualData.hairIndex = *start;
    }

    if (const CustomizeJewelry* jewelry = loader ? loader->CustomizeJewelryScript() : nullptr;
        jewelry && Has(level->customizeSteps, CustomizeTypes::Jewelry)) {
        visualData.jewelryIndex = jewelry->currentJewelryIndex;
    } else if (std::optional<int32_t> start = startPosition(&ItemList::jewelryList, level->startJewelry)) {
        visualData.jewelryIndex = *start;
    }
    if (const CustomizeShoe* shoe = loader ? loader->CustomizeShoeScript() : nullptr;
        shoe && Has(level->customizeSteps, CustomizeTypes::Shoe)) {
        visualData.shoeIndex = shoe->currentShoeIndex;
    } else if (std::optional<int32_t> start = startPosition(&ItemList::shoeList, level->startShoe)) {
        visualData.shoeIndex = *start;
    }
    // The fake eyelash step does not name its choice yet; until it does, the look keeps no eyelashes (-1).
}

// Reduces the body's material name to the part before the first "(": "Rose (Instance)" becomes
// "Rose", and a name without a bracket is kept whole. GetSkinMaterial compares complete names, so
// a listed skin whose own name contains a bracket would not be found again.
void DollVisualDataManager::SaveDollSkin(DollVisualData& visualData) {
    const Engine::Renderer* body = dollRenderers.empty() ? nullptr : dollRenderers.front().Get();
    const Engine::Material* skin = body ? body->SharedMaterial() : nullptr;
    if (!skin) return;
    const std::string& name = skin->GetName();
    visualData.dollSkinPath = Trimmed(std::string_view(name).substr(0, name.find('(')));
    Engine::Log::Info("Doll skin => " + visualData.dollSkinPath);
}

void DollVisualDataManager::SaveTexture(DollVisualData& visualData, const Engine::Material* material,
                                        const std::string& fileName) {
    Engine::Texture* source = material ? material->GetMainTexture() : nullptr;
    if (!source) return;
    Engine::Texture2D* picture = CopyPicture(source, Engine::TextureFormat::RGBA32);
    // Kept as a name inside the data folder: the same saves store the same text, and a moved folder keeps them.
    const std::string path = fmt::format("DollVisualData/{}/{}{}{}", currentPathIndex, TexturesPrefix, fileName,
                                         TexturesSuffix);
    // The path is recorded only when the file was written, so the look does not list a picture
    // that failed. The copy is destroyed either way.
    if (WritePicture(*picture, path)) visualData.AddPath(path);
    DestroyPicture(picture);
}

void DollVisualDataManager::SaveRenderer(DollVisualData& visualData, Engine::Renderer& renderer, int position) {
    // Slot 0, the skin, is stored by its name.
    const std::vector<Engine::Material*> materials = renderer.SharedMaterials();
    for (size_t slot = 1; slot < materials.size(); ++slot)
        SaveTexture(visualData, materials[slot], TextureName(position, static_cast<int>(slot)));
}

// Uses slot 0, which SaveRenderer leaves out, so the eye at position 1 is stored as "1_0".
void DollVisualDataManager::SaveEyeRenderer(DollVisualData& visualData, Engine::Renderer& renderer, int position) {
    SaveTexture(visualData, renderer.SharedMaterial(), TextureName(position, 0));
}

// Files are numbered by the order in which the child renderers are found, and ApplyHairTexture
// counts the same way. Reordering the hair model's children would put stored textures on the wrong
// parts. Slot 0 is included, since hair has no skin slot: the second renderer's first material is
// "Hair1_0".
void DollVisualDataManager::SaveHairColor(DollVisualData& visualData, Engine::GameObject* hairObject) {
    if (!hairObject) return;
    const std::vector<Engine::Renderer*> renderers = hairObject->GetComponentsInChildren<Engine::Renderer>();
    Engine::Log::Info(fmt::format("Hair renderers {}", renderers.size()));
    for (size_t k = 0; k < renderers.size(); ++k) {
        Engine::Log::Info(fmt::format("i = {}", k));
        const std::vector<Engine::Material*> materials = renderers[k]->SharedMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            const Engine::Texture* atlas = materials[slot] ? materials[slot]->GetMainTexture() : nullptr;
            Engine::Log::Info(fmt::format("m = {} // atlasTex {}", slot, atlas ? atlas->GetName() : "none"));
            SaveTexture(visualData, materials[slot], HairTextureName(static_cast<int>(k), static_cast<int>(slot)));
        }
    }
}

Engine::Texture2D* DollVisualDataManager::LoadTexture(const std::string& filePath) {
    return LoadPicture(filePath, Engine::TextureFormat::RGBA32);
}

// Reads from the folder currentPathIndex names at the time of the call. Only a picture that loaded
// is kept for later destruction.
Engine::Texture2D* DollVisualDataManager::LoadStored(const std::string& fileName) {
    Engine::Texture2D* picture = LoadTexture(Path() + TexturesPrefix + fileName + TexturesSuffix);
    if (picture) loadedTextures.emplace_back(picture);
    return picture;
}

// Destroys the pictures LoadStored created, which materials may still be showing, so callers go on
// to assign other textures. Clearing the list makes a second call harmless.
void DollVisualDataManager::ForgetLoaded() {
    for (const auto& picture : loadedTextures) DestroyPicture(picture.Get());
    loadedTextures.clear();
}

// Must run before ApplyHairTexture for the same look: it chooses the folder the hair is read from,
// and its first step destroys pictures loaded earlier, hair included.
void DollVisualDataManager::ApplyMaterials(const DollVisualData& visualData) {
    ForgetLoaded();
    currentPathIndex = visualData.pathIndex;
    for (size_t i = 0; i < dollRenderers.size(); ++i) {
        Engine::Renderer* renderer = dollRenderers[i].Get();
        if (!renderer) continue;
        const int position = static_cast<int>(i);
        if (IsEye(position)) {
            if (Engine::Material* eye = renderer->GetMaterial())
                eye->SetMainTexture(LoadStored(TextureName(position, 0)));
            continue;
        }
        // The painted slots get the renderer's own materials; the skin goes in as the shared material it is.
        std::vector<Engine::Material*> own = renderer->Materials();
        for (size_t slot = 1; slot < own.size(); ++slot)
            if (own[slot]) own[slot]->SetMainTexture(LoadStored(TextureName(position, static_cast<int>(slot))));
        // A skin name that matches no listed material leaves slot 0 as it was, while the painted
        // textures set above still stand.
        if (Engine::Material* skin = GetSkinMaterial(visualData.dollSkinPath); skin && !own.empty()) {
            own.front() = skin;
            // Replacing an entry in `own` changes only this local array; the renderer takes the
            // skin when the whole array is handed back.
            renderer->SetSharedMaterials(own);
        }
    }
}

void DollVisualDataManager::ApplyHairTexture(Engine::GameObject* hairObject) {
    if (!hairObject) return;
    const std::vector<Engine::Renderer*> renderers = hairObject->GetComponentsInChildren<Engine::Renderer>();
    for (size_t k = 0; k < renderers.size(); ++k) {
        std::vector<Engine::Material*> own = renderers[k]->Materials();
        for (size_t slot = 0; slot < own.size(); ++slot)
            if (own[slot])
                own[slot]->SetMainTexture(LoadStored(HairTextureName(static_cast<int>(k), static_cast<int>(slot))));
    }
}

// Undoes ApplyMaterials for the doll's renderers. Hair is not touched here, although hair pictures
// loaded through LoadStored are destroyed with the rest.
void DollVisualDataManager::ApplyDefaultMaterials() {
    ForgetLoaded();
    // No record has position -1, so Path stops pointing at a real look's folder. SaveWardrobeData
    // called after this stores -1 as the selected outfit.
    currentPathIndex = -1;
    for (size_t i = 0; i < dollRenderers.size(); ++i) {
        Engine::Renderer* renderer = dollRenderers[i].Get();
        if (!renderer) continue;
        if (IsEye(static_cast<int>(i))) {
            // The whole material is swapped rather than its texture, because ApplyMaterials put a
            // stored picture into the eye's material.
            if (Engine::Material* eyes = defaultEyesMat.Get()) renderer->SetSharedMaterial(eyes);
            continue;
        }
        std::vector<Engine::Material*> own = renderer->Materials();
        for (size_t slot = 1; slot < own.size(); ++slot)
            if (own[slot]) own[slot]->SetMainTexture(defaultTexture.Get());
        // Without a default skin the current one stays in slot 0.
        if (!own.empty() && defaultSkinMat) own.front() = defaultSkinMat.Get();
        renderer->SetSharedMaterials(own);
    }
}

Engine::Texture2D* DollVisualDataManager::LoadDollVisualIcon(const DollVisualData& visualData) const {
    // Levels are counted from 0 in the records but from 1 in picture names, so the look of level 0
    // asks for picture 1. The result is not added to loadedTextures, which is why ForgetLoaded
    // does not free it.
    return LoadTexture(DollPictureFileName(visualData.levelIndex + 1, visualData.isFantasyLevel));
}

Engine::Material* DollVisualDataManager::GetSkinMaterial(const std::string& materialName) const {
    for (const auto& material : dollSkinMaterials)
        if (material && material->GetName() == materialName) return material.Get();
    return nullptr;
}

void DollVisualDataManager::SaveWardrobeData() {
    // currentPathIndex still holds the number of the look last applied, so this must be called
    // before a save or another look changes it.
    dollVisualDataList.selectedOutfitIndex = currentPathIndex;
    SaveData();
}

}  // namespace Glimmora
