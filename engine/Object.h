#pragma once
// Every engine object (game objects, components, assets) has an id in one process-wide registry. Game code keeps
// references as Ref<T>: an id that reads null once the object is gone, so nothing can dangle whatever order
// objects die in. Raw pointers obtained from a Ref live for one call at most.
#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct ObjectId {
    uint32_t index = 0;       // slot in the registry; 0 is never used, so a default id is null
    uint32_t generation = 0;  // bumped each time the slot is freed

    bool IsNull() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

/// The slot table behind every Ref. Single-threaded like the rest of the engine.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    /// Reserves an id whose object is bound later (copies made by Instantiate).
    static ObjectId Reserve();
    static void Bind(ObjectId id, Object* object);
    static Object* Resolve(ObjectId id) {
        if (id.index >= slotCount) return nullptr;
        const Slot& slot = slotData[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();
    /// Bumped whenever an object is freed: a pointer taken while it still reads the same is still good.
    static uint64_t Epoch() { return epoch; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1);  // slot 0 stays empty: the null id
        return slots;
    }
    // Every handle's Get reads the table: through these, set after each growth, a read is inline and checks no
    // guard of a function's static. Zero before the first object, when every id reads as null.
    static inline const Slot* slotData = nullptr;
    static inline size_t slotCount = 0;
    static std::vector<uint32_t>& FreeList();
    static inline uint64_t epoch = 0;
};

/// A copied object's (or component's) registry index and the id reserved for its copy.
struct RemapEntry {
    uint32_t source = 0;
    ObjectId copy;
};

/// While alive, copying an Object or a Ref maps ids of the copied hierarchy to their copies (Instantiate).
class RemapScope {
public:
    /// `sortedIds` is sorted by source index and outlives the scope.
    explicit RemapScope(std::span<const RemapEntry> sortedIds);
    ~RemapScope();
    RemapScope(const RemapScope&) = delete;
    RemapScope& operator=(const RemapScope&) = delete;

    /// The id of the copy of `id` when a remap is active and `id` is part of the copied hierarchy, else `id`.
    static ObjectId Map(ObjectId id) {
        if (!current) return id;
        // Every reference a copied component holds comes through here: a search of one flat block, no hashing.
        const std::span<const RemapEntry> ids = current->ids;
        auto it = std::lower_bound(ids.begin(), ids.end(), id.index,
                                   [](const RemapEntry& entry, uint32_t index) { return entry.source < index; });
        if (it == ids.end() || it->source != id.index) return id;
        return it->copy;
    }
    static bool Active() { return current != nullptr; }

private:
    std::span<const RemapEntry> ids;  // source index -> copy id (generation checked at build)
    RemapScope* previous = nullptr;
    static inline RemapScope* current = nullptr;
};

class Runtime;

/// Which objects and components are live, active and enabled, and how objects nest, as one number that every
/// such change bumps: caches of passes over the hierarchy (the UI layout) compare it instead of walking again.
class Structure {
public:
    static uint64_t Version() { return version; }
    static void Changed() { ++version; }

private:
    static inline uint64_t version = 1;
};

class Object {
public:
    Object();
    virtual ~Object();
    /// A copy is a new object with its own id; inside Instantiate it takes the id reserved for it.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }

    ObjectId Id() const { return id; }
    /// Destroy was called; the object is freed at the end of the frame and gets no further calls.
    bool IsMarkedForDestroy() const { return markedForDestroy; }
    virtual std::string GetName() const { return name; }
    virtual void SetName(std::string newName) { name = std::move(newName); }

protected:
    /// Takes an id reserved earlier (copies made by Instantiate).
    struct ReservedId {
        ObjectId id;
    };
    explicit Object(ReservedId reserved);
    friend class Runtime;

    std::string name;
    bool markedForDestroy = false;

private:
    ObjectId id;
};

/// A reference that cannot dangle: Get() answers null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id(object ? object->Id() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id(other.IdForCast()) {}
    Ref(const Ref& other) : id(RemapScope::Map(other.id)) {}
    Ref& operator=(const Ref& other) {
        id = RemapScope::Map(other.id);
        return *this;
    }

    /// The object, or null when it was never set or is gone.
    T* Get() const {
        if (id.IsNull()) return nullptr;
        return static_cast<T*>(ObjectRegistry::Resolve(id));
    }
    T* operator->() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return !id.IsNull(); }
    void Reset() { id = {}; }
    ObjectId IdForCast() const { return id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id;
};

[[noreturn]] void FailNullRef(const char* typeName);

template <class T>
T* Ref<T>::operator->() const {
    T* object = Get();
    if (!object) FailNullRef(typeid(T).name());
    return object;
}

/// A Ref to a component of some type, dynamic-cast on read; for fields typed by a base.
template <class T>
T* Resolve(ObjectId id) {
    return dynamic_cast<T*>(ObjectRegistry::Resolve(id));
}

}  // namespace Engine
