/*
 * Registers the component that swaps skeleton data by language; its behaviour is all inherited.
 */
#include "FW2/Core/Data/Wiring/LocalizeSkeletonDataAssetEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(LocalizeSkeletonDataAssetEvent, LocalizedAssetEvent<SkeletonData>);

} // namespace Quill::FW2
