#pragma once

#include <filesystem>
#include <memory>

#include "standin/options.h"

namespace standin {

class Realm;

/// The local stand-in for the web host and the four game servers. Once constructed it listens on free loopback ports
/// and has written the deployment file. It answers only inside `Poll`, so a test can run it beside the game's frames.
class Standin {
public:
    /// Throws if the data folder cannot be used or is in use by another stand-in.
    explicit Standin(Options options);
    ~Standin();

    /// Never blocks.
    void Poll();

    /// What the game is given as `--deployment`.
    std::filesystem::path DeploymentFile() const;
    /// For a test to look at or arrange accounts.
    standin::Realm& Realm() { return *_realm; }

private:
    std::unique_ptr<standin::Realm> _realm;
};

}  // namespace standin
