#include "doll/InverseKinematics.h"

#include "doll/LocalLimbSolver.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace Glimmora {

namespace {
/// Clears a flag when the drag ends for whatever reason, its owner switched off included.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};
}  // namespace

void InverseKinematics::Start() { cam = Engine::Camera::Main(); }

void InverseKinematics::Update() {
    if (!Engine::Input::GetButtonDown(fireButton) || !raycast.Raycast(hit)) return;
    const Engine::Collider* touched = hit.GetCollider();
    for (size_t i = 0; i < iks.size(); ++i) {
        if (iks[i].handle.Get() != touched) continue;
        distance = hit.distance;
        StartCoroutine(Drag(i));
        return;
    }
}

Engine::Routine InverseKinematics::Drag(size_t constraint) {
    isCurrentryControlling = true;
    ClearOnExit release{isCurrentryControlling};
    for (bool first = true;; first = false) {
        if (constraint >= iks.size()) co_return;
        if (!first) {
            for (size_t i = 0; i < iks.size(); ++i)
                if (i != constraint && iks[i].pole) iks[i].ResetPosition();
        }
        if (!Engine::Input::GetButton(fireButton)) {
            iks[constraint].ResetPosition();
            co_return;
        }
        if (const Engine::Camera* camera = cam.Get()) {
            mousePosition = Engine::Input::MousePosition();
            mousePosition.z = distance;
            position = camera->ScreenToWorldPoint(mousePosition);
            iks[constraint].SetPosition(position);
            Follow(constraint);
        }
        co_await Engine::NextFrame();
    }
}

void InverseKinematics::Follow(size_t constraint) {
    const LimbSolver& use = solver ? *solver : LocalLimbSolver::Instance();
    // The handle that ends a chain, and the pole handle that sits on the chain's middle bone.
    auto chainOf = [&](const TwoBoneIKConstraint& end) {
        LimbChain chain;
        chain.tip = end.bone.Get();
        chain.mid = chain.tip ? chain.tip->Parent() : nullptr;
        chain.root = chain.mid ? chain.mid->Parent() : nullptr;
        return chain;
    };
    auto handlePoint = [](const TwoBoneIKConstraint& c) { return c.handle.Get()->GetTransform()->Position(); };
    for (const TwoBoneIKConstraint& end : iks) {
        if (end.pole || !end.handle.Get()) continue;
        const LimbChain chain = chainOf(end);
        if (!chain.root) continue;
        const TwoBoneIKConstraint* pole = nullptr;
        for (const TwoBoneIKConstraint& c : iks)
            if (c.pole && c.handle.Get() && c.bone.Get() == chain.mid) pole = &c;
        const TwoBoneIKConstraint& moved = iks[constraint];
        if (&moved != &end && &moved != pole) continue;
        const Engine::Vector3 hint = pole ? handlePoint(*pole) : Engine::Vector3(0.0f);
        use.Solve(chain, handlePoint(end), pole ? &hint : nullptr);
    }
}

}  // namespace Glimmora
