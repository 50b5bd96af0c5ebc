#pragma once
// The gallery's name display: the player's name from the shared name label and the chosen avatar ("Icon"),
// copied into the recap and the gallery view when they are there.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <vector>

namespace Glimmora {

class GalleryUsername : public Engine::Component {
public:
    static constexpr const char* kIconKey = "Icon";

    Engine::Ref<Engine::UI::Text> tmp;  // the shared name label
    Engine::Ref<Engine::UI::Text> recapUsernameText;
    Engine::Ref<Engine::UI::Text> galleryViewUsernameText;
    std::vector<Engine::Ref<Engine::Sprite>> icons;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> recapAvatarIcon;
    Engine::Ref<Engine::UI::Image> galleryViewAvatarIcon;

    void OnEnable() override;
    /// The close button.
    void CloseGalleryButton();
};

}  // namespace Glimmora
