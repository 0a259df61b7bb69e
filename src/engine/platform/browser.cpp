/*
 * Checks an address before remembering it and, when launching is on, passing it to SDL; a refused
 * one leaves LastOpened unchanged.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/platform/http.h"
#include "engine/platform/log.h"

namespace engine {

void Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) return LogWarning("{:?} is not a web page", url);
    _lastOpened = url;
    if (_launches && SDL_OpenURL(url.c_str()) != 0) LogWarning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace engine
