#pragma once
// The daily bonus pop-up of the main level scene: one prize per claim from a table of days. The two class-wide
// flags live for the whole run: whether a claim is possible now, and whether the view is open.
#include "engine/Component.h"

namespace Glimmora {

class DailyBonusView : public Engine::Component {
public:
    static inline bool _canOpen = false;              // a claim is possible now
    static inline bool _dailyBonusViewState = false;  // the view is open through Show

    static bool CanOpen() { return _canOpen; }
    static bool DailyBonusViewState() { return _dailyBonusViewState; }

    /// Prepares and opens the view (the steps manager offers it once a day).
    virtual void Init();
    /// Opens the view.
    void Show();
    /// Closes the view; the hub's daily-bonus badge then shows whether a claim is possible.
    void Exit();
};

}  // namespace Glimmora
