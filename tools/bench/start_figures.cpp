#include "tools/bench/start_figures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/platform/paths.h"
#include "tools/bench/data_folder.h"

namespace bench {
namespace {

/// Runs a program that lies beside this one, to its end.
void RunProbe(const std::string& name, std::vector<std::string> arguments) {
    const std::string program = engine::ShareFolder().parent_path() / "bin" / name;
    arguments.insert(arguments.begin(), program);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(name + " failed");
    }
}

double FirstFrame() {
    const DataFolder data;
    const std::string folder = data.Path;

    // In turns, so that a busy spell of the machine falls on both.
    double game = std::numeric_limits<double>::max();
    double bare = game;
    for (int round = 0; round < 12; ++round) {
        game = std::min(game, BestSeconds(1, [&] { RunProbe("probe-game-start", {"--data-dir", folder}); }));
        bare = std::min(bare, BestSeconds(1, [] { RunProbe("probe-bare-window", {}); }));
    }
    return game / bare;
}

}  // namespace

void AddStartFigures(Figures& figures) {
    figures.push_back({"first-frame", 2, FirstFrame});
}

}  // namespace bench
