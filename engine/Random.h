#pragma once
// Random numbers for game code, from the current runtime's generator: seeded from RuntimeOptions::randomSeed
// (0 seeds it from the wall clock) and reseedable with InitState, so a seed always gives the same sequence.
#include "engine/Math.h"
#include "engine/Runtime.h"

#include <cstdint>
#include <random>

namespace Engine {

/// The runtime's generator (an engine service, so each runtime has its own sequence).
class RandomState : public EngineService {
public:
    explicit RandomState(Runtime& runtime);
    /// Restarts the sequence from `seed`.
    void Seed(uint64_t seed);
    /// The next 32 random bits.
    uint32_t Next() { return engine(); }

private:
    std::mt19937 engine;
};

class Random {
public:
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive], both ends included; the bounds are swapped when reversed.
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// A point inside or on the circle of radius 1.
    static Vector2 InsideUnitCircle();
    /// A point inside or on the sphere of radius 1.
    static Vector3 InsideUnitSphere();
    /// A point on the sphere of radius 1.
    static Vector3 OnUnitSphere();
    /// Restarts the current runtime's sequence from `seed` (tests, replays).
    static void InitState(int seed);
};

}  // namespace Engine
