#pragma once

#include "Engine/Graphics/Bitmap.h"

namespace Quill::Engine {

class Camera;

/// Draws what the cameras see. Nothing is drawn unless the host, a test or a screenshot asks for it.
namespace Rendering {

/// Draws every camera, and then the overlay pass, to the screen.
void DrawFrame();

/// The same picture, drawn off screen.
Bitmap CaptureFrame();

/// What one camera and its stack see, at the camera's size in pixels.
Bitmap Capture(Camera& camera);

} // namespace Rendering

} // namespace Quill::Engine
