/*
 * Runs the standin as a console process: it reads the arguments, builds the standin, prints
 * "ready" and then polls, with a sleep of four milliseconds between polls, until a signal sets the
 * stop flag. The exit code is 0 after a signal, 1 after an exception and 2 for bad arguments.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include "standin/standin.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

std::optional<standin::Options> ParseOptions(std::span<char*> arguments) {
    standin::Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--veteran") {
            options.Veteran = true;
            continue;
        }
        // Steps on to the option's value. An option that comes last gets an empty one, so a bare
        // `--data-dir` leaves the directory empty and is refused at the end.
        const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
        if (name == "--data-dir") {
            options.DataDir = value;
        } else if (name == "--protocol" && (value == "udp" || value == "tcp")) {
            options.Transport = value == "tcp" ? standin::Protocol::Tcp : standin::Protocol::Udp;
        } else {
            return std::nullopt;
        }
    }
    return options.DataDir.empty() ? std::nullopt : std::optional(options);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "usage: dunmarrow-standin --data-dir DIR [--protocol udp|tcp] [--veteran]\n");
        return 2;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopping = 1; });

    standin::Standin standin(*options);
    std::puts("ready");
    // Output to a pipe is buffered, so without the flush a process that waits for this line might
    // not see it.
    std::fflush(stdout);
    while (stopping == 0) {
        standin.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dunmarrow-standin: {}\n", error.what());
    return 1;
}
