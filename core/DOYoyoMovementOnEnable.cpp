#include "core/DOYoyoMovementOnEnable.h"

#include "engine/Tweens.h"

namespace Glimmora {

void DOYoyoMovementOnEnable::OnEnable() {
    // Two loops on one axis would fight, each from a different start.
    if (Engine::Tweens::IsTweening(this)) return;
    Engine::Transform* self = GetTransform();
    Engine::Tween loop;
    if (xAxis) {
        loop = Engine::Tweens::LocalMoveX(self, endValue, moveDuration);
    } else if (yAxis) {
        loop = Engine::Tweens::LocalMoveY(self, endValue, moveDuration);
    } else if (zAxis) {
        loop = Engine::Tweens::LocalMoveZ(self, endValue, moveDuration);
    } else {
        return;
    }
    loop.SetLoops(-1, Engine::LoopType::Yoyo).SetEase(Engine::Ease::InOutSine).SetLink(this);
}

}  // namespace Glimmora
