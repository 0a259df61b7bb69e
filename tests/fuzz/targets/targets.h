#pragma once

#include <string_view>

/// Each takes bytes that a stranger chose. It returns normally unless it has found a fault.
namespace fuzz {

/// Reads a message as the dispatch does; what is read must be written as well-formed JSON.
void Message(std::string_view input);
void UdpPayload(std::string_view input);
/// The first byte is the size of the reads that the rest arrives in, which must not change the messages.
void TcpStream(std::string_view input);
/// Formats another player's line, with its card and item links. It needs a world, for the translations.
void ChatLine(std::string_view input);

}  // namespace fuzz
