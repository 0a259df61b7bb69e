#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One measured figure. Lower is better; a time is always a ratio to a baseline taken in the same run.
struct Figure {
    std::string Name;
    double Target = 0;
    std::function<double()> Measure;
};

using Figures = std::vector<Figure>;

/// The shortest time, in seconds, that `work` took in `runs` runs: the one least disturbed by the rest of the machine.
double BestSeconds(int runs, const std::function<void()>& work);

}  // namespace bench
