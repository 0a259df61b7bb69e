#pragma once

#include <cstddef>
#include <string_view>

namespace model {

/// A run of bytes that is, or was meant to be, UTF-8.
struct Utf8Sequence {
    size_t Length;
    bool IsValid;
};

/// The multi-byte sequence, whole or broken off, at the start of `bytes`, which is not empty.
Utf8Sequence ScanSequence(std::string_view bytes);

}  // namespace model
