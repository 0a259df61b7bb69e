#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The SHA-256 digest of the bytes, by which a download is checked against its manifest. Our own, so that checking a
/// file loads no cryptography library.
std::array<uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace engine
