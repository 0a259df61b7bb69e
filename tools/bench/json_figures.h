/*
 * Gives the benchmark's program its account reading and writing figures.
 */
#pragma once

#include "tools/bench/figure.h"

namespace bench {

void AddJsonFigures(Figures& figures);

}  // namespace bench
