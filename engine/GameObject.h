#pragma once
// A named object in a scene: tag, layer, active flag, an ordered place in the hierarchy (kept by its Transform)
// and its components. Created through the runtime; destroyed at the end of the frame in which Destroy is called.
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;
class Runtime;

/// Which scene an object belongs to.
enum class SceneSlot : int { Prefab = -1, Persistent = 0 };

class GameObject : public Object {
public:
    /// Creates an active object at the root of the scene being built or the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    /// Creates the root of a template kept outside every scene: never active, never updated, copied by Instantiate.
    static GameObject* CreatePrefab(std::string name);
    /// Creates an object whose transform is of type T (a RectTransform for UI).
    template <class T>
    static GameObject* CreateWithTransform(std::string name, GameObject* parent = nullptr);
    /// Creates a template root whose transform is of type T (a UI template).
    template <class T>
    static GameObject* CreatePrefabWithTransform(std::string name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* GetTransform() const { return transform; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activation runs Awake (once) and OnEnable; deactivation runs OnDisable and stops sequences and delayed calls.
    void SetActive(bool value);
    bool IsPrefab() const { return scene == static_cast<int>(SceneSlot::Prefab); }
    int SceneHandle() const { return scene; }

    /// Adds a component; on an active object outside scene building its Awake and OnEnable run at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    /// The Nth (0-based) component of type T on this object, or null.
    template <class T>
    T* GetComponentAt(int n) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Self first, then children depth-first; inactive objects only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Calls ReceiveMessage on every enabled component; true when one handled it.
    bool SendMessage(std::string_view method, const MessageArgs& args = {});

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    explicit GameObject(ReservedId reserved) : Object(reserved) {}
    static GameObject* CreatePrefabRoot(std::string name, std::unique_ptr<Transform> transform);
    /// A transform of type T that copies (Instantiate) as a T.
    template <class T>
    static std::unique_ptr<Transform> MakeTransform();
    void Attach(std::unique_ptr<Component> component);

    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    int scene = static_cast<int>(SceneSlot::Persistent);
    uint64_t creationSerial = 0;
    size_t runtimeSlot = 0;  // its place in the runtime's object list, so freeing it needs no search
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;  // [0] is the transform
};

/// Free functions in the engine's usual vocabulary.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
/// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);
/// Copies a template or live object with its whole hierarchy; references inside the copy point to the copies.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(originalComponent->GetGameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace Engine

#include "engine/GameObject.inl"
