/*
 * Registers two atlas loaders that take their whole behaviour from their base templates, and binds
 * the season chapter fields to content keys.
 */
#include "FW2/Core/Widgets/AssetTables/SpriteAtlasReferences.h"

namespace Quill::FW2 {

QUILL_REGISTER(AssetReferenceSpriteAtlasLoader, AssetReferenceLoader<SpriteAtlas>);
QUILL_REGISTER(AssetReferenceSpriteAtlasVariantLoader, AssetReferenceVariantLoader<SpriteAtlas>);

// Numbers that content leaves out stay at 0.
void SeasonChapterAssetReference::Describe(TypeBuilder<SeasonChapterAssetReference>& type) {
    type.Field<&SeasonChapterAssetReference::_seasonNumber>("seasonNumber")
        .Field<&SeasonChapterAssetReference::_chapterNumber>("chapterNumber")
        .Field<&SeasonChapterAssetReference::_assetReference>("assetReference");
}

} // namespace Quill::FW2
