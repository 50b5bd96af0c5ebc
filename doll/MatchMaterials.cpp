/*
 * On an allowed enabling a coroutine clones the source's first two materials at once, but the
 * renderer receives them at the end of the frame. Until then the clones sit in pending; afterwards
 * they move to copies. That order lets the previous set be destroyed after the renderer has been
 * given the new one.
 */
#include "doll/MatchMaterials.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <fmt/format.h>

namespace Glimmora {

// The two lists start empty because they own what they hold: sharing the handles would let two
// components destroy the same materials.
MatchMaterials::MatchMaterials(const MatchMaterials& other)
    : Component(other), ObjectToMatch(other.ObjectToMatch), matchedOnceOnly(other.matchedOnceOnly),
      hasMatched(other.hasMatched) {}

void MatchMaterials::OnEnable() {
    if (matchedOnceOnly && hasMatched) return;
    StartCoroutine(Match());
}

Engine::Routine MatchMaterials::Match() {
    hasMatched = true;
    Engine::Renderer* own = GetComponent<Engine::Renderer>();
    const Engine::Renderer* source = ObjectToMatch.Get();
    // Both renderers need two slots; with fewer there is nothing sound to copy.
    if (!own || !source || own->MaterialCount() < 2 || source->MaterialCount() < 2) {
        Engine::Log::Warning(fmt::format("MatchMaterials on '{}': both renderers need two material slots", GetName()));
        co_return;
    }
    std::vector<Engine::Ref<Engine::Material>> materials;  // held by handle across the wait
    for (Engine::Material* material : own->SharedMaterials()) materials.emplace_back(material);
    const std::vector<Engine::Material*> theirs = source->SharedMaterials();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Free(pending);  // a match stopped before it showed its copies
    for (size_t slot = 0; slot < 2; ++slot) {
        // An empty source slot leaves the renderer's own material in place. With slot 0 empty and
        // slot 1 filled, only materials[1] is replaced; slots from 2 on are kept too.
        if (!theirs[slot]) continue;
        auto* copy = runtime.CreateOwned<Engine::Material>(*theirs[slot]);
        copy->SetName(theirs[slot]->GetName());
        pending.emplace_back(copy);
        materials[slot] = copy;
    }
    // After every other change of this frame, as the renderer is drawn with them.
    co_await Engine::WaitEndOfFrame();
    // The renderer is looked up again because it may have gone during the wait.
    if (Engine::Renderer* renderer = GetComponent<Engine::Renderer>()) {
        std::vector<Engine::Material*> slots;
        for (const auto& material : materials) slots.push_back(material.Get());
        renderer->SetSharedMaterials(slots);
    }
    Free(copies);
    copies = std::move(pending);
    pending.clear();
}

void MatchMaterials::Free(std::vector<Engine::Ref<Engine::Material>>& list) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    for (const auto& copy : list)
        if (Engine::Material* material = copy.Get()) runtime.DestroyObjectAsset(material);
    list.clear();
}

void MatchMaterials::OnDestroy() {
    Free(pending);
    Free(copies);
}

}  // namespace Glimmora
