/*
 * Keeps the enabled lights in one shared static list: OnEnable appends the light, and OnDisable
 * erases every entry of it.
 */
#include "engine/Light.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

const std::vector<Light*>& Light::EnabledLights() { return Registry(); }
void Light::OnEnable() { Registry().push_back(this); }
void Light::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
