/*
 * Times work on a steady clock, which a change of the system's time cannot move, and keeps the
 * minimum.
 */
#include "tools/bench/figure.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {

double BestSeconds(int runs, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    // Any real time is smaller; with zero runs this value itself comes back.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace bench
