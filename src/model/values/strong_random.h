#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace model {

/// The model's random source: one generator for each thread, seeded from cryptographic bytes.
class StrongRandom {
public:
    /// Equal bounds give the lower bound; reversed bounds throw std::invalid_argument.
    static int32_t Next(int32_t inclusiveLower, int32_t exclusiveUpper);
    static int32_t Next(int32_t inclusiveLower, int32_t inclusiveUpper, bool upperInclusive);

    /// Rolls 0 to `outOf`, both included, and succeeds below `chance`.
    static bool Chance(int32_t chance, int32_t outOf);
};

/// Replaces this thread's draws while it lives. The source is asked only for ranges that hold a value.
class ScopedRandom {
public:
    using Source = std::function<int32_t(int32_t inclusiveLower, int32_t exclusiveUpper)>;

    explicit ScopedRandom(Source source);
    /// A repeatable sequence.
    explicit ScopedRandom(uint32_t seed);
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
    ~ScopedRandom();

private:
    Source _previous;
};

/// 64 cryptographic bits, for ids that must not be guessed. Never replaced.
int64_t NewRandomId();

/// A random GUID in its 36-character lower-case form. Never replaced.
std::string NewGuid();

}  // namespace model
