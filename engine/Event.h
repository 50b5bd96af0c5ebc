#pragma once
// Multicast events with zero to two arguments. A handler bound to an owner object is never called once that
// owner is destroyed or being destroyed, whatever the subscriber's unsubscribe discipline. Invocation runs over a
// snapshot, so handlers may add or remove handlers (the changes count from the next invocation). Each handler
// runs behind the engine's call boundary: one that raises an error is logged, and the other handlers and the
// code that raised the event go on.
#include "engine/CallBoundary.h"
#include "engine/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

bool IsOwnerAlive(ObjectId owner);  // defined with the object lifecycle

/// Identifies one subscription for removal.
struct Subscription {
    uint64_t token = 0;
    bool IsSet() const { return token != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler not tied to any object.
    Subscription Add(Handler handler) { return AddEntry(ObjectId{}, {}, std::move(handler)); }

    /// Adds a handler that lives no longer than `owner`.
    Subscription Add(const Object* owner, Handler handler) {
        return AddEntry(owner ? owner->Id() : ObjectId{}, {}, std::move(handler));
    }

    /// Adds a member function of `owner`; the same pair can be removed with Remove(owner, method).
    template <class C>
    Subscription Add(C* owner, void (C::*method)(Args...)) {
        return AddEntry(owner->Id(), MethodKey(method), [ref = Ref<C>(owner), method](Args... args) {
            if (C* target = ref.Get()) (target->*method)(args...);
        });
    }

    void Remove(Subscription subscription) {
        std::erase_if(entries, [&](const Entry& e) { return e.token == subscription.token; });
    }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        auto key = MethodKey(method);
        // Like removing a delegate: one matching entry goes, the latest first.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->owner == owner->Id() && it->method == key) {
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    /// Removes every handler of `owner`.
    void RemoveAll(const Object* owner) {
        if (!owner) return;
        std::erase_if(entries, [&](const Entry& e) { return e.owner == owner->Id(); });
    }
    void Clear() { entries.clear(); }

    void Invoke(Args... args) {
        if (entries.empty()) return;
        std::vector<Entry> snapshot = entries;
        for (const Entry& e : snapshot) {
            if (!e.owner.IsNull() && !IsOwnerAlive(e.owner)) continue;
            if (!StillSubscribed(e.token)) continue;
            CallBoundary::Run([&] { return CallBoundary::HandlerContext(e.owner); }, [&] { e.handler(args...); });
        }
        PruneDead();
    }
    void operator()(Args... args) { Invoke(args...); }

    bool HasHandlers() const { return !entries.empty(); }
    int HandlerCount() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        uint64_t token = 0;
        ObjectId owner;
        std::vector<unsigned char> method;
        Handler handler;

        Entry(uint64_t t, ObjectId o, std::vector<unsigned char> m, Handler h)
            : token(t), owner(o), method(std::move(m)), handler(std::move(h)) {}
        // Copies made by Instantiate follow the copied owner.
        Entry(const Entry& other)
            : token(other.token), owner(RemapScope::Map(other.owner)), method(other.method), handler(other.handler) {}
        Entry(Entry&&) = default;
        Entry& operator=(const Entry&) = default;
        Entry& operator=(Entry&&) = default;
    };

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Subscription AddEntry(ObjectId owner, std::vector<unsigned char> method, Handler handler) {
        static uint64_t nextToken = 1;
        Entry e{nextToken++, owner, std::move(method), std::move(handler)};
        entries.push_back(std::move(e));
        return Subscription{entries.back().token};
    }

    bool StillSubscribed(uint64_t token) const {
        for (const Entry& e : entries)
            if (e.token == token) return true;
        return false;
    }

    void PruneDead() {
        std::erase_if(entries, [](const Entry& e) { return !e.owner.IsNull() && ObjectRegistry::Resolve(e.owner) == nullptr; });
    }

    std::vector<Entry> entries;
};

}  // namespace Engine
