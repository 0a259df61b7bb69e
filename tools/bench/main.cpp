#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/bench/battle_figures.h"
#include "tools/bench/figure.h"
#include "tools/bench/interface_figures.h"
#include "tools/bench/json_figures.h"
#include "tools/bench/memory_figures.h"
#include "tools/bench/start_figures.h"
#include "tools/bench/transport_figures.h"

namespace {

bench::Figures AllFigures() {
    bench::Figures figures;
    bench::AddMemoryFigures(figures);
    bench::AddBattleFigures(figures);
    bench::AddInterfaceFigures(figures);
    bench::AddJsonFigures(figures);
    bench::AddStartFigures(figures);
    bench::AddTransportFigures(figures);
    return figures;
}

/// Measures one figure in a new run of this program, which prints it. What one figure leaves behind then weighs on
/// no other: a graphics driver that the benchmark has loaded would share its pages with the processes that a memory
/// figure reads, and so lower their proportional sizes, the bare window's most.
int MeasureApart(const std::string& name) {
    std::string self = "/proc/self/exe";
    std::string word = name;
    char* words[] = {self.data(), word.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, words, environ) != 0) {
        fmt::print(stderr, "dunmarrow-bench: could not start a run for '{}'\n", name);
        return 1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) try {
    const bench::Figures all = AllFigures();
    bench::Figures chosen = argc > 1 ? bench::Figures{} : all;
    for (int i = 1; i < argc; ++i) {
        const auto figure = std::ranges::find(all, argv[i], &bench::Figure::Name);
        if (figure == all.end()) {
            fmt::print(stderr, "dunmarrow-bench: no figure is called '{}'\n", argv[i]);
            return 2;
        }
        chosen.push_back(*figure);
    }
    if (chosen.size() > 1) {
        std::fflush(stdout);
        for (const auto& figure : chosen) {
            if (const int failed = MeasureApart(figure.Name); failed != 0) return failed;
        }
        return 0;
    }
    const auto& figure = chosen.front();
    fmt::print("{{\"name\":\"{}\",\"value\":{:.4g},\"target\":{}}}\n", figure.Name, figure.Measure(), figure.Target);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dunmarrow-bench: {}\n", error.what());
    return 1;
}
