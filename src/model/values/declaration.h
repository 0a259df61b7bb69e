#pragma once

#include <string_view>
#include <vector>

namespace model {

/// Splits the text of a macro's arguments at the commas that separate them, and trims each.
std::vector<std::string_view> SplitDeclaration(std::string_view arguments);

}  // namespace model
