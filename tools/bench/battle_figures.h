#pragma once

#include "tools/bench/figure.h"

namespace bench {

/// The cost of drawing a crowded battle.
void AddBattleFigures(Figures& figures);

}  // namespace bench
