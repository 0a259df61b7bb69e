#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The character that starts at `offset`, which moves past it. A malformed byte reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& offset);

/// Where the character before or after `offset` starts; both stop at the ends of the text.
size_t PreviousCharacter(std::string_view text, size_t offset);
size_t NextCharacter(std::string_view text, size_t offset);

size_t CountCharacters(std::string_view text);
/// At most `count` characters from the start.
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace engine
