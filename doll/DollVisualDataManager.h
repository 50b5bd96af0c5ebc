#pragma once
// The stored looks of finished dolls. Saving runs as a sequence over frames; the level's end waits for it.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Glimmora {

class DollVisualDataManager : public Engine::Component {
public:
    bool isSaving = false;  // a save sequence is running

    bool IsSaving() const { return isSaving; }
    /// Begins saving the finished doll of `levelIndex` (the fantasy variant with `isFantasy`).
    void SaveVisuals(int levelIndex, bool isFantasy);

    int lastSavedLevel = -1;       // the level whose look was saved last
    bool lastSavedFantasy = false;

private:
    Engine::Routine SaveSequence(int levelIndex, bool isFantasy);
};

}  // namespace Glimmora
