#pragma once
// Keeps a button that starts a rewarded video clickable only while a video can be shown: checked when enabled, then
// re-checked when the SDK reports readiness or every `updateRate` seconds, whichever comes first; polling stops once
// the button is clickable or the component is disabled. With advertisements off the button is clickable at once
// (its reward is granted without a video).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"

namespace Glimmora {

/// The video icon on the button and its two pictures.
struct RVIcon {
    Engine::Ref<Engine::UI::Image> imgComp;
    Engine::Ref<Engine::Sprite> active;
    Engine::Ref<Engine::Sprite> inactive;
};

class RVButton : public Engine::Component {
public:
    // Scene settings.
    bool isRV = true;                        // false: the component leaves the button alone
    Engine::Ref<Engine::UI::Button> rvButton;
    bool affectIconState = false;            // the icon shows whether a video is ready
    RVIcon rvIcon;
    float updateRate = 3.0f;                 // seconds between two checks while not ready

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the button clickable (and its icon active) when `rewardAdReady`, else not.
    void UpdateRvButton(bool rewardAdReady);
    /// Shows the active or the inactive icon when `affectIconState`.
    void SetIconState(bool state);
    /// The SDK reported readiness; on true the button becomes clickable.
    void ReattemptToChangeRV(bool adReady);
    /// The poll: while not clickable, checks readiness and schedules itself again.
    void CheckForRV();
    /// From now on the button is left alone.
    void DisableRVButton() { isRV = false; }

private:
    static bool IsVideoReady();
    static bool AdsSwitchedOff();
    void ScheduleCheck();
};

}  // namespace Glimmora
