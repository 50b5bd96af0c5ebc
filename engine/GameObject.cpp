/*
 * Creates objects, attaches components to them, passes messages to those components and forwards
 * lifetime requests. The current Runtime does the real work of creating, activating, copying and
 * destroying; the functions here prepare the call and hand it over. Changes to an object's
 * components or active flag are announced through Structure::Changed before the runtime is told.
 */
#include "engine/GameObject.h"

#include "engine/CallBoundary.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Engine {

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(objectName), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreatePrefab(std::string objectName) {
    return CreatePrefabRoot(std::move(objectName), std::make_unique<Transform>());
}

GameObject* GameObject::CreatePrefabRoot(std::string objectName, std::unique_ptr<Transform> transform) {
    Runtime& runtime = Runtime::Current();
    int saved = runtime.CurrentSceneHandle();
    // The prefab slot is set around this one creation only, so objects created afterwards do not
    // land among the templates.
    runtime.SetActiveSceneHandle(static_cast<int>(SceneSlot::Prefab));
    GameObject* root = runtime.CreateObject(std::move(objectName), nullptr, std::move(transform));
    runtime.SetActiveSceneHandle(saved);
    return root;
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The plain pointer is taken first because the unique_ptr is empty once moved into the list.
    Component* raw = component.get();
    raw->owner = this;
    // A component that arrives without traits is given those of Transform.
    if (!raw->traits) raw->traits = &ComponentTraits::Of<Transform>();
    components.push_back(std::move(component));
    Structure::Changed();
    Runtime::Current().OnComponentAttached(raw);
}

void GameObject::SetActive(bool value) {
    // Setting the same value again must not notify the runtime a second time.
    if (activeSelf == value) return;
    activeSelf = value;
    Structure::Changed();
    Runtime::Current().ActivateChanged(this);
}

bool GameObject::SendMessage(std::string_view method, const MessageArgs& args) {
    bool handled = false;
    std::vector<ObjectId> ids;
    // Handlers may add or remove components, which would break a walk over the live list, so the
    // ids are collected first and each is resolved again just before its call.
    for (auto& c : components) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (!c || c->IsMarkedForDestroy() || !c->Enabled()) continue;
        // A handler that fails still counts as handled: the message had a receiver.
        auto context = [&, self = Id()] { return fmt::format("{} of {}", method, CallBoundary::NameOf(self)); };
        // ReceiveMessage stands left of the || so that it still runs after an earlier component
        // has handled the message.
        if (!CallBoundary::Run(context, [&] { handled = c->ReceiveMessage(method, args) || handled; })) handled = true;
    }
    return handled;
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    // A zero or negative delay marks the object at once.
    if (delay > 0.0f) {
        // A delayed destroy is a delayed call of the object's transform, so it dies with the object.
        Ref<GameObject> ref(object);
        object->GetTransform()->Invoke([ref] { Destroy(ref.Get()); }, delay, "Destroy");
        return;
    }
    Runtime::Current().MarkForDestroy(object);
}

void Destroy(Component* component) {
    if (component) Runtime::Current().MarkForDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) { Runtime::Current().MoveToPersistent(object); }

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return Runtime::Current().InstantiateHierarchy(original, parent, worldPositionStays);
}

}  // namespace Engine
