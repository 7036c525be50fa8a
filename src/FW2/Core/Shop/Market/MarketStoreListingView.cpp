/*
 * Fills a shop card from one listing and reports taps on its buy button. Assigning a listing
 * stores it and runs UpdateComponents, which writes name, quantity and tag, waits for the product
 * picture, and then goes on to price and bundle contents. Because of that wait, several refreshes
 * can overlap on one card, so the code after it checks again that the card is alive and still has
 * the same listing. A tap is held as a pending click from TryPurchaseOnClick until
 * ResolveStoreListingPurchase has it resolved.
 */
#include "FW2/Core/Shop/Market/MarketStoreListingView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Shop/Market/MarketListingRewardContainerView.h"
#include "FW2/Core/Shop/Market/MarketStoreListingPriceView.h"
#include "FW2/Core/Shop/Market/MarketStoreListingQuantityView.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketStoreListingView, BaseBehaviour);

void MarketStoreListingView::Describe(TypeBuilder<MarketStoreListingView>& type) {
    type.Field<&MarketStoreListingView::_manuallyAssignStoreListing>("manuallyAssignStoreListing")
        .Field<&MarketStoreListingView::_overrideStoreListingPath>("overrideStoreListingPath")
        .Field<&MarketStoreListingView::_listingNameText>("listingNameText")
        .Field<&MarketStoreListingView::_tagView>("tagView")
        .Field<&MarketStoreListingView::_quantityView>("quantityView")
        .Field<&MarketStoreListingView::_rewardQuantities>("rewardQuantities")
        .Field<&MarketStoreListingView::_priceView>("priceView")
        .Field<&MarketStoreListingView::_productDisplayRoot>("productDisplayRoot")
        .Field<&MarketStoreListingView::_onTryPurchase>("onTryPurchase")
        .Field<&MarketStoreListingView::_onFetchBillablePrice>("onFetchBillablePrice")
        .Method<[](MarketStoreListingView& self, const Ref<IStoreListingDefinition>& listing) {
            // The wrapper drops the returned task, so a call made through this binding does not
            // wait for the card to finish.
            self.AssignStoreListingDefinitionAsync(listing);
        }>("AssignStoreListingDefinitionAsync")
        .Method<&MarketStoreListingView::TryPurchaseOnClick>("TryPurchaseOnClick");
}

Ref<IStoreListingDefinition> MarketStoreListingView::StoreListingDefinition() const {
    // With the manual flag set, the override path wins even after a listing has been assigned: the
    // assigned one is stored but neither shown nor sold.
    const Ref<StoreListingDefinitionPath>& path =
        _manuallyAssignStoreListing ? _overrideStoreListingPath : _storeListingDefinitionPath;
    return path ? path->StoreListingDefinition() : nullptr;
}

Task<> MarketStoreListingView::AssignStoreListingDefinitionAsync(Ref<IStoreListingDefinition> storeListingDefinition) {
    // A pooled card is handed another cell's listing: it must show, and sell, that one.
    _storeListingDefinitionPath =
        storeListingDefinition ? New<StoreListingDefinitionPath>(storeListingDefinition) : nullptr;
    co_await UpdateComponents();
}

Task<> MarketStoreListingView::UpdateComponents() {
    const Ref<IStoreListingDefinition> listing = StoreListingDefinition();
    const Ref<IStoreListingConfig> config = listing ? listing->Config() : nullptr;
    if (!config) {
        co_return;
    }
    ShowName(config);
    ShowQuantity(listing);
    ShowTag(config);
    // Price and bundle contents wait for the picture, while the name, quantity and tag above are
    // already on the card.
    co_await InstantiateProductDisplay();
    // The card may have been given another listing while the picture loaded; that call shows it.
    if (!IsAlive() || StoreListingDefinition() != listing) {
        co_return;
    }
    if (!ShowPrice(listing)) {
        co_return;
    }
    if (_rewardQuantities) {
        _rewardQuantities->SetQuantities(listing);
    }
}

void MarketStoreListingView::ShowName(const Ref<IStoreListingConfig>& config) {
    if (!config->FullName().IsEmpty() && _listingNameText) {
        _listingNameText->SetText(config->FullName().GetLocalizedString());
    }
}

void MarketStoreListingView::ShowQuantity(const Ref<IStoreListingDefinition>& listing) {
    const Ref<ResourceStoreListingDefinition> resource = listing.As<ResourceStoreListingDefinition>();
    if (resource && _quantityView) {
        // A purchase grants the listed quantity: the figure is its base and the bonus tag the rest, so "250 +50" for
        // 300.
        const Ref<IHasTMPAsset> counted = resource->Config()->UntypedContent().As<IHasTMPAsset>();
        _quantityView->UpdateQuantities(resource->BaseQuantity(), resource->BonusDisplayQuantity(), counted.Get());
    }
}

void MarketStoreListingView::ShowTag(const Ref<IStoreListingConfig>& config) {
    if (!_tagView) {
        return;
    }
    const std::string tag =
        config->Description().IsEmpty() ? std::string() : config->Description().GetLocalizedString();
    if (tag.empty()) {
        // Hiding matters on a reused card, which would otherwise keep the tag line of the listing
        // it showed before.
        _tagView->HideTag();
    } else {
        _tagView->ShowTag(tag);
    }
}

bool MarketStoreListingView::ShowPrice(const Ref<IStoreListingDefinition>& listing) {
    const Ref<IStoreListingConfig> config = listing->Config();
    if (!config->IsPurchasable()) {
        // No price is written here: the listing is handed to the event's listeners, and true lets
        // the bundle contents follow without waiting for them.
        _onFetchBillablePrice.Raise(listing);
        return true;
    }
    Ref<IGameConfig> gameConfig;
    const PriceList prices = GameSessionUtility::GetAndInitialize(gameConfig)
                                 ? config->Purchasable()->GetDefaultPrice(gameConfig->Balance())
                                 : PriceList();
    if (prices.empty()) {
        return false;
    }
    if (_priceView) {
        // Only the first entry of the price list is shown, and as a bare figure.
        _priceView->SetCurrentPrice(AmountText::Figure(prices.front()->Quantity()));
    }
    return true;
}

Task<> MarketStoreListingView::InstantiateProductDisplay() {
    // The old picture goes before any of the early returns below, so a listing without a skin or
    // picture leaves the place empty and does not keep the former product's image.
    Destroy(_productDisplay);
    _productDisplay = nullptr;
    const Ref<IStoreListingDefinition> listing = StoreListingDefinition();
    const Ref<IStoreListingConfig> config = listing ? listing->Config() : nullptr;
    if (!_productDisplayRoot || !config) {
        co_return;
    }
    Ref<ISkinConfig> skin;
    if (config.Is<CoinStoreListingConfig>()) {
        Ref<ISeasonDefinition> season;
        // A coin listing prefers the skin of the season visited last. It falls back to the default
        // skin when no such season is known or the listing has no skin for it.
        if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) || !config->TryGetSkin(season->Key(), skin)) {
            skin = config->GetDefaultSkin();
        }
    } else if (config.Is<GemStoreListingConfig>()) {
        skin = config->GetDefaultSkin();
    }
    AssetReference asset;
    // Listings that are neither coin nor gem listings reach this line with no skin, and so get no
    // picture.
    if (!skin || !skin->TryGetAssetForType(Constants::StoreListingAssetType::Display, asset)) {
        co_return;
    }
    AssetOperationOf<SceneObject> instantiation = asset.InstantiateAsync({.parent = _productDisplayRoot});
    // Attached before the wait, so the release is already arranged if the card is destroyed during
    // the load and the finished instance is discarded below.
    ReleaseInstanceOnDestroy::AddOnLoad(instantiation);
    const Handle<SceneObject> display = co_await instantiation;
    // The card can be destroyed while the picture loads; the new instance then has no owner and
    // has to be destroyed here.
    if (!IsAlive()) {
        Destroy(display);
        co_return;
    }
    // A later refresh may have put its own picture up meanwhile.
    Destroy(_productDisplay);
    _productDisplay = display;
}

void MarketStoreListingView::TryPurchaseOnClick(const Ref<UIButtonClickEvent>& click) {
    // While an earlier click is still resolvable, a further tap neither replaces it nor raises a
    // second request.
    if (_resolveOnStoreListingPurchased && _resolveOnStoreListingPurchased->IsResolvable()) {
        return;
    }
    // Stored before the event is raised, because a listener may call ResolveStoreListingPurchase
    // during the raise and needs this click in place.
    _resolveOnStoreListingPurchased = click;
    _onTryPurchase.Raise(this);
}

// Whoever handles the buy request has to call this when the purchase ends, failed ones included:
// until the held click is resolved, TryPurchaseOnClick turns further taps away.
void MarketStoreListingView::ResolveStoreListingPurchase(const Action<>& callbackOnResolve) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, _resolveOnStoreListingPurchased, callbackOnResolve));
}

} // namespace Quill::FW2
