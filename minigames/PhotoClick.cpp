/*
 * Polls for a button press each frame with no interface check; later presses just deactivate the
 * object again.
 */
#include "minigames/PhotoClick.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace Glimmora {

void PhotoClick::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    if (Engine::GameObject* hidden = parent.Get()) hidden->SetActive(false);
}

}  // namespace Glimmora
