/*
 * Formats a caught exception behind its caller's label for the log's exception channel.
 */
#include "engine/scene/guard.h"

#include "engine/platform/log.h"

namespace engine {

void LogException(std::string_view what, const std::exception& error) {
    WriteLog(LogType::Exception, fmt::format("{}: {}", what, error.what()));
}

}  // namespace engine
