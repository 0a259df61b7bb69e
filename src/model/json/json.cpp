/*
 * Builds the field table of a record by pairing the names split from the declaration with the
 * entries in order.
 */
#include "model/json/json.h"

#include <fmt/format.h>

#include "model/values/declaration.h"

namespace model::json {

Fields FieldTable::One(std::string_view key, const void* member, const Codec& codec) const {
    const auto offset = static_cast<const char*>(member) - static_cast<const char*>(_sample);
    return {Field{std::string(key), fmt::format(",\"{}\":", key), offset, &codec}};
}

// Each entry uses up one name, even an inherited one that adds several fields or none; otherwise
// later members would get wrong keys.
void FieldTable::Append(const char* names, std::initializer_list<Entry> entries) {
    const auto keys = SplitDeclaration(names);
    auto key = keys.begin();
    for (const Entry& entry : entries) {
        const Fields fields = entry.Described ? *entry.Described : One(*key, entry.Member, *entry.Form);
        _fields.insert(_fields.end(), fields.begin(), fields.end());
        ++key;
    }
}

}  // namespace model::json
