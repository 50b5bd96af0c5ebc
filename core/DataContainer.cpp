#include "core/DataContainer.h"

#include "engine/GameObject.h"

namespace Glimmora {

void DataContainer::Awake() {
    if (DataContainer* live = instance.Get(); live && live != this && !live->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}

void DataContainer::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace Glimmora
