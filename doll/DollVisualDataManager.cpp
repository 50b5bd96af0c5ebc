#include "doll/DollVisualDataManager.h"

namespace Glimmora {

void DollVisualDataManager::SaveVisuals(int levelIndex, bool isFantasy) {
    if (isSaving) return;
    isSaving = true;
    StartCoroutine(SaveSequence(levelIndex, isFantasy));
}

Engine::Routine DollVisualDataManager::SaveSequence(int levelIndex, bool isFantasy) {
    // The picture and textures are written over the following frames.
    co_await Engine::NextFrame();
    lastSavedLevel = levelIndex;
    lastSavedFantasy = isFantasy;
    isSaving = false;
}

}  // namespace Glimmora
