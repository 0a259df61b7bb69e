/*
 * Pins the byte layout of messages: a four-byte count, then that many bytes of UTF-8. The count
 * has its lowest byte first for UDP and its highest first for TCP. Invalid UTF-8 becomes U+FFFD,
 * and a TCP stream must yield the same messages however it is cut.
 */
#include "model/transport/framing.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace std::string_literals;

TEST(Framing, CountsBytesInEachTransportsOrder) {
    EXPECT_EQ(WriteUdpPayload(""), "\0\0\0\0"s);
    EXPECT_EQ(WriteUdpPayload("é"), "\2\0\0\0é"s);
    EXPECT_EQ(WriteTcpFrame("é"), "\0\0\0\2é"s);
    // An encoded surrogate is not valid UTF-8; its three bytes become one U+FFFD, itself three
    // bytes long.
    EXPECT_EQ(WriteTcpFrame("\xED\xA0\x80"), "\0\0\0\3\uFFFD"s);
}

TEST(Framing, ReadsUdpPayloads) {
    // A count of -1 reads as empty text, but one larger than the bytes that follow gives nothing.
    // Bytes past the count are ignored.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"\2\0\0\0hi and more"s, "hi"},
        {"\xFF\xFF\xFF\xFFhi"s, ""},
        {"\3\0\0\0hi"s, std::nullopt},
        {"\xFF\xFF\xFF\x7Fhi"s, std::nullopt},
        {"\0\0"s, std::nullopt},
        {"\4\0\0\0😀"s, "😀"},
        {"\3\0\0\0😀"s, "\uFFFD"},
        {"\4\0\0\0\xE0\x80\x80z"s, "\uFFFDz"},
        {"\3\0\0\0\xC3z\x80"s, "\uFFFDz\uFFFD"},
    };
    for (const auto& [payload, text] : cases) EXPECT_EQ(ReadUdpPayload(payload), text) << payload;
}

TEST(Framing, CutsATcpStreamWhereverItIsSplit) {
    const std::vector<std::string> messages{"first", "", "привет", ""};
    std::string stream;
    for (const auto& message : messages) stream += WriteTcpFrame(message);
    const std::string_view whole = stream;

    for (size_t first = 0; first <= whole.size(); ++first) {
        for (size_t second = first; second <= whole.size(); ++second) {
            TcpFrameReader reader;
            std::vector<std::string> read;
            // Read takes bytes off the front of the view, so the view is a copy that may change.
            // The inner loop tests whether a message came, not its length, so empty ones do not
            // end it.
            for (auto bytes : {whole.substr(0, first), whole.substr(first, second - first), whole.substr(second)}) {
                while (auto message = reader.Read(bytes)) read.push_back(*message);
            }
            ASSERT_EQ(read, messages) << first << ' ' << second;
        }
    }
}

}  // namespace
}  // namespace model
