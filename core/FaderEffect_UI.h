#pragma once
// A flash overlay that switches itself off half a second after each showing.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Glimmora {

class FaderEffect_UI : public Engine::Component {
public:
    /// The first overlay; later copies remove only their component.
    static inline Engine::Ref<FaderEffect_UI> instance;

    static constexpr float kShowSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine HideLater();
};

}  // namespace Glimmora
