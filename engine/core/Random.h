#pragma once
// Random numbers: one shared seedable generator, private generators on request, GUIDs.
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0);

    void Seed(uint64_t seed);
    // Integer in [min, max) (max excluded); returns min when max <= min.
    int Range(int min, int max);
    // Float in [min, max] (both ends included).
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    // A point inside or on the unit circle / unit sphere, uniformly spread (rejection sampling, so
    // it uses only this generator's draws and plain arithmetic).
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // Raw 64-bit draw (xoroshiro128+ seeded through splitmix64: the same on every platform).
    uint64_t Next();

    // The shared generator the game draws from (main thread).
    static Random& Shared();
    // Seeds the shared generator from the device clock's milliseconds.
    static void SeedSharedFromClock();

private:
    uint64_t _state[2];
};

// A new random GUID text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"); thread-safe, its own generator.
std::string NewGuid();
// Tests and reproducible runs: fixes the GUID sequence.
void SeedGuids(uint64_t seed);

}  // namespace eng
