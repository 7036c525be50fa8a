#pragma once

#include <string>

namespace Quill::Host {

/// Provides all that drawing needs, without a window. A window then puts its own render device in place.
void ProvideDrawingPorts();

/// Draws the frame as it stands into a PNG file. Throws `IOError`.
void SaveScreenshot(const std::string& path);

} // namespace Quill::Host
