#include "Host/Fonts/SdlFontFace.h"

#include "Engine/Graphics/RenderDevice.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Host/SdlError.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace Quill::Host {

using namespace Engine;

namespace {

constexpr int MeasuringSize = 1000;

float ToFontSizes(int measuredPixels) {
    return static_cast<float>(measuredPixels) / MeasuringSize;
}

std::uint8_t CoverageAt(const SDL_Surface& surface, int column, int row) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[row * (surface.pitch / 4) + column] >> surface.format->Ashift);
}

PixelBox InkedArea(const SDL_Surface& surface) {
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

Bitmap CopyCoverage(const SDL_Surface& surface, const PixelBox& area) {
    Bitmap pixels(area.Width(), area.Height());
    for (int row = 0; row < area.Height(); ++row) {
        for (int column = 0; column < area.Width(); ++column) {
            pixels.Set(column, row, {255, 255, 255, CoverageAt(surface, area.left + column, area.top + row)});
        }
    }
    return pixels;
}

/// A font file opened with SDL2_ttf.
class SdlFontFace final : public IFontFace {
public:
    SdlFontFace(const std::string& path, int index);

    float Ascent() const override;
    float Descent() const override;
    bool HasGlyph(char32_t character) override;
    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    GlyphImage Rasterize(char32_t character, int pixelSize, int outline) override;

private:
    /// The library counts its users, so each face keeps it running for as long as it needs it.
    struct LibraryUse {
        LibraryUse();
        LibraryUse(const LibraryUse&) = delete;
        LibraryUse& operator=(const LibraryUse&) = delete;
        ~LibraryUse();
    };

    using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    /// The file mapped whole, which both sizes read from: read through a stream, every glyph's outline cost a seek
    /// and a read of the disk.
    struct MappedFile {
        explicit MappedFile(const std::string& path);
        MappedFile(const MappedFile&) = delete;
        MappedFile& operator=(const MappedFile&) = delete;
        ~MappedFile();

        void* bytes = nullptr;
        size_t size = 0;
    };

    FontPointer OpenFile(const std::string& path, int index) const;

    LibraryUse _library;
    MappedFile _file;
    /// Stays at one large size, where rounding to whole pixels no longer matters.
    FontPointer _measuring;
    FontPointer _drawing;
    int _pixelSize = 0;
    int _outline = 0;
    std::unordered_map<std::uint64_t, float> _kernings;
};

SdlFontFace::LibraryUse::LibraryUse() {
    if (TTF_Init() != 0) {
        throw SdlError("Cannot start the font library");
    }
}

SdlFontFace::LibraryUse::~LibraryUse() {
    TTF_Quit();
}

SdlFontFace::SdlFontFace(const std::string& path, int index)
    : _file(path), _measuring(OpenFile(path, index)), _drawing(OpenFile(path, index)) {
    // Full hinting would change the glyphs' widths, which the layout has already fixed.
    TTF_SetFontHinting(_drawing.get(), TTF_HINTING_LIGHT);
}

SdlFontFace::MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    int error = file < 0 || fstat(file, &status) != 0 ? errno : 0;
    if (error == 0 && (status.st_size <= 0 || status.st_size > INT_MAX)) {
        // Not a font file at all, or one too large for the library to take.
        error = EINVAL;
    }
    if (error == 0) {
        size = static_cast<size_t>(status.st_size);
        bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        error = bytes == MAP_FAILED ? errno : 0;
    }
    if (file >= 0) {
        close(file);
    }
    if (error != 0) {
        throw FontError(Format("Cannot read the font file \"{0}\": {1}", path, std::strerror(error)));
    }
}

SdlFontFace::MappedFile::~MappedFile() {
    munmap(bytes, size);
}

SdlFontFace::FontPointer SdlFontFace::OpenFile(const std::string& path, int index) const {
    SDL_RWops* const bytes = SDL_RWFromConstMem(_file.bytes, static_cast<int>(_file.size));
    FontPointer font(TTF_OpenFontIndexRW(bytes, 1, MeasuringSize, index), &TTF_CloseFont);
    if (!font) {
        throw FontError(Format("Cannot read the font file \"{0}\": {1}", path, TTF_GetError()));
    }
    return font;
}

float SdlFontFace::Ascent() const {
    return ToFontSizes(TTF_FontAscent(_measuring.get()));
}

float SdlFontFace::Descent() const {
    return -ToFontSizes(TTF_FontDescent(_measuring.get()));
}

bool SdlFontFace::HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(_measuring.get(), character) != 0;
}

float SdlFontFace::Advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return ToFontSizes(advance);
}

float SdlFontFace::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (!isNew) {
        return entry->second;
    }
    // Only whole strings go through the shaper, which alone reads the kerning tables of modern fonts.
    // The bars keep the overhang of the pair's own glyphs out of the width.
    const auto widthOf = [this](const std::u32string& characters) {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), FromCodePoints(U"|" + characters + U"|").c_str(), &width, nullptr);
        return width;
    };
    entry->second = ToFontSizes(widthOf({left, right}) - widthOf({left}) - widthOf({right}) + widthOf({}));
    return entry->second;
}

GlyphImage SdlFontFace::Rasterize(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = _drawing.get();
    if (pixelSize != _pixelSize || outline != _outline) {
        TTF_SetFontSize(font, pixelSize);
        TTF_SetFontOutline(font, outline);
        _pixelSize = pixelSize;
        _outline = outline;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    const PixelBox ink = surface ? InkedArea(*surface) : PixelBox{};
    if (ink.IsEmpty()) {
        return {};
    }

    // The surface is a whole line of text, grown where the glyph reaches left of the pen or above the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int pen = outline + std::max(0, -left);
    const int baseline = outline + std::max(TTF_FontAscent(font) - 2 * outline, top - 2 * outline);
    return {.pixels = CopyCoverage(*surface, ink), .left = ink.left - pen, .top = baseline - ink.top};
}

} // namespace

Ref<IFontFace> OpenFontFile(const std::string& path, int index) {
    return New<SdlFontFace>(path, index);
}

} // namespace Quill::Host
