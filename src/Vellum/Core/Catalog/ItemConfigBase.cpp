/*
 * Registers the item config and its asset type, each with its base.
 */
#include "Vellum/Core/Catalog/ItemConfigBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemConfigBase, DataConfigBase);
QUILL_REGISTER(ItemConfigAsset, DataConfigAsset);

} // namespace Quill::Vellum
