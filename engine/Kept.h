#pragma once
// A value worked out from state that one version number tracks, kept with the version it was worked out at, for
// answers asked for far more often than that state changes.
#include <cstdint>

namespace Engine {

template <class T>
class Kept {
public:
    Kept() = default;
    // A copy keeps none: what it held was worked out for the original.
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
        version = 0;
        return *this;
    }

    /// The kept value when it was worked out at `current` (never 0), else what `work` gives, kept from now on.
    template <class Work>
    const T& At(uint64_t current, Work&& work) {
        if (version != current) {
            value = work();
            version = current;
        }
        return value;
    }

private:
    uint64_t version = 0;
    T value{};
};

}  // namespace Engine
