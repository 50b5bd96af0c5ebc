#pragma once
// A category tab's link to its customize step and its two looks: the selected and the unselected picture, each
// with its own scale of the picture's frame.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Toggle;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class TabAssociate : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> stepAssociated;  // the customize step the tab opens; active while it runs
    Engine::Ref<Engine::Sprite> unselected;
    Engine::Ref<Engine::Sprite> selected;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Image> img;  // the tab picture; its parent is scaled for the look
    Engine::Vector2 unselectedSize{1.0f, 1.0f};
    Engine::Vector2 selectedSize{1.25f, 1.25f};

    /// The selected look while the toggle is on, else the unselected one.
    void ChangeSprite();
    /// Nothing unless `force`; then the selected look for `state`, else the unselected one.
    void ChangeSprite(bool force, bool state);
    /// The local scale of the picture's frame.
    void SetSize(Engine::Vector2 size);

private:
    void ShowLook(bool isSelected);
};

}  // namespace Glimmora
