#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace engine {

/// The addresses and ids that differ between deployments: a JSON object, of which only `NewsUrl` is required. The
/// engine itself reads `ContentUrl` (see `Downloads`) and `SignInUrl` (see `WebSignIn`).
///
/// Any value is read by its name; inside objects and arrays the name is a path, such as "DebugAccounts.0".
class Deployment : public Service {
public:
    Deployment() = default;
    /// Throws `StartError`.
    explicit Deployment(const std::filesystem::path& file);

    /// A number or a flag reads as it is written; null reads as absent.
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    int Int(std::string_view name, int fallback = 0) const;
    /// The address of that name with `path` after exactly one slash; empty if the deployment has no such address.
    std::string Url(std::string_view name, std::string_view path) const;

    void Set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
