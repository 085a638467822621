#include "device/window/url_opener.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace wick::device {

void OpenInBrowser(const std::string& address) {
    // Anything else the opener would take for an option, or for a file to run.
    const bool hasScheme = address.find(':') != std::string::npos && SDL_isalpha(address.front());
    if (!hasScheme || SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open '{}'", address);
}

}  // namespace wick::device
