#pragma once
// The unlock calendar: a scrollable grid of every unlock with the day it arrives, opened from the hub. At the end
// of a level that completed an unlock, the unlocked picture flies into its cell. Ranges whose only unlock is an
// idle-world location have no cell; the cells after them keep their numbering without a gap.
#include "core/UnlockParams.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Sprite;
class Transform;
namespace UI {
class Button;
class Image;
class ScrollRect;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class UnlockCell;

class UnlockMenu : public Engine::Component {
public:
    /// The live calendar; a later one replaces it.
    static inline Engine::Ref<UnlockMenu> instance;

    Engine::Ref<Engine::RectTransform> unlockMenuPanel;
    Engine::Ref<Engine::UI::Image> movingSprite;  // the picture that flies into the calendar
    Engine::Ref<Engine::ParticleSystem> confettiFX;
    Engine::Ref<Engine::Transform> cellGroupParent;
    Engine::Ref<Engine::GameObject> cellReference;  // the cell template
    Engine::Ref<Engine::UI::Button> unlockMenuButton;
    Engine::Ref<Engine::UI::Button> backToMainButton;
    Engine::Ref<Engine::RectTransform> _scrollTransform;   // the scroll view's viewport
    Engine::Ref<Engine::RectTransform> _contentTransform;  // its content
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Engine::Sprite>> cellBG;  // three backgrounds, in turn
    float menuTweenDuration = 0.5f;
    float itemTweenDuration = 0.5f;
    Engine::Ref<UnlockCell> unlockCellInfo;  // the cell being filled
    int numberOfCells = 0;
    int numberOfUnlocks = 0;  // authored; 0 means all
    bool unlocksLoaded = false;
    UnlockParams unlockParameters;  // the range being shown
    Engine::Vector3 cacheTargetPos{0.0f, 0.0f, 0.0f};
    Engine::Ref<UnlockCell> focusItem;
    std::vector<int> dollHouseUnlockIndex;  // ranges without a cell

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Makes the cells, once.
    void LoadUnlocks();
    /// Opens (focused on cell `targetUnlock` when it is 0 or more) or closes the calendar.
    void SetUnlockMenuPanel(bool state, int targetUnlock);
    void SetMovingSprite(Engine::Sprite* sprite);
    /// Flies the unlocked picture of range `initialTargetUnlock` - 1 into its cell.
    void DoMenuTween(int initialTargetUnlock);
    /// The cell number of range `initialTargetUnlock` - 1: the ranges before it that have no cell do not count.
    int CheckForDollHouseSkips(int initialTargetUnlock) const;
    /// The cell named "Cell(n)", or null.
    UnlockCell* FindCell(int number) const;

    /// A rectangle's centre in world space.
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& widget);
    /// A world point in `widget`'s local space.
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& widget, const Engine::Vector3& point);

private:
    Engine::Routine FocusOnPostNewPic(int targetUnlock);
    std::vector<int> cellRanges;  // the range each cell shows, in cell order
};

}  // namespace Glimmora
