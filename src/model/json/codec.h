#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/values/values.h"

namespace model {

/// Thrown for a text that is not well-formed JSON, is nested too deeply, or holds a value of the wrong kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The untyped machinery behind model/json/json.h.
namespace json {

class Writer;
struct Value;

/// How one type is written and read. A key whose codec has no Read is skipped.
struct Codec {
    void (*Write)(Writer& writer, const void* source);
    void (*Read)(const Value& value, void* target);
};

/// One key of a record: where its value lies in the record, and its form.
struct Field {
    std::string Key;
    /// The key as written after an earlier one, with its comma, quotes and colon.
    std::string Prefix;
    std::ptrdiff_t Offset = 0;
    const Codec* Form = nullptr;
};
using Fields = std::vector<Field>;

std::string WriteText(const Codec& codec, const void* source);
void ReadText(std::string_view text, const Codec& codec, void* target);

/// A parser keeps buffers several times the size of the longest text that it has read, for the next text. This frees
/// those of the calling thread that a long text grew: call it once the long texts that come together are read.
void ReleaseGrownParsers();
/// The texts, in bytes, that the calling thread's idle parsers can take without growing.
size_t KeptParserCapacity();

void Write(Writer& writer, bool value);
void Write(Writer& writer, int32_t value);
void Write(Writer& writer, int64_t value);
void Write(Writer& writer, float value);
void Write(Writer& writer, double value);
void Write(Writer& writer, const std::string& value);
void Write(Writer& writer, const String& value);
void Write(Writer& writer, DateTime value);
void WriteRaw(Writer& writer, std::string_view text);
void WriteRecord(Writer& writer, const Fields& fields, const void* record);

void Read(const Value& value, bool& target);
void Read(const Value& value, int32_t& target);
void Read(const Value& value, int64_t& target);
void Read(const Value& value, float& target);
void Read(const Value& value, double& target);
void Read(const Value& value, std::string& target);
void Read(const Value& value, String& target);
void Read(const Value& value, DateTime& target);
bool IsNull(const Value& value);
void ReadRecord(const Value& value, const Fields& fields, void* record);
void ReadItems(const Value& value, void* list, void (*add)(const Value& item, void* list));
void ReadEntries(const Value& value, void* map, void (*set)(std::string_view key, const Value& item, void* map));

}  // namespace json
}  // namespace model
