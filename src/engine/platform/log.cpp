/*
 * Writes each line to standard error, then passes the message, without prefix or line end, to the
 * living hooks in order of creation.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "engine/scene/guard.h"

namespace engine {
namespace {

std::vector<LogHook*>& Hooks() {
    static std::vector<LogHook*> hooks;
    return hooks;
}

}  // namespace

void WriteLog(LogType type, std::string_view message) {
    // In the order of `LogType`, whose value is the index.
    static constexpr std::array prefixes{"error: ", "assert: ", "warning: ", "", "exception: "};
    const std::string line = fmt::format("{}{}\n", prefixes.at(static_cast<size_t>(type)), message);
    std::fwrite(line.data(), 1, line.size(), stderr);

    static bool isInHook = false;
    if (isInHook) return;
    const ScopedFlag inHook{isInHook};
    const std::string text{message};
    // A listener may create or destroy hooks, so this walks a copy and checks each against the
    // real list.
    for (LogHook* hook : std::vector{Hooks()}) {
        const bool stillListens = std::ranges::count(Hooks(), hook) > 0;
        if (stillListens) Guarded("log hook", [&] { hook->_listener(type, text); });
    }
}

LogHook::LogHook(Listener listener) : _listener(std::move(listener)) {
    Hooks().push_back(this);
}

LogHook::~LogHook() {
    std::erase(Hooks(), this);
}

}  // namespace engine
