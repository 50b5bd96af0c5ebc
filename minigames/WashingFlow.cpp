/*
 * Gives washing steps their shared arithmetic and checks, and keeps no state of its own.
 */
#include "minigames/WashingFlow.h"

#include "core/Bubble.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "services/AdManager.h"

#include <algorithm>

namespace Glimmora {

float BubbleProgress(int counted, int toCount) {
    // Also keeps zero out of the division below: 3 of 4 gives 0.75, and 5 of 4 is clamped to 1.
    if (toCount <= 0) return 1.0f;
    return std::clamp(static_cast<float>(counted) / static_cast<float>(toCount), 0.0f, 1.0f);
}

bool IsCurrentStep(const Step& step) {
    const StepsManager* manager = Step::stepsManager();
    return !manager || manager->currentStep.Get() == &step;
}

void ArmBubble(Bubble& bubble, const char* trigger) {
    bubble.animTrigger = trigger;
    bubble.isActivated = true;
}

void ContinueAfterInterstitial(std::string_view location, std::function<void()> continuation) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) {
        // Calling an empty std::function throws, so one is skipped here.
        if (continuation) continuation();
        return;
    }
    ads->ShowInterstitialAd(location, std::move(continuation));
}

}  // namespace Glimmora
