#pragma once
// The base of every behaviour attached to a game object. The runtime calls the lifecycle methods in the frame
// order documented in docs/ARCHITECTURE.md; only components that override Update, LateUpdate or FixedUpdate are
// visited each frame.
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Collider;
class Component;

/// Extra values an animation event or a message may carry.
struct MessageArgs {
    float floatValue = 0.0f;
    int intValue = 0;
    std::string stringValue;
};

/// What the runtime knows about a component type, captured when it is added.
struct ComponentTraits {
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = false;
    int executionOrder = 0;  // lower runs creation-time work first (static constexpr int kExecutionOrder)
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    const char* typeName = "";
    int typeId = 0;  // the class's own number, dense from 0 in the order classes are first added

    template <class T>
    static const ComponentTraits& Of();
    /// The next unused class number.
    static int NextTypeId();
};

/// Whether a component is a T, looked up by its class number: the first query of a pair of classes asks
/// dynamic_cast (which compares type names along the hierarchy) and the answer is kept, so every later query of
/// that pair reads one table entry. T may be a component class, a base of some, or an interface they implement.
/// Game code runs on one thread, so the table needs no lock.
template <class T>
class ComponentCast {
public:
    static T* From(Component* component);

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MAX;
    // Per class number: not asked yet, not a T, or where the T lies in such an object (for interfaces, which
    // static_cast cannot reach from a Component).
    static inline std::vector<std::ptrdiff_t> answers;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Lifecycle, called by the runtime (see the frame order). Public so traits can see overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // Physics contacts (trigger colliders), on the physics step.
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // The pointer pressed on this object's collider through the main camera.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    /// A named message (animation events, SendMessage); answer true when handled.
    virtual bool ReceiveMessage(std::string_view method, const MessageArgs& args);

    GameObject* GetGameObject() const { return owner; }
    Transform* GetTransform() const;
    std::string GetName() const override;
    void SetName(std::string newName) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled; }
    /// Enabling calls OnEnable (and queues Start), disabling calls OnDisable; sequences keep running.
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }
    const ComponentTraits& Traits() const { return *traits; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Starts a sequence owned by this component and runs it up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    /// Calls `method` after `delay` seconds of game time; `repeatRate` > 0 repeats it. Dies with the object.
    void Invoke(std::function<void()> method, float delay, std::string label = {}, float repeatRate = 0.0f);
    /// Cancels every delayed call of this component, or only those with `label`.
    void CancelInvoke(std::string_view label = {});
    bool IsInvoking(std::string_view label = {}) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentLists;

    GameObject* owner = nullptr;
    const ComponentTraits* traits = nullptr;
    uint64_t creationSerial = 0;
    bool enabled = true;
    bool awoken = false;
    bool onEnableCalled = false;  // OnEnable ran and OnDisable has not since
    bool started = false;
    bool startQueued = false;
    bool destroyCalled = false;
    int listSlot[3] = {-1, -1, -1};  // positions in the update, late-update and fixed-update lists
};

template <class T>
const ComponentTraits& ComponentTraits::Of() {
    static const ComponentTraits traits = [] {
        ComponentTraits t;
        t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        if constexpr (requires { T::kExecutionOrder; }) t.executionOrder = T::kExecutionOrder;
        if constexpr (std::is_copy_constructible_v<T>) {
            t.clone = [](const Component& source) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(source));
            };
        }
        t.typeName = typeid(T).name();
        t.typeId = NextTypeId();
        return t;
    }();
    return traits;
}

template <class T>
T* ComponentCast<T>::From(Component* component) {
    const auto id = static_cast<size_t>(component->Traits().typeId);
    if (id >= answers.size()) answers.resize(id + 1, kUnknown);
    const std::ptrdiff_t answer = answers[id];
    if (answer == kNotA) return nullptr;
    if (answer == kUnknown) {
        T* typed = dynamic_cast<T*>(component);
        answers[id] = typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : kNotA;
        return typed;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer);
    }
}

}  // namespace Engine
