/*
 * Runs the fuzz target on each input, inside one world that is created once and never deleted.
 */
#include <cstddef>
#include <cstdint>

#include "engine/scene/world.h"
#include "tests/fuzz/targets/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const auto* const world = new engine::World;
    fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
