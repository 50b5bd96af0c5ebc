/*
 * Builds the picture grid from the level templates, keeps it up to date and stores the like
 * totals. Start reads the templates into index lists, and LevelWalk turns those lists into ordered
 * entries. Building, reloading, listing and clearing all go through that walk, so they agree on
 * file names and cell positions. Decoded pictures live in a runtime service that outlasts a single
 * gallery component, while like totals go through PlayerPrefs.
 */
#include "shop/GalleryManager.h"

#include "core/DollPictures.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/DollVisualDataManager.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UIText.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

namespace Glimmora {

namespace {

constexpr const char* kLevelDataFolder = "Level Data";
constexpr const char* kLikeCountKey = "LikeCount";
constexpr const char* kPostLikesKey = "PostLikes";
constexpr const char* kFollowerCountKey = "FollowerCount";
// ClearGalleryData adds the length of fantasyLevels to this: with the default eight fantasy levels
// it walks 60 + 8 = 68 entries.
constexpr int kLevelsCleared = 60;
constexpr float kLikeSteps = 20.0f;
// These child positions, of a cell and then of its picture object, must match the hierarchy of the
// galleryCell template.
constexpr int kCellChildPicture = 1;
constexpr int kCellChildHalo = 0;
constexpr int kPictureChildFrame = 0;
constexpr int kPictureChildText = 1;
constexpr int kPictureChildMarker = 3;

/// The gallery's decoded pictures for the run: every "Main" builds a new gallery, and a picture whose file has
/// not changed since it was decoded is not decoded again.
class GalleryPictures : public Engine::EngineService {
public:
    explicit GalleryPictures(Engine::Runtime&) {}

    Engine::Texture2D* Load(const std::string& fileName) { return LoadAll({fileName}).front(); }

    /// The pictures of `fileNames`, null where there is none: the gallery asks for all its cells at once, and
    /// most cells have no picture yet, so the files are looked at together.
    std::vector<Engine::Texture2D*> LoadAll(const std::vector<std::string>& fileNames) {
        std::vector<Engine::Texture2D*> pictures(fileNames.size(), nullptr);
        std::vector<std::string> onDisk;
        // Remembers each disk file's place in the request. If the second of three files is still
        // being written, onDisk holds files 0 and 2, and this list sends their pictures back to
        // slots 0 and 2.
        std::vector<size_t> onDiskAt;
        for (size_t i = 0; i < fileNames.size(); ++i) {
            if (Engine::Files::IsWritePending(fileNames[i])) {
                pictures[i] = LoadPending(fileNames[i]);
            } else {
                onDisk.push_back(fileNames[i]);
                onDiskAt.push_back(i);
            }
        }
        const std::vector<std::optional<Engine::FileStamp>> stamps = Engine::Files::Stamps(onDisk);
        for (size_t k = 0; k < onDisk.size(); ++k) pictures[onDiskAt[k]] = LoadStamped(onDisk[k], stamps[k]);
        return pictures;
    }

    // Destroys the decoded texture along with its entry, so a pointer handed out earlier for this
    // file must no longer be used.
    void Forget(const std::string& fileName) {
        auto it = entries.find(fileName);
        if (it == entries.end()) return;
        DestroyPicture(it->second.picture.Get());
        entries.erase(it);
    }

private:
    /// Just taken and still on its way to the disk: shown as written, and read from its file next time.
    Engine::Texture2D* LoadPending(const std::string& fileName) {
        Entry& pending = entries[fileName];
        DestroyPicture(pending.picture.Get());
        pending.picture = LoadPicture(fileName, Engine::TextureFormat::RGB24);
        // Without a stamp the entry matches no file on disk, so the first load after the write has
        // finished decodes the file again.
        pending.stamp.reset();
        return pending.picture.Get();
    }

    /// The picture of a file that stands as `stamp` tells (none: no file), decoded again only when it changed.
    Engine::Texture2D* LoadStamped(const std::string& fileName, const std::optional<Engine::FileStamp>& stamp) {
        // A file that has gone also loses its cached picture, so a deleted photo does not linger
        // in memory.
        if (!stamp) {
            Forget(fileName);
            return nullptr;
        }
        Entry& entry = entries[fileName];
        // Both conditions count: a decode that failed leaves a null picture under a matching stamp
        // and is tried again at the next request.
        if (entry.picture && entry.stamp == stamp) return entry.picture.Get();
        DestroyPicture(entry.picture.Get());
        entry.picture = LoadPicture(fileName, Engine::TextureFormat::RGB24);
        entry.stamp = stamp;
        return entry.picture.Get();
    }

    struct Entry {
        std::optional<Engine::FileStamp> stamp;  // none while the picture is the one on its way to the file
        Engine::Ref<Engine::Texture2D> picture;
    };
    std::map<std::string, Entry> entries;
};

struct CellPicture {
    GalleryEntry entry;
    Engine::Texture2D* picture = nullptr;  // null: none yet
};

/// The cells of `walk` that are shown, each with its picture.
std::vector<CellPicture> PicturesOf(const std::vector<GalleryEntry>& walk) {
    std::vector<CellPicture> cells;
    std::vector<std::string> fileNames;
    for (const GalleryEntry& entry : walk) {
        if (entry.skipped) continue;
        cells.push_back(CellPicture{entry});
        fileNames.push_back(entry.fileName);
    }
    // The pictures come back in the order of fileNames, which was filled in step with cells, so
    // one index serves both.
    const std::vector<Engine::Texture2D*> pictures =
        Engine::Runtime::Current().Service<GalleryPictures>().LoadAll(fileNames);
    for (size_t i = 0; i < cells.size(); ++i) cells[i].picture = pictures[i];
    return cells;
}

/// The number in the second word of a template's name ("Level 12 Fantasy": 12).
int LevelNumberOf(const std::string& name) {
    std::istringstream words(name);
    std::string first, second;
    words >> first >> second;
    try {
        return std::stoi(second);
    } catch (const std::exception&) {
        // A name without a second word, or with one that does not start with a number, counts as 0
        // and therefore sorts ahead of the levels numbered from 1.
        return 0;
    }
}

// Separates the two templates of one level: "Level 12 Fantasy" has three words and "Level 12" two.
int WordCount(const std::string& name) {
    std::istringstream words(name);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

// With the folder left on, the second word of "Level Data/Level 12" would be "Data/Level", which
// holds no number.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SetShown(Engine::Transform* object, bool shown) {
    if (object) object->GetGameObject()->SetActive(shown);
}

Engine::Transform* ChildOf(Engine::Transform* parent, int index) { return parent ? parent->GetChild(index) : nullptr; }

DollVisualDataManager* LookStore() {
    const StepsManager* manager = StepsManager::instance.Get();
    return manager ? manager->DollVisualDataManager() : nullptr;
}

}  // namespace

void GalleryManager::Awake() {
    // A later gallery removes only its own component and leaves before touching instance, so the
    // first one stays registered.
    if (GalleryManager* live = instance.Get(); live && live != this) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void GalleryManager::OnDestroy() {
    // The check keeps a rejected duplicate from clearing the reference to the live gallery when it
    // is destroyed.
    if (instance.Get() == this) instance.Reset();
}

// The order matters: LoadGallery walks maxLevel entries using the two index lists, and all three
// are filled by ReadLevelTemplates. The lists are emptied first because reading only appends to
// them. A target position at zero counts as not measured yet.
void GalleryManager::Start() {
    noImageLevels.clear();
    fantasyLevelss.clear();
    ReadLevelTemplates();
    if (cacheTargetPos == Engine::Vector3(0.0f) || glm::dot(cacheTargetPos, cacheTargetPos) < 1e-10f)
        ComputeTargetPosition();
    LoadGallery();
    LoadPostLikes();
}

// Sorts the templates by level number and derives the level indices from that order. It fills
// noImageLevels, fantasyLevelss and maxLevel, and creates the look data when the store is still
// empty.
void GalleryManager::ReadLevelTemplates() {
    auto& assets = Engine::Runtime::Current().Service<Engine::AssetDatabase>();
    struct Named {
        std::string name;
        const LevelTemplate* level;
        int number;  // read from the name once, not at every comparison of the sort
        int words;
    };
    std::vector<Named> templates;
    for (const std::string& path : assets.ListFolder(kLevelDataFolder))
        if (const LevelTemplate* level = Engine::Resources::Load<LevelTemplate>(path)) {
            std::string name = BaseName(path);
            const int number = LevelNumberOf(name);
            const int words = WordCount(name);
            templates.push_back({std::move(name), level, number, words});
        }
    std::stable_sort(templates.begin(), templates.end(),
                     [](const Named& a, const Named& b) { return a.number < b.number; });
    // The fantasy template of a level number comes right before the plain one.
    for (size_t i = 0; i + 1 < templates.size(); ++i) {
        // Only neighbours are compared, which is enough for two templates sharing a number: "Level
        // 3" followed by "Level 3 Fantasy" has 2 < 3 words and is swapped.
        if (templates[i].number == templates[i + 1].number && templates[i].words < templates[i + 1].words)
            std::swap(templates[i], templates[i + 1]);
    }

    DollVisualDataManager* store = LookStore();
    // Asked once before the loop, so entries created for the first levels cannot change the answer
    // for the later ones.
    const bool storeHeldData = store && store->HasData();
    int fantasyBefore = 0;
    for (size_t i = 0; i < templates.size(); ++i) {
        const LevelTemplate& level = *templates[i].level;
        // Both templates of a level must get the same index. For levels 1, 2, 3 Fantasy, 3 and 4,
        // position 2 gives index 2 and raises fantasyBefore to 1; position 3 then gives 2 again,
        // and position 4 gives 3.
        const int levelIndex = static_cast<int>(i) - fantasyBefore;
        // Levels of these kinds keep their index, but get no look data and are not entered as
        // fantasy levels.
        if (level.isRevengeLevel || level.bonusLevel || level.hasNarrative || level.isChallengeLevel) {
            noImageLevels.push_back(levelIndex);
            continue;
        }
        const bool fantasy = templates[i].name.find("Fantasy") != std::string::npos;
        if (fantasy) {
            fantasyLevelss.push_back(levelIndex);
            ++fantasyBefore;
        }
        if (store && !storeHeldData) store->CreateData(levelIndex, fantasy);
    }
    if (store && !storeHeldData) store->SaveData();
    // Fantasy templates are counted too, because the walk spends one position on each picture
    // variant and not one on each level.
    maxLevel = static_cast<int>(templates.size());
}

// Records where the template cell's centre lies in the viewport's local space; FocusOnNewest
// scrolls the newest cell to that height. If a reference is missing the value stays as it was, and
// FocusOnNewest tries again.
void GalleryManager::ComputeTargetPosition() {
    const Engine::GameObject* cell = galleryCell.Get();
    const auto* cellRect = cell ? dynamic_cast<const Engine::RectTransform*>(cell->GetTransform()) : nullptr;
    const Engine::RectTransform* viewport = _scrollTransform.Get();
    if (!cellRect || !viewport) return;
    cacheTargetPos = GetWorldPointInWidget(*viewport, GetWidgetWorldPoint(*cellRect));
}

bool GalleryManager::NoImageLevelCheck(int order) const {
    return std::find(noImageLevels.begin(), noImageLevels.end(), order) != noImageLevels.end();
}

bool GalleryManager::FantasyLevelCheck(int order) const {
    return std::find(fantasyLevelss.begin(), fantasyLevelss.end(), order) != fantasyLevelss.end();
}

// Turns positions into levels and cells. With fantasy level 2 and pictureless level 1, five
// entries give level 0 in cell 0, level 1 skipped, level 2 in cell 1, its fantasy variant in cell
// 2 and level 3 in cell 3. The regular picture comes before the fantasy one here, the reverse of
// the template order, but the pair still takes two positions.
std::vector<GalleryEntry> GalleryManager::LevelWalk(int entries, bool skip) const {
    std::vector<GalleryEntry> walk;
    int fantasyPassed = 0;
    int skippedPassed = 0;
    bool fantasyNext = false;
    int levelIndex = 0;
    for (int k = 0; k < entries; ++k) {
        GalleryEntry entry;
        entry.order = k;
        if (fantasyNext) {
            fantasyNext = false;
            entry.fantasy = true;
            ++fantasyPassed;
        } else {
            levelIndex = k - fantasyPassed;
            // Decided on the regular entry and used on the next pass, which keeps levelIndex
            // unchanged and so names the fantasy picture of the same level.
            fantasyNext = FantasyLevelCheck(levelIndex);
            if (skip && NoImageLevelCheck(levelIndex)) {
                entry.skipped = true;
                ++skippedPassed;
            }
        }
        entry.levelIndex = levelIndex;
        // The cell number of a skipped entry has no meaning, since it does not advance; check
        // skipped before using it.
        entry.cell = k - skippedPassed;
        entry.fileName = DollPictureFileName(levelIndex + 1, entry.fantasy);
        walk.push_back(std::move(entry));
    }
    return walk;
}

Engine::Texture2D* GalleryManager::LoadTexture(const std::string& filePath) {
    return Engine::Runtime::Current().Service<GalleryPictures>().Load(filePath);
}

void GalleryManager::ShowPicture(Engine::Transform& cell, const GalleryEntry& entry, Engine::Texture2D* picture) {
    Engine::Transform* pictureObject = cell.GetChild(kCellChildPicture);
    auto* image = pictureObject ? pictureObject->GetGameObject()->GetComponent<Engine::UI::RawImage>() : nullptr;
    if (!image) return;
    image->texture = picture;
    // The image follows the gallery component's own enabled state, so a disabled gallery does not
    // switch its pictures on.
    image->SetEnabled(Enabled());
    if (Engine::Transform* frame = pictureObject->GetChild(kPictureChildFrame))
        if (auto* frameImage = frame->GetGameObject()->GetComponent<Engine::UI::Image>())
            frameImage->sprite = galleryWithHole;
    SetShown(pictureObject->GetChild(kPictureChildText), false);
    // Only fantasy placeholders show the marker; LoadGallery has already hidden it on regular
    // cells.
    if (entry.fantasy) SetShown(pictureObject->GetChild(kPictureChildMarker), false);
}

// Clones the template cell once for each entry that is not skipped. The clones must stay in walk
// order under the parent, because CellOf finds them again by position.
void GalleryManager::LoadGallery() {
    Engine::RectTransform* parent = imageGroupParent.Get();
    const Engine::GameObject* original = galleryCell.Get();
    if (!parent || !original) return;
    std::string shown;
    for (const auto& [entry, picture] : PicturesOf(LevelWalk(maxLevel, true))) {
        Engine::GameObject* cell = Engine::Instantiate(original, parent);
        if (!cell) continue;
        // Backgrounds repeat by cell number and not by level: cells 0, 1, 2 and 3 use backgrounds
        // 0, 1, 2 and 0, so skipped levels leave no gap in the pattern.
        if (auto* background = cell->GetComponent<Engine::UI::Image>())
            background->sprite = cellBG[static_cast<size_t>(entry.cell % static_cast<int>(cellBG.size()))];
        // FocusOnNewest finds the cell by this name, so both must build it with
        // DollPictureFileName.
        cell->SetName(entry.fileName);
        cell->SetActive(true);
        Engine::Transform* pictureObject = cell->GetTransform()->GetChild(kCellChildPicture);
        imageCache = pictureObject ? pictureObject->GetGameObject()->GetComponent<Engine::UI::RawImage>() : nullptr;
        cache = cell;
        SetShown(pictureObject, true);
        if (picture) {
            ShowPicture(*cell->GetTransform(), entry, picture);
            SetShown(ChildOf(pictureObject, kPictureChildMarker), false);
            shown += " " + entry.fileName;
            continue;
        }
        // The disabled image marks a placeholder: ShownPictures leaves it out until ShowPicture
        // enables it.
        if (Engine::UI::RawImage* image = imageCache.Get()) image->SetEnabled(false);
        Engine::Transform* text = ChildOf(pictureObject, kPictureChildText);
        if (entry.fantasy) {
            SetShown(text, false);
            SetShown(ChildOf(pictureObject, kPictureChildMarker), true);
        } else {
            // The label counts from 1, so level index 11 reads "Day 12".
            if (text)
                if (auto* label = text->GetGameObject()->GetComponent<Engine::UI::Text>())
                    label->SetText(fmt::format("Day {0}", entry.levelIndex + 1));
            SetShown(ChildOf(pictureObject, kPictureChildMarker), false);
        }
    }
    Engine::Log::Info("Gallery shows pictures:" + (shown.empty() ? std::string(" none") : shown));
}

Engine::Transform* GalleryManager::CellOf(const GalleryEntry& entry) const {
    Engine::RectTransform* parent = imageGroupParent.Get();
    // The parent's child 0 is the leading element, so cell 0 is child 1.
    return parent ? parent->GetChild(entry.cell + 1) : nullptr;
}

// Reuses the existing cells and adds none, so LoadGallery must have built them from the same lists
// and maxLevel.
void GalleryManager::ReloadGallery() {
    for (const auto& [entry, picture] : PicturesOf(LevelWalk(maxLevel, true))) {
        Engine::Transform* cell = CellOf(entry);
        if (picture && cell) ShowPicture(*cell, entry, picture);
    }
}

// Reads the state of the cells themselves and not the picture cache, so the answer is what the
// grid really displays.
std::vector<std::string> GalleryManager::ShownPictures() const {
    std::vector<std::string> shown;
    for (const GalleryEntry& entry : LevelWalk(maxLevel, true)) {
        if (entry.skipped) continue;
        const Engine::Transform* cell = CellOf(entry);
        const Engine::Transform* pictureObject = cell ? cell->GetChild(kCellChildPicture) : nullptr;
        const auto* image = pictureObject ? pictureObject->GetGameObject()->GetComponent<Engine::UI::RawImage>() : nullptr;
        if (image && image->Enabled() && image->texture) shown.push_back(entry.fileName);
    }
    return shown;
}

void GalleryManager::ClearGalleryData() {
    auto& pictureCache = Engine::Runtime::Current().Service<GalleryPictures>();
    const int entries = static_cast<int>(fantasyLevels.size()) + kLevelsCleared;
    // Walking without skip also covers levels that have no cell. Fantasy file names come from
    // fantasyLevelss, so the templates must have been read before clearing.
    for (const GalleryEntry& entry : LevelWalk(entries, false)) {
        pictureCache.Forget(entry.fileName);
        if (Engine::Files::FileExists(entry.fileName)) Engine::Files::DeleteFile(entry.fileName);
    }
}

void GalleryManager::GalleryActiveState(bool value) {
    Engine::GameObject* overlay = galleryObj.Get();
    if (!overlay) return;
    overlay->SetActive(value);
    Engine::Transform* panels = overlay->GetTransform()->GetChild(0);
    Engine::Transform* mainMenu = panels ? panels->Find(kMainMenuButton) : nullptr;
    if (value) {
        SetShown(mainMenu, false);
        StartCoroutine(FocusOnNewest());
        return;
    }
    SetShown(mainMenu, true);
    // Only the halo lit by the last focus is switched off; forgetting it afterwards makes a second
    // hide harmless.
    if (Engine::GameObject* halo = cacheHalo.Get()) halo->SetActive(false);
    cacheHalo.Reset();
}

// Scrolls to the cell of the current level and highlights it. The level, cell and rectangles are
// looked up after the wait, so they are those at the end of the frame. Without a matching cell
// nothing is scrolled or highlighted.
Engine::Routine GalleryManager::FocusOnNewest() {
    if (glm::dot(cacheTargetPos, cacheTargetPos) < 1e-10f) ComputeTargetPosition();
    co_await Engine::WaitEndOfFrame();
    const GameManager* game = GameManager::instance.Get();
    Engine::RectTransform* parent = imageGroupParent.Get();
    if (!game || !parent) co_return;
    const std::string name = DollPictureFileName(game->currentLevelIndex + 1, game->GetFantasyLevelState());
    Engine::Transform* cell = parent->Find(name);
    auto* cellRect = cell ? dynamic_cast<Engine::RectTransform*>(cell) : nullptr;
    const Engine::RectTransform* viewport = _scrollTransform.Get();
    const Engine::RectTransform* content = _contentTransform.Get();
    if (!cellRect) co_return;
    if (Engine::UI::ScrollRect* scroll = _scrollRect.Get(); scroll && viewport && content) {
        const float y = GetWorldPointInWidget(*viewport, GetWidgetWorldPoint(*cellRect)).y;
        // The distance the content can travel; when it fits inside the viewport there is nothing
        // to scroll, and the division below is avoided.
        const float room = content->GetRect().height - viewport->GetRect().height;
        if (room > 0.0f) {
            // With room 1000, a target height of 200 and the cell at -300, the position drops by
            // 500 / 1000 = 0.5, from 1 to 0.5. The clamp stops cells near either end from
            // scrolling past the content.
            const float position = scroll->VerticalNormalizedPosition() - (cacheTargetPos.y - y) / room;
            scroll->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
        }
    }
    if (Engine::Transform* halo = cell->GetChild(kCellChildHalo)) {
        cacheHalo = halo->GetGameObject();
        halo->GetGameObject()->SetActive(true);
    }
    if (Engine::Transform* pictureObject = cell->GetChild(kCellChildPicture)) {
        if (auto* animator = pictureObject->GetGameObject()->GetComponent<Engine::Animator>())
            animator->SetTrigger("newPic");
        _galleryImage = pictureObject->GetGameObject()->GetComponent<Engine::UI::RawImage>();
    }
}

// Unlike GalleryActiveState(true), this neither hides the main menu button nor focuses the newest
// picture.
void GalleryManager::OpenGalleryWithButton() {
    if (Engine::GameObject* overlay = galleryObj.Get()) overlay->SetActive(true);
}

// Only raises the event; hiding the overlay is left to whoever listens.
void GalleryManager::CloseGalleryWithButton() { CloseGallery.Invoke(); }

void GalleryManager::TurnOnUserInput() {
    Engine::GameObject* overlay = galleryObj.Get();
    if (!overlay) return;
    Engine::Transform* panels = overlay->GetTransform()->GetChild(0);
    SetShown(ChildOf(panels, kUserInputChild), true);
}

Engine::Vector3 GalleryManager::GetWidgetWorldPoint(const Engine::RectTransform& target) {
    const Engine::Rect rect = target.GetRect();
    // The centre is taken from the rectangle and not from the transform's position: x -20 and
    // width 100 give 30, wherever the pivot lies.
    return target.TransformPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f});
}

Engine::Vector3 GalleryManager::GetWorldPointInWidget(const Engine::RectTransform& target,
                                                      const Engine::Vector3& worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

// Reads totals separated by '*', so "120*310" fills levels 0 and 1 and leaves the rest unchanged.
// Reading stops at the list's current length, and an entry that is no number or does not fit an
// int keeps its old value.
void GalleryManager::LoadPostLikes() {
    const std::string stored = Engine::PlayerPrefs::GetString(kPostLikesKey, "");
    if (stored.empty()) return;
    std::istringstream parts(stored);
    size_t position = 0;
    for (std::string part; std::getline(parts, part, '*'); ++position) {
        if (position >= likesEachLevel.size()) break;
        try {
            likesEachLevel[position] = std::stoi(part);
        } catch (const std::exception&) {
            Engine::Log::Warning(fmt::format("Stored \"{}\" entry {} is no number: \"{}\"; kept as {}", kPostLikesKey,
                                             position, part, likesEachLevel[position]));
        }
    }
}

void GalleryManager::SavePostLikes() {
    std::string text;
    for (size_t i = 0; i < likesEachLevel.size(); ++i) {
        if (i > 0) text += '*';
        text += std::to_string(likesEachLevel[i]);
    }
    Engine::PlayerPrefs::SetString(kPostLikesKey, text);
}

// The decimal is cut off and not rounded: 1999 gives "1.9K Likes" and 12345 gives "12.3K Likes".
std::string GalleryManager::LikesText(int likes) {
    if (likes < 1000) return fmt::format("{} Likes", likes);
    return fmt::format("{}.{}K Likes", likes / 1000, (likes % 1000) / 100);
}

Engine::Routine GalleryManager::LikeCountIncrement(Engine::Ref<Engine::UI::Text> likeCountText) {
    likeCount = Engine::PlayerPrefs::GetInt(kLikeCountKey, 0);
    const GameManager* game = GameManager::instance.Get();
    const int levelIndex = game ? game->currentLevelIndex : 0;
    // The gain grows with the level: a roll of 150 at level index 2 adds 450 likes.
    const int gain = Engine::Random::Range(minLikeIncrement, maxLikeIncrement + 1) * (levelIndex + 1);
    const int total = likeCount + gain;
    // The new total is stored before the first wait, so stopping the routine during the animation
    // does not lose the gain.
    Engine::PlayerPrefs::SetInt(kLikeCountKey, total);
    if (levelIndex >= 0) {
        // Levels past the list's room grow it rather than write outside it.
        if (static_cast<size_t>(levelIndex) >= likesEachLevel.size()) likesEachLevel.resize(static_cast<size_t>(levelIndex) + 1, 0);
        likesEachLevel[static_cast<size_t>(levelIndex)] = total;
    }
    SavePostLikes();
    for (int i = 0; i <= static_cast<int>(kLikeSteps); ++i) {
        likeCount += gain / static_cast<int>(kLikeSteps);
        // The label is fetched again at each step because it may go away during the waits; the
        // count then carries on without it.
        if (Engine::UI::Text* text = likeCountText.Get()) text->SetText(LikesText(likeCount));
        co_await Engine::WaitSeconds(0.075f);
    }
}

// Removes only the stored running total; the totals kept for each level and the likeCount field
// stay as they are.
void GalleryManager::ResetLikeCount() { Engine::PlayerPrefs::DeleteKey(kLikeCountKey); }

void GalleryManager::ResetFollowerCount() { Engine::PlayerPrefs::DeleteKey(kFollowerCountKey); }

}  // namespace Glimmora
