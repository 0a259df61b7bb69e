#pragma once

#include <filesystem>

namespace standin {

enum class Protocol { Udp, Tcp };

/// How the stand-in was started.
struct Options {
    /// Holds the accounts and the deployment file.
    std::filesystem::path DataDir;
    Protocol Transport = Protocol::Udp;
    /// New accounts start at level 50. They are kept apart from those made without this.
    bool Veteran = false;
    /// Scales the pauses that a battle leaves for its animations; with 0 a whole turn is sent at once.
    double BattlePace = 1;
};

}  // namespace standin
