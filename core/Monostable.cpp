/*
 * Compares each fed value with the stored one and raises the event on a difference.
 */
#include "core/Monostable.h"

namespace Glimmora {

void Monostable::Update(bool continuous) {
    if (continuous == _monostable) return;
    // Stored before the event, so a listener that feeds the same value back stops at the check
    // above.
    _monostable = continuous;
    onEdgeUpdate.Invoke(continuous);
}

}  // namespace Glimmora
