/*
 * Registers the UI asset base under `BaseScriptableObject`.
 */
#include "Trellis/GameSkeleton/UI/UIAsset.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIAsset, BaseScriptableObject);

} // namespace Quill::Trellis
