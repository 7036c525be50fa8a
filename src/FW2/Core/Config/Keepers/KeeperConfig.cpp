/*
 * Registers the keeper config, its skin type and its asset, and binds the config's stored fields
 * to their data names.
 */
#include "FW2/Core/Config/Keepers/KeeperConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeeperConfig, NamedConfig);
QUILL_REGISTER(KeeperConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(KeeperConfigAsset, DataConfigAsset);

void KeeperConfig::Describe(TypeBuilder<KeeperConfig>& type) {
    // The mix-ins are named as bases so that their descriptions join the two talent fields bound
    // here.
    type.Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Base<PurchasableBase>()
        .Field<&KeeperConfig::_maxTalents>("maxTalents")
        .Field<&KeeperConfig::_talents>("talents");
}

} // namespace Quill::FW2
