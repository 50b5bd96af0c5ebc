/*
 * Hides the worn dress while currentDressModel goes on naming it.
 */
#include "doll/CustomizeDress.h"

#include "core/Shown.h"

namespace Glimmora {

void CustomizeDress::TurnOffDress() { Show(currentDressModel, false); }

}  // namespace Glimmora
