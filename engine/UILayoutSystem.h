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
    /// What a pass reads besides the layout groups' measures: the hierarchy and its flags, every rectangle, the
    /// positions the groups own, the controllers in order and every layout setting.
    struct Inputs {
        uint64_t structure = 0;
        uint64_t rects = 0;
        uint64_t placed = 0;
        uint64_t controllerList = 0;
        std::vector<float> settings;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    void ReadInputs(Inputs& into) const;
    void RunPass(const Transform* root);

    std::vector<Ref<LayoutController>> controllers;  // in order of enabling
    uint64_t controllerListVersion = 0;
    // The inputs of the last whole pass that changed nothing: while they hold, a pass would change nothing
    // either (it is a function of them), so it is skipped.
    Inputs settled;
    bool isSettled = false;
    Inputs current;  // scratch, kept for its capacity
};

}  // namespace Engine::UI
