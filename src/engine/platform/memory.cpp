#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

void KeepLargeBlocksApart() {
    // Above what an ordinary frame allocates, which would otherwise be mapped and cleared sixty times a second.
    constexpr int LargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * LargeBlock);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
