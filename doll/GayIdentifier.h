#pragma once
// Marks the scene's doll for the partner choice while this component is enabled; the outro reads the mark.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class DollNew;

class GayIdentifier : public Engine::Component {
public:
    /// The scene's doll, found on first use and kept; searched again once it is gone.
    static inline Engine::Ref<DollNew> doll;

    void OnEnable() override { Mark(true); }
    void OnDisable() override { Mark(false); }

private:
    static void Mark(bool value);
};

}  // namespace Glimmora
