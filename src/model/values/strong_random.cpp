/*
 * Draws pass through a source held for each thread, which StrongRandom asks and a ScopedRandom
 * swaps out for its lifetime. The default source is a Mersenne Twister seeded once from the
 * system's random bytes. Ids and GUIDs read those bytes directly, so a ScopedRandom does not make
 * them repeatable.
 */
#include "model/values/strong_random.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <cerrno>

#include <random>
#include <stdexcept>
#include <utility>

#include "model/values/arithmetic.h"

namespace model {
namespace {

ScopedRandom::Source Seeded(uint32_t seed) {
    return [generator = std::mt19937(seed)](int32_t lower, int32_t upper) mutable {
        // The distribution includes both its bounds, hence the minus one. Next never passes an
        // empty range, which would be undefined here.
        return std::uniform_int_distribution<int32_t>(lower, upper - 1)(generator);
    };
}

ScopedRandom::Source& ThreadSource() {
    thread_local ScopedRandom::Source source = Seeded(static_cast<uint32_t>(NewRandomId()));
    return source;
}

}  // namespace

int32_t StrongRandom::Next(int32_t inclusiveLower, int32_t exclusiveUpper) {
    if (inclusiveLower > exclusiveUpper) throw std::invalid_argument("The lower bound of a draw is above its upper");
    return inclusiveLower == exclusiveUpper ? inclusiveLower : ThreadSource()(inclusiveLower, exclusiveUpper);
}

int32_t StrongRandom::Next(int32_t inclusiveLower, int32_t inclusiveUpper, bool upperInclusive) {
    return Next(inclusiveLower, SaturatingAdd(inclusiveUpper, upperInclusive ? 1 : 0));
}

bool StrongRandom::Chance(int32_t chance, int32_t outOf) {
    // With `outOf` 99 there are 100 equally likely rolls, so a chance of 25 wins on 0 to 24.
    return Next(0, outOf, true) < chance;
}

// Nested scopes must end in reverse order and on the thread that made them, or the wrong source is
// put back.
ScopedRandom::ScopedRandom(Source source) : _previous(std::exchange(ThreadSource(), std::move(source))) {}

ScopedRandom::ScopedRandom(uint32_t seed) : ScopedRandom(Seeded(seed)) {}

ScopedRandom::~ScopedRandom() {
    ThreadSource() = std::move(_previous);
}

int64_t NewRandomId() {
    // The system's own source, which needs no library loaded at the start.
    int64_t id = 0;
    ssize_t got = 0;
    do {
        got = getrandom(&id, sizeof id, 0);
    } while (got < 0 && errno == EINTR);
    if (got != sizeof id) throw std::runtime_error("The cryptographic random source failed");
    return id;
}

std::string NewGuid() {
    const auto high = static_cast<uint64_t>(NewRandomId());
    const auto low = static_cast<uint64_t>(NewRandomId());
    // The shift leaves 14 bits, so the fourth group runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace model
