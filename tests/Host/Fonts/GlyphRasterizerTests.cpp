#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/RenderDevice.h"
#include "Host/Fonts/SdlFontFace.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Testing {
namespace {

using namespace Engine;

/// The file of an installed font, as fontconfig finds it; empty if it has none of that family. The catalogue is the
/// search's own, as the font system's is, since the one that fontconfig would make for the process is never freed.
std::string FontFileOf(const std::string& family, bool bold) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    FcPattern* query = FcPatternCreate();
    FcPatternAddString(query, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(query, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config.get(), query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config.get(), query, &result);
    std::string path;
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        reinterpret_cast<const char*>(found) == family &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
    return path;
}

/// A glyph as the font face drew it before it drew with FreeType itself: SDL2_ttf rendered a string of the one
/// character, with light hinting, and the face cut the ink out of the line and found the pen and the baseline in it.
class SdlTtfGlyphs {
public:
    explicit SdlTtfGlyphs(const std::string& path) : _font(TTF_OpenFont(path.c_str(), 1000)) {
        TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
    }
    SdlTtfGlyphs(const SdlTtfGlyphs&) = delete;
    SdlTtfGlyphs& operator=(const SdlTtfGlyphs&) = delete;
    ~SdlTtfGlyphs() { TTF_CloseFont(_font); }

    bool IsOpen() const { return _font != nullptr; }

    GlyphImage Rasterize(char32_t character, int pixelSize, int outline) {
        if (pixelSize != _pixelSize || outline != _outline) {
            TTF_SetFontSize(_font, pixelSize);
            TTF_SetFontOutline(_font, outline);
            _pixelSize = pixelSize;
            _outline = outline;
        }
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(_font, character, {255, 255, 255, 255}), &SDL_FreeSurface);
        const PixelBox ink = surface ? InkedArea(*surface) : PixelBox{};
        if (ink.IsEmpty()) {
            return {};
        }
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(_font, character, &left, nullptr, nullptr, &top, nullptr);
        const int pen = outline + std::max(0, -left);
        const int baseline = outline + std::max(TTF_FontAscent(_font) - 2 * outline, top - 2 * outline);
        return {.pixels = CopyCoverage(*surface, ink), .left = ink.left - pen, .top = baseline - ink.top};
    }

private:
    static std::uint8_t CoverageAt(const SDL_Surface& surface, int column, int row) {
        const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
        return static_cast<std::uint8_t>(pixels[row * (surface.pitch / 4) + column] >> surface.format->Ashift);
    }

    static PixelBox InkedArea(const SDL_Surface& surface) {
        PixelBox area{surface.w, surface.h, 0, 0};
        for (int row = 0; row < surface.h; ++row) {
            for (int column = 0; column < surface.w; ++column) {
                if (CoverageAt(surface, column, row) != 0) {
                    area = {std::min(area.left, column), std::min(area.top, row), std::max(area.right, column + 1),
                            row + 1};
                }
            }
        }
        return area;
    }

    static Bitmap CopyCoverage(const SDL_Surface& surface, const PixelBox& area) {
        Bitmap pixels(area.Width(), area.Height());
        for (int row = 0; row < area.Height(); ++row) {
            for (int column = 0; column < area.Width(); ++column) {
                pixels.Set(column, row, {255, 255, 255, CoverageAt(surface, area.left + column, area.top + row)});
            }
        }
        return pixels;
    }

    TTF_Font* _font;
    int _pixelSize = 0;
    int _outline = 0;
};

/// What differs between two glyphs, or nothing.
std::optional<std::string> DifferenceOf(const GlyphImage& drawn, const GlyphImage& expected) {
    if (drawn.pixels.Width() != expected.pixels.Width() || drawn.pixels.Height() != expected.pixels.Height()) {
        return Format("{0}x{1} pixels where they were {2}x{3}", drawn.pixels.Width(), drawn.pixels.Height(),
                      expected.pixels.Width(), expected.pixels.Height());
    }
    if (drawn.left != expected.left || drawn.top != expected.top) {
        return Format("at {0}, {1} from the pen where it was at {2}, {3}", drawn.left, drawn.top, expected.left,
                      expected.top);
    }
    for (int row = 0; row < drawn.pixels.Height(); ++row) {
        for (int column = 0; column < drawn.pixels.Width(); ++column) {
            if (!(drawn.pixels.At(column, row) == expected.pixels.At(column, row))) {
                return Format("the pixel {0}, {1} differs", column, row);
            }
        }
    }
    return std::nullopt;
}

struct GlyphCases {
    std::u32string characters;
    std::vector<int> sizes;
    /// An outline past the size stands for one as wide as the glyph is large, as the widest that the painter asks for.
    std::vector<int> outlines;
};

class GlyphRasterizerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    /// Each case of `table` drawn by the font face, against SDL2_ttf's drawing.
    static void ExpectTheSameGlyphs(const std::string& family, bool bold, const std::vector<GlyphCases>& table) {
        const std::string path = FontFileOf(family, bold);
        ASSERT_FALSE(path.empty()) << family << " is not installed";
        SdlTtfGlyphs expected(path);
        ASSERT_TRUE(expected.IsOpen());
        const Ref<IFontFace> face = Host::OpenFontFile(path);
        int compared = 0;
        int failures = 0;
        for (const GlyphCases& cases : table) {
            for (const char32_t character : cases.characters) {
                for (const int size : cases.sizes) {
                    for (const int wanted : cases.outlines) {
                        const int outline = std::min(wanted, size);
                        const std::optional<std::string> difference = DifferenceOf(
                            face->Rasterize(character, size, outline), expected.Rasterize(character, size, outline));
                        ++compared;
                        if (difference && ++failures <= 10) {
                            ADD_FAILURE() << family << (bold ? " bold" : "") << ": \""
                                          << FromCodePoints(std::u32string(1, character)) << "\" at " << size
                                          << " px with an outline of " << outline << " is drawn " << *difference;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(failures, 0) << "of " << compared << " glyphs";
    }
};

const std::u32string Printable = [] {
    std::u32string characters;
    for (char32_t character = U' '; character <= U'~'; ++character) {
        characters += character;
    }
    return characters;
}();
const std::u32string French = U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»’…";
const std::u32string Signs = U"€£©®°±×÷–—“”•";

/// Every character that the game's text is written in at the sizes that its labels take, and a few characters with
/// parts that reach out of the line (accents over capitals, tails under it) at every size from the smallest to the
/// largest that a glyph is drawn at, with outlines up to as wide as the glyph.
const std::vector<GlyphCases> GameText = {
    {Printable + French + Signs, {9, 16, 24, 33, 41, 82}, {0, 1, 3}},
    {U"AgjÉÿ@W%", {1, 2, 3, 5, 7, 11, 14, 19, 28, 39, 52, 65, 103, 160, 255, 360}, {0, 1, 2, 4, 7, 12, 1000}},
};

TEST_F(GlyphRasterizerTest, TheGameFontsGlyphsAreWhatSdlTtfDrew) {
    ExpectTheSameGlyphs("Quicksand Medium", false, GameText);
    ExpectTheSameGlyphs("Quicksand", true, GameText);
}

TEST_F(GlyphRasterizerTest, EachPairIsKernedAsTheShaperMeasuresItBetweenBars) {
    const std::string path = FontFileOf("Quicksand", true);
    ASSERT_FALSE(path.empty());
    TTF_Font* const font = TTF_OpenFont(path.c_str(), 1000);
    ASSERT_NE(font, nullptr);
    const auto widthOf = [font](const std::u32string& characters) {
        int width = 0;
        TTF_SizeUTF8(font, FromCodePoints(U"|" + characters + U"|").c_str(), &width, nullptr);
        return width;
    };
    const Ref<IFontFace> face = Host::OpenFontFile(path);
    // Each pair after the first meets characters whose widths alone the face has measured already.
    const std::u32string characters = U"AVTWYLPo.,'frky é";
    int kerned = 0;
    for (const char32_t left : characters) {
        for (const char32_t right : characters) {
            const float expected =
                static_cast<float>(widthOf({left, right}) - widthOf({left}) - widthOf({right}) + widthOf({})) / 1000.0f;
            EXPECT_EQ(face->Kerning(left, right), expected) << FromCodePoints(std::u32string{left, right});
            kerned += expected != 0.0f ? 1 : 0;
        }
    }
    EXPECT_GT(kerned, 10) << "Pairs such as \"AV\" are kerned";
    TTF_CloseFont(font);
}

TEST_F(GlyphRasterizerTest, ASubstituteFontsGlyphsAreWhatSdlTtfDrew) {
    if (FontFileOf("DejaVu Sans", false).empty()) {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    ExpectTheSameGlyphs("DejaVu Sans", false, {{U"★→♥✓ΩжλЯ한", {12, 33, 82}, {0, 2}}, {U"Ωж", {1, 5, 200}, {0, 1, 6}}});
}

} // namespace
} // namespace Quill::Testing
