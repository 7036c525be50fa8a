/*
 * Turns the bytes of picture files into sprites. Drawings and bitmaps are decoded by their own
 * functions, then meet in MakeImportedSprite, which merges the layout fields with the side file
 * and builds the sprite. Input that cannot be used ends in a FormatError.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Graphics/Vector/VectorTexture.h"
#include "Engine/IO/Bytes.h"
#include "Engine/Reflection/Serialization.h"

#include <utility>

namespace Quill::Engine {

namespace {

/// The attributes of a drawing's root, as the fields of a `SpriteLayout`.
Json LayoutFieldsOf(const SvgDocument& document) {
    Json fields = Json::MakeObject();
    for (const auto& [attribute, field] :
         {std::pair{"data-ppu", "pixelsPerUnit"}, {"data-pivot", "pivot"}, {"data-border", "border"}}) {
        const std::vector<float> numbers = document.Numbers(attribute);
        // An attribute that is absent sets no field, which leaves the choice to the side file or
        // the defaults of SpriteLayout.
        if (!document.Attribute(attribute).empty()) {
            // A single number stays a plain number, since a border may be written so: "8" means 8
            // on all four sides, while "4 8 4 8" becomes an array.
            fields.Set(field, numbers.size() == 1 ? Json(numbers.front()) : WriteJson(numbers));
        }
    }
    fields.Set("atlas", std::string(document.Attribute("data-atlas")));
    return fields;
}

/// What the side file "<picture>.meta" says takes precedence over `fields`.
Ref<Asset> MakeImportedSprite(const std::string& id, const Ref<Texture>& texture, Json fields) {
    if (const std::optional<std::string> sideFile = Global<AssetStore>().ReadFile(id + ".meta")) {
        const Json overrides = Json::Parse(*sideFile);
        for (const Json::Member& member : overrides.Members()) {
            // Fields are replaced whole: with data-ppu 50 in the drawing and pixelsPerUnit 200 in
            // the side file, the sprite gets 200.
            fields.Set(member.key, member.value);
        }
    }
    const auto layout = ReadJson<SpriteLayout>(fields);
    // Checked after the merge, so that it covers both sources. Sprite::Size divides by this value.
    if (layout.pixelsPerUnit <= 0.0f) {
        throw FormatError("the pixels per unit must be above zero");
    }
    return New<Sprite>(texture, layout);
}

Ref<Asset> ImportDrawing(const std::string& id, std::string bytes) {
    const std::optional<SvgDocument> document = SvgDocument::Parse(bytes);
    if (!document) {
        throw FormatError("expected a complete <svg> element with a width and height or a viewBox");
    }
    // Unsupported elements cost only a warning each; the rest of the drawing is still imported.
    for (const std::string& element : document->UnsupportedElements()) {
        Log::Warning(id + ": <" + element + "> is not supported, and is left out.");
    }
    return MakeImportedSprite(id, New<VectorTexture>(*document, id), LayoutFieldsOf(*document));
}

Ref<Asset> ImportPicture(const std::string& id, std::string bytes) {
    Bitmap pixels = GetPort<IImageCodec>().Decode(AsBytes(bytes));
    // The decoder reports failure as an empty bitmap, so this must come before the pixels are
    // moved into a texture.
    if (pixels.IsEmpty()) {
        throw FormatError("the picture is damaged");
    }
    return MakeImportedSprite(id, New<BitmapTexture>(std::move(pixels)), Json::MakeObject());
}

Ref<Asset> MakePlaceholderSprite() {
    return Sprite::Placeholder();
}

} // namespace

QUILL_ASSET_IMPORTER(.suffix = ".svg", .import = ImportDrawing, .makePlaceholder = MakePlaceholderSprite);
QUILL_ASSET_IMPORTER(.suffix = ".png", .import = ImportPicture, .makePlaceholder = MakePlaceholderSprite);
QUILL_ASSET_IMPORTER(.suffix = ".jpg", .import = ImportPicture, .makePlaceholder = MakePlaceholderSprite);
QUILL_ASSET_IMPORTER(.suffix = ".jpeg", .import = ImportPicture, .makePlaceholder = MakePlaceholderSprite);

} // namespace Quill::Engine
