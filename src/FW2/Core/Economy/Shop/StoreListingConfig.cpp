/*
 * Joins listing keys from their parts and binds a listing's names, skins, prices, key and quantity
 * to its data.
 */
#include "FW2/Core/Economy/Shop/StoreListingConfig.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(IStoreListingConfig, ContentContainerConfig);
QUILL_REGISTER(StoreListingSkinConfig, SkinConfigBase);
QUILL_REGISTER(StoreListingConfigAsset, DataConfigAsset);

std::string ComposeListingKey(std::string keyBelow, std::string_view suffix) {
    if (IsBlank(suffix)) {
        return keyBelow;
    }
    // Joining can be repeated: a definition keyed "sale" over the config key "gems.small" gives
    // "gems.small.sale". An empty key below still gets the dot, so "" and "small" make ".small".
    return keyBelow + (suffix.starts_with('.') ? "" : ".") + std::string(suffix);
}

void IStoreListingConfig::Describe(TypeBuilder<IStoreListingConfig>& type) {
    type.Base<LocalizedNamesMixIn>()
        .Base<LocalizedDescriptionMixIn>()
        .Base<SkinnableMixIn>()
        .Base<PurchasableBase>()
        .Base<BillableProductMixIn>()
        .Field<&IStoreListingConfig::_key>("key")
        .Field<&IStoreListingConfig::_quantity>("quantity");
}

} // namespace Quill::FW2
