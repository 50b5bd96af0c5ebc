#pragma once
// Objects a step moves under another parent when it is entered or left.
#include "engine/Object.h"
#include "engine/Transform.h"

#include <vector>

namespace Glimmora {

class TransferData {
public:
    std::vector<Engine::Ref<Engine::Transform>> objects;
    Engine::Ref<Engine::Transform> target;

    /// Moves every object that still exists under `target`, keeping its world placement.
    void Transfer();
};

class TransferObjects {
public:
    std::vector<TransferData> transferables;
    bool onEnter = false;  // entering the step moves the objects
    bool onExit = false;   // leaving the step moves them (to the same targets)

    /// Transfers when `onEnter` is set.
    void OnEnter();
    /// Transfers when `onExit` is set.
    void OnExit();
};

}  // namespace Glimmora
