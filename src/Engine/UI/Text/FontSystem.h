#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Bitmap.h"

#include <string>

namespace Quill::Engine {

/// A font is not installed, or its file cannot be read. The message names it.
QUILL_ERROR(FontError, Exception);

/// One glyph in white, with its coverage in the alpha channel.
struct GlyphImage {
    Bitmap pixels;
    /// Pixels from the pen to the picture's left edge.
    int left = 0;
    /// Pixels from the baseline up to the picture's top edge.
    int top = 0;
};

/// The glyphs of one font file. Lengths are fractions of the font size, so that text wraps alike on every screen.
class IFontFace : public virtual Object {
public:
    virtual float Ascent() const = 0;
    /// How far a line reaches below its baseline, as a positive number.
    virtual float Descent() const = 0;
    virtual bool HasGlyph(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;

    /// With an `outline` of some pixels, gives the stroke around the glyph in place of the glyph.
    virtual GlyphImage Rasterize(char32_t character, int pixelSize, int outline) = 0;
};

/// The port to the machine's fonts.
class IFontSystem : public virtual Object {
public:
    /// Throws `FontError`.
    virtual Ref<IFontFace> Open(const std::string& family, bool bold) = 0;

    /// Any face that has the character, or none.
    virtual Ref<IFontFace> FindSubstitute(char32_t character, bool bold) = 0;
};

} // namespace Quill::Engine
