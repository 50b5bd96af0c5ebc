#include "shop/GalleryManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Glimmora {

void GalleryManager::Awake() {
    if (GalleryManager* live = instance.Get(); live && live != this) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void GalleryManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GalleryManager::OpenGalleryWithButton() {
    if (Engine::GameObject* overlay = galleryObj.Get()) overlay->SetActive(true);
}

void GalleryManager::CloseGalleryWithButton() { CloseGallery.Invoke(); }

void GalleryManager::TurnOnUserInput() {
    Engine::GameObject* overlay = galleryObj.Get();
    if (!overlay) return;
    Engine::Transform* panels = overlay->GetTransform()->GetChild(0);
    Engine::Transform* input = panels ? panels->GetChild(kUserInputChild) : nullptr;
    if (input) input->GetGameObject()->SetActive(true);
}

}  // namespace Glimmora
