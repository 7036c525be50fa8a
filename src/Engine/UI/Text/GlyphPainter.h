#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/UI/Text/TextLayout.h"

#include <span>

namespace Quill::Engine {

/// The size on screen that a label's glyphs are rasterised for.
struct GlyphScale {
    float pixelsPerUnit = 1.0f;
    /// Each glyph is drawn texel for pixel. Otherwise the label is growing or shrinking, and makes do with the next
    /// larger of a few sizes, so that an animation does not fill the atlas.
    bool isExact = false;

    /// For a label drawn at that many pixels per unit. One that is not steady takes the next larger of the rough
    /// sizes, so that while it grows or shrinks its glyphs, and its mesh, change only when it passes one.
    static GlyphScale For(float pixelsPerUnit, bool isSteady);

    bool operator==(const GlyphScale&) const = default;
};

/// Turns placed glyphs into textured quads.
struct GlyphPainter {
    Color color;
    Color outlineColor;
    /// As a fraction of the font size.
    float outlineWidth = 0.0f;
    GlyphScale scale;

    void Paint(std::span<const PlacedGlyph> glyphs, Mesh& mesh) const;

private:
    Color ColorOf(const PlacedGlyph& glyph) const;
    void AddGlyph(Mesh& mesh, const PlacedGlyph& glyph, float stroke, Color glyphColor) const;
    void AddSprite(Mesh& mesh, const PlacedGlyph& glyph) const;
};

} // namespace Quill::Engine
