#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

constexpr size_t MaxTcpMessageSize = 5242880;
constexpr size_t FrameHeaderSize = 4;

// Every text that is framed or read has its malformed UTF-8 and unpaired surrogates replaced by U+FFFD.

/// A little-endian byte count, then the bytes.
std::string WriteUdpPayload(std::string_view text);

/// Nothing when the payload is shorter than its count says. A count of 0 or less is the empty text.
std::optional<std::string> ReadUdpPayload(std::string_view payload);

/// A big-endian byte count, then the bytes.
std::string WriteTcpFrame(std::string_view text);

/// Cuts a TCP stream into messages, wherever the reads happen to end.
class TcpFrameReader {
public:
    /// Consumes `bytes` up to the end of the next message and returns it, or consumes them all and returns nothing.
    std::optional<std::string> Read(std::string_view& bytes);

    /// A frame announced more than `MaxTcpMessageSize`; the rest of the stream is discarded.
    bool IsBroken() const { return _broken; }

private:
    std::string _header;
    std::string _body;
    bool _broken = false;
};

}  // namespace model
