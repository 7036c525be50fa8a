#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Text/LocalizedAsset.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// Swaps a figure for that of the selected language, such as a logo with lettering.
class LocalizeSkeletonDataAssetEvent final : public LocalizedAssetEvent<SkeletonData> {};

} // namespace Quill::FW2
