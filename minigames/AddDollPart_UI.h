#pragma once
// References the swap's progress pie would use. The swap shows no progress pie: its operations do nothing.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
class GameObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class AddDollPart;

class AddDollPart_UI : public Engine::Component {
public:
    Engine::Ref<AddDollPart> step;
    Engine::Ref<Engine::GameObject> pie;
    Engine::Ref<Engine::UI::Image> pieFill;
    Engine::Ref<Engine::Camera> cam;

    void TogglePieUI(bool) {}
    void OnProgress(float) {}
};

}  // namespace Glimmora
