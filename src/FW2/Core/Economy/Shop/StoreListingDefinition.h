#pragma once

#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Shop/PriceVariants.h"
#include "FW2/Core/Economy/Shop/StoreListingConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A listing in one section of the shop. Its own "key" is a suffix to its config's.
class StoreListingDefinitionBase : public LabelledDefinitionOf<IStoreListingConfig>,
                                   public TaggableMixin,
                                   public AvailabilityMixIn {
public:
    static void Describe(TypeBuilder<StoreListingDefinitionBase>& type);

    /// Null for an id that no channel has.
    const IAcquisitionChannel* AcquisitionChannel() const { return IAcquisitionChannel::FromId(_acquisitionChannel); }
    void SetAcquisitionChannel(const IAcquisitionChannel& channel) { _acquisitionChannel = channel.Id(); }

    /// What a purchase grants; 0 without a config.
    int Quantity() const { return Config() ? Config()->Quantity() : 0; }
    /// The first whose requirements are met applies.
    virtual const std::vector<Ref<PriceVariant>>& PriceVariants() const = 0;

    std::string Key() const override { return ComposeListingKey(ConfigKey(), _key); }
    void SetKey(std::string key) override { _key = std::move(key); }
    std::string ListElementLabel() const override;

private:
    std::string _key;
    int _acquisitionChannel = IAcquisitionChannel::Shop.Id();
};

/// The usual kind of listing.
class StandardStoreListingDefinition : public StoreListingDefinitionBase {
public:
    static void Describe(TypeBuilder<StandardStoreListingDefinition>& type);

    const std::vector<Ref<PriceVariant>>& PriceVariants() const override { return _priceVariants; }

private:
    std::vector<Ref<PriceVariant>> _priceVariants;
};

/// A listing that is put forward.
class FeaturedStoreListingDefinition final : public StandardStoreListingDefinition {
public:
    static void Describe(TypeBuilder<FeaturedStoreListingDefinition>& type);

    int DisplayPriority() const { return _displayPriority; }

private:
    int _displayPriority = 0;
};

/// A listing of a resource, part of which may be shown as a bonus.
class ResourceStoreListingDefinition final : public StandardStoreListingDefinition {
public:
    static void Describe(TypeBuilder<ResourceStoreListingDefinition>& type);

    /// What the market shows, bonus included, and what a purchase of it grants.
    int ListedQuantity() const { return _overrideQuantity.value_or(Quantity()); }
    bool HasBonusQuantity() const { return _bonusQuantity > 0; }
    /// The listed quantity without its bonus: what a card shows beside "+bonus", so that the two add up to a purchase.
    int BaseQuantity() const { return HasBonusQuantity() ? ListedQuantity() - _bonusQuantity : ListedQuantity(); }
    /// `BaseQuantity` as text.
    std::string DisplayQuantity() const;
    /// Empty when there is no bonus.
    std::string BonusDisplayQuantity() const;

private:
    int _bonusQuantity = 0;
    std::optional<int> _overrideQuantity;
};

/// The listings of one section. The shop finds them by address, and never initialises this.
class StoreListingCatalog final : public DefinitionCatalogBase<StoreListingDefinitionBase> {
public:
    static void Describe(TypeBuilder<StoreListingCatalog>& type);

    const std::vector<Ref<IStoreListingDefinition>>& StoreListings() const { return Definitions(); }
    bool TryGetStoreListing(std::string_view key, Ref<IStoreListingDefinition>& storeListing) const {
        return TryGetDefinition(key, storeListing);
    }
    Ref<IStoreListingDefinition> GetStoreListing(std::string_view key) const { return GetDefinition(key); }
};

using StoreListingCatalogAsset = DefinitionCatalogAssetBase<StoreListingCatalog>;

} // namespace Quill::FW2
