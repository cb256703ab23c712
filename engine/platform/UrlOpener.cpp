/*
 * Passes an address to SDL, whose zero result means success, and logs SDL's error otherwise.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("cannot open " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace engine
