#pragma once
// What the plain model steps (dress, bottom, accessory, belts, jacket) share: a choice is taken through the
// shop's lock, purchase and unlock like a clothing step's, but with no rewarded video, sparkle, price, haptic or
// interstitial, and the chosen model replaces the shown one. Steps with fantasy lists follow the fantasy switch.
// The step loader places none of these kinds in a main level; the shop keeps them always unlocked and free.
#include "core/DataEnums.h"
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Material;
}

namespace Glimmora {

class PlainCustomizeStep : public Step {
public:
    using Models = std::vector<Engine::Ref<Engine::GameObject>>;
    using Materials = std::vector<Engine::Ref<Engine::Material>>;

    Engine::Ref<Engine::GameObject> customizeUI;  // the item group panel; child 1 the colour row
    bool fantasyMode = false;  // the step works on the fantasy lists and locks (steps with fantasy lists)

    /// Takes the first regular model as the current one; a step with fantasy lists listens to the switch.
    void Awake() override;
    /// Shows the category bar; a step with fantasy lists takes its fantasy flag.
    void OnStepStart() override;
    /// Swaps to the first model of the fantasy (on) or regular (off) list.
    void ToggleFantasyMode(bool isOn);

protected:
    explicit PlainCustomizeStep(DataEnums::CustomizeTypes stepKind) : kind(stepKind) {}

    /// The choice of model `index`.
    void ChangeModel(int32_t index);
    /// The choice of colour `index` of `materials` (regular locks), put on the current model.
    void ChangeColor(const Materials& materials, int32_t index, Engine::Ref<Engine::Material>& current);
    /// Puts `material` on the model's skinned-mesh renderer, or on its plain one when it has none.
    static void Wear(Engine::GameObject* model, Engine::Material* material);

    virtual Models& RegularModels() = 0;
    /// The fantasy list; none for the steps without fantasy mode.
    virtual Models* FantasyModels() { return nullptr; }
    virtual Engine::Ref<Engine::GameObject>& CurrentModelField() = 0;
    /// Runs after a new model is shown (the jacket puts its colour on it).
    virtual void AfterModelChange() {}

private:
    bool Buy(DataEnums::ItemTypes itemType, int32_t index, bool fantasy);
    DataEnums::CustomizeTypes kind;
};

}  // namespace Glimmora
