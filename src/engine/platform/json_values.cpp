/*
 * Flattens a JSON object into a sorted map from dotted paths to text, and reads lists and whole
 * numbers back out of it. `ReadJsonList` relies on the numbered paths that `Collect` writes for
 * arrays.
 */
#include "engine/platform/json_values.h"

#include <simdjson.h>
#include <charconv>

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
        // Copied, since the parser owns the text. If a key is repeated, the last value stays.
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
    // Allocating first sets the nesting limit; deeper text then fails to parse.
    if (parser.allocate(json.size(), DeepestNesting) || parser.parse(padded).get(root) || !root.is_object()) {
        return std::nullopt;
    }
    JsonValues values;
    Collect(root, "", values);
    return values;
}

std::vector<JsonValues> ReadJsonList(const JsonValues& values, std::string_view path) {
    std::vector<JsonValues> list;
    while (true) {
        // The closing dot keeps "Files.1." from matching "Files.10.Name". The list ends at the
        // first index with no values under it.
        const std::string prefix = std::string{path} + '.' + std::to_string(list.size()) + '.';
        JsonValues entry;
        for (auto at = values.lower_bound(prefix); at != values.end() && at->first.starts_with(prefix); ++at) {
            entry.emplace(at->first.substr(prefix.size()), at->second);
        }
        if (entry.empty()) return list;
        list.push_back(std::move(entry));
    }
}

std::optional<int64_t> ReadJsonNumber(std::string_view value) {
    int64_t number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole text must be used: "1.5" stops at the dot and gives nothing, as does a number too
    // large.
    return error == std::errc{} && stop == end ? std::optional{number} : std::nullopt;
}

}  // namespace engine
