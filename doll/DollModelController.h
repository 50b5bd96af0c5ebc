#pragma once
// The outfit models on the idle world's doll, by the indices a stored look names, and the switch from one stored
// look to another. One instance: a later one removes its object.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

struct DollVisualData;
class DollVisualDataManager;

class DollModelController : public Engine::Component {
public:
    using Models = std::vector<Engine::Ref<Engine::GameObject>>;

    /// The live controller; null when none exists.
    static inline Engine::Ref<DollModelController> Instance;

    Models hairModels;
    Models fantasyHairModels;
    Models topModels;
    Models fantasyTopModels;
    Models jewelryModels;
    Models fantasyJewelryModels;
    Models shoeModels;
    Models fantasyShoeModels;
    Models fakeEyelashModels;
    Engine::Ref<Engine::GameObject> headTop;
    Engine::Ref<Engine::GameObject> headMid;
    Engine::Ref<Engine::GameObject> headBottom;
    Models defaultOutfits;  // hidden at creation
    Models hairDyeModels;
    Models hairCombingModels;
    /// The idle player character's look store, which dresses dyed hair in its stored textures.
    Engine::Ref<DollVisualDataManager> visualDataManager;

    void Awake() override;
    void OnDestroy() override;

    /// Hides the pieces of `pastData` (when given), then shows those of `currentData` (when given). Positions a
    /// stored look names beyond the model lists are left out with a warning.
    void SetModel(const DollVisualData* currentData, const DollVisualData* pastData);

private:
    void ShowLook(const DollVisualData& look, bool shown);
    /// The hair object of a look: dyed, combed or plain (fantasy or not).
    Engine::GameObject* HairOf(const DollVisualData& look) const;
};

}  // namespace Glimmora
