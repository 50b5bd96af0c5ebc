#pragma once
// The game's scenes, built by code in build order.
namespace Engine {
class SceneManager;
}

namespace Glimmora::Scenes {
/// Registers every scene builder ("Loading" first).
void RegisterAll(Engine::SceneManager& scenes);
}  // namespace Glimmora::Scenes
