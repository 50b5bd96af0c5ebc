/*
 * Builds the grid of unlock cells from the data container's ranges and plays the scene in which a
 * newly unlocked picture lands in its cell. LoadUnlocks names the copies Cell(1), Cell(2) and so
 * on, and FindCell looks them up by that name, so the cells must exist before one can be focused.
 * DoMenuTween turns a range number into a cell number, opens the panel, which starts the scrolling
 * coroutine, and chains the tweens. focusItem and unlockParameters carry the chosen cell and range
 * to the last callback.
 */
#include "shop/UnlockMenu.h"

#include "core/DataContainer.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UITweens.h"
#include "shop/UnlockCell.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

namespace {

using CustomizeTypes = DataEnums::CustomizeTypes;

// A range counts as a cell of its own unless its only entry unlocks an idle location (or it spans no level).
bool HasNoCell(const UnlockParams& range) {
    if (!range.IsValid()) return true;
    // The size is tested first, so front() is not reached on an empty list. An idle location that
    // shares its range with another unlock does not cost the range its cell.
    return range.unlockableData.size() == 1 && range.unlockableData.front().unlockType == CustomizeTypes::DollHouse;
}

}  // namespace

void UnlockMenu::Awake() {
    if (UnlockMenu* live = instance.Get(); live && live != this) Engine::Log::Info("UnlockMenu instance replaced");
    instance = this;
}

void UnlockMenu::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void UnlockMenu::Start() {
    LoadUnlocks();
    // The handlers resolve this reference at each click, so a click after the menu is gone does
    // nothing. Passing -1 leaves the scroll position alone.
    Engine::Ref<UnlockMenu> self(this);
    if (Engine::UI::Button* open = unlockMenuButton.Get())
        open->onClick.Add(this, [self] {
            if (UnlockMenu* menu = self.Get()) menu->SetUnlockMenuPanel(true, -1);
        });
    if (Engine::UI::Button* back = backToMainButton.Get())
        back->onClick.Add(this, [self] {
            if (UnlockMenu* menu = self.Get()) menu->SetUnlockMenuPanel(false, -1);
        });
}

void UnlockMenu::LoadUnlocks() {
    if (unlocksLoaded) return;
    unlocksLoaded = true;
    const DataContainer* container = DataContainer::instance.Get();
    const std::vector<UnlockParams> ranges = container ? container->itemUnlocks : std::vector<UnlockParams>{};

    cellRanges.clear();
    dollHouseUnlockIndex.clear();
    for (size_t r = 0; r < ranges.size(); ++r) {
        if (HasNoCell(ranges[r])) {
            dollHouseUnlockIndex.push_back(static_cast<int>(r));
            continue;
        }
        // Adds one element per entry, so a range at index 4 with two unlocks puts 4, 4 into the
        // list and takes two neighbouring cells.
        for (const UnlockParamData& entry : ranges[r].unlockableData)
            if (entry.unlockType != CustomizeTypes::DollHouse) cellRanges.push_back(static_cast<int>(r));
    }
    numberOfUnlocks = numberOfUnlocks > 0 ? numberOfUnlocks : static_cast<int>(cellRanges.size());
    // Rounds up to a multiple of three: 7 unlocks give (7 + 2) / 3 * 3 = 9 cells, 6 stay 6. Cells
    // past the end of cellRanges get a name and a background but no unlock.
    numberOfCells = (numberOfUnlocks + 2) / 3 * 3;

    const int32_t level = DataContainer::CurrentLevelNumber();
    const bool fantasy = DataContainer::CurrentLevelIsFantasy();
    CustomizeTypes previousKind = CustomizeTypes::Null;
    for (int k = 0; k < numberOfCells; ++k) {
        Engine::GameObject* copy = Engine::Instantiate(cellReference.Get(), cellGroupParent.Get());
        if (!copy) break;
        copy->SetName(fmt::format("Cell({0})", k + 1));
        UnlockCell* cell = copy->GetComponent<UnlockCell>();
        unlockCellInfo = cell;
        if (cell && !cellBG.empty()) cell->UpdateCellBG(cellBG[static_cast<size_t>(k) % cellBG.size()].Get());
        if (cell && k < static_cast<int>(cellRanges.size())) {
            unlockParameters = ranges[static_cast<size_t>(cellRanges[static_cast<size_t>(k)])];
            // A range with two unlocks fills two cells: the second shows the entry of the other kind.
            const auto& entries = unlockParameters.unlockableData;
            // If the cell before showed some other kind, a range with kinds A and B gives A now
            // and B in the next cell, because previousKind is A by then.
            auto shown = std::find_if(entries.begin(), entries.end(), [previousKind](const UnlockParamData& e) {
                return e.unlockType != CustomizeTypes::DollHouse && e.unlockType != previousKind;
            });
            // Reached when the range's only kind equals that of the cell before, as with two
            // ranges in a row that both unlock A; the kind may then repeat.
            if (shown == entries.end())
                shown = std::find_if(entries.begin(), entries.end(), [](const UnlockParamData& e) {
                    return e.unlockType != CustomizeTypes::DollHouse;
                });
            if (shown != entries.end()) {
                previousKind = shown->unlockType;
                // A range that ends on level 5 is still locked during the normal level 5, and
                // unlocked in its fantasy variant and from level 6 on.
                const bool unlocked =
                    unlockParameters.endLevel < level || (unlockParameters.endLevel == level && fantasy);
                cell->UpdateSpriteHolder(
                    unlocked ? shown->unlockedItemSprite.Get() : shown->itemToBeUnlockedSprite.Get(), unlocked);
                cell->UpdateBannerText(shown->unlockTypeName);
                cell->UpdateDayText(unlockParameters.endLevel);
                cell->SetSpriteHolderState(true);
                cell->SetBannerState(true);
            }
        }
        copy->SetActive(true);
    }
}

void UnlockMenu::SetUnlockMenuPanel(bool state, int targetUnlock) {
    if (Engine::RectTransform* panel = unlockMenuPanel.Get()) panel->GetGameObject()->SetActive(state);
    if (Engine::UI::Button* open = unlockMenuButton.Get()) open->SetInteractable(!state);
    if (Engine::UI::Button* back = backToMainButton.Get()) back->SetInteractable(state);
    if (state && targetUnlock >= 0) StartCoroutine(FocusOnPostNewPic(targetUnlock));
}

void UnlockMenu::SetMovingSprite(Engine::Sprite* sprite) {
    if (Engine::UI::Image* image = movingSprite.Get()) image->sprite = sprite;
}

Engine::Vector3 UnlockMenu::GetWidgetWorldPoint(const Engine::RectTransform& widget) {
    const Engine::Rect rect = widget.GetRect();
    const Engine::Vector2 pivot = widget.Pivot();
    // LocalPosition is where the pivot sits in the parent's space, so the offset from pivot to
    // centre is added: a 100 x 40 widget with pivot (0, 1) gets (50, -20). The parent then maps
    // the sum to world space.
    const Engine::Vector3 centre =
        widget.LocalPosition() + Engine::Vector3((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0.0f);
    const Engine::Transform* parent = widget.Parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

Engine::Vector3 UnlockMenu::GetWorldPointInWidget(const Engine::RectTransform& widget, const Engine::Vector3& point) {
    return widget.InverseTransformPoint(point);
}

UnlockCell* UnlockMenu::FindCell(int number) const {
    const Engine::Transform* parent = cellGroupParent.Get();
    const Engine::Transform* cell = parent ? parent->Find(fmt::format("Cell({0})", number)) : nullptr;
    return cell ? cell->GetGameObject()->GetComponent<UnlockCell>() : nullptr;
}

Engine::Routine UnlockMenu::FocusOnPostNewPic(int targetUnlock) {
    Engine::RectTransform* viewport = _scrollTransform.Get();
    const auto* reference =
        cellReference.Get() ? dynamic_cast<Engine::RectTransform*>(cellReference->GetTransform()) : nullptr;
    // The template's centre, in viewport space, gives the height that focused cells are scrolled
    // to. It is measured once and kept; a zero vector stands for not measured yet.
    if (viewport && reference && cacheTargetPos == Engine::Vector3(0.0f, 0.0f, 0.0f))
        cacheTargetPos = GetWorldPointInWidget(*viewport, GetWidgetWorldPoint(*reference));
    // The cell is measured after the frame has ended. A pointer taken before the wait may be stale
    // after it, so the viewport is fetched again below.
    co_await Engine::WaitEndOfFrame();
    UnlockCell* cell = FindCell(targetUnlock);
    if (!cell) co_return;
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    const Engine::RectTransform* content = _contentTransform.Get();
    const auto* cellRect = dynamic_cast<const Engine::RectTransform*>(cell->GetTransform());
    viewport = _scrollTransform.Get();
    if (scroll && content && viewport && cellRect) {
        const float scrollable = content->GetRect().height - viewport->GetRect().height;
        // Content no taller than the viewport has nothing to scroll, and the division below would
        // be by zero or a negative number.
        if (scrollable > 0.0f) {
            const Engine::Vector3 centre = GetWorldPointInWidget(*viewport, GetWidgetWorldPoint(*cellRect));
            // With the cached height at 200, a cell centred at -100 and 600 units to scroll, this
            // is -(200 + 100) / 600 = -0.5, so a position of 1 becomes 0.5. Cells near either end
            // are clamped and stop short of the cached height.
            const float moved = -(cacheTargetPos.y - centre.y) / scrollable;
            scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition() + moved, 0.0f, 1.0f));
        }
    }
    cell->SetLightCycleState(true);
}

int UnlockMenu::CheckForDollHouseSkips(int initialTargetUnlock) const {
    // Number n stands for index n - 1, so index < n counts the skipped ranges up to and including
    // that one. With index 2 skipped and one cell for each other range, number 5 becomes cell 4.
    const auto below = std::count_if(dollHouseUnlockIndex.begin(), dollHouseUnlockIndex.end(),
                                     [initialTargetUnlock](int range) { return range < initialTargetUnlock; });
    return initialTargetUnlock - static_cast<int>(below);
}

void UnlockMenu::DoMenuTween(int initialTargetUnlock) {
    const int number = CheckForDollHouseSkips(initialTargetUnlock);
    Engine::RectTransform* panel = unlockMenuPanel.Get();
    // The resting x has to be read before the panel is put off to the left, since the slide
    // returns to it.
    const float panelX = panel ? panel->AnchoredPosition().x : 0.0f;
    if (panel) panel->SetAnchoredPosition({-1000.0f, 0.0f});
    SetUnlockMenuPanel(true, number);
    if (Engine::UI::Button* back = backToMainButton.Get()) back->GetGameObject()->SetActive(false);
    focusItem = FindCell(number);
    const DataContainer* container = DataContainer::instance.Get();
    const size_t range = static_cast<size_t>(std::max(0, initialTargetUnlock - 1));
    if (container && range < container->itemUnlocks.size()) unlockParameters = container->itemUnlocks[range];

    Engine::UI::Image* picture = movingSprite.Get();
    auto* pictureRect = picture ? dynamic_cast<Engine::RectTransform*>(picture->GetTransform()) : nullptr;
    if (!picture || !pictureRect) return;
    picture->preserveAspect = true;
    picture->GetGameObject()->SetActive(true);
    Engine::UITweens::AnchorPos(pictureRect, {-5.0f, 700.0f}, menuTweenDuration).SetEase(Engine::Ease::InOutQuad);
    Engine::UITweens::SizeDelta(pictureRect, pictureRect->SizeDelta() * 0.75f, menuTweenDuration)
        .SetEase(Engine::Ease::InOutQuad);
    if (!panel) return;
    Engine::Ref<UnlockMenu> self(this);
    // The flight starts only when the slide is complete, because the cell's position is read once
    // at that moment and must not still be moving. Both callbacks run later and resolve their
    // references anew.
    Engine::UITweens::AnchorPosX(panel, panelX, menuTweenDuration).SetEase(Engine::Ease::InOutQuad).OnComplete([self] {
        UnlockMenu* menu = self.Get();
        UnlockCell* cell = menu ? menu->focusItem.Get() : nullptr;
        Engine::UI::Image* flying = menu ? menu->movingSprite.Get() : nullptr;
        auto* flyingRect = flying ? dynamic_cast<Engine::RectTransform*>(flying->GetTransform()) : nullptr;
        auto* cellRect = cell ? dynamic_cast<Engine::RectTransform*>(cell->GetTransform()) : nullptr;
        if (!flyingRect || !cellRect) return;
        Engine::UITweens::SizeDelta(flyingRect, cellRect->SizeDelta() * 0.9f, menu->itemTweenDuration)
            .SetEase(Engine::Ease::InOutQuad);
        Engine::Tweens::Move(flyingRect, cellRect->Position(), menu->itemTweenDuration)
            .SetEase(Engine::Ease::InOutQuad)
            .OnComplete([self] {
                UnlockMenu* owner = self.Get();
                if (!owner) return;
                if (Engine::UI::Image* image = owner->movingSprite.Get()) image->GetGameObject()->SetActive(false);
                UnlockCell* target = owner->focusItem.Get();
                if (!target) return;
                if (Engine::ParticleSystem* confetti = owner->confettiFX.Get()) {
                    Engine::Transform* burst = confetti->GetTransform();
                    burst->SetPosition(target->GetTransform()->Position());
                    const Engine::Vector3 local = burst->LocalPosition();
                    burst->SetLocalPosition({local.x, local.y, local.z - 5.0f});
                    confetti->GetGameObject()->SetActive(true);
                    confetti->Play();
                }
                // For a range ending on the current normal level, LoadUnlocks left the locked
                // sprite in place, so the cell changes only now, as the picture lands.
                target->UpdateSpriteHolder(owner->unlockParameters.GetUnlockedSprite(), true);
            });
    });
}

}  // namespace Glimmora
