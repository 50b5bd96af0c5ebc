#pragma once
// The base of every bonus-level step; the bonus manager shows one at a time and calls its start and end. This
// least version does not yet send the mini-level start and completion reports to analytics.
#include "engine/Component.h"
#include "shop/ModeItemTypes.h"

namespace Glimmora {

class BonusStep : public Engine::Component {
public:
    bool logMiniLevel = false;  // the step reports its mini-level start and completion
    bool skipStep = false;      // not of the chosen bonus kind: removed when the level loads
    BonusItemTypes itemType = BonusItemTypes::Undefined;
    bool hasLogForStepStart = false;
    bool hasLogForStepEnd = false;

    /// The item chosen in this step.
    virtual int CurrentSelectedIndex() const { return currentSelectedIndex; }
    /// The manager shows the step; derived steps call the base first.
    virtual void BonusStepStart() {}
    /// The manager hides the step.
    virtual void BonusStepEnd() {}

protected:
    int currentSelectedIndex = 0;
};

}  // namespace Glimmora
