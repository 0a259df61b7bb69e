/*
 * Gives the benchmark's program its figure for the game's start.
 */
#pragma once

#include "tools/bench/figure.h"

namespace bench {

void AddStartFigures(Figures& figures);

}  // namespace bench
