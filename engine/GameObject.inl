#pragma once
// Template bodies of GameObject and Component look-ups.
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Engine {

template <class T>
std::unique_ptr<Transform> GameObject::MakeTransform() {
    static_assert(std::is_base_of_v<Transform, T>, "CreateWithTransform needs a Transform type");
    auto transform = std::make_unique<T>();
    transform->traits = &ComponentTraits::Of<T>();
    return transform;
}

template <class T>
GameObject* GameObject::CreateWithTransform(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent, MakeTransform<T>());
}

template <class T>
GameObject* GameObject::CreatePrefabWithTransform(std::string name) {
    return CreatePrefabRoot(std::move(name), MakeTransform<T>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->traits = &ComponentTraits::Of<T>();
    Attach(std::move(component));
    return raw;
}

/// The component as a T when it is one and lives on; null otherwise.
template <class T>
T* LiveComponentAs(Component* c) {
    if (c->IsMarkedForDestroy()) return nullptr;
    return ComponentCast<std::remove_cv_t<T>>::From(c);
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (T* typed = LiveComponentAs<T>(c.get())) return typed;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentAt(int n) const {
    int seen = 0;
    for (const auto& c : components) {
        if (T* typed = LiveComponentAs<T>(c.get())) {
            if (seen == n) return typed;
            ++seen;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (T* typed = LiveComponentAs<T>(c.get())) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy && !IsPrefab()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform->Children()) {
        GameObject* go = child->GetGameObject();
        if (!includeInactive && !go->ActiveSelf()) continue;
        if (T* found = go->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy && !IsPrefab()) return found;
    auto own = GetComponents<T>();
    found.insert(found.end(), own.begin(), own.end());
    for (Transform* child : transform->Children()) {
        GameObject* go = child->GetGameObject();
        if (!includeInactive && !go->ActiveSelf()) continue;
        auto more = go->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (!includeInactive && !go->ActiveInHierarchy() && !go->IsPrefab()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner ? owner->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    FirstSceneObject(includeInactive, [&found](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (GameObject* go : SceneObjects(includeInactive))
        for (T* c : go->GetComponents<T>()) found.push_back(c);
    return found;
}

/// The one object of type T in the loaded scenes, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
