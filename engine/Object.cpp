/*
 * Hands out registry ids and ties them to object lifetimes: constructors bind a slot, the
 * destructor frees it. Freeing bumps the slot's generation, so ids held elsewhere stop resolving
 * before the slot is reused. Copies made under a RemapScope take ids reserved beforehand.
 */
#include "engine/Object.h"

#include "engine/Log.h"

#include <cassert>
#include <cstdlib>
#include <stdexcept>

namespace Engine {

std::vector<uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

ObjectId ObjectRegistry::Reserve() {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index = 0;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Growth may move the table, so the pointer and count that Resolve reads are refreshed
        // here.
        slotData = slots.data();
        slotCount = slots.size();
    }
    slots[index].object = nullptr;
    return ObjectId{index, slots[index].generation};
}

void ObjectRegistry::Bind(ObjectId id, Object* object) {
    auto& slots = Slots();
    assert(id.index < slots.size() && slots[id.index].generation == id.generation);
    slots[id.index].object = object;
}

ObjectId ObjectRegistry::Register(Object* object) {
    ObjectId id = Reserve();
    Bind(id, object);
    return id;
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    // A null, stale or repeated id is ignored, so one freeing puts the slot on the free list once.
    if (id.IsNull() || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    ++epoch;
    ++slot.generation;
    // After 4294967295 the count wraps to 0, which is skipped to stay distinct from a default id's
    // generation.
    if (slot.generation == 0) slot.generation = 1;
    FreeList().push_back(id.index);
}

size_t ObjectRegistry::LiveCount() {
    size_t count = 0;
    for (const Slot& slot : Slots())
        if (slot.object) ++count;
    return count;
}

RemapScope::RemapScope(std::span<const RemapEntry> sortedIds) : ids(sortedIds), previous(current) {
    current = this;
}
// Scopes nest, so they must end in reverse order of creation.
RemapScope::~RemapScope() { current = previous; }

Object::Object() : id(ObjectRegistry::Register(this)) {}

Object::Object(const Object& other) : name(other.name) {
    ObjectId mapped = RemapScope::Map(other.id);
    // While the first copy holds the reserved id, another copy of the same source registers a
    // fresh one.
    if (mapped != other.id && ObjectRegistry::Resolve(mapped) == nullptr) {
        id = mapped;
        ObjectRegistry::Bind(id, this);
    } else {
        id = ObjectRegistry::Register(this);
    }
}

Object::Object(ReservedId reserved) : id(reserved.id) { ObjectRegistry::Bind(id, this); }

Object::~Object() { ObjectRegistry::Unregister(id); }

void FailNullRef(const char* typeName) {
    Log::Error(std::string("Null reference to ") + typeName);
    throw std::logic_error(std::string("Null reference to ") + typeName);
}

}  // namespace Engine
