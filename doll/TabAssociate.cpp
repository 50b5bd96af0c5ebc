#include "doll/TabAssociate.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"

namespace Glimmora {

void TabAssociate::ChangeSprite() {
    const Engine::UI::Toggle* tabToggle = toggle.Get();
    ShowLook(tabToggle && tabToggle->IsOn());
}

void TabAssociate::ChangeSprite(bool force, bool state) {
    if (force) ShowLook(state);
}

void TabAssociate::SetSize(Engine::Vector2 size) {
    Engine::UI::Image* picture = img.Get();
    Engine::Transform* frame = picture ? picture->GetTransform()->Parent() : nullptr;
    // Depth stays 1: a flat frame would have no inverse, and pointers could not find the picture under it.
    if (frame) frame->SetLocalScale({size.x, size.y, 1.0f});
}

void TabAssociate::ShowLook(bool isSelected) {
    Engine::UI::Image* picture = img.Get();
    if (!picture) return;
    picture->sprite = isSelected ? selected : unselected;
    SetSize(isSelected ? selectedSize : unselectedSize);
}

}  // namespace Glimmora
