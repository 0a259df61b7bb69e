#pragma once

namespace engine {

/// A system library that is loaded when it is first needed, because it and its own dependencies would hold up the
/// start by several milliseconds. It stays loaded. A subclass lists the functions that it uses with `IMPORTED`.
class SharedLibrary {
protected:
    /// Both throw `std::runtime_error` for what the system lacks.
    explicit SharedLibrary(const char* fileName);
    void* Find(const char* function) const;

private:
    void* _handle;
};

}  // namespace engine

/// A member with the name and type that the library's header gives the function.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define IMPORTED(function) decltype(&::function) function = reinterpret_cast<decltype(&::function)>(Find(#function))
