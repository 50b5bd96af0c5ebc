/*
 * Keeps a list of options with one chosen index, and mirrors the choice in a caption text and
 * image. A click builds the open list from scratch as child objects, together with a full-screen
 * blocker behind it. Choosing an item sets the value and closes the list, while a click on the
 * blocker only closes it. Both objects exist only while the list is open and are destroyed by
 * Hide.
 */
#include "engine/UIDropdown.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::UI {

namespace {
// The open list draws above every authored canvas; the blocker just below it catches clicks beside the list.
constexpr int kListSortingOrder = 30000;
constexpr int kBlockerSortingOrder = 29999;

RectTransform* CreateRect(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, parent);
    return static_cast<RectTransform*>(object->GetTransform());
}
}  // namespace

// The open list and the blocker are left out, so a copy never refers to, or destroys, those of the
// original.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), IPointerClickHandler(other), captionText(other.captionText), captionImage(other.captionImage),
      onValueChanged(other.onValueChanged), options(other.options), value(other.value) {}

void Dropdown::SetOptions(std::vector<OptionData> newOptions) {
    options = std::move(newOptions);
    // The index is kept as it was; if it now lies past the end, the caption goes blank.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Goes back to the first index without raising onValueChanged.
    value = 0;
    RefreshShownValue();
}

// Clamps the index into the options: with 3 of them, 7 becomes 2, and with none it becomes 0. An
// unchanged index returns early, so handlers hear only real changes.
void Dropdown::Set(int index, bool notify) {
    int last = std::max(0, static_cast<int>(options.size()) - 1);
    int next = std::clamp(index, 0, last);
    if (next == value) return;
    value = next;
    // The caption is updated before the handlers run, so they see it match the new value.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value)] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : Ref<Sprite>();
        // Hidden when the option has no sprite, rather than drawn as an empty image.
        image->SetEnabled(image->sprite.Get() != nullptr);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    auto* own = RectTransform::Of(GetTransform());
    Canvas* canvas = own ? own->GetCanvas() : nullptr;
    if (!canvas) return;
    Canvas* root = canvas->RootCanvas();

    // Placed under the root canvas and stretched over it, so that clicks anywhere outside the list
    // land on it.
    RectTransform* blockerRect = CreateRect("Blocker", root->GetGameObject());
    blockerRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    blockerRect->SetSizeDelta({0.0f, 0.0f});
    blockerRect->SetAnchoredPosition({0.0f, 0.0f});
    GameObject* blockerObject = blockerRect->GetGameObject();
    auto* blockerCanvas = blockerObject->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    blockerCanvas->sortingOrder = kBlockerSortingOrder;
    blockerObject->AddComponent<Image>()->color = Color::Clear();
    blockerObject->AddComponent<Button>()->onClick.Add(this, [this] { Hide(); });
    blocker = blockerObject;

    float itemHeight = own->GetRect().height;
    RectTransform* listRect = CreateRect("Dropdown List", GetGameObject());
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // at the same width. Each option gets the dropdown's own height: 3 options at 30 make 90.
    listRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect->SetPivot({0.5f, 1.0f});
    listRect->SetSizeDelta({0.0f, itemHeight * static_cast<float>(options.size())});
    listRect->SetAnchoredPosition({0.0f, 0.0f});
    GameObject* listObject = listRect->GetGameObject();
    auto* listCanvas = listObject->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = CreateRect(fmt::format("Item {}: {}", i, options[i].text), listObject);
        item->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item->SetPivot({0.5f, 1.0f});
        item->SetSizeDelta({0.0f, itemHeight});
        // Stacks items downwards from the top of the list: at height 30, item 2 sits at -60.
        item->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        GameObject* itemObject = item->GetGameObject();
        itemObject->AddComponent<Image>();
        // Captured by value, so each button keeps its own index after the loop moves on.
        int index = static_cast<int>(i);
        itemObject->AddComponent<Button>()->onClick.Add(this, [this, index] { Choose(index); });
        RectTransform* label = CreateRect("Item Label", itemObject);
        label->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label->SetSizeDelta({0.0f, 0.0f});
        label->SetAnchoredPosition({0.0f, 0.0f});
        auto* text = label->GetGameObject()->AddComponent<Text>();
        text->SetText(options[i].text);
        // Lets clicks on the text pass to the item's button below it.
        text->raycastTarget = false;
    }
    list = listObject;
}

// Does nothing when the list is closed, so it can be called at any time.
void Dropdown::Hide() {
    if (GameObject* open = list.Get()) Destroy(open);
    if (GameObject* catcher = blocker.Get()) Destroy(catcher);
    list.Reset();
    blocker.Reset();
}

// Items are created in option order as the list's direct children, so the child index equals the
// option index.
RectTransform* Dropdown::ListItem(int index) const {
    GameObject* open = list.Get();
    if (!open) return nullptr;
    return RectTransform::Of(open->GetTransform()->GetChild(index));
}

void Dropdown::Choose(int index) {
    // Choosing the current option raises no event but still closes the list.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so without this it would
    // stay behind and go on catching clicks.
    Hide();
    Selectable::OnDisable();
}

}  // namespace Engine::UI
