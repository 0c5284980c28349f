/*
 * Rejects an empty address before looking at the mode, so a headless run fails on it just as a
 * windowed one does, and otherwise logs or opens the page.
 */
#include "engine/platform/web_page.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

bool OpenWebPage(const std::string& url, bool headless) {
    if (url.empty()) {
        Log::Warning("no web page address is set; nothing to open");
        return false;
    }
    if (headless) {
        Log::Info("web page opened: {}", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open the web page {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("web page opened: {}", url);
    return true;
}

}  // namespace engine
