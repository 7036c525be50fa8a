#include "FW2/Core/Economy/Packs/PackedContent.h"

#include "FW2/Core/Config/Patrons/PatronConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PackedCoinsConfig, PackedResourceConfig<CoinConfig>);
QUILL_REGISTER(PackedGemsConfig, PackedResourceConfig<GemConfig>);
QUILL_REGISTER(PackedGenericResourceConfig, PackedResourceConfig<ResourceConfig>);
QUILL_REGISTER(PackedPatronConfig, SkinnablePackedContentConfig<PatronConfig, Constants::PatronAssetType>);

} // namespace Quill::FW2
