#pragma once

#include "Engine/UI/Text/FontSystem.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;
struct FT_GlyphRec_;

namespace Quill::Host {

/// Draws the glyphs of one face of a font file with FreeType, with light hinting and a round stroke for outlines: the
/// coverage that SDL2_ttf gave for a string of one character, without laying out a string and loading the glyph
/// again and again for each of them.
class GlyphRasterizer final {
public:
    /// `file` must outlive the rasterizer. Throws `FontError` for bytes that are no font, naming `path`.
    GlyphRasterizer(std::span<const std::byte> file, int index, const std::string& path);
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;
    ~GlyphRasterizer();

    /// As `IFontFace::Rasterize`: with an `outline` of some pixels, the stroke around the glyph in place of it.
    Engine::GlyphImage Rasterize(char32_t character, int pixelSize, int outline);

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(FT_StrokerRec_* stroker) const;
        void operator()(FT_GlyphRec_* glyph) const;
    };
    using GlyphPointer = std::unique_ptr<FT_GlyphRec_, Release>;

    /// The glyph with that index at that size, hinted and not yet stroked; none if the font cannot give it.
    FT_GlyphRec_* Load(unsigned index, int pixelSize);
    void UseOutline(int outline);

    // In the order they are made, so that each goes before the library that made it.
    std::unique_ptr<FT_LibraryRec_, Release> _library;
    std::unique_ptr<FT_FaceRec_, Release> _face;
    std::unique_ptr<FT_StrokerRec_, Release> _stroker;
    int _pixelSize = 0;
    int _outline = -1;
    /// What `Load` gave at the present size, by glyph index: a label asks for each of its glyphs with its outline and
    /// then without, and loading hints the glyph anew.
    std::unordered_map<unsigned, GlyphPointer> _loaded;
};

} // namespace Quill::Host
