/*
 * Feeds the held pointer to PaintRay; releasing it ends the stroke, and the frame of a press never
 * continues one.
 */
#include "engine/PaintHitScreen.h"

#include "engine/Input.h"

namespace Engine {

void PaintHitScreen::LateUpdate() {
    if (!Input::GetMouseButton(0)) {
        EndStroke();
        return;
    }
    const Camera* eye = camera.Get() ? camera.Get() : Camera::Main();
    if (!eye) return;
    PaintRay(eye->ScreenPointToRay(Input::MousePosition()), Physics::kInfinity, !Input::GetMouseButtonDown(0));
}

}  // namespace Engine
