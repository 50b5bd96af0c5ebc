#pragma once
// Objects a step shows or hides when it is entered and left.
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Glimmora {

/// What entering or leaving does to a group of objects.
enum class ActiveSelf : int32_t { Default = 0, Active = 1, Inactive = 2 };

class ToggleData {
public:
    std::string name = "Objects";
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    ActiveSelf onEnter = ActiveSelf::Default;
    ActiveSelf onExit = ActiveSelf::Default;

    /// Applies `onEnter` to the objects.
    void OnEnter();
    /// Applies `onExit` to the objects.
    void OnExit();
    /// Activates or deactivates every listed object that still exists.
    void ObjectsSetActive(bool active);
};

class ToggleObjects {
public:
    std::vector<ToggleData> toggleables;

    /// Each group's `OnEnter`, in order.
    void OnEnter();
    /// Each group's `OnExit`, in order.
    void OnExit();
};

}  // namespace Glimmora
