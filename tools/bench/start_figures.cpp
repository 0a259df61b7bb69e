/*
 * Compares the whole run of the game's start probe with that of the bare window probe, keeping the
 * quickest of twelve for each.
 */
#include "tools/bench/start_figures.h"

#include <algorithm>
#include <limits>

#include "tools/bench/child_process.h"
#include "tools/bench/data_folder.h"

namespace bench {
namespace {

double FirstFrame() {
    const DataFolder data;
    const std::string folder = data.Path;

    // In turns, so that a busy spell of the machine falls on both.
    double game = std::numeric_limits<double>::max();
    double bare = game;
    for (int round = 0; round < 12; ++round) {
        // The clock covers the launch of the process as well, in both terms of the ratio. All
        // rounds share one data folder.
        game = std::min(game, BestSeconds(1, [&] {
                            ChildProcess("probe-game-start", {"--data-dir", folder}).Finish();
                        }));
        bare = std::min(bare, BestSeconds(1, [] { ChildProcess("probe-bare-window", {}).Finish(); }));
    }
    return game / bare;
}

}  // namespace

void AddStartFigures(Figures& figures) {
    figures.push_back({"first-frame", 1.8, FirstFrame});
}

}  // namespace bench
