#include "engine/Random.h"

#include <cmath>

namespace Engine {

namespace {

RandomState& State() { return Runtime::Current().Service<RandomState>(); }

// The engine's raw output is the same on every platform; the mappings below are ours so that a seed gives
// the same game everywhere (the standard distributions may differ between libraries).

float UnitInclusive(RandomState& state) {
    constexpr float kScale = 1.0f / 16777215.0f;  // 24 bits: every step exact in a float, 1 reachable
    return static_cast<float>(state.Next() >> 8) * kScale;
}

float SignedUnit(RandomState& state) { return UnitInclusive(state) * 2.0f - 1.0f; }

}  // namespace

RandomState::RandomState(Runtime& runtime) {
    uint64_t seed = runtime.Options().randomSeed;
    // Seeded from the wall clock, so a run at a set date draws the same numbers again.
    if (seed == 0) seed = static_cast<uint64_t>(runtime.GetWallClock().SerialNanoseconds());
    Seed(seed);
}

void RandomState::Seed(uint64_t seed) {
    std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    engine.seed(sequence);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    RandomState& state = State();
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below `threshold` would make the low values likelier; they are drawn again.
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = state.Next();
    while (draw < threshold) draw = state.Next();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    // std::lerp is exact at both ends and never leaves the bounds, even for ranges wider than FLT_MAX.
    return std::lerp(minInclusive, maxInclusive, UnitInclusive(State()));
}

float Random::Value() { return UnitInclusive(State()); }

Vector2 Random::InsideUnitCircle() {
    RandomState& state = State();
    for (;;) {
        Vector2 point(SignedUnit(state), SignedUnit(state));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    RandomState& state = State();
    for (;;) {
        Vector3 point(SignedUnit(state), SignedUnit(state), SignedUnit(state));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 Random::OnUnitSphere() {
    RandomState& state = State();
    for (;;) {
        Vector3 point(SignedUnit(state), SignedUnit(state), SignedUnit(state));
        float lengthSquared = glm::dot(point, point);
        // Points near the centre have no reliable direction.
        if (lengthSquared <= 1.0f && lengthSquared > 1.0e-6f) return point / std::sqrt(lengthSquared);
    }
}

void Random::InitState(int seed) { State().Seed(static_cast<uint32_t>(seed)); }

}  // namespace Engine
