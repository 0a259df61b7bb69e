#pragma once

#include "tools/bench/figure.h"

namespace bench {

/// Add these first: memory that an earlier figure has left to the process would hide a growth.
void AddMemoryFigures(Figures& figures);

}  // namespace bench
