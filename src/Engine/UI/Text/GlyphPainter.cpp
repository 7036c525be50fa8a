#include "Engine/UI/Text/GlyphPainter.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"
#include "Engine/UI/Text/GlyphAtlas.h"
#include "Engine/UI/Text/InlineSprites.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

namespace {

constexpr int LargestGlyphPixelSize = 360;
constexpr float RoughSizesPerDoubling = 3.0f;
/// The middle of the capital letters, as a fraction of the font size above the baseline.
constexpr float InlineSpriteCenter = 0.35f;

/// How far past a rough size a scale may lie and still count as that size, so that a scale that is one, give or take
/// rounding, is not taken up a whole step.
constexpr float RoughSizeTolerance = 1e-3f;

float NextRoughSize(float scale) {
    const float steps = std::ceil(std::log2(scale) * RoughSizesPerDoubling - RoughSizeTolerance);
    return std::exp2(steps / RoughSizesPerDoubling);
}

} // namespace

GlyphScale GlyphScale::For(float pixelsPerUnit, bool isSteady) {
    if (isSteady || !(pixelsPerUnit > 0.0f)) {
        return {pixelsPerUnit, isSteady};
    }
    return {NextRoughSize(pixelsPerUnit), false};
}

void GlyphPainter::Paint(std::span<const PlacedGlyph> glyphs, Mesh& mesh) const {
    // All the outlines come first, or each would cover the edge of the letter before it.
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.face && outlineWidth > 0.0f) {
            AddGlyph(mesh, glyph, outlineWidth, outlineColor.WithAlpha(outlineColor.a * ColorOf(glyph).a));
        }
    }
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.face) {
            AddGlyph(mesh, glyph, 0.0f, ColorOf(glyph));
        } else if (glyph.style.spriteIndex) {
            AddSprite(mesh, glyph);
        }
    }
}

Color GlyphPainter::ColorOf(const PlacedGlyph& glyph) const {
    return glyph.style.color ? glyph.style.color->ToColor() * Color::White().WithAlpha(color.a) : color;
}

void GlyphPainter::AddGlyph(Mesh& mesh, const PlacedGlyph& glyph, float stroke, Color glyphColor) const {
    const float wantedSize = glyph.size * scale.pixelsPerUnit;
    if (glyphColor.a <= 0.0f || !(wantedSize > 0.0f)) {
        return;
    }
    // A rough scale is already at or above the scale on screen, and changes only at a rough size: rounding the size
    // up once more rasterised a growing label's glyphs up to half as large again as it is drawn, at sizes that no
    // label at rest shares.
    const int pixelSize = Clamp(RoundToInt(wantedSize), 1, LargestGlyphPixelSize);
    const int outline = stroke > 0.0f ? Clamp(RoundToInt(stroke * static_cast<float>(pixelSize)), 1, pixelSize) : 0;
    const GlyphAtlas::Entry entry = Global<GlyphAtlas>().Find({glyph.face, glyph.style.character, pixelSize, outline});
    if (!entry.page) {
        return;
    }

    const bool isTexelForPixel = scale.isExact && pixelSize < LargestGlyphPixelSize;
    const float unitsPerTexel =
        isTexelForPixel ? 1.0f / scale.pixelsPerUnit : glyph.size / static_cast<float>(pixelSize);
    const Vec2 pen = isTexelForPixel ? glm::round(glyph.pen * scale.pixelsPerUnit) * unitsPerTexel : glyph.pen;
    mesh.UseTexture(entry.page);
    mesh.AddRect({pen + entry.bounds.position * unitsPerTexel, entry.bounds.size * unitsPerTexel}, entry.uv,
                 Color32::From(glyphColor));
}

void GlyphPainter::AddSprite(Mesh& mesh, const PlacedGlyph& glyph) const {
    const Ref<Sprite> sprite = InlineSprites::Find(*glyph.style.spriteIndex);
    const Vec2 pixels = sprite->PixelSize();
    const Vec2 size = pixels * (glyph.advance / std::max(pixels.x, pixels.y));
    const Vec2 center = glyph.pen + Vec2(glyph.advance / 2.0f, glyph.size * InlineSpriteCenter);
    sprite->AddTo(mesh, {center - size / 2.0f, size}, Color32::From(Color::White().WithAlpha(ColorOf(glyph).a)));
}

} // namespace Quill::Engine
