#pragma once
// Binds one alternative of the doll (a DollSelector) to the doll, so a button, a step's end or a part selector
// can show, return or read that alternative.
#include "doll/DollSelector.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class DollNew;

class SelectBody : public Engine::Component {
public:
    Engine::Ref<DollNew> doll;
    DollSelector targetPart;

    /// Logs "Change doll part <object name>" and shows the target alternative on its item; without a doll only
    /// the line is logged.
    void ChangeDollPart();
    /// The target's item falls back to its first alternative.
    void UnSelectPart();
    /// The target alternative, or null.
    Engine::GameObject* GetPart() const;
};

}  // namespace Glimmora
