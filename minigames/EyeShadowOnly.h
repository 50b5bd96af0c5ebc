#pragma once
// The single eye-shadow step: every layer of its close-up head is wiped on a new choice and before completion,
// its goal can be overridden for listed items, and its undo shows no advertisement.
#include "minigames/MakeUpOnly.h"

namespace Glimmora {

class EyeShadowOnly : public MakeUpOnly {
public:
    EyeShadowOnly();

    std::vector<int> overrideGoalAmountIndex;   // item positions that use the override goal
    float eyeShadowGoalAmountOverride = 0.5f;
    bool doOverride = false;

    float Goal() const override { return doOverride ? eyeShadowGoalAmountOverride : goalAmount; }
    /// True when the chosen item is one of `overrideGoalAmountIndex`.
    bool CheckForOverride() const;
    /// Clears every layer of the close-up head.
    void ClearShadowFunc();
    const std::vector<Engine::Ref<Engine::Texture2D>>& EyeShadowList() const { return itemList; }

protected:
    Engine::Routine StartMeasurement() override;
    Engine::Routine DelayActivation() override;
    void AfterChoice(int32_t index) override;
    void BeforeCompletion() override { ClearShadowFunc(); }
    void Wipe() override { ClearShadowFunc(); }
    float ManualFinishWaitSeconds() const override { return 1.5f; }
    bool ManualFinishRealTime() const override { return true; }
};

}  // namespace Glimmora
