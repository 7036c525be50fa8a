/*
 * Reads SDL's error on construction, before another SDL call can replace it.
 */
#include "Host/SdlError.h"

#include <SDL.h>

namespace Quill::Host {

SdlError::SdlError(const std::string& what) : Exception(what + ": " + SDL_GetError()) {}

} // namespace Quill::Host
