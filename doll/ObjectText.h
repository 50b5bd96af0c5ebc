#pragma once
// The text form of an object in log lines: its name and what it is, so a line names the object a player's
// screen shows and a reader can tell a row from the cell of the same name.
#include "engine/GameObject.h"

#include <string>

namespace Glimmora {

inline std::string ObjectText(const Engine::GameObject* object) {
    return object ? object->GetName() + " (GameObject)" : std::string("null");
}

}  // namespace Glimmora
