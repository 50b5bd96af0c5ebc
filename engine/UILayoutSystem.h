#pragma once
// The UI layout pass. It runs before the event system hit-tests the frame's touches and again after the
// cameras, so what was built or changed during a frame is placed by the end of that frame, where the scripted
// player and the next frame's touches find it. Code that must read a layout at once (scroll to a cell just made)
// calls Layout itself.
//
// A laid-out child's position (and its size, where the group controls it) belongs to its group: anything else
// that moves it is put back by the next pass. Animate its scale or its own children instead.
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::UI {

class LayoutController;

class LayoutSystem : public EngineService {
public:
    explicit LayoutSystem(Runtime& runtime);

    /// Called by controllers as they are enabled and disabled.
    void Add(LayoutController* controller);
    void Remove(const LayoutController* controller);

    /// Measures and places every enabled controller on an active object; with `root`, only those at or below it.
    void Layout(const Transform* root = nullptr);

private:
    std::vector<Ref<LayoutController>> controllers;  // in order of enabling
};

}  // namespace Engine::UI
