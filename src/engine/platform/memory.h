#pragma once

namespace engine {

/// Makes large blocks go back to the system as soon as they are freed. Left to itself, the allocator moves them into
/// the heap once the first has been freed, where each picture and message leaves a hole. Call it once, at the start.
void KeepLargeBlocksApart();

/// Gives the system back the pages that the heap no longer uses. It takes some milliseconds, so do it between scenes.
void ReleaseFreeMemory();

}  // namespace engine
