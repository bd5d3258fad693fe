/*
 * Passes the link to SDL and logs a warning with SDL's reason when the result is not 0.
 */
#include "engine/net/SystemBrowser.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace kolbrix {

void OpenInSystemBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0)
        Log(std::string("The link could not be opened: ") + SDL_GetError(), LogLevel::Warning);
}

}  // namespace kolbrix
