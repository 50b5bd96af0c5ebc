#pragma once
// An animation controller made in code for tests: the named trigger parameters and one looping state, so a set
// trigger stays pending and reads true until reset.
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Runtime.h"

#include <initializer_list>
#include <string>

namespace Glimmora::Testing {

inline Engine::AnimatorController* TriggerController(std::initializer_list<const char*> triggers) {
    auto* controller = Engine::Runtime::Current().CreateOwned<Engine::AnimatorController>();
    for (const char* name : triggers) {
        Engine::AnimatorParameter parameter;
        parameter.name = name;
        parameter.hash = Engine::Animator::StringToHash(name);
        parameter.type = Engine::AnimatorParameterType::Trigger;
        controller->parameters.push_back(parameter);
    }
    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    Engine::AnimatorState idle;
    idle.name = "Idle";
    idle.hash = Engine::Animator::StringToHash("Idle");
    idle.loop = true;
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    return controller;
}

}  // namespace Glimmora::Testing
