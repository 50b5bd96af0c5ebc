/*
 * Looks the doll up when needed and sets its flag; without a doll nothing happens.
 */
#include "doll/GayIdentifier.h"

#include "doll/DollNew.h"
#include "engine/Runtime.h"

namespace Glimmora {

void GayIdentifier::Mark(bool value) {
    if (!doll) doll = Engine::Runtime::Current().FindObjectOfType<DollNew>(true);
    if (DollNew* found = doll.Get()) found->isGay = value;
}

}  // namespace Glimmora
