/*
 * Strips an object of its interactive components, one kind per method, when the game manager
 * raises ComponentDeleter. Each subscribed removal searches the object afresh, fills its holder,
 * handles what it found and empties the holder, so no list is carried over to the next raise.
 * Paintables are treated differently from the rest: they stay in place and lose only their counter
 * and their registered textures.
 */
#include "doll/DisableCloneComponents.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "minigames/OverlayController.h"

namespace Glimmora {

namespace {

template <class T>
void Fill(std::vector<Engine::Ref<T>>& holder, const std::vector<T*>& found) {
    // Replaces whatever the holder had, turning each raw pointer into a handle.
    holder.assign(found.begin(), found.end());
}

template <class T>
void DestroyAll(std::vector<Engine::Ref<T>>& holder) {
    // Destruction is deferred, so a component found by two searches is still there the second
    // time; the mark keeps it from being destroyed twice.
    for (const auto& ref : holder)
        if (T* component = ref.Get(); component && !component->IsMarkedForDestroy()) Engine::Destroy(component);
    holder.clear();
}

}  // namespace

void DisableCloneComponents::SubscribeToDeleter() {
    GameManager* game = GameManager::instance.Get();
    // Without a game manager nothing is subscribed, and this class does not try again by itself.
    if (!game) return;
    game->ComponentDeleter.Add(this, &DisableCloneComponents::RemoveColliders);
    game->ComponentDeleter.Add(this, &DisableCloneComponents::RemoveOverlay);
    game->ComponentDeleter.Add(this, &DisableCloneComponents::RemovePaintables);
    game->ComponentDeleter.Add(this, &DisableCloneComponents::RemoveRigidbodies);
}

void DisableCloneComponents::OnDestroy() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // Mirrors SubscribeToDeleter pair by pair; a handler added there needs its counterpart here,
    // or it stays registered after this part is gone.
    game->ComponentDeleter.Remove(this, &DisableCloneComponents::RemoveColliders);
    game->ComponentDeleter.Remove(this, &DisableCloneComponents::RemoveOverlay);
    game->ComponentDeleter.Remove(this, &DisableCloneComponents::RemovePaintables);
    game->ComponentDeleter.Remove(this, &DisableCloneComponents::RemoveRigidbodies);
}

void DisableCloneComponents::RemoveColliders() {
    Fill(colliders, GetGameObject()->GetComponents<Engine::Collider>());
    DestroyAll(colliders);
    Fill(colInChildren, GetGameObject()->GetComponentsInChildren<Engine::Collider>());
    DestroyAll(colInChildren);
}

void DisableCloneComponents::RemoveOverlay() {
    Fill(overlayInChildren, GetGameObject()->GetComponentsInChildren<OverlayController>());
    DestroyAll(overlayInChildren);
}

void DisableCloneComponents::RemovePaintables() {
    Fill(paintableArray, GetGameObject()->GetComponentsInChildren<Engine::Paintable>());
    for (const auto& ref : paintableArray) {
        Engine::Paintable* paintable = ref.Get();
        if (!paintable) continue;
        // The counter goes before the textures are unregistered.
        if (auto* counter = paintable->GetComponent<Engine::PaintChangeCounter>()) Engine::Destroy(counter);
        // Only textures on the paintable's own object are taken; those on a child are reached
        // through a paintable of that child.
        for (Engine::PaintableTexture* texture : paintable->GetGameObject()->GetComponents<Engine::PaintableTexture>())
            paintable->Unregister(texture);
    }
    paintableArray.clear();
}

void DisableCloneComponents::RemoveRigidbodies() {
    Fill(rigidbodies, GetGameObject()->GetComponentsInChildren<Engine::Rigidbody>());
    DestroyAll(rigidbodies);
}

void DisableCloneComponents::RemoveChangeCounter() {
    for (auto* counter : GetGameObject()->GetComponentsInChildren<Engine::PaintChangeCounter>()) Engine::Destroy(counter);
}

}  // namespace Glimmora
