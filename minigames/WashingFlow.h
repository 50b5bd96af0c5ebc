#pragma once
// What the washing steps share: counting soap bubbles into a progress, asking whether a step is the one being
// played, and ending through an interstitial.
#include <functional>
#include <string_view>

namespace Glimmora {

class Bubble;
class Step;

/// `counted` of `toCount` bubbles as a progress in 0..1; nothing to count (0 or less) is done at once.
float BubbleProgress(int counted, int toCount);

/// Whether `step` is the steps manager's current step. A step run without a steps manager counts as current.
bool IsCurrentStep(const Step& step);

/// Readies a bubble to be counted: it will play `trigger` ("in" or "out") when touched.
void ArmBubble(Bubble& bubble, const char* trigger);

/// Runs `continuation` at once when advertisements are off (or there is no advertisement manager), else after
/// the interstitial at `location` lets the game go on.
void ContinueAfterInterstitial(std::string_view location, std::function<void()> continuation);

}  // namespace Glimmora
