#pragma once
// One marker of the step indicator row: the icon of the step (or group of steps) it stands for, drawn as done
// (with a tick), current (enlarged) or still to come. It looks again each time the steps manager begins a step
// and whenever it is enabled, so hiding and showing the row keeps it right.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"

namespace Glimmora {

class StepIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::Sprite> currentStepSprite;
    Engine::Ref<Engine::Sprite> doneStepSprite;
    Engine::Ref<Engine::Sprite> futureStepSprite;
    Engine::Ref<Engine::Sprite> tickIconSprite;  // the icon once done
    Engine::Ref<Engine::Sprite> stepIconSprite;  // the step's icon as last set
    Engine::Ref<Engine::UI::Image> imageRef;     // the marker's background, taken from its object when unset
    Engine::Ref<Engine::UI::Image> iconRef;      // the icon: the image of the first child, when unset
    int childCount = 0;    // the marker's position in the row
    int entreeIndex = -1;  // for a clean-up marker: the position of its stage in the level's list
    bool fixDollStep = false;
    bool customizeStep = false;
    bool posingStep = false;
    bool dollBoxStep = false;
    bool fixDollIsActive = false;
    bool fixDollIsDone = false;
    bool customizeIsActive = false;
    bool customizeIsDone = false;
    bool posingIsActive = false;
    bool posingIsDone = false;
    bool dollBoxIsActive = false;
    bool dollBoxIsDone = false;

    void Awake() override;
    void OnEnable() override;

    /// Shows the marker as the current step's, done or to come, by the step the manager plays now.
    void UpdateStepUIState();
    void ActivateCurrentSprite();
    void ActivateDoneSprite();
    void ActivateFutureSprite();
    /// Keeps `iconSprite` as the step's icon and shows it (an empty icon leaves the shown one).
    void SetStepIndicatorSprites(Engine::Sprite* iconSprite);
    void SetFixDollIndicator() { fixDollStep = true; }
    void SetCustomizeIndicator() { customizeStep = true; }
    void SetDollBoxIndicator() { dollBoxStep = true; }
    void SetPosingIndicator() { posingStep = true; }

    /// The scale of the current step's marker; the others are drawn at 1.
    static constexpr float kCurrentScale = 1.3f;

private:
    /// A group marker's move: future, then current while one of its steps plays, then done for good.
    void UpdateGroup(bool matches, bool& active, bool& done);
    void FindImages();
};

}  // namespace Glimmora
