/*
 * Each warning goes to the calling thread's newest living redirect alone, or else to standard
 * error.
 */
#include "model/log.h"

#include <fmt/format.h>

#include <vector>

namespace model {
namespace {

thread_local std::vector<LogRedirect*> redirects;

}  // namespace

void LogWarning(std::string_view message) {
    if (redirects.empty()) {
        fmt::print(stderr, "{}\n", message);
    } else {
        redirects.back()->_sink(message);
    }
}

LogRedirect::LogRedirect(std::function<void(std::string_view)> sink) : _sink(std::move(sink)) {
    redirects.push_back(this);
}

LogRedirect::~LogRedirect() {
    // Erased by value, so a thread's redirects may end in any order.
    std::erase(redirects, this);
}

}  // namespace model
