#pragma once

#include "FW2/Core/Rules/Shop/StoreListingDefinitionPath.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class MarketListingRewardContainerView;
class MarketStoreListingPriceView;
class MarketStoreListingQuantityView;
class MarketStoreListingTagView;

/// The card of one store listing: its name, tag line, quantity and bonus, price, the contents of a bundle and a
/// product picture from the listing's skin. A listing for real money asks for its store price; the card's buy button
/// only reports the click.
///
/// In a pooled cell the card shows whatever listing it was given last, so that a reused card never shows one offer
/// and sells another.
class MarketStoreListingView final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<MarketStoreListingView>& type);

    Ref<IStoreListingDefinition> StoreListingDefinition() const;
    Task<> AssignStoreListingDefinitionAsync(Ref<IStoreListingDefinition> storeListingDefinition);
    Task<> UpdateComponents();
    Task<> InstantiateProductDisplay();
    void TryPurchaseOnClick(const Ref<UIButtonClickEvent>& click);
    void ResolveStoreListingPurchase(const Action<>& callbackOnResolve);
    Observable<Handle<MarketStoreListingView>> OnTryPurchaseAsObservable() const { return _onTryPurchase; }

private:
    void ShowName(const Ref<IStoreListingConfig>& config);
    void ShowQuantity(const Ref<IStoreListingDefinition>& listing);
    void ShowTag(const Ref<IStoreListingConfig>& config);
    /// False for a price list without an entry: then the bundle contents are not shown either.
    bool ShowPrice(const Ref<IStoreListingDefinition>& listing);

    bool _manuallyAssignStoreListing = false;
    Ref<StoreListingDefinitionPath> _overrideStoreListingPath;
    Handle<Text> _listingNameText;
    Handle<MarketStoreListingTagView> _tagView;
    Handle<MarketStoreListingQuantityView> _quantityView;
    Handle<MarketListingRewardContainerView> _rewardQuantities;
    Handle<MarketStoreListingPriceView> _priceView;
    Handle<SceneObject> _productDisplayRoot;
    Event<Handle<MarketStoreListingView>> _onTryPurchase;
    Event<Ref<IStoreListingDefinition>> _onFetchBillablePrice;
    Handle<SceneObject> _productDisplay;
    Ref<StoreListingDefinitionPath> _storeListingDefinitionPath;
    Ref<UIButtonClickEvent> _resolveOnStoreListingPurchased;
};

} // namespace Quill::FW2
