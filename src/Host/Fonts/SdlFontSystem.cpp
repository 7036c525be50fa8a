/*
 * Turns a family name or a character into an opened font face. Both kinds of request go to the
 * catalogue, which lists the outline fonts that fit and picks the one nearest to an upright,
 * proportional face of normal width in the wanted weight. The path and index it answers with are
 * also the key under which the opened face is kept, so requests that end at the same face share
 * one object. A family that is not found throws, while a character that no listed font holds gives
 * null.
 */
#include "Host/Fonts/SdlFontSystem.h"

#include "Engine/Core/Strings/Format.h"
#include "Host/Fonts/SdlFontFace.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>

namespace Quill::Host {

using namespace Engine;

/// The installed fonts, as fontconfig lists them.
class SdlFontSystem::Catalog final {
public:
    std::optional<FaceLocation> Find(const std::string& family, bool bold) {
        const Query query = NewQuery();
        FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        return BestMatch(*query, bold);
    }

    std::optional<FaceLocation> Find(char32_t character, bool bold) {
        const Query query = NewQuery();
        const Owned<FcCharSet> characters(FcCharSetCreate(), &FcCharSetDestroy);
        FcCharSetAddChar(characters.get(), character);
        // A font is listed when its own set contains this one, so a set of one character asks for
        // the fonts that can draw it.
        FcPatternAddCharSet(query.get(), FC_CHARSET, characters.get());
        return BestMatch(*query, bold);
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;
    using Query = Owned<FcPattern>;

    static Query NewQuery() {
        Query query(FcPatternCreate(), &FcPatternDestroy);
        FcPatternAddBool(query.get(), FC_OUTLINE, FcTrue);
        return query;
    }

    // A property that the font does not hold as a number reads as 0, which stands for upright as a
    // slant and proportional as a spacing.
    static int IntegerOf(FcPattern& font, const char* property) {
        int value = 0;
        FcPatternGetInteger(&font, property, 0, &value);
        return value;
    }

    static FaceLocation LocationOf(FcPattern& font) {
        FcChar8* path = nullptr;
        FcPatternGetString(&font, FC_FILE, 0, &path);
        return {path ? reinterpret_cast<const char*>(path) : "", IntegerOf(font, FC_INDEX)};
    }

    /// Lower is better.
    static int Distance(FcPattern& font, bool bold) {
        // Slant and spacing are added as they are, since the wanted value of both is 0. With a
        // regular weight (80) wanted, an upright bold (200) scores 120 and a regular italic (slant
        // 100) scores 100, so the italic wins.
        return std::abs(IntegerOf(font, FC_WEIGHT) - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) +
               std::abs(IntegerOf(font, FC_WIDTH) - FC_WIDTH_NORMAL) + IntegerOf(font, FC_SLANT) +
               IntegerOf(font, FC_SPACING);
    }

    // Listing, unlike fontconfig's own matching, never answers with some other font than the one asked for.
    std::optional<FaceLocation> BestMatch(FcPattern& query, bool bold) {
        // The listed patterns carry these properties alone: one that `Distance` or `LocationOf`
        // reads must be named here, or it comes back as 0 or an empty path.
        const Owned<FcObjectSet> properties(
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, FC_SLANT, FC_SPACING, nullptr),
            &FcObjectSetDestroy);
        const Owned<FcFontSet> fonts(FcFontList(_config.get(), &query, properties.get()), &FcFontSetDestroy);

        std::optional<std::pair<int, FaceLocation>> best;
        for (int index = 0; fonts && index < fonts->nfont; ++index) {
            const std::pair candidate(Distance(*fonts->fonts[index], bold), LocationOf(*fonts->fonts[index]));
            // Pairs compare by distance, then path, then index, so a tie does not hang on the
            // order of fontconfig's list.
            if (!best || candidate < *best) {
                best = candidate;
            }
        }
        return best ? std::optional(best->second) : std::nullopt;
    }

    Owned<FcConfig> _config{FcInitLoadConfigAndFonts(), &FcConfigDestroy};
};

SdlFontSystem::SdlFontSystem() = default;

SdlFontSystem::~SdlFontSystem() = default;

SdlFontSystem::Catalog& SdlFontSystem::Installed() {
    if (!_catalog) {
        _catalog = std::make_unique<Catalog>();
    }
    return *_catalog;
}

Ref<IFontFace> SdlFontSystem::Open(const std::string& family, bool bold) {
    // A regular weight is too thin over the game's art, and the medium one is installed as a family of its own.
    std::optional<FaceLocation> location = bold ? std::nullopt : Installed().Find(family + " Medium", false);
    if (!location) {
        location = Installed().Find(family, bold);
    }
    if (!location) {
        throw FontError(Format("The font \"{0}\" is not installed.", family));
    }
    return FaceAt(*location);
}

Ref<IFontFace> SdlFontSystem::FindSubstitute(char32_t character, bool bold) {
    const std::optional<FaceLocation> location = Installed().Find(character, bold);
    return location ? FaceAt(*location) : nullptr;
}

Ref<IFontFace> SdlFontSystem::FaceAt(const FaceLocation& location) {
    // A new location starts as a null entry. If opening throws, the null stays and the next
    // request tries again.
    Ref<IFontFace>& face = _faces[location];
    if (!face) {
        face = OpenFontFile(location.first, location.second);
    }
    return face;
}

} // namespace Quill::Host
