#pragma once
// On a part of a doll that clients carry copies of: once subscribed, the game manager's ComponentDeleter strips
// the part and its shown descendants of colliders, overlays, paintable registrations with their change counters,
// and rigid bodies, so a copy is only looked at. It stays subscribed until destroyed; a later raise finds nothing
// left. Removals take effect at the end of the frame.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Paintable.h"
#include "engine/Rigidbody.h"

#include <vector>

namespace Glimmora {

class OverlayController;

class DisableCloneComponents : public Engine::Component {
public:
    // Scratch holders: each removal fills one, works through it and clears it again.
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<Engine::Ref<Engine::Collider>> colInChildren;
    std::vector<Engine::Ref<OverlayController>> overlayInChildren;
    std::vector<Engine::Ref<Engine::Paintable>> paintableArray;
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;

    /// Adds the four removals, in order, to the game manager's ComponentDeleter.
    void SubscribeToDeleter();
    void OnDestroy() override;

    void RemoveColliders();
    void RemoveOverlay();
    /// Destroys each paintable's change counter, then unregisters the paintable textures on its object.
    void RemovePaintables();
    void RemoveRigidbodies();
    /// Not among the subscribed removals: for scene bindings.
    void RemoveChangeCounter();
};

}  // namespace Glimmora
