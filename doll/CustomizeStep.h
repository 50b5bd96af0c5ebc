#pragma once
// What the four clothing steps (hair, top, shoe, jewellery) share. Each step owns its category's alternative
// models already placed on the doll, regular and fantasy, index-aligned with the item row's cells; choosing a
// cell swaps the shown model at once, so the doll always wears the current choice. A locked item listed for a
// rewarded video is unlocked by watching one (the video's answer reaches the step only while the step exists),
// any other locked item is bought; the price the choice adds to the doll's value is kept for the auction, and
// the choice is checked against the client's order. The step stores nothing: the shop keeps the unlocks.
#include "core/DataEnums.h"
#include "core/RVType.h"
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class ParticleController;

class CustomizeStep : public Step {
public:
    using Models = std::vector<Engine::Ref<Engine::GameObject>>;

    /// The category's item group panel: its PopulateGroupUI and ConvertToRV; child 0 the item row, child 1 the
    /// colour row (for the kinds with colours).
    Engine::Ref<Engine::GameObject> customizeUI;
    Engine::Ref<Engine::ParticleSystem> sparkleOnButton;  // on the category's tab; hidden when the step starts
    Engine::Ref<Engine::GameObject> pointTutorial;        // the hand over the item row, hidden at the first choice
    Engine::Ref<Engine::ParticleSystem> clientOrderSparkle;  // the choice now matches the client's order
    Engine::Ref<Engine::ParticleSystem> clientOrderFail;     // the choice does not (or no longer) match it
    Engine::Ref<Engine::ParticleSystem> clientOrderHearts;
    Engine::Ref<Engine::GameObject> goalParent;  // the client's wish, shown when she ordered this category
    Engine::Ref<Engine::UI::Image> goalSprite;   // her order's picture
    Engine::Ref<Engine::GameObject> checkmark;   // shown while the choice matches her order
    bool firstClick = false;   // a choice has been made in this step
    bool fantasyMode = false;  // the step works on the fantasy lists and locks

    /// Takes the first regular model as the current one (unless one is set) and listens to the fantasy switch.
    void Awake() override;
    void OnDestroy() override;
    /// Shows the category bar, takes its fantasy flag, and shows the client's wish when she ordered this category.
    void OnStepStart() override;
    /// Swaps to the first model of the fantasy (on) or regular (off) list; the current position stays.
    void ToggleFantasyMode(bool isOn);

    /// The item at `index` is offered for a rewarded video (never while advertisements are off).
    bool CheckForRV(int32_t index) const;
    /// Plays a rewarded video for the item at `index`; a watched one unlocks it and chooses it.
    void ShowRV(int32_t index);

protected:
    struct Category {
        DataEnums::CustomizeTypes kind;
        RVType rvType;
        std::string_view regularPlacement;  // where the rewarded video plays
        std::string_view fantasyPlacement;
        bool tickAfterVideo;  // a watched video ticks the item's cell
        DataEnums::ClientOrderType order;  // the client's order this category answers
        Engine::Ref<Engine::Transform> ParticleController::*sparkleAt;  // where a newly owned item sparkles
    };
    explicit CustomizeStep(const Category& stepCategory) : category(stepCategory) {}

    /// The choice of the item at `index` (the item row's selector reports it).
    void ChooseItem(int32_t index);
    /// Hides the shown model, makes `model` (at `index`) the current one and shows it.
    void SwapModel(Engine::GameObject* model, int32_t index);
    /// The client-order feedback right after a choice: effects start only when the state changes.
    void OrderFeedback();
    /// The same feedback once an interstitial has let play go on: it plays again whatever was playing.
    void OrderFeedbackAfterAd();

    /// A free item was chosen (the top shows an interstitial then).
    virtual void OnFreeChoice() {}
    /// The step's first choice was made (the top points at the next button then).
    virtual void OnFirstChoice() {}

    // The derived step's own fields, named after its category.
    virtual Models& RegularModels() = 0;
    virtual Models& FantasyModels() = 0;
    virtual int32_t& CurrentIndexField() = 0;
    virtual Engine::Ref<Engine::GameObject>& CurrentModelField() = 0;
    virtual int32_t& PriceField() = 0;

private:
    void VideoFinished(int32_t index, bool success);
    void PlaySparkle() const;
    bool MatchesOrder() const;
    Category category;
};

}  // namespace Glimmora
