#pragma once
// Plays the button sound (or the cash sound) when the button on its object is clicked.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIButton.h"

namespace Glimmora {

class ButtonSFX : public Engine::Component {
public:
    bool cashButton = false;                  // setting: the cash sound instead of the button sound
    Engine::Ref<Engine::UI::Button> thisButton;  // the button on its object when the scene sets none

    void Start() override;
    void OnDestroy() override;
    /// The click's sound; silent without an audio manager or while muted.
    void PlaySFX();

private:
    Engine::Subscription clickSubscription;
};

}  // namespace Glimmora
