/*
 * Registers the two loaders of figure data; all their behaviour comes from the templates they
 * derive from.
 */
#include "SpineExtensions/AssetManagement/SkeletonAssetLoaders.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(AssetReferenceSkeletonDataAssetLoader, AssetReferenceLoader<SkeletonData>);
QUILL_REGISTER(AssetReferenceSkeletonDataAssetVariantLoader, AssetReferenceVariantLoader<SkeletonData>);

} // namespace Quill::SpineExtensions
