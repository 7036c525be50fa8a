#pragma once

#include "Host/CommandLine.h"

namespace Quill::Host {

/// What the window manager's frame adds to a window on each side, in the window's units.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowBorders&) const = default;
};

/// The sizes that a window may have on a display: none larger than the display's usable area holds with the window
/// manager's frame around it, and none so small that the game's text cannot be read.
namespace WindowFit {

/// The smallest text that the screens draw, in the units of the design's screen of 1080x1920, to which the canvases
/// scale. The content keeps to it: a test reads every text of the screens.
inline constexpr int SmallestFontSize = 22;
/// The smallest font size, in pixels, that a player can still read: the settings' small labels at 7 pixels could not
/// be. At 8 the common window of 1280x720 is still whole, its smallest text a little larger.
inline constexpr int ReadableFontPixels = 8;

/// The density at which sizes in pixels are taken as they are, that of a desktop without scaling: 96 dots to the inch.
inline constexpr float StandardDpi = 96.0f;

/// How many of a display's pixels stand for one of a display of standard density, so that text looks as large on it:
/// its density over the standard one, to the nearest quarter, as desktops scale, since a display tells its size only
/// to the millimetre. Never less than 1, nor where the density is not known: a letter of fewer pixels than
/// `ReadableFontPixels` is not the easier to read for being larger.
float ScaleFor(float dpi);

/// The part of the usable area that a window of that frame has for itself.
WindowSize Room(WindowSize usable, const WindowBorders& borders);

/// The smallest window at which the smallest text is still readable on a display of that scale, but no larger than
/// `room` on either side. A canvas scales by the smaller of its two ratios to the design's screen, so each side has its
/// own least.
WindowSize SmallestSize(WindowSize room, float scale = 1.0f);

/// `wanted`, made smaller to the same shape where the room is smaller, so that the game's frame sits in it as it
/// would in the size asked for; then no smaller than `smallest` on either side.
WindowSize FittedSize(WindowSize wanted, WindowSize room, WindowSize smallest);

} // namespace WindowFit

} // namespace Quill::Host
