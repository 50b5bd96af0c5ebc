#pragma once
// Marks the item of a selection row that the current client ordered with a pointer, on main, revenge,
// challenge and bonus levels alike.
#include "core/DataEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

#include <vector>

namespace Glimmora {

class PopulateGroupUI;

class Spawner : public Engine::Component {
public:
    DataEnums::ClientOrderType orderType = DataEnums::ClientOrderType::Hair;  // the kind this row offers
    Engine::Ref<Engine::GameObject> pointingTutorial;  // template of the pointer
    Engine::Ref<Engine::Transform> groupParent;        // the row of item cells
    Engine::Ref<PopulateGroupUI> populateScript;       // fills the row; may be absent
    Engine::Ref<Engine::Sprite> goalSprite;            // the ordered item's picture
    int spriteIndex = 0;                               // its position in the row
    Engine::Ref<Engine::GameObject> tutorial;          // the pointer made

    void Awake() override;
    void OnDestroy() override;

    /// The previous client ordered this kind: mark her item in the main or fantasy pictures.
    void CheckingClientTarget();
    /// The same on a revenge level, with the pictures of its story.
    void CheckingRevengeClientTarget();
    /// The challenge's order of this kind, in the challenge pictures.
    void CheckingChallengeClientTarget();
    /// The bonus order, when the running bonus step is of its kind.
    void CheckingBonusClientTarget();
    /// Places the pointer on the cell whose picture is `goalSprite`; nothing when none is.
    void CheckItemList(const std::vector<Engine::Ref<Engine::Sprite>>& list);
    /// Hides the pointer once the marked item at `index` is chosen.
    void CheckingOffStatusForTutorial(int index);
};

}  // namespace Glimmora
