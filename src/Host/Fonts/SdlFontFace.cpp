#include "Host/Fonts/SdlFontFace.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Host/Fonts/GlyphRasterizer.h"
#include "Host/SdlError.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
/// Past every character.
constexpr std::uint64_t NoCharacter = std::uint64_t{1} << 32;

float ToFontSizes(int measuredPixels) {
    return static_cast<float>(measuredPixels) / MeasuringSize;
}

/// A font file measured with SDL2_ttf, whose glyphs FreeType draws.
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
    /// The file mapped whole, which the measuring and the drawing read from: read through a stream, every glyph's
    /// outline cost a seek and a read of the disk.
    struct MappedFile {
        explicit MappedFile(const std::string& path);
        MappedFile(const MappedFile&) = delete;
        MappedFile& operator=(const MappedFile&) = delete;
        ~MappedFile();

        std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(bytes), size}; }

        void* bytes = nullptr;
        size_t size = 0;
    };

    FontPointer OpenFile(const std::string& path, int index) const;
    /// Only whole strings go through the shaper, which alone reads the kerning tables of modern fonts. The bars keep
    /// the overhang of the characters' own glyphs out of the width.
    int WidthBetweenBars(const std::u32string& characters);
    int MeasureBetweenBars(const std::u32string& characters) const;

    LibraryUse _library;
    MappedFile _file;
    /// Stays at one large size, where rounding to whole pixels no longer matters.
    FontPointer _measuring;
    GlyphRasterizer _drawing;
    std::unordered_map<std::uint64_t, float> _kernings;
    /// The widths between bars of each character alone, and of none, which `NoCharacter` stands for.
    std::unordered_map<std::uint64_t, int> _singleWidths;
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
    : _file(path), _measuring(OpenFile(path, index)), _drawing(_file.Bytes(), index, path) {}

SdlFontFace::MappedFile::MappedFile(const std::string& path) {
    // Without blocking, since a pipe in the file's place would hold the open for good.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status{};
    int error = file < 0 || fstat(file, &status) != 0 ? errno : 0;
    if (error == 0 && (!S_ISREG(status.st_mode) || status.st_size <= 0 || status.st_size > INT_MAX)) {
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
    if (isNew) {
        entry->second = ToFontSizes(WidthBetweenBars({left, right}) - WidthBetweenBars({left}) -
                                    WidthBetweenBars({right}) + WidthBetweenBars({}));
    }
    return entry->second;
}

int SdlFontFace::WidthBetweenBars(const std::u32string& characters) {
    // Each character of a text is met in many pairs, and the bars alone in all of them, so their widths are kept.
    if (characters.size() < 2) {
        const auto [entry, isNew] =
            _singleWidths.try_emplace(characters.empty() ? NoCharacter : std::uint64_t{characters[0]});
        if (isNew) {
            entry->second = MeasureBetweenBars(characters);
        }
        return entry->second;
    }
    return MeasureBetweenBars(characters);
}

int SdlFontFace::MeasureBetweenBars(const std::u32string& characters) const {
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), FromCodePoints(U"|" + characters + U"|").c_str(), &width, nullptr);
    return width;
}

GlyphImage SdlFontFace::Rasterize(char32_t character, int pixelSize, int outline) {
    return _drawing.Rasterize(character, pixelSize, outline);
}

} // namespace

Ref<IFontFace> OpenFontFile(const std::string& path, int index) {
    return New<SdlFontFace>(path, index);
}

} // namespace Quill::Host
