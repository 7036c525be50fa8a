#pragma once

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Testing {

/// How often a label's lines cut a word in two: two glyphs on either side of a line's end, neither of them a space
/// or a hyphen.
int CutWords(const Engine::Text& text);

} // namespace Quill::Testing
