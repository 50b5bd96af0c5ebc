#pragma once
// Plays the button sound when its toggle is switched on.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIToggle.h"

namespace Glimmora {

class ToggleSFX : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Toggle> thisToggle;  // the toggle on its object when the scene sets none

    void Start() override;
    void OnDestroy() override;
    /// A change of the toggle; only a change to on plays.
    void PlaySFX(bool state);

private:
    Engine::Subscription changeSubscription;
};

}  // namespace Glimmora
