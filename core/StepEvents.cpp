/*
 * Raises each step event twice, through the code-bound set and then the scene's, with the same
 * progress value.
 */
#include "core/StepEvents.h"

namespace Glimmora {

void StepEvents::OnEnter() {
    onEnter.Invoke();
    _onEnter.Invoke();
}

void StepEvents::OnExit() {
    onExit.Invoke();
    _onExit.Invoke();
}

void StepEvents::OnProgress(float progress) {
    onProgress.Invoke(progress);
    _onProgress.Invoke(progress);
}

}  // namespace Glimmora
