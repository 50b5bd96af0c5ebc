/*
 * Passes the subscription on to each listed part, skipping entries whose handle gives null.
 */
#include "doll/DollCopyHandler.h"

#include "doll/DisableCloneComponents.h"

namespace Glimmora {

void DollCopyHandler::GetListToSubscribe() {
    for (const auto& ref : disableList)
        if (DisableCloneComponents* part = ref.Get()) part->SubscribeToDeleter();
}

}  // namespace Glimmora
