#pragma once

#include <cstdint>

namespace standin {

/// The build of the servers, and the oldest client that they let in.
inline constexpr int32_t BuildCode = 56;

/// A sign-in's `LoginType`, and a link's `AccountType`. Nothing stands in for any other.
inline constexpr int32_t GuestSignIn = 1;
inline constexpr int32_t PlatformSignIn = 2;

}  // namespace standin
