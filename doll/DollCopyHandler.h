#pragma once
// On the doll's root: the parts whose extra components a client's copy strips (filled in the scene).
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class DisableCloneComponents;

class DollCopyHandler : public Engine::Component {
public:
    std::vector<Engine::Ref<DisableCloneComponents>> disableList;

    /// Subscribes every entry of `disableList`, in order, to the game manager's ComponentDeleter.
    void GetListToSubscribe();
};

}  // namespace Glimmora
