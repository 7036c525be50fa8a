#pragma once

#include <string>

namespace Quill::Engine {

/// A random (version 4) identifier of 36 lower-case characters. It follows the run's seed, so it is no secret.
std::string NewGuid();

} // namespace Quill::Engine
