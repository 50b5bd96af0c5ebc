#pragma once
// A finish button that shows once the step's progress passes a threshold, letting the player move on early.
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace Glimmora {

class StepsManager;

class FinishStepEarly : public Engine::Component {
public:
    float eventTime = 0.75f;  // progress share at which the button shows
    static inline Engine::Ref<StepsManager> stepsMgr;
    bool skip = false;  // never show

    /// Takes the steps manager and listens to its own button.
    void Awake() override;
    /// Hidden until the progress passes the threshold.
    void Start() override;

    /// Bound to a step's progress report.
    void OnProgress(float current);
    /// Ends the step that is current at the press, once.
    void OnClick();

private:
    // Shared: every finish button of one press sees it.
    static inline int64_t lastPressFrame = -1;
    static inline Engine::ObjectId lastPressManager;
};

}  // namespace Glimmora
