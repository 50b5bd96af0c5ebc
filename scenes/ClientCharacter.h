#pragma once
// A client character as the scenes build it: an animated body, a tweener that walks it, the holders of the doll
// she brings and of the finished doll she takes home. The queue's clients and the auction's bidders are such
// characters.
#include <string>

namespace Engine {
class GameObject;
}

namespace Glimmora::Scenes {

/// Character `index` (its look and skin follow the index) under `parent`.
Engine::GameObject* ClientCharacter(const std::string& name, Engine::GameObject* parent, int index);
/// Makes `object` (a template root, say) character `index`.
void MakeClientCharacter(Engine::GameObject* object, int index);

}  // namespace Glimmora::Scenes
