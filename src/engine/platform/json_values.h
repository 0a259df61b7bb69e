#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texts, numbers and flags of a JSON object, each as text under its path: "Files.0.Name".
using JsonValues = std::map<std::string, std::string, std::less<>>;

/// Nothing if the text is not a JSON object. Nulls are left out.
std::optional<JsonValues> ReadJsonValues(std::string_view json);
/// The objects of the array at a path, each with its values under their paths inside it.
std::vector<JsonValues> ReadJsonList(const JsonValues& values, std::string_view path);
/// Nothing unless the value is a whole number.
std::optional<int64_t> ReadJsonNumber(std::string_view value);

}  // namespace engine
