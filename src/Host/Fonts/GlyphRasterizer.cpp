/*
 * Turns a character into a tightly cropped image of white pixels whose alpha is the glyph's
 * coverage. `Rasterize` copies the hinted glyph that `Load` keeps, strokes the copy if an outline
 * is wanted, renders it to a bitmap and has `ImageOf` cut away the blank margins. The face's size
 * and the stroker's radius persist between calls and are set again only when they change, so calls
 * on one rasterizer must not overlap.
 */
#include "Host/Fonts/GlyphRasterizer.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/RenderDevice.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quill::Host {

using namespace Engine;

namespace {

/// Full hinting would change the glyphs' widths, which the layout has already fixed.
constexpr FT_Int32 LoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
/// More than a few labels' worth at one size.
constexpr size_t MostGlyphsKept = 256;

/// A glyph's coverage, a byte a pixel, in rows from the top down.
struct Coverage {
    // Borrowed from FreeType's bitmap or from the vector given to `CoverageOf`, so it is valid
    // only as long as they are.
    const unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    // Bytes from one row to the next, which may exceed `width` where rows are padded.
    ptrdiff_t pitch = 0;

    const unsigned char* Row(int row) const { return bytes + row * pitch; }
};

/// The coverage of a bitmap that FreeType drew: its own bytes for the grey levels that outlines are drawn in, or, for
/// a font's own picture of a glyph in one bit a pixel, each pixel's coverage written into `converted`.
Coverage CoverageOf(const FT_Bitmap& bitmap, std::vector<unsigned char>& converted) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        return {bitmap.buffer, width, height, bitmap.pitch};
    }
    // Zeros to begin with: a pixel mode other than grey or one bit stays blank, and `InkedArea`
    // then takes it for a glyph without ink.
    converted.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int row = 0; row < height; ++row) {
            const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < width; ++column) {
                // Eight pixels to a byte, the highest bit leftmost: column 10 is in byte 1 under
                // the mask 0x80 >> 2, which is 0x20.
                const bool isSet = (line[column / 8] & (0x80 >> (column % 8))) != 0;
                converted[static_cast<size_t>(row * width + column)] = isSet ? 255 : 0;
            }
        }
    }
    return {converted.data(), width, height, width};
}

bool IsBlank(const unsigned char* from, const unsigned char* to) {
    return std::all_of(from, to, [](unsigned char coverage) { return coverage == 0; });
}

/// The smallest box around every pixel with ink; empty for a glyph without ink.
PixelBox InkedArea(const Coverage& coverage) {
    int top = 0;
    while (top < coverage.height && IsBlank(coverage.Row(top), coverage.Row(top) + coverage.width)) {
        ++top;
    }
    // The loop below has no bound of its own. Past this check row `top` is known to have ink, so
    // it stops at `top + 1` at the latest.
    if (top == coverage.height) {
        return {};
    }
    int bottom = coverage.height;
    while (IsBlank(coverage.Row(bottom - 1), coverage.Row(bottom - 1) + coverage.width)) {
        --bottom;
    }
    // Starts inside out, with left at the far edge and right at 0, so that each row can only widen
    // it. In a bitmap 8 wide, a row with ink in columns 3 and 4 gives left 3 and right 5; a next
    // row with ink in column 1 alone moves left to 1, and its scan from the right stops at 5.
    PixelBox area{coverage.width, top, 0, bottom};
    for (int row = top; row < bottom; ++row) {
        const unsigned char* line = coverage.Row(row);
        const unsigned char* first = std::find_if(line, line + area.left, [](unsigned char value) { return value; });
        area.left = static_cast<int>(first - line);
        int right = coverage.width;
        while (right > area.right && line[right - 1] == 0) {
            --right;
        }
        area.right = right;
    }
    return area;
}

/// The coverage within `area` as white pixels.
Bitmap CopyCoverage(const Coverage& coverage, const PixelBox& area) {
    Bitmap pixels(area.Width(), area.Height());
    Color32* pixel = pixels.Data();
    for (int row = area.top; row < area.bottom; ++row) {
        const unsigned char* line = coverage.Row(row);
        for (int column = area.left; column < area.right; ++column) {
            *pixel++ = {255, 255, 255, line[column]};
        }
    }
    return pixels;
}

GlyphImage ImageOf(const FT_Bitmap& bitmap, int left, int top) {
    // Must outlive `coverage`, which may point into it.
    std::vector<unsigned char> converted;
    const Coverage coverage = CoverageOf(bitmap, converted);
    const PixelBox ink = InkedArea(coverage);
    if (ink.IsEmpty()) {
        return {};
    }
    // FreeType measures `top` upwards from the baseline, so rows cut off above lower it: with left
    // 2 and top 10, cutting 1 column and 3 rows gives 3 and 7.
    return {.pixels = CopyCoverage(coverage, ink), .left = left + ink.left, .top = top - ink.top};
}

} // namespace

void GlyphRasterizer::Release::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void GlyphRasterizer::Release::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void GlyphRasterizer::Release::operator()(FT_StrokerRec_* stroker) const {
    FT_Stroker_Done(stroker);
}

void GlyphRasterizer::Release::operator()(FT_GlyphRec_* glyph) const {
    FT_Done_Glyph(glyph);
}

GlyphRasterizer::GlyphRasterizer(std::span<const std::byte> file, int index, const std::string& path) {
    const auto fail = [&path](FT_Error error) {
        // Null when FreeType was built without its error texts.
        const char* reason = FT_Error_String(error);
        throw FontError(Format("Cannot read the font file \"{0}\": {1}", path, reason ? reason : "not a font"));
    };
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library)) {
        fail(error);
    }
    // Each handle goes to its member as soon as it is made, so that a later failure in the
    // constructor still frees it.
    _library.reset(library);
    // FreeType takes the size as a signed long, which a larger one would not fit.
    if (file.size() > LONG_MAX) {
        fail(FT_Err_Invalid_Stream_Operation);
    }
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                                                  static_cast<FT_Long>(file.size()), index, &face)) {
        fail(error);
    }
    _face.reset(face);
    FT_Stroker stroker = nullptr;
    if (const FT_Error error = FT_Stroker_New(library, &stroker)) {
        fail(error);
    }
    _stroker.reset(stroker);
}

GlyphRasterizer::~GlyphRasterizer() = default;

GlyphImage GlyphRasterizer::Rasterize(char32_t character, int pixelSize, int outline) {
    // A character that the font lacks has index 0, the font's glyph for missing characters, and is
    // drawn as that.
    const FT_Glyph loaded = Load(FT_Get_Char_Index(_face.get(), character), pixelSize);
    // Stroking and rendering use up the glyph they are given, so they work on a copy and the kept
    // one serves the next call.
    FT_Glyph copy = nullptr;
    if (loaded == nullptr || FT_Glyph_Copy(loaded, &copy) != 0) {
        return {};
    }
    GlyphPointer glyph(copy);
    // Each of these calls replaces the glyph it is given, and frees it, only when it succeeds.
    const auto replace = [&glyph](auto change) {
        // Released first, since a successful change frees the old glyph and a pointer still owning
        // it would free it twice. After a failure `changed` is still the old glyph, which `reset`
        // takes back.
        FT_Glyph changed = glyph.release();
        const FT_Error error = change(changed);
        glyph.reset(changed);
        return error == 0;
    };
    // A font's own bitmap picture has no outline to stroke, and comes out plain whatever `outline`
    // says.
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        UseOutline(outline);
        if (!replace([this](FT_Glyph& changed) { return FT_Glyph_Stroke(&changed, _stroker.get(), 1); })) {
            return {};
        }
    }
    if (!replace([](FT_Glyph& changed) { return FT_Glyph_To_Bitmap(&changed, FT_RENDER_MODE_NORMAL, nullptr, 1); })) {
        return {};
    }
    // A bitmap glyph begins with the general glyph record, which makes the cast valid after the
    // rendering above. `ImageOf` copies the pixels out before `glyph` is freed.
    const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    return ImageOf(bitmap.bitmap, bitmap.left, bitmap.top);
}

// The glyph stays owned by `_loaded`, and a later call may free it by emptying the map.
FT_GlyphRec_* GlyphRasterizer::Load(unsigned index, int pixelSize) {
    if (pixelSize != _pixelSize) {
        // In 64ths of a point; a resolution of 0 means 72 dots an inch, where a point is a pixel,
        // so 20 pixels become 1280. The width of 0 follows the height.
        FT_Set_Char_Size(_face.get(), 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0);
        _pixelSize = pixelSize;
        _loaded.clear();
    }
    // Emptied before the reference below is taken, which clearing would leave dangling.
    if (_loaded.size() >= MostGlyphsKept) {
        _loaded.clear();
    }
    // A failed load leaves this entry empty, so the next request for the glyph tries again.
    GlyphPointer& glyph = _loaded[index];
    FT_Glyph loaded = nullptr;
    // `FT_Get_Glyph` takes a copy out of the face's one slot, which the next load overwrites.
    if (!glyph && FT_Load_Glyph(_face.get(), index, LoadFlags) == 0 && FT_Get_Glyph(_face->glyph, &loaded) == 0) {
        glyph.reset(loaded);
    }
    return glyph.get();
}

void GlyphRasterizer::UseOutline(int outline) {
    if (outline != _outline) {
        // The radius is in 64ths of a pixel too: an outline of 2 gives 128. `_outline` starts at
        // -1, so the first outline is always set.
        FT_Stroker_Set(_stroker.get(), static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        _outline = outline;
    }
}

} // namespace Quill::Host
