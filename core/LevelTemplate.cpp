/*
 * Both queries scan entreeStepsAvailable, so an empty list answers false.
 */
#include "core/LevelTemplate.h"

#include <algorithm>

namespace Glimmora {

bool LevelTemplate::IsFixing(EntreeTypes bodyTypes) const {
    return std::ranges::find(entreeStepsAvailable, bodyTypes) != entreeStepsAvailable.end();
}

bool LevelTemplate::CanFixBodyPart() const {
    return std::ranges::any_of(entreeStepsAvailable, [](EntreeTypes type) {
        const auto value = static_cast<int32_t>(type);
        // Compares numeric values, so the order of EntreeTypes matters: an enumerator placed
        // between either pair of ends counts as a body-part repair.
        return (value >= static_cast<int32_t>(EntreeTypes::FixHead) &&
                value <= static_cast<int32_t>(EntreeTypes::FixRightLeg)) ||
               (value >= static_cast<int32_t>(EntreeTypes::FixRightUpperArm) &&
                value <= static_cast<int32_t>(EntreeTypes::FixLeftLowerLeg));
    });
}

}  // namespace Glimmora
