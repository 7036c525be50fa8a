#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/AssetManagement/AssetReferenceLoader.h"

namespace Quill::SpineExtensions {

using AssetReferenceSkeletonDataAsset = AssetReference;

/// Loads the data of a figure.
class AssetReferenceSkeletonDataAssetLoader final : public AssetReferenceLoader<SkeletonData> {};

/// Loads whichever of several figures suits the device.
class AssetReferenceSkeletonDataAssetVariantLoader final : public AssetReferenceVariantLoader<SkeletonData> {};

} // namespace Quill::SpineExtensions
