#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

void ReleaseFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
