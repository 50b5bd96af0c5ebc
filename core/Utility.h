#pragma once
// Shared helpers of the level screens: whether a touch lies over the UI, and switching cameras and children by
// index. One per scene; the newest is `instance`.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Glimmora {

class Utility : public Engine::Component {
public:
    /// UI carrying this tag lets touches through to the scene.
    static constexpr const char* kIgnoreRaycastTag = "IgnoreSomeRaycast";

    /// The newest helper; null when none exists.
    static inline Engine::Ref<Utility> instance;

    int fingerId = -1;  // the finger asked about; 0 once created
    Engine::PointerEventData pointer;         // reused for the UI raycast
    std::vector<Engine::RaycastResult> hit;  // reused results

    void Awake() override;
    void OnDestroy() override;

    /// The finger is over UI that does not let touches through.
    bool CustomIsFingerOverUI();
    /// The child at `index` of `parent` gets virtual-camera priority 11, every other child 10.
    void ChangeVirtualCamera(Engine::Transform* parent, int index);
    /// Only the child at `index` of `parent` stays active.
    void DeactivateChildrenExceptIndex(Engine::Transform* parent, int index);
};

}  // namespace Glimmora
