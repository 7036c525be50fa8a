#include "FW2/Core/Economy/Rewards/RewardCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(RewardCatalog, DefinitionCatalogBase<IRewardDefinition>);
QUILL_REGISTER(RewardCatalogAsset, DefinitionCatalogAsset);

void RewardCatalog::Describe(TypeBuilder<RewardCatalog>& type) {
    type.Shorthand(&ListOf<RewardDefinitionBase>);
}

} // namespace Quill::FW2
