#pragma once
// The single eyelash step: the make-up step as told in full (slot 3 of its close-up head, slot 4 of the whole
// head, advertisements at the undo and at the end, the doll's animation restarted after).
#include "minigames/MakeUpOnly.h"

namespace Glimmora {

class EyeLashOnly : public MakeUpOnly {
public:
    EyeLashOnly() = default;
    const std::vector<Engine::Ref<Engine::Texture2D>>& EyeLashList() const { return itemList; }
};

}  // namespace Glimmora
