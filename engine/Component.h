#pragma once
// The base of every behaviour attached to a game object. The runtime calls the lifecycle methods in the frame
// order documented in docs/ARCHITECTURE.md; only components that override Update, LateUpdate or FixedUpdate are
// visited each frame.
#include "engine/Object.h"
#include "engine/Routine.h"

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

    template <class T>
    static const ComponentTraits& Of();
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
        return t;
    }();
    return traits;
}

}  // namespace Engine
