/*
 * Update starts one Drag coroutine when a press hits a handle. Each frame Drag moves that handle
 * under the pointer and calls Follow, which solves the limb the handle belongs to. A shared flag
 * tells other code that a drag is running.
 */
#include "doll/InverseKinematics.h"

#include "engine/TwoBoneIK.h"

#include <optional>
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
    // The ray is cast only on the frame of the press, and it fills `hit`, which the lines below
    // read.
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
    // Lives in the coroutine's frame, so the flag is cleared on each co_return and also when the
    // frame is destroyed during a wait.
    ClearOnExit release{isCurrentryControlling};
    for (bool first = true;; first = false) {
        // Checked on each pass, since the public list can shrink between frames.
        if (constraint >= iks.size()) co_return;
        if (!first) {
            // The other poles go back before Follow runs, so the solver's hint comes from their
            // reset place.
            for (size_t i = 0; i < iks.size(); ++i)
                if (i != constraint && iks[i].pole) iks[i].ResetPosition();
        }
        if (!Engine::Input::GetButton(fireButton)) {
            iks[constraint].ResetPosition();
            co_return;
        }
        if (const Engine::Camera* camera = cam.Get()) {
            mousePosition = Engine::Input::MousePosition();
            // The depth stays at the grab distance, so the pointer moves the handle sideways and
            // up or down, not nearer or farther.
            mousePosition.z = distance;
            position = camera->ScreenToWorldPoint(mousePosition);
            iks[constraint].SetPosition(position);
            Follow(constraint);
        }
        co_await Engine::NextFrame();
    }
}

void InverseKinematics::Follow(size_t constraint) {
    // The handle that ends a chain, and the pole handle that sits on the chain's middle bone.
    auto handlePoint = [](const TwoBoneIKConstraint& c) { return c.handle.Get()->GetTransform()->Position(); };
    for (const TwoBoneIKConstraint& end : iks) {
        // Chains are found from their end handles; a pole is only looked up as a helper of one.
        if (end.pole || !end.handle.Get()) continue;
        Engine::Transform* tip = end.bone.Get();
        Engine::Transform* mid = tip ? tip->Parent() : nullptr;
        Engine::Transform* root = mid ? mid->Parent() : nullptr;
        // The end bone needs two ancestors, fore arm and upper arm for a hand; a shorter chain is
        // skipped.
        if (!root) continue;
        const TwoBoneIKConstraint* pole = nullptr;
        for (const TwoBoneIKConstraint& c : iks)
            if (c.pole && c.handle.Get() && c.bone.Get() == mid) pole = &c;
        const TwoBoneIKConstraint& moved = iks[constraint];
        // Identity is compared by address, so both must refer to elements of `iks` and not to
        // copies. With no pole found, only the end handle can match.
        if (&moved != &end && &moved != pole) continue;
        std::optional<Engine::Vector3> hint;
        if (pole) hint = handlePoint(*pole);
        Engine::TwoBoneIK::Solve(*root, *mid, *tip, handlePoint(end), hint);
    }
}

}  // namespace Glimmora
