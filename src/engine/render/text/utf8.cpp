/*
 * Steps through UTF-8 text by character. The other functions move by way of DecodeUtf8, so they
 * agree on where characters begin, and malformed text still moves them on, a byte at a time.
 */
#include "engine/render/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacement = 0xfffd;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    // The lead's high ones count the bytes: 0xe2 has three, so two follow, and its low four bits
    // begin the character. A stray continuation byte gives a tail of 0.
    const auto tail = static_cast<size_t>(std::countl_one(lead) - 1);
    if (tail < 1 || tail > 3 || offset + tail > text.size()) return replacement;
    char32_t character = lead & (0x3fu >> tail);
    for (const char byte : text.substr(offset, tail)) {
        if (!IsContinuation(byte)) return replacement;
        character = character << 6 | (byte & 0x3f);
    }
    // Refuses characters written in more bytes than they need. The offset passes the tail only
    // after these checks, so a refused sequence is read again from its second byte.
    static constexpr std::array<char32_t, 3> lowest{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < lowest[tail - 1] || character > 0x10ffff || isSurrogate) return replacement;
    offset += tail;
    return character;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    size_t start = offset - 1;
    while (start > 0 && offset - start < 4 && IsContinuation(text[start])) --start;
    // If the character found does not reach the offset, the byte before the offset is malformed
    // and stands alone.
    return NextCharacter(text, start) >= offset ? start : offset - 1;
}

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    DecodeUtf8(text, offset);
    return offset;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) DecodeUtf8(text, offset);
    return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) DecodeUtf8(text, offset);
    return text.substr(0, offset);
}

}  // namespace engine
