#pragma once

#include "tools/bench/figure.h"

namespace bench {

void AddBattleFigures(Figures& figures);

}  // namespace bench
