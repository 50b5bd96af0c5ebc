/*
 * Smooths a quaternion as four separate floats, keeping `_current` in step with the four component
 * smoothers.
 */
#include "core/Smoother4D.h"

namespace Glimmora {

void Smoother4D::SetCurrent(const Engine::Quaternion& newCurrent) {
    // Both copies must be set: Dampen picks the target's sign from `_current` but moves on from
    // the values in the smoothers.
    _current = newCurrent;
    smoother[0].SetCurrent(newCurrent.x);
    smoother[1].SetCurrent(newCurrent.y);
    smoother[2].SetCurrent(newCurrent.z);
    smoother[3].SetCurrent(newCurrent.w);
}

Engine::Quaternion Smoother4D::Dampen(const Engine::Quaternion& wanted) { return Dampen(wanted, smoothTime); }

Engine::Quaternion Smoother4D::Dampen(const Engine::Quaternion& wanted, float modifiedSmoothTime) {
    // q and -q are one orientation; following the one on the near side turns the short way.
    const Engine::Quaternion target = Engine::Rotations::Dot(_current, wanted) < 0.0f ? -wanted : wanted;
    const float x = smoother[0].Dampen(target.x, modifiedSmoothTime);
    const float y = smoother[1].Dampen(target.y, modifiedSmoothTime);
    const float z = smoother[2].Dampen(target.z, modifiedSmoothTime);
    const float w = smoother[3].Dampen(target.w, modifiedSmoothTime);
    // The constructor takes w first, whereas the smoothers are stored in the order x, y, z, w.
    _current = Engine::Quaternion(w, x, y, z);
    return _current;
}

}  // namespace Glimmora
