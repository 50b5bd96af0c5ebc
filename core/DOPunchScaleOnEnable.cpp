#include "core/DOPunchScaleOnEnable.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace Glimmora {

void DOPunchScaleOnEnable::OnEnable() {
    Engine::Tweens::Kill(this, true);  // back to the scale the last punch started from
    Engine::Transform* self = GetTransform();
    Engine::Tweens::PunchScale(self, self->LocalScale() * scaleMultiplier, scaleDuration, vibrato, elasticity)
        .SetLink(this);
}

}  // namespace Glimmora
