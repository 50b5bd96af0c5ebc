#pragma once
// The daily bonus pop-up, offered at the start of a level once per calendar day.
#include "engine/Component.h"

namespace Glimmora {

class DailyBonusView : public Engine::Component {
public:
    static inline bool _canOpen = false;              // a claim is possible now
    static inline bool _dailyBonusViewState = false;  // the view is open

    static bool CanOpen() { return _canOpen; }
    static bool DailyBonusViewState() { return _dailyBonusViewState; }

    /// Prepares and opens the view.
    virtual void Init();
    /// Closes the view.
    void Exit();
};

}  // namespace Glimmora
