#pragma once
// Sits on an item row (or on a fixed group of toggles) and turns a cell switched on into the cell's position:
// feedback first (a locked cell never shows its checkmark, the new-item marker goes, the doll wiggles, the cell
// plays its pressed animation), then `_onIndexChange`, which the step that owns the row turns into a purchase,
// an unlock or a choice. It listens to the cells anew after every build of its row.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <cstdint>

namespace Engine {
class Animator;
}

namespace Glimmora {
class PopulateGroupUI;
}

namespace Glimmora::Game {

/// An event with one position, bound in the scene.
using IntEvent = Engine::Event<int32_t>;

class GroupSelector : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _parent;  // the object whose toggle group holds the toggles
    /// Raised with the position of a toggle switched on.
    IntEvent _onIndexChange;
    /// Raised once the toggles have their listeners.
    Engine::Event<> addListenerDone;
    Engine::Ref<PopulateGroupUI> scriptRef;  // the row whose builds it waits for
    bool standalone = false;          // the toggles are in the scene: nothing to wait for
    bool disableTapEffect = false;    // no wiggle of the doll on a tap
    bool doWiggleHair = false;        // wiggle the hair instead of the whole doll
    bool doButtonFeedback = false;    // the tapped cell plays its "Pressed" animation
    bool noDefaultToggle = false;     // a standalone group starts with no toggle on
    Engine::Ref<Engine::Animator> buttonAnim;  // the last tapped cell's animation controller

    /// Listens to the row's builds (or to the tab bar's when there is no row), or at once when standalone.
    void Start() override;
    void OnDestroy() override;

    /// Every active toggle on this object or below becomes usable and reports its changes to OnClick. A cell that
    /// waits for a rewarded video stays unusable.
    void AddCustomListenerToToggles();
    /// A toggle changed; only a toggle switched on counts.
    void OnClick(Engine::Transform* selector, bool isOn);

private:
    bool listensToRow = false;
    bool listensToBar = false;
};

}  // namespace Glimmora::Game
