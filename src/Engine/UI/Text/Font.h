#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text/FontSystem.h"

#include <string>
#include <unordered_map>

namespace Quill::Engine {

/// One weight of a font family, completed by other fonts for the characters it lacks.
class Font final {
public:
    /// The face that shows a character, and how far the pen moves after it.
    struct Glyph {
        Ref<IFontFace> face;
        float advance = 0;
    };

    static constexpr const char* DefaultFamily = "Quicksand";

    /// Fonts and their faces last for the whole run. A family that cannot be opened is reported once.
    static Font& Get(const std::string& family, bool bold);

    Font(const std::string& family, bool bold);

    float Ascent() const { return _face->Ascent(); }
    float Descent() const { return _face->Descent(); }
    Glyph GlyphFor(char32_t character);

private:
    Ref<IFontFace> SubstituteFor(char32_t character) const;

    bool _bold;
    Ref<IFontFace> _boxes;
    Ref<IFontFace> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace Quill::Engine
