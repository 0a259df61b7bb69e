#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>

namespace engine {

/// Why the program cannot start, in one line for the user.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    /// `--deployment FILE`; by default deployment.json in the data folder.
    std::filesystem::path DeploymentFile;
    /// `--data-dir DIR`; by default the user's own.
    std::filesystem::path DataFolder;
    /// `--size WxH`; 0 when not given.
    int Width = 0;
    int Height = 0;
    /// `--speed N`, in times real time.
    float Speed = 1;
    /// A driven program makes no sound and opens no pages. Only it takes `--speed`.
    bool IsDriven = false;
};

/// Reads the arguments that follow the program's name. Throws `StartError`.
Options ParseOptions(std::span<const char* const> arguments, bool isDriven = false);

}  // namespace engine
