#pragma once

#include <filesystem>

namespace bench {

/// A temporary data folder for the game, whose deployment file names no reachable server.
struct DataFolder {
    DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::filesystem::path Deployment() const { return Path / "deployment.json"; }

    std::filesystem::path Path;
};

}  // namespace bench
