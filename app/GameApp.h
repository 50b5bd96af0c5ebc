#pragma once
// Registers the game's scenes with a runtime.
namespace Engine {
class Runtime;
}

namespace Glimmora {
void RegisterGameScenes(Engine::Runtime& runtime);
}
