#include "FW2/Support/TextInk.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Placement.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Quill::Testing {

namespace {

/// A pixel's brightness as the eye weighs the three colours.
int Luma(Color32 color) {
    return (299 * color.r + 587 * color.g + 114 * color.b) / 1000;
}

/// Less than a sixth of the way from black to white.
constexpr int FaintContrast = 40;

} // namespace

TextInk InkOf(Engine::Text& text, const std::function<void()>& step) {
    const Rect area = WorldRectOf(text.GetObject());
    const Engine::Color color = text.Color();
    const std::string words = text.GetText();
    step();
    const Frame shown = Frame::Draw();
    text.SetColor({1.0f, 0.0f, 1.0f, color.a});
    step();
    const Frame marked = Frame::Draw();
    text.SetColor(color);
    text.SetText("");
    step();
    const Frame bare = Frame::Draw();
    text.SetText(words);
    step();
    TextInk ink;
    for (int y = static_cast<int>(area.Min().y); y < static_cast<int>(std::ceil(area.Max().y)); ++y) {
        for (int x = static_cast<int>(area.Min().x); x < static_cast<int>(std::ceil(area.Max().x)); ++x) {
            // The letters' edges blend into what is under them whatever the colours; their bodies must not.
            if (!AreAlike(marked.At(x, y), Hex("#ff00ff"), 48)) {
                continue;
            }
            ++ink.letters;
            ink.faint += std::abs(Luma(shown.At(x, y)) - Luma(bare.At(x, y))) < FaintContrast ? 1 : 0;
        }
    }
    return ink;
}

} // namespace Quill::Testing
