/*
 * Gives the benchmark's program its loopback transfer figure.
 */
#pragma once

#include "tools/bench/figure.h"

namespace bench {

void AddTransportFigures(Figures& figures);

}  // namespace bench
