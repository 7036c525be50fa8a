#pragma once

#include "Engine/UI/Text/FontSystem.h"

namespace Quill::Engine {

/// Shows every character as an empty box half as wide as the font size, on lines 1.25 times as high.
/// It stands in for characters that no font has, and for all of them where no font system is installed.
class BoxFace final : public IFontFace {
public:
    float Ascent() const override { return 1.0f; }
    float Descent() const override { return 0.25f; }
    bool HasGlyph(char32_t) override { return true; }
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0.0f; }
    GlyphImage Rasterize(char32_t character, int pixelSize, int outline) override;
};

} // namespace Quill::Engine
