/*
 * While the button is held, each frame passes the can's ray state to FollowHit and matches the
 * mark to it before FinishHeldFrame; the release frame runs only OnDoneDragging.
 */
#include "minigames/RaycastFromObjectSPRAY.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "minigames/SprayHitSource.h"

namespace Glimmora {

void RaycastFromObjectSPRAY::Awake() {
    Remember();
    const Engine::GameObject* source = rayCasterObj.Get();
    // The found can is stored as a Component, and Source() casts it back on each use, giving null
    // when none was found.
    if (auto* can = source ? source->GetComponent<SprayHitSource>() : nullptr)
        sprayRef = dynamic_cast<Engine::Component*>(can);
}

const SprayHitSource* RaycastFromObjectSPRAY::Source() const {
    return dynamic_cast<const SprayHitSource*>(sprayRef.Get());
}

void RaycastFromObjectSPRAY::Update() {
    if (Engine::Input::GetMouseButtonUp(0)) {
        OnDoneDragging();
        return;
    }
    if (!Engine::Input::GetMouseButton(0)) return;
    if (const SprayHitSource* can = Source()) {
        FollowHit(can->Activated(), can->HitInfo());
        // SetActive is called only when the mark's state differs from HitPos(), so a steady hit
        // causes no repeated calls.
        if (Engine::GameObject* mark = xMark.Get(); mark && mark->ActiveSelf() != can->HitPos())
            mark->SetActive(can->HitPos());
    }
    FinishHeldFrame();
}

}  // namespace Glimmora
