#pragma once
// A button of a Selections layout: a press chooses the option at the button's position among its siblings.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class Selections;

class Selections_Button : public Engine::Component {
public:
    Engine::Ref<Selections> selector;  // set by the Selections_UI above the buttons

    /// Listens to the button on its own object.
    void Awake() override;
    /// Chooses the option at this button's sibling position.
    void OnClick();
};

}  // namespace Glimmora
