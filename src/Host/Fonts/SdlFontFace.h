#pragma once

#include "Engine/UI/Text/FontSystem.h"

#include <string>

namespace Quill::Host {

/// Throws `FontError`. `index` picks one face of a file that holds several.
Engine::Ref<Engine::IFontFace> OpenFontFile(const std::string& path, int index = 0);

} // namespace Quill::Host
