#pragma once

#include <chrono>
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
    /// A game connection that has not signed in by then is closed, so that idle ones cannot take every place.
    std::chrono::milliseconds SignInDeadline{5000};
    /// How long a web request may take to arrive, and then its answer to leave.
    std::chrono::milliseconds WebDeadline{5000};
};

}  // namespace standin
