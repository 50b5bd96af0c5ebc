/*
 * Hands a stored selector to the doll: showing passes the whole selector, undoing passes just its
 * item with index 0, and without a doll nothing changes and the part reads as null.
 */
#include "doll/SelectBody.h"

#include "doll/DollNew.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Glimmora {

void SelectBody::ChangeDollPart() {
    Engine::Log::Info("Change doll part " + GetGameObject()->GetName());
    if (DollNew* target = doll.Get()) target->ChangePart(targetPart);
}

void SelectBody::UnSelectPart() {
    if (DollNew* target = doll.Get()) target->ChangePart(targetPart.item, 0);
}

Engine::GameObject* SelectBody::GetPart() const {
    const DollNew* target = doll.Get();
    return target ? target->GetPart(targetPart) : nullptr;
}

}  // namespace Glimmora
