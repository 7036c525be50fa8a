#include "Engine/UI/Text/Font.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text/BoxFace.h"

#include <map>

namespace Quill::Engine {

namespace {

struct OpenFonts {
    std::map<std::pair<std::string, bool>, Font> fonts;
};

/// The face that `open` gets from the font system; none if there is no such system or it fails.
template <class Open>
Ref<IFontFace> TryOpenFace(Open open) {
    Ref<IFontFace> face;
    if (const Handle<IFontSystem> fonts = FindPort<IFontSystem>()) {
        LogFailureOf(nullptr, [&] { face = open(*fonts); });
    }
    return face;
}

} // namespace

Font& Font::Get(const std::string& family, bool bold) {
    return Global<OpenFonts>().fonts.try_emplace({family, bold}, family, bold).first->second;
}

Font::Font(const std::string& family, bool bold)
    : _bold(bold),
      _boxes(New<BoxFace>()),
      _face(TryOpenFace([&](IFontSystem& fonts) { return fonts.Open(family, bold); })) {
    if (!_face) {
        // Any readable font makes a better placeholder than boxes do.
        _face = SubstituteFor('a');
    }
}

Font::Glyph Font::GlyphFor(char32_t character) {
    Glyph& glyph = _glyphs[character];
    if (!glyph.face) {
        glyph.face = _face->HasGlyph(character) ? _face : SubstituteFor(character);
        glyph.advance = glyph.face->Advance(character);
    }
    return glyph;
}

Ref<IFontFace> Font::SubstituteFor(char32_t character) const {
    const Ref<IFontFace> face = TryOpenFace([&](IFontSystem& fonts) { return fonts.FindSubstitute(character, _bold); });
    return face ? face : _boxes;
}

} // namespace Quill::Engine
