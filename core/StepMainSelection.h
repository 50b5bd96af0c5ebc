#pragma once
// The step after the customization block that opens the outfit's category menu. For now it only takes the main
// selection bar away, so the bar of the categories does not stay over the steps after them; the camera's glide to
// the selection pose, the category menu and its next button come with the step's own content.
#include "core/Step.h"

namespace Glimmora {

class StepMainSelection : public Step {
public:
    /// Hides the main selection bar.
    void OnStepStart() override;
};

}  // namespace Glimmora
