#include "model/transport/framing.h"

#include <endian.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "model/values/utf8.h"

namespace model {
namespace {

template <class Word>
Word Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

size_t CountAscii(std::string_view bytes) {
    size_t count = 0;
    while (count + 8 <= bytes.size() && (Load<uint64_t>(bytes.data() + count) & 0x8080808080808080) == 0) count += 8;
    while (count < bytes.size() && static_cast<unsigned char>(bytes[count]) < 0x80) ++count;
    return count;
}

std::string Repaired(std::string_view bytes, size_t headerRoom = 0) {
    std::string text(headerRoom, '\0');
    text.reserve(headerRoom + bytes.size());
    while (!bytes.empty()) {
        const size_t ascii = CountAscii(bytes);
        const Utf8Sequence run = ascii > 0 ? Utf8Sequence{ascii, true} : ScanSequence(bytes);
        text += run.IsValid ? bytes.substr(0, run.Length) : "\uFFFD";
        bytes.remove_prefix(run.Length);
    }
    return text;
}

std::string Frame(std::string_view text, bool bigEndian) {
    std::string frame = Repaired(text, FrameHeaderSize);
    const auto size = static_cast<uint32_t>(frame.size() - FrameHeaderSize);
    const uint32_t count = bigEndian ? htobe32(size) : htole32(size);
    std::memcpy(frame.data(), &count, sizeof count);
    return frame;
}

/// Moves bytes over until `part` has `size` of them, and says whether it does.
bool Fill(std::string& part, size_t size, std::string_view& bytes) {
    const std::string_view taken = bytes.substr(0, size - part.size());
    part += taken;
    bytes.remove_prefix(taken.size());
    return part.size() == size;
}

}  // namespace

std::string WriteUdpPayload(std::string_view text) {
    return Frame(text, false);
}

std::optional<std::string> ReadUdpPayload(std::string_view payload) {
    if (payload.size() < FrameHeaderSize) return std::nullopt;
    const auto count = static_cast<int32_t>(le32toh(Load<uint32_t>(payload.data())));
    if (count <= 0) return std::string();
    if (static_cast<size_t>(count) > payload.size() - FrameHeaderSize) return std::nullopt;
    return Repaired(payload.substr(FrameHeaderSize, count));
}

std::string WriteTcpFrame(std::string_view text) {
    return Frame(text, true);
}

std::optional<std::string> TcpFrameReader::Read(std::string_view& bytes) {
    if (!Fill(_header, FrameHeaderSize, bytes)) return std::nullopt;
    const size_t size = be32toh(Load<uint32_t>(_header.data()));
    if (size > MaxTcpMessageSize) {
        _broken = true;
        bytes = {};
        return std::nullopt;
    }
    if (!Fill(_body, size, bytes)) return std::nullopt;
    _header.clear();
    return Repaired(std::exchange(_body, {}));
}

}  // namespace model
