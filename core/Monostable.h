#pragma once
// An edge detector: fed a value again and again, it reports only the changes.
#include "engine/Event.h"

namespace Glimmora {

class Monostable {
public:
    using OnEdgeUpdate = Engine::Event<bool>;  // (edge)

    bool _monostable = false;
    OnEdgeUpdate onEdgeUpdate;

    /// Feeds a value: a change is stored and raised, the same value does nothing.
    void SetMonostable(bool value) { Update(value); }
    void Update(bool continuous);
};

}  // namespace Glimmora
