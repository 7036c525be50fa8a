#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Graphics/Sprites/SpriteAtlas.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/AssetReferenceLoader.h"

namespace Quill::FW2 {

/// Names a sprite atlas; the kind is checked when it is loaded.
using AssetReferenceSpriteAtlas = AssetReference;

/// Loads the sprite atlas that a reference names, for scene wiring.
class AssetReferenceSpriteAtlasLoader final : public AssetReferenceLoader<SpriteAtlas> {};

/// Loads the sprite atlas of the variant that suits the screen best.
class AssetReferenceSpriteAtlasVariantLoader final : public AssetReferenceVariantLoader<SpriteAtlas> {};

/// The art of one chapter of one season, as content lists it.
struct SeasonChapterAssetReference {
    static void Describe(TypeBuilder<SeasonChapterAssetReference>& type);

    int SeasonNumber() const { return _seasonNumber; }
    int ChapterNumber() const { return _chapterNumber; }
    const AssetReference& GetAssetReference() const { return _assetReference; }

    int _seasonNumber = 0;
    int _chapterNumber = 0;
    AssetReference _assetReference;
};

} // namespace Quill::FW2
