#include "engine/AnimatorSystem.h"

#include "engine/Animator.h"

#include <algorithm>

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& owner) : runtime(owner) {
    runtime.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

void AnimatorSystem::Register(Animator* animator) {
    if (std::find(animators.begin(), animators.end(), animator->Id()) == animators.end())
        animators.push_back(animator->Id());
}

void AnimatorSystem::Unregister(Animator* animator) {
    auto it = std::find(animators.begin(), animators.end(), animator->Id());
    if (it == animators.end()) return;
    if (stepping) {
        *it = ObjectId{};
    } else {
        animators.erase(it);
    }
}

int AnimatorSystem::RegisteredCount() const {
    return static_cast<int>(std::count_if(animators.begin(), animators.end(), [](ObjectId id) { return !id.IsNull(); }));
}

void AnimatorSystem::Update() {
    stepping = true;
    const size_t count = animators.size();  // animators enabled by an event start next frame
    for (size_t i = 0; i < count; ++i) {
        auto* animator = static_cast<Animator*>(ObjectRegistry::Resolve(animators[i]));
        if (!animator || animator->IsMarkedForDestroy() || !animator->IsActiveAndEnabled()) continue;
        float seconds = animator->unscaledTime ? runtime.unscaledDeltaTime : runtime.deltaTime;
        if (animator->EnabledFrame() == runtime.frameCount) seconds = 0.0f;
        animator->Step(seconds);
    }
    stepping = false;
    std::erase_if(animators, [](ObjectId id) { return id.IsNull() || !ObjectRegistry::Resolve(id); });
}

}  // namespace Engine
