/*
 * Turns 64-bit draws from a two-word state into integers, floats, points and GUID text. Seed
 * expands one number into that state and Next advances it; the other draws all come from Next, so
 * the same seed and the same order of calls repeat the same results. The shared generator starts
 * from seed 0 until it is seeded again. GUIDs have their own generator behind a mutex, so making
 * one does not shift the game's sequence.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <random>

#include "engine/time/Clock.h"

namespace eng {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    _state[0] = SplitMix64(x);
    _state[1] = SplitMix64(x);
    // An all-zero state would stay zero, and Next would return 0 forever.
    if (_state[0] == 0 && _state[1] == 0) _state[1] = 1;
}

// xoroshiro128+ (Blackman and Vigna, 2016; parameters 24, 16, 37).
uint64_t Random::Next() {
    const uint64_t s0 = _state[0];
    uint64_t s1 = _state[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    _state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    _state[1] = Rotl(s1, 37);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting because the distance can exceed an int: -2147483648 to 2147483647
    // gives 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    // For span 10 the limit is 18446744073709551610, so the six highest draws are retried.
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 high bits over 2^24 - 1: both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(Next() >> 40) / 16777215.0);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        // Braces fix the evaluation order, so X takes the first draw and Y the second with any
        // compiler.
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

float Random::Range(float min, float max) {
    const double v = static_cast<double>(Next() >> 40) / 16777215.0;
    const double r = static_cast<double>(min) + (static_cast<double>(max) - min) * v;
    const float lo = std::min(min, max), hi = std::max(min, max);
    // Rounding to float could step just past an end; sorted ends also let min be greater than max.
    return std::clamp(static_cast<float>(r), lo, hi);
}

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

void Random::SeedSharedFromClock() { Shared().Seed(static_cast<uint64_t>(Clock::NowMs())); }

namespace {

struct GuidSource {
    std::mutex mutex;
    Random random{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32) ^
                  static_cast<uint64_t>(Clock::NowMs())};
};

GuidSource& Guids() {
    static GuidSource source;
    return source;
}

}  // namespace

void SeedGuids(uint64_t seed) {
    GuidSource& g = Guids();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.random.Seed(seed);
}

std::string NewGuid() {
    uint64_t hi, lo;
    {
        GuidSource& g = Guids();
        // Both halves are drawn under one lock, so two threads cannot interleave their draws.
        std::lock_guard<std::mutex> lock(g.mutex);
        hi = g.random.Next();
        lo = g.random.Next();
    }
    // Version 4, variant 10xx.
    hi = (hi & ~0xF000ull) | 0x4000ull;
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace eng
