#pragma once

#include <string>

#include "engine/scene/world.h"

namespace engine {

/// Shows web pages in the user's browser.
class Browser : public Service {
public:
    /// One that does not launch only remembers what it was asked to show.
    explicit Browser(bool launches = false) : _launches(launches) {}

    /// Anything but an http(s) address is refused with a warning.
    void Open(const std::string& url);
    const std::string& LastOpened() const { return _lastOpened; }

private:
    bool _launches;
    std::string _lastOpened;
};

}  // namespace engine
