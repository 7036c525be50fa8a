#pragma once

#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/LocalizedMixIns.h"
#include "FW2/Core/Economy/Containers/ContentContainerConfig.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Prices/BillableProduct.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

using StoreListingSkinConfig = SkinConfig<Constants::StoreListingAssetType>;

/// "gems" and "small" make "gems.small". A dot that the suffix begins with is not doubled, and a blank one adds
/// nothing.
std::string ComposeListingKey(std::string keyBelow, std::string_view suffix);

/// Something that the shop sells, for resources, for real money or for both. Its own "key" is a suffix to its
/// content's.
class IStoreListingConfig : public ContentContainerConfig,
                            public LocalizedNamesMixIn,
                            public LocalizedDescriptionMixIn,
                            public SkinnableMixIn<StoreListingSkinConfig>,
                            public PurchasableBase<KeyedPriceDefinition>,
                            public BillableProductMixIn,
                            public virtual IOfferable {
public:
    static void Describe(TypeBuilder<IStoreListingConfig>& type);

    /// Empty for chests, mana and packs; `UntypedContent` has those too.
    Ref<IStoreListable> Content() const { return UntypedContent().As<IStoreListable>(); }

    /// How many of the content one purchase gives.
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { _quantity = quantity; }

    bool IsPurchasable() const { return HasValidPrice(); }
    Ref<IPurchasable> Purchasable() { return IsPurchasable() ? this : nullptr; }
    bool IsBillable() const { return HasOwnProduct(); }
    Ref<IBillableProduct> BillableProduct() { return IsBillable() ? this : nullptr; }

    std::string Key() const override { return ComposeListingKey(ContentContainerConfig::Key(), _key); }
    void SetKey(std::string key) override { _key = std::move(key); }
    std::string ListElementLabel() const override {
        return "[" + _key + "] " + ContentContainerConfig::ListElementLabel();
    }

private:
    std::string _key;
    int _quantity = 1;
};

template <class TContent>
using StoreListingConfig = ContentContainerConfigOf<TContent, IStoreListingConfig>;

using StoreListingConfigAsset = DataConfigAssetBase<IStoreListingConfig>;

} // namespace Quill::FW2
