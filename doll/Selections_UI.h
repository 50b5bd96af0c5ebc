#pragma once
// The buttons of a Selections layout: finds them below itself, gives each the Selections to choose on, marks
// the pressed one with the selected picture and reveals a next button after a choice.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class Selections;
class Selections_Button;

class Selections_UI : public Engine::Component {
public:
    Engine::Ref<Engine::Sprite> defaultButtonSprite;
    Engine::Ref<Engine::Sprite> selectedButtonSprite;
    Engine::Ref<Selections> selection;
    std::vector<Engine::Ref<Engine::UI::Image>> images;  // one per button, by position
    Engine::Ref<Engine::GameObject> nextButton;          // shown after a choice; may be empty
    std::vector<Engine::Ref<Selections_Button>> buttons;

    /// Takes every button on and below its object, hidden ones included, in hierarchy order, with its image.
    void Awake() override;
    /// Listens to the choices and gives every button the default picture.
    void Start() override;
    void OnDestroy() override;
    /// Every button gets the default picture.
    void ResetAll();
    /// The button at `selected` gets the selected picture; the next button shows.
    void OnSelect(int32_t selected);
};

}  // namespace Glimmora
