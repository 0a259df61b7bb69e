/*
 * Gives the benchmark's program its interface figures; adding them measures nothing yet.
 */
#pragma once

#include "tools/bench/figure.h"

namespace bench {

void AddInterfaceFigures(Figures& figures);

}  // namespace bench
