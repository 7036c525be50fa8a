/*
 * Joins a container to an offer, so that one object both wraps a piece of content and is put up
 * for sale. The typed accessors view the same content through different interfaces, the Override
 * tests choose between content and offer, and the text getters and source methods follow that
 * choice.
 */
#pragma once

#include "FW2/Core/Economy/Containers/SkinnableContainer.h"
#include "FW2/Core/Economy/Offers/OfferConfig.h"

#include <string>

namespace Quill::FW2 {

/// An offer of one piece of content. The content's texts win over its own; its own prices and products win over the
/// content's.
class IContentOfferConfig : public SkinnableContainer, public IOfferConfig {
public:
    using SkinAssetType = Constants::ContentOfferAssetType;

    static void Describe(TypeBuilder<IContentOfferConfig>& type);

    Ref<IOfferable> Content() const { return UntypedContent().As<IOfferable>(); }
    // Empty when the content is not billable, which the callers use as the test.
    Ref<IBillableProduct> BillableProduct() const { return UntypedContent().As<IBillableProduct>(); }
    Ref<IPurchasable> Purchasable() const { return UntypedContent().As<IPurchasable>(); }

    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }

    // Asks about the content's type and not about the offer's texts: an offer's own name is
    // ignored once the content has localized names.
    bool OverrideNames() const { return !UntypedContent().Is<IHasLocalizedNames>(); }
    bool OverrideDescription() const { return !UntypedContent().Is<IHasLocalizedDescription>(); }
    // The qualified call skips virtual dispatch. A plain IsBillable() would reach the override
    // below, which calls back here without end. The same goes for OverridePurchasable.
    bool OverrideBillable() const { return IOfferConfig::IsBillable(); }
    bool OverridePurchasable() const { return IOfferConfig::IsPurchasable(); }

    const LocalizedString& FullName() const override;
    const LocalizedString& ShortName() const override;
    const LocalizedString& Description() const override;

    // Either source is enough, so an offer without a product of its own is still billable through
    // its content.
    bool IsBillable() const override { return OverrideBillable() || BillableProduct(); }
    bool IsPurchasable() const override { return OverridePurchasable() || Purchasable(); }

private:
    const IBillableProduct& ProductSource() const override;
    const IPurchasable& PriceSource() const override;

    std::string _key;
};

template <class TContent, class TSourceAssetType>
using SkinnableContentOfferConfig = SkinnableContainerOf<TContent, IContentOfferConfig, TSourceAssetType>;
template <class TSourceAssetType>
using ContentOfferSkinConfig = SkinWrapperOf<Constants::ContentOfferAssetType, TSourceAssetType>;

/// Presents a store listing as a special offer.
class StoreListingOfferConfig final
    : public SkinnableContentOfferConfig<IStoreListingConfig, Constants::StoreListingAssetType> {};

} // namespace Quill::FW2
