#pragma once
// Turns the listed cells of a selection group into rewarded-video cells once the group is built, and marks a
// cell after its item was unlocked. Does nothing while advertisements are switched off.
#include "core/RVType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora {

class PopulateGroupUI;
class PopulateRoomUI;
class SelectorInfo;

class ConvertToRV : public Engine::Component {
public:
    RVType rvType = RVType::Null;
    bool fantasyMode = false;
    Engine::Ref<Engine::Transform> groupParent;  // the group's cells, in order
    Engine::Ref<PopulateGroupUI> populateScript;
    Engine::Ref<PopulateRoomUI> populateRoomScript;

    void Start() override;
    void OnDestroy() override;

    /// Converts the cells the advertisement manager lists for `rvType`.
    void UpdateRVSelections();
    /// Hides the rewarded-video sparkle of a cell.
    void SetTargetSelectorParticle(int targetIndex);
    /// Shows the tick of a cell.
    void SelectItemCheckmark(int targetIndex);
    /// Shows a cell as unlocked.
    void UnlockItemStandalone(int targetIndex);
    void SetRVFantasyMode(bool state) { fantasyMode = state; }

private:
    SelectorInfo* SelectorAt(int index) const;
    bool subscribedToGroup = false;
    bool subscribedToRoom = false;
};

}  // namespace Glimmora
