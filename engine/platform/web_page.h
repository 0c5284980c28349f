#pragma once
// Opens a web page in the system browser. Headless runs have no browser: they log the address
// instead, so scripted runs can see that the page would have opened.
#include <string>

namespace engine {

// Opens `url` in the browser (window mode) or logs it (headless); false with a logged reason when
// the address is empty or the system refuses it.
bool OpenWebPage(const std::string& url, bool headless);

}  // namespace engine
