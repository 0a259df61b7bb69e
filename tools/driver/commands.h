#pragma once

#include <string>
#include <string_view>

namespace engine {

class Driver;

/// Carries out one line of the driver's protocol, and gives the line of JSON that answers it.
std::string AnswerCommand(Driver& driver, std::string_view line);

}  // namespace engine
