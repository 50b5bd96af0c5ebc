/*
 * Moves its object to the scene root at each enabling, so a parent given later lasts only until
 * the next one.
 */
#include "core/Unparent.h"

#include "engine/Transform.h"

namespace Glimmora {

void Unparent::OnEnable() { GetTransform()->SetParent(nullptr, true); }

}  // namespace Glimmora
