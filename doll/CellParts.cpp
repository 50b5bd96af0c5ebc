/*
 * Finds a cell's parts by walking fixed child positions, with Child as the single step that the
 * other lookups chain. A null from one step passes through the next, so a cell lacking a link in
 * the chain gives null instead of failing midway.
 */
#include "doll/CellParts.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace Glimmora {

using Engine::GameObject;

GameObject* CellParts::Child(GameObject* object, int index) {
    Engine::Transform* child = object ? object->GetTransform()->GetChild(index) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

Engine::UI::Image* CellParts::Picture(GameObject* cell) {
    GameObject* picture = Child(cell, 0);
    return picture ? picture->GetComponent<Engine::UI::Image>() : nullptr;
}

Engine::UI::Image* CellParts::Checkmark(GameObject* cell) {
    GameObject* checkmark = Child(Child(cell, 0), 0);
    return checkmark ? checkmark->GetComponent<Engine::UI::Image>() : nullptr;
}

GameObject* CellParts::Lock(GameObject* cell) { return Child(cell, 1); }

Engine::UI::Text* CellParts::CostText(GameObject* cell) {
    // Read from the inside out: the lock holder, its first child, then that child's first child,
    // which carries the text.
    GameObject* cost = Child(Child(Child(cell, 1), 0), 0);
    return cost ? cost->GetComponent<Engine::UI::Text>() : nullptr;
}

GameObject* CellParts::NewMarker(GameObject* cell) { return Child(cell, 2); }

}  // namespace Glimmora
