/*
 * Registers a controller with the LayoutSystem while it is enabled.
 */
#include "engine/UILayoutController.h"

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/UILayoutSystem.h"

namespace Engine::UI {

void LayoutController::OnEnable() { Runtime::Current().Service<LayoutSystem>().Add(this); }

void LayoutController::OnDisable() {
    // Looks both up without requiring them, so disabling does nothing here when the runtime or the
    // layout system is absent.
    if (Runtime* runtime = Runtime::TryCurrent())
        if (auto* layout = runtime->FindService<LayoutSystem>()) layout->Remove(this);
}

RectTransform* LayoutController::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

}  // namespace Engine::UI
