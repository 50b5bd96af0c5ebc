/*
 * Turns a button press into a choice by sibling index, so the buttons must stand in the same order
 * as the options, with no other sibling before or between them.
 */
#include "doll/Selections_Button.h"

#include "doll/Selections.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"

namespace Glimmora {

void Selections_Button::Awake() {
    if (auto* button = GetComponent<Engine::UI::Button>()) button->onClick.Add(this, &Selections_Button::OnClick);
}

void Selections_Button::OnClick() {
    if (Selections* selections = selector.Get()) selections->Select(GetTransform()->GetSiblingIndex());
}

}  // namespace Glimmora
