#pragma once
// A part choice that applies itself whenever its object is shown: every SelectBody on the object shows its
// alternative. The object hides itself at its start; the first start of any part selector arms them all, so
// showing one before that applies nothing.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class SelectBody;

class DollPartSelector : public Engine::Component {
public:
    Engine::Ref<SelectBody> selector;
    /// Shared by every part selector of the run: some part selector has started.
    static inline bool hasStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    using Engine::Component::SetName;
    /// Renames the object after the alternative its selector points at.
    void SetName();
};

}  // namespace Glimmora
