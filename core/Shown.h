#pragma once
// Showing and hiding objects held by handle, the way every screen does it: an object that is gone is passed over.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

inline void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

/// The object of a component (a button, a text, an image).
template <class T>
void Show(const Engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

}  // namespace Glimmora
