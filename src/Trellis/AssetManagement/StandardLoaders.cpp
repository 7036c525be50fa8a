/*
 * Registers the loader classes under their own names, each with the base that does its loading.
 */
#include "Trellis/AssetManagement/StandardLoaders.h"

namespace Quill::Trellis {

// The second argument repeats the base from the class declaration, so the two must change
// together. A new loader needs both its class and a line here.
QUILL_REGISTER(AssetReferenceAtlasedSpriteLoader, AssetReferenceLoader<Sprite>);
QUILL_REGISTER(AssetReferenceAudioClipLoader, AssetReferenceLoader<AudioClip>);
QUILL_REGISTER(AssetReferenceAudioMixerLoader, AssetReferenceLoader<AudioMixer>);
QUILL_REGISTER(AssetReferenceGameObjectLoader, AssetReferenceLoader<SceneObject>);
QUILL_REGISTER(AssetReferenceMaterialLoader, AssetReferenceLoader<Material>);
QUILL_REGISTER(AssetReferenceSpriteLoader, AssetReferenceLoader<Sprite>);
QUILL_REGISTER(AssetReferenceVideoClipLoader, AssetReferenceLoader<VideoClip>);

// Variant loaders cover fewer kinds: there is none for audio clips or audio mixers.
QUILL_REGISTER(AssetReferenceAtlasedSpriteVariantLoader, AssetReferenceVariantLoader<Sprite>);
QUILL_REGISTER(AssetReferenceGameObjectVariantLoader, AssetReferenceVariantLoader<SceneObject>);
QUILL_REGISTER(AssetReferenceMaterialVariantLoader, AssetReferenceVariantLoader<Material>);
QUILL_REGISTER(AssetReferenceSpriteVariantLoader, AssetReferenceVariantLoader<Sprite>);
QUILL_REGISTER(AssetReferenceVideoClipVariantLoader, AssetReferenceVariantLoader<VideoClip>);

} // namespace Quill::Trellis
