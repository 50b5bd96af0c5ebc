#pragma once
// The photo gallery, an overlay of the main scene styled as a social-media profile. One live instance: the first
// created stays, a later one removes its own component at creation.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class GalleryManager : public Engine::Component {
public:
    /// The live gallery; null when none exists.
    static inline Engine::Ref<GalleryManager> instance;
    /// The gallery's close button was pressed.
    static inline Engine::Event<> CloseGallery;

    /// The gallery overlay; its child 0 holds the screen's panels (child 5: the player-name input).
    Engine::Ref<Engine::GameObject> galleryObj;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the overlay.
    void OpenGalleryWithButton();
    /// Raises CloseGallery.
    void CloseGalleryWithButton();
    /// Shows the player-name input.
    void TurnOnUserInput();

private:
    static constexpr int kUserInputChild = 5;
};

}  // namespace Glimmora
