/*
 * Keeps the button pictures in step with the choice. Awake collects the buttons and hands each the
 * Selections it chooses on, Start subscribes to that object, and each choice then comes back
 * through OnSelect.
 */
#include "doll/Selections_UI.h"

#include "core/Shown.h"
#include "doll/Selections.h"
#include "doll/Selections_Button.h"
#include "engine/UIImage.h"

namespace Glimmora {

void Selections_UI::Awake() {
    buttons.clear();
    for (Selections_Button* button : GetGameObject()->GetComponentsInChildren<Selections_Button>(true))
        buttons.push_back(button);
    if (buttons.empty()) return;
    // Both lists share one index, which OnSelect takes to be the option's position. A button
    // without an image leaves an empty entry, which is skipped later.
    images.assign(buttons.size(), {});
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->selector = selection;
        images[i] = buttons[i]->GetComponent<Engine::UI::Image>();
    }
}

void Selections_UI::Start() {
    if (Selections* choices = selection.Get()) choices->onSelect.Add(this, &Selections_UI::OnSelect);
    ResetAll();
}

void Selections_UI::OnDestroy() {
    // The Selections may outlive these buttons and must not call a destroyed listener.
    if (Selections* choices = selection.Get()) choices->onSelect.Remove(this, &Selections_UI::OnSelect);
}

void Selections_UI::ResetAll() {
    for (const Engine::Ref<Engine::UI::Image>& image : images)
        if (Engine::UI::Image* picture = image.Get()) picture->sprite = defaultButtonSprite;
}

void Selections_UI::OnSelect(int32_t selected) {
    // Clearing every picture first leaves at most one button marked, without remembering the
    // previous choice.
    ResetAll();
    if (selected >= 0 && selected < static_cast<int32_t>(images.size()))
        if (Engine::UI::Image* picture = images[static_cast<size_t>(selected)].Get())
            picture->sprite = selectedButtonSprite;
    Show(nextButton, true);
}

}  // namespace Glimmora
