#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>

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
    for (const auto& figure : chosen) {
        fmt::print("{{\"name\":\"{}\",\"value\":{:.4g},\"target\":{}}}\n", figure.Name, figure.Measure(),
                   figure.Target);
        std::fflush(stdout);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dunmarrow-bench: {}\n", error.what());
    return 1;
}
