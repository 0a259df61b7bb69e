#pragma once

#include "engine/platform/options.h"

namespace engine {

/// Gives the current world its `Deployment`, `Settings`, `Device`, `Browser`, `Downloads` and `Audio`. Throws
/// `StartError` for a bad deployment file or data folder. The world must end before SDL is shut down.
///
/// A world that skips this still gets each service on first use, in a form that keeps everything in memory, makes no
/// sound and opens no page.
void ProvidePlatform(const Options& options);

}  // namespace engine
