#pragma once
// The single eye lash step. Not built yet: the item choice, the painting tool, the coverage measurement, the fill
// bar, the client's wish and the completion; a step placed in a level does nothing of its own. What is here is
// what the level's doll set-up asks of it: putting the template's starting eye lash on the doll's head.
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {
class TextureAsset;
}

namespace Glimmora {

class EyeLashOnly : public Step {
public:
    static constexpr int kFullHeadSlot = 4;  // the material slot of the layer on the whole head
    static constexpr int kPartHeadSlot = 3;  // and on the close-up head part

    Engine::Ref<Engine::GameObject> paintableDollHead;  // the doll's whole head
    Engine::Ref<Engine::GameObject> paintPartOfHead;    // the close-up head part that carries the layer

    /// Shows `tex` as "_MainTex" of the layer's material on both heads; a missing head or slot is skipped.
    void SetStartTex(Engine::TextureAsset* tex);
};

}  // namespace Glimmora
