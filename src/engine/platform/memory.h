#pragma once

namespace engine {

/// Gives the system back the pages that the heap no longer uses. It takes some milliseconds, so do it between scenes.
void ReleaseFreeMemory();

}  // namespace engine
