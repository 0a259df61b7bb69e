#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The texts, numbers and flags of a JSON object, each as text under its path: "Files.0.Name".
using JsonValues = std::map<std::string, std::string, std::less<>>;

/// Nothing if the text is not a JSON object. Nulls are left out.
std::optional<JsonValues> ReadJsonValues(std::string_view json);

}  // namespace engine
