#pragma once
// The components an engine service steps each frame (animators, particle systems, audio sources), held by
// handle. A pass visits those listed when it began; one added during a pass waits for the next, one removed
// during a pass is skipped, and destroyed ones drop out by themselves.
#include "engine/Object.h"

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class SteppedComponents {
public:
    /// Lists `component` (once).
    void Add(const T* component) {
        if (std::find(ids.begin(), ids.end(), component->Id()) == ids.end()) ids.push_back(component->Id());
    }

    /// Takes `component` off; during a pass it is skipped from then on.
    void Remove(const T* component) {
        auto it = std::find(ids.begin(), ids.end(), component->Id());
        if (it == ids.end()) return;
        if (stepping) {
            *it = ObjectId{};
        } else {
            ids.erase(it);
        }
    }

    /// Components listed.
    int Count() const {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](ObjectId id) { return !id.IsNull(); }));
    }

    /// Calls `step(component)` for every listed component that lives and is not marked for destroy.
    template <class F>
    void StepAll(F&& step) {
        struct Pass {
            bool& flag;
            explicit Pass(bool& f) : flag(f) { flag = true; }
            ~Pass() { flag = false; }
        };
        {
            Pass pass(stepping);
            const size_t count = ids.size();
            for (size_t i = 0; i < count; ++i) {
                // Only components of type T are ever listed, and a freed id no longer resolves.
                auto* component = static_cast<T*>(ObjectRegistry::Resolve(ids[i]));
                if (!component || component->IsMarkedForDestroy()) continue;
                step(*component);
            }
        }
        std::erase_if(ids, [](ObjectId id) { return id.IsNull() || !ObjectRegistry::Resolve(id); });
    }

private:
    std::vector<ObjectId> ids;
    bool stepping = false;
};

}  // namespace Engine
