#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Text/LocalizedAsset.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A figure's data for each language.
using LocalizedSkeletonDataAsset = LocalizedAsset;
/// Hands a figure's data to the setters that content binds.
using SkeletonDataAssetEvent = Event<Handle<SkeletonData>>;

/// Swaps a figure for that of the selected language, such as a logo with lettering.
class LocalizeSkeletonDataAssetEvent final : public LocalizedAssetEvent<SkeletonData> {};

} // namespace Quill::FW2
