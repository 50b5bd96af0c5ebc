#pragma once
// The photo gallery, an overlay of the main scene styled as a social-media profile: a scrolling grid with one cell
// per picture level of the game (a level with a fantasy variant gets a second cell right after it), each showing
// the picture of the doll finished in that level or, until it is played, a placeholder. It also keeps the like
// counts. One live instance: the first created stays, a later one removes its own component at creation.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class RawImage;
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

/// One entry of the level walk: a level's regular or fantasy picture and where its cell is.
struct GalleryEntry {
    int order = 0;        // position in the walk (the template count runs it)
    int levelIndex = 0;   // 0-based
    bool fantasy = false;
    bool skipped = false;  // a level without a picture: no cell
    int cell = 0;          // the cell's position among the cells (after the leading element)
    std::string fileName;  // its picture in the data folder
};

class GalleryManager : public Engine::Component {
public:
    /// The live gallery; null when none exists.
    static inline Engine::Ref<GalleryManager> instance;
    /// The gallery's close button was pressed.
    static inline Engine::Event<> CloseGallery;

    int minLikeIncrement = 100;
    int maxLikeIncrement = 200;
    std::array<Engine::Ref<Engine::Sprite>, 3> cellBG;  // cell backgrounds, used in turn
    std::vector<int> bonusLevels{4, 9, 14, 19, 25, 32, 38, 45};    // held; the templates' own flags decide
    std::vector<int> fantasyLevels{2, 7, 12, 17, 23, 28, 35, 42};  // its length sets how far clearing walks
    Engine::Ref<Engine::GameObject> galleryCell;                   // template of one cell
    Engine::Ref<Engine::UI::RawImage> _galleryImage;               // the newest picture's image
    Engine::Ref<Engine::Sprite> galleryWithHole;                   // frame over a cell with a picture
    Engine::Ref<Engine::GameObject> fullviewGallery;
    Engine::Ref<Engine::UI::RawImage> fullViewImage;
    /// The overlay; its child 0 holds the screen's panels ("MainMenu Button", child 5: the player-name input).
    Engine::Ref<Engine::GameObject> galleryObj;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _scrollTransform;   // the viewport
    Engine::Ref<Engine::RectTransform> _contentTransform;  // the grid's content
    Engine::Ref<Engine::RectTransform> imageGroupParent;   // one leading element, then the cells
    int likeCount = 0;
    int followerCount = 0;
    int tempFollowerCount = 0;
    std::vector<int> likesEachLevel = std::vector<int>(60, 0);  // the like total after each level
    Engine::Vector2 offset{0.0f, 0.0f};
    Engine::Ref<Engine::GameObject> cacheHalo;  // the newest cell's highlight while shown
    Engine::Vector3 cacheTargetPos{0.0f, 0.0f, 0.0f};
    std::vector<int> noImageLevels;   // level indices without a picture
    std::vector<int> fantasyLevelss;  // level indices with a fantasy variant
    int maxLevel = 0;                 // the number of level templates
    Engine::Ref<Engine::UI::RawImage> imageCache;  // the cell being built
    Engine::Ref<Engine::GameObject> cache;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Builds one cell per picture level, with the picture when its file loads, else a placeholder.
    void LoadGallery();
    /// Puts every picture whose file now loads into its cell; the others stay as they are.
    void ReloadGallery();
    /// Deletes the pictures of the first 60 levels and of the fantasy variants.
    void ClearGalleryData();
    /// Shows (and focuses the newest picture) or hides the overlay.
    void GalleryActiveState(bool value);
    /// Shows the overlay.
    void OpenGalleryWithButton();
    /// Raises CloseGallery.
    void CloseGalleryWithButton();
    /// Shows the player-name input.
    void TurnOnUserInput();
    /// The PNG `filePath` (in the data folder) as a picture, or null; a missing file is a placeholder, no error.
    Engine::Texture2D* LoadTexture(const std::string& filePath);
    bool NoImageLevelCheck(int order) const;
    bool FantasyLevelCheck(int order) const;
    /// World position of a rectangle's centre.
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& target);
    /// A world point in a rectangle's local space.
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& target, const Engine::Vector3& worldPoint);
    void LoadPostLikes();
    void SavePostLikes();
    /// Adds the level's like gain to the stored total and counts the text up to it.
    Engine::Routine LikeCountIncrement(Engine::Ref<Engine::UI::Text> likeCountText);
    void ResetLikeCount();
    void ResetFollowerCount();

    /// The level walk over `entries` positions; with `skip`, levels without a picture are marked skipped.
    std::vector<GalleryEntry> LevelWalk(int entries, bool skip) const;
    /// The pictures the cells show now, in cell order.
    std::vector<std::string> ShownPictures() const;
    /// How a like total reads: "999 Likes", "12.3K Likes".
    static std::string LikesText(int likes);

private:
    static constexpr int kUserInputChild = 5;
    static constexpr const char* kMainMenuButton = "MainMenu Button";

    void ReadLevelTemplates();
    Engine::Routine FocusOnNewest();
    void ComputeTargetPosition();
    /// The cell of an entry, counting the leading element.
    Engine::Transform* CellOf(const GalleryEntry& entry) const;
    void ShowPicture(Engine::Transform& cell, const GalleryEntry& entry, Engine::Texture2D* picture);
};

}  // namespace Glimmora
