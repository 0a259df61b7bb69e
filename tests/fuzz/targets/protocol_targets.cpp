/*
 * Checks that a rewritten message can be read again, that UDP text survives being written and
 * read, and that TCP framing gives the same messages however the stream is split. Input that the
 * readers refuse is no fault.
 */
#include <stdexcept>
#include <vector>

#include "model/messages/message.h"
#include "model/messages/message_table.h"
#include "model/transport/framing.h"
#include "tests/fuzz/targets/targets.h"

namespace fuzz {
namespace {

using namespace model;

std::vector<std::string> ReadStream(std::string_view stream, size_t readSize) {
    std::vector<std::string> messages;
    TcpFrameReader reader;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        // One read may complete several messages or none, so Read is called until it has used up
        // the view.
        for (std::string_view bytes = stream.substr(at, readSize); !bytes.empty();) {
            if (auto message = reader.Read(bytes)) messages.push_back(std::move(*message));
        }
    }
    return messages;
}

}  // namespace

void Message(std::string_view input) {
    const MessageClass* kind = nullptr;
    std::string written;
    try {
        kind = FindMessageClass(BaseModel2::GetBaseObjectFromString(std::string{input}).ModelType);
        if (!kind) return;
        written = kind->Rewrite(input);
    } catch (const std::exception&) {
        return;
    }
    // Stands outside the try, so an exception here reaches the caller as a fault.
    BaseModel2::GetBaseObjectFromString(written);
}

void UdpPayload(std::string_view input) {
    const auto text = ReadUdpPayload(input);
    if (text && ReadUdpPayload(WriteUdpPayload(*text)) != text) throw std::logic_error("the text does not travel");
}

void TcpStream(std::string_view input) {
    if (input.empty()) return;
    // A first byte of 0 to 255 gives reads of 1 to 256 bytes; a step of zero would never end.
    const size_t readSize = static_cast<unsigned char>(input.front()) + 1;
    // The second size exceeds what is left, so everything arrives in one read.
    if (ReadStream(input.substr(1), readSize) != ReadStream(input.substr(1), input.size())) {
        throw std::logic_error("the messages depend on where the reads end");
    }
}

}  // namespace fuzz
