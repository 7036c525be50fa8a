/*
 * Gives each supported asset type a loader with a name of its own, as an empty class over
 * `AssetReferenceLoader` or `AssetReferenceVariantLoader`. All behaviour is inherited, so a change
 * to how assets load belongs in those templates and reaches every class here. The reference names
 * are plain aliases of one type, so the compiler does not tell an audio reference from a material
 * one.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Trellis/AssetManagement/AssetReferenceLoader.h"

/// The loaders that content can name, one for each kind of asset.
namespace Quill::Trellis {

// A reference is checked for its kind when it is loaded.
using AssetReferenceAudioClip = AssetReference;
using AssetReferenceAudioMixer = AssetReference;
using AssetReferenceMaterial = AssetReference;
using AssetReferenceVideoClip = AssetReference;

// Derived classes rather than aliases, because registration needs a distinct type for each name.
// This one and `AssetReferenceSpriteLoader` share a base and differ only in that name.
class AssetReferenceAtlasedSpriteLoader final : public AssetReferenceLoader<Sprite> {};
class AssetReferenceAudioClipLoader final : public AssetReferenceLoader<AudioClip> {};
class AssetReferenceAudioMixerLoader final : public AssetReferenceLoader<AudioMixer> {};
class AssetReferenceGameObjectLoader final : public AssetReferenceLoader<SceneObject> {};
class AssetReferenceMaterialLoader final : public AssetReferenceLoader<Material> {};
class AssetReferenceSpriteLoader final : public AssetReferenceLoader<Sprite> {};
class AssetReferenceVideoClipLoader final : public AssetReferenceLoader<VideoClip> {};

// The same pattern over the variant template.
class AssetReferenceAtlasedSpriteVariantLoader final : public AssetReferenceVariantLoader<Sprite> {};
class AssetReferenceGameObjectVariantLoader final : public AssetReferenceVariantLoader<SceneObject> {};
class AssetReferenceMaterialVariantLoader final : public AssetReferenceVariantLoader<Material> {};
class AssetReferenceSpriteVariantLoader final : public AssetReferenceVariantLoader<Sprite> {};
class AssetReferenceVideoClipVariantLoader final : public AssetReferenceVariantLoader<VideoClip> {};

} // namespace Quill::Trellis
