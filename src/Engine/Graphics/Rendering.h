#pragma once

#include "Engine/Graphics/Bitmap.h"

#include <cstdint>

namespace Quill::Engine {

class Camera;

/// Draws what the cameras see. Nothing is drawn unless the host, a test or a screenshot asks for it.
namespace Rendering {

/// Draws every camera, and then the overlay pass, to the screen. A large drawing whose raster is not ready yet is
/// drawn from a later frame, as `VectorTexture` tells. False when a drawing is missing from the frame for that, which
/// is then better not shown: a screen whose backdrop has not come yet would show what lies beneath it.
bool DrawFrame();

/// How many frames have been put on the screen. Without a window every frame stepped counts, for nothing keeps one
/// back; a window's host counts those that it shows, from its `CountShownFrames`, so that one kept back because a
/// drawing was missing from it, while the window went on showing the last, is not among them.
std::uint64_t ShownFrames();
/// Said by a window's host before its first frame: from then on only `NoteFrameShown` counts a frame.
void CountShownFrames();
/// Said by a window's host as it puts a frame on the screen.
void NoteFrameShown();

/// The same picture, drawn off screen, each drawing whole.
Bitmap CaptureFrame();

/// What one camera and its stack see, at the camera's size in pixels.
Bitmap Capture(Camera& camera);

} // namespace Rendering

} // namespace Quill::Engine
