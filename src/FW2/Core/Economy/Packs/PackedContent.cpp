/*
 * Registers the coin, gem and generic resource forms of packed content, each under its
 * PackedResourceConfig base.
 */
#include "FW2/Core/Economy/Packs/PackedContent.h"

namespace Quill::FW2 {

QUILL_REGISTER(PackedCoinsConfig, PackedResourceConfig<CoinConfig>);
QUILL_REGISTER(PackedGemsConfig, PackedResourceConfig<GemConfig>);
QUILL_REGISTER(PackedGenericResourceConfig, PackedResourceConfig<ResourceConfig>);

} // namespace Quill::FW2
