/*
 * Compares Sha256 with known digests written in hex, for texts from empty to a million bytes, with
 * several lengths around the 64-byte block.
 */
#include "engine/content/sha256.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Sha256, MatchesTheStandardDigestsOnEitherSideOfABlock) {
    // Padding adds at least one marker byte and an 8-byte length: 55 + 9 is exactly 64, while 56 +
    // 9 spills into a second block.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // The length still fits in the last block, just fails to, and the text fills a block.
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [text, digest] : cases) {
        // Two digits per byte keep leading zeros, without which the text would come out short.
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(Sha256(text), "")), digest) << text.size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
