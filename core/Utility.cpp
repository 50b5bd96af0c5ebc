/*
 * Tells whether a finger rests on interface that blocks the scene, and picks one child of a parent
 * by index as the preferred camera or as the sole active object. The newest helper takes over
 * `instance`, and an older one leaves that reference alone when it is destroyed.
 */
#include "core/Utility.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"

#include <algorithm>

namespace Glimmora {

namespace {

constexpr int kChosenPriority = 11;
constexpr int kOtherPriority = 10;

}  // namespace

void Utility::Awake() {
    instance = this;
    fingerId = 0;
}

void Utility::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool Utility::CustomIsFingerOverUI() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events || !events->IsPointerOverGameObject(fingerId)) return false;
    pointer.eventSystem = events;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    // The first touch takes precedence; the mouse position serves when no finger is down.
    pointer.position = Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position
                                                        : Engine::Vector2(mouse.x, mouse.y);
    hit.clear();
    events->RaycastAll(pointer, hit);
    // The event system has already reported the pointer over an object, so an empty list counts as
    // blocked.
    if (hit.empty()) return true;
    // One result without the tag is enough to block, even beneath tagged ones; a result whose
    // object is gone blocks as well.
    return std::ranges::any_of(hit, [](const Engine::RaycastResult& result) {
        const Engine::GameObject* object = result.gameObject.Get();
        return !object || !object->CompareTag(kIgnoreRaycastTag);
    });
}

void Utility::ChangeVirtualCamera(Engine::Transform* parent, int index) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
        if (auto* camera = child->GetComponent<Engine::VirtualCamera>()) {
            camera->priority = i == index ? kChosenPriority : kOtherPriority;
        } else {
            Engine::Log::Warning(child->GetName() + " has no virtual camera component");
        }
    }
}

void Utility::DeactivateChildrenExceptIndex(Engine::Transform* parent, int index) {
    if (!parent) return;
    // An index that matches no child, such as -1, deactivates all of them.
    for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->GetGameObject()->SetActive(i == index);
}

}  // namespace Glimmora
