#pragma once

#include "Engine/Core/Function.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// Steers a local stand-in of an outside service from a play file, as a test does through its port. It gets the
/// words after the stand-in's name, and throws `ArgumentError` for words it does not know.
using StandInControl = Action<const std::vector<std::string>&>;

/// Replaces the control of that name, for the rest of the run.
void RegisterStandInControl(const std::string& name, StandInControl control);
/// The first word names the stand-in. Throws `ArgumentError` when no stand-in has that name.
void ControlStandIn(const std::vector<std::string>& words);

} // namespace Quill::Engine
