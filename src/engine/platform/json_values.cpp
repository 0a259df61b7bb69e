#include "engine/platform/json_values.h"

#include <simdjson.h>

namespace engine {
namespace {

constexpr size_t DeepestNesting = 16;

void Collect(simdjson::dom::element value, const std::string& path, JsonValues& values) {
    const std::string prefix = path.empty() ? "" : path + ".";
    if (value.is_object()) {
        for (const auto field : simdjson::dom::object{value})
            Collect(field.value, prefix + std::string{field.key}, values);
    } else if (value.is_array()) {
        size_t index = 0;
        for (const auto item : simdjson::dom::array{value}) Collect(item, prefix + std::to_string(index++), values);
    } else if (value.is_string()) {
        values[path] = std::string_view{value};
    } else if (!value.is_null()) {
        values[path] = simdjson::minify(value);
    }
}

}  // namespace

std::optional<JsonValues> ReadJsonValues(std::string_view json) {
    const simdjson::padded_string padded{json};
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.allocate(json.size(), DeepestNesting) || parser.parse(padded).get(root) || !root.is_object()) {
        return std::nullopt;
    }
    JsonValues values;
    Collect(root, "", values);
    return values;
}

}  // namespace engine
