/*
 * Turns switching this object on into choosing its doll part. The object hides itself in Start,
 * and from then on each enabling makes all its SelectBody components apply their choice.
 */
#include "doll/DollPartSelector.h"

#include "doll/SelectBody.h"
#include "engine/GameObject.h"

namespace Glimmora {

void DollPartSelector::Awake() { selector = GetComponent<SelectBody>(); }

void DollPartSelector::Start() {
    GetGameObject()->SetActive(false);
    hasStarted = true;
}

void DollPartSelector::OnEnable() {
    // The first enabling comes before Start and is only the scene loading, so it must not change
    // the doll.
    if (!hasStarted) return;
    for (SelectBody* body : GetGameObject()->GetComponents<SelectBody>()) body->ChangeDollPart();
}

void DollPartSelector::SetName() {
    // Looks the selector up itself, so the method also works before Awake has run.
    if (!selector) selector = GetComponent<SelectBody>();
    const SelectBody* body = selector.Get();
    const Engine::GameObject* part = body ? body->GetPart() : nullptr;
    if (part) GetGameObject()->SetName(part->GetName());
}

}  // namespace Glimmora
