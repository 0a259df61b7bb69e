/*
 * Decodes one sequence to judge it: E2 82 AC gives 0x20AC, which is valid at length 3.
 */
#include "model/values/utf8.h"

#include <cstdint>

namespace model {

Utf8Sequence ScanSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0xC2 || lead > 0xF4) return {1, false};
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t code = lead & (0x7FU >> length);
    for (size_t i = 1; i < length; ++i) {
        // The length stops before the offending byte, so that a caller can resume there.
        if (i == bytes.size() || (bytes[i] & 0xC0) != 0x80) return {i, false};
        code = code << 6 | (bytes[i] & 0x3F);
    }
    // A code below its length's minimum is overlong.
    constexpr uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return {length, code >= Smallest[length] && code <= 0x10FFFF && !surrogate};
}

}  // namespace model
