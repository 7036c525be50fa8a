#pragma once

#include <functional>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Testing {

/// How a text's letters stand out from what lies under them on the screen: the pixels that its letters cover whole,
/// and how many of those hardly differ in brightness from the screen without the text. Letters of their background's
/// own darkness, or of the colour of a mark drawn under them, vanish however sharp their edges.
struct TextInk {
    int letters = 0;
    int faint = 0;
};

/// Draws the frame with the text, with its letters in a colour that no screen of the game uses, to find them, and
/// without the text, `step` bringing each to the screen; the text is then as it was. A drawing test's, whose screen's
/// canvas lies in pixels.
TextInk InkOf(Engine::Text& text, const std::function<void()>& step);

} // namespace Quill::Testing
