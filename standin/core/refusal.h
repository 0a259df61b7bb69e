#pragma once

#include <stdexcept>
#include <string>

namespace standin {

/// Turns a request down. What it changed in accounts and in the database is undone, and on the main server the player
/// is shown the text.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace standin
