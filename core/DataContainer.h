#pragma once
// The level data container: holds the current level's template. The first instance survives scene changes; a
// later copy (each "Main" brings one) removes its whole object at once.
#include "core/LevelTemplate.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class DataContainer : public Engine::Component {
public:
    /// The live container; null when none exists.
    static inline Engine::Ref<DataContainer> instance;

    /// The template of the level being played or about to be played.
    Engine::Ref<LevelTemplate> _levelData;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Glimmora
