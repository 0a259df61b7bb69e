/*
 * Writes values as JSON into one growing buffer. WriteText makes a Writer and passes it to the
 * codec, which calls the Write overloads, WriteRaw and WriteRecord for the nested values, and then
 * takes the finished text. Strings are copied in plain runs, with the characters in between
 * escaped or repaired one at a time.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "model/json/codec.h"
#include "model/values/utf8.h"

namespace model::json {

/// The text being written.
class Writer {
public:
    void Append(std::string_view text) {
        // Reserve may move the buffer, so the text must not be a view into this writer's own
        // buffer.
        std::memcpy(Reserve(text.size()), text.data(), text.size());
        _size += text.size();
    }
    void Append(char c) {
        *Reserve(1) = c;
        ++_size;
    }
    template <class Integer>
    void AppendNumber(Integer number) {
        // The longest int64_t, -9223372036854775808, has 20 characters, so to_chars has room for
        // any value passed here.
        constexpr size_t longest = 20;
        char* start = Reserve(longest);
        _size += std::to_chars(start, start + longest, number).ptr - start;
    }

    std::string Take() {
        // The buffer is longer than what was written, so the unused tail is cut off. The writer is
        // finished after this, as _size is not reset.
        _text.resize(_size);
        return std::move(_text);
    }

private:
    // The size of _text is the room available and _size the part in use. The first single
    // character grows the room to 2 * (0 + 1) + 128 = 130. The pointer holds only until the next
    // call.
    char* Reserve(size_t count) {
        if (_text.size() - _size < count) [[unlikely]]
            _text.resize(2 * (_size + count) + 128);
        return _text.data() + _size;
    }

    std::string _text;
    size_t _size = 0;
};

namespace {

/// Writes the character that begins the text, which is not plain ASCII, and returns its length.
size_t WriteSpecial(Writer& writer, std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"\"", "\\\""}, {"\\", "\\\\"}, {"\t", "\\t"},         {"\n", "\\n"},         {"\r", "\\r"},
        {"\f", "\\f"},  {"\b", "\\b"},  {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
    for (const auto& [character, escape] : escapes) {
        if (!text.starts_with(character)) continue;
        writer.Append(escape);
        return character.size();
    }
    if (const auto code = static_cast<unsigned char>(text[0]); code < 0x20) {
        writer.Append(fmt::format("\\u{:04x}", code));
        return 1;
    }
    // One broken byte would make the peer refuse the whole message.
    const auto [length, isValid] = ScanSequence(text);
    // The length must be at least 1 for a broken sequence too, or the loop in Write would not
    // advance.
    writer.Append(isValid ? text.substr(0, length) : "\ufffd");
    return length;
}

// Taking an unsigned char makes bytes from 0x80 up compare as large values, not negative ones.
bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

/// Writes with the fewer digits when they read back to the same value.
template <class Real>
void WriteReal(Writer& writer, Real value, int fewerDigits, int allDigits) {
    // JSON has no number for these, so they go out as texts.
    if (std::isnan(value)) return writer.Append("\"NaN\"");
    if (std::isinf(value)) return writer.Append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");

    std::string text = fmt::format("{:.{}G}", value, fewerDigits);
    Real read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    // The double 0.1 + 0.2 gives 0.3 with 15 digits, which reads back as another value, so 17
    // digits give 0.30000000000000004.
    if (read != value) text = fmt::format("{:.{}G}", value, allDigits);
    writer.Append(text);
    // Keeps a whole value recognisable as a real: 5 becomes 5.0, while 1E+20 stays as it is.
    if (text.find_first_of(".E") == std::string::npos) writer.Append(".0");
}

}  // namespace

std::string WriteText(const Codec& codec, const void* source) {
    Writer writer;
    codec.Write(writer, source);
    return writer.Take();
}

void Write(Writer& writer, bool value) {
    value ? writer.Append("true") : writer.Append("false");
}

void Write(Writer& writer, int32_t value) {
    writer.AppendNumber(value);
}

void Write(Writer& writer, int64_t value) {
    writer.AppendNumber(value);
}

void Write(Writer& writer, float value) {
    WriteReal(writer, value, 7, 9);
}

void Write(Writer& writer, double value) {
    WriteReal(writer, value, 15, 17);
}

void Write(Writer& writer, const std::string& value) {
    writer.Append('"');
    for (std::string_view rest = value; !rest.empty();) {
        size_t plain = 0;
        while (plain < rest.size() && IsPlain(rest[plain])) ++plain;
        writer.Append(rest.substr(0, plain));
        rest.remove_prefix(plain);
        if (!rest.empty()) rest.remove_prefix(WriteSpecial(writer, rest));
    }
    writer.Append('"');
}

void Write(Writer& writer, const String& value) {
    value.IsNull() ? writer.Append("null") : Write(writer, value.Text());
}

void Write(Writer& writer, DateTime value) {
    Write(writer, value.ToIsoString());
}

void WriteRaw(Writer& writer, std::string_view text) {
    // Nothing is escaped or checked, so callers must pass text that is already valid JSON.
    writer.Append(text);
}

void WriteRecord(Writer& writer, const Fields& fields, const void* record) {
    writer.Append('{');
    size_t comma = 1;
    for (const Field& field : fields) {
        // A prefix such as ,"Id": starts with a comma. The first field drops that one character
        // and later fields keep it.
        writer.Append(std::string_view(field.Prefix).substr(std::exchange(comma, 0)));
        field.Form->Write(writer, static_cast<const char*>(record) + field.Offset);
    }
    writer.Append('}');
}

}  // namespace model::json
