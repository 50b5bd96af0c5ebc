#pragma once
// Names the parts of an item cell (lock, tick, new-item marker, picture, cost, rewarded-video label and sparkle)
// and turns a locked cell into a rewarded-video cell whose toggle stays disabled until a video can be shown.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"

#include <vector>

namespace Glimmora {

class SelectorInfo : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> theLock;       // shown while the item is locked
    Engine::Ref<Engine::UI::Image> checkmark;      // the chosen-item tick
    Engine::Ref<Engine::GameObject> notification;  // the new-item marker
    Engine::Ref<Engine::GameObject> tick;          // the chosen-box tick
    Engine::Ref<Engine::UI::Image> itemSprite;     // the item picture
    Engine::Ref<Engine::UI::Text> itemCost;        // the cost text; its parent is the cost holder
    Engine::Ref<Engine::GameObject> rvLabel;       // the rewarded-video label
    Engine::Ref<Engine::UI::Image> _rvImage;       // the badge shown while no rewarded video is ready
    Engine::Ref<Engine::GameObject> rvParticle;    // the rewarded-video sparkle
    std::vector<Engine::Ref<Engine::GameObject>> rvLabels;
    Engine::Ref<Engine::UI::Toggle> toggleCache;  // the cell's toggle, looked up on first use
    float updateRate = 3.0f;                      // seconds between readiness polls

    Engine::GameObject* RVParticle() const { return rvParticle.Get(); }

    /// A rewarded-video cell shown again goes on asking whether a video is ready (its poll stopped while hidden).
    void OnEnable() override;
    void OnDestroy() override;

    void SetLockState(bool state);
    void SetRVParticle(bool state);
    void SetCheckmarkState(bool state);
    /// A locked cell becomes a rewarded-video cell; an unlocked one stays as it is.
    virtual void ChangeToRV();
    /// Keeps the toggle disabled until a rewarded video is ready.
    virtual void PrepareForRV();
    void SetRVInteractability(bool state);
    /// The cell waits for a rewarded video to be ready; until then its toggle stays unusable.
    bool WaitsForVideo() const;

private:
    Engine::Routine InternalUpdate();
    void ReattemptToChangeRV(bool adReady);
    void StartPoll();
    bool waitingForAds = false;  // subscribed to the readiness event
    Engine::RoutineHandle poll;
};

}  // namespace Glimmora
