/*
 * Fills in the buttons that offer mana, either for a resource price or for watching an
 * advertisement, and passes their clicks to the popup. On the first frame each button resolves its
 * listing path through the game config, shows the quantity and its price or remaining tickets, and
 * then starts a routine that rebuilds the layout one frame later. If the listing can't be
 * resolved, the button keeps what it already shows. The clicks themselves buy nothing here; the
 * popup takes over from there.
 */
#include "FW2/Core/Rewards/BuyMana/BuyManaButtons.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Layout/Layout.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuyManaQuantityIndicator, BaseBehaviour);
QUILL_REGISTER(BuyManaWithResourceButton, BaseBehaviour);
QUILL_REGISTER(WatchAdForManaButton, BaseBehaviour);

namespace {

constexpr std::string_view RemainingVideosVariable = "VIDEO_NUMBER";

// Hands the game config back through the reference as well. A non-null result means that the
// config was obtained, which is why callers use gameConfig after checking only the listing. A
// missing path, an unknown address and a listing that doesn't sell mana all give null.
Ref<ManaStoreListingConfig> FindManaListing(const Ref<StoreListingDefinitionPath>& path, Ref<IGameConfig>& gameConfig) {
    Ref<IStoreListingDefinition> listing;
    if (!path || !GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig->Shop() ||
        !gameConfig->Shop()->TryGetStoreListing(path->Address(), listing) || !listing->Config()) {
        return nullptr;
    }
    return listing->Config().As<ManaStoreListingConfig>();
}

void ShowListedQuantity(const Handle<BuyManaQuantityIndicator>& indicator, const ManaStoreListingConfig& listing) {
    if (indicator) {
        indicator->UpdateQuantity(listing.Quantity());
    }
}

} // namespace

void BuyManaQuantityIndicator::Describe(TypeBuilder<BuyManaQuantityIndicator>& type) {
    type.Field<&BuyManaQuantityIndicator::_quantityText>("quantityText")
        .Field<&BuyManaQuantityIndicator::_positivePrefix>("positivePrefix")
        .Method<&BuyManaQuantityIndicator::UpdateQuantity>("UpdateQuantity");
}

void BuyManaQuantityIndicator::UpdateQuantity(int quantity) {
    if (_quantityText) {
        // With the default prefix, a quantity of 5 is shown as "+5".
        _quantityText->SetText(_positivePrefix + AmountText::Figure(quantity));
    }
}

void BuyManaWithResourceButton::Describe(TypeBuilder<BuyManaWithResourceButton>& type) {
    type.Field<&BuyManaWithResourceButton::_buyManaPopupView>("buyManaPopupView")
        .Field<&BuyManaWithResourceButton::_manaStoreListingPath>("manaStoreListingPath")
        .Field<&BuyManaWithResourceButton::_titleGroup>("titleGroup")
        .Field<&BuyManaWithResourceButton::_priceIndicator>("priceIndicator")
        .Field<&BuyManaWithResourceButton::_quantityIndicator>("quantityIndicator")
        .Method<&BuyManaWithResourceButton::OnButtonClicked>("OnButtonClicked");
}

void BuyManaWithResourceButton::OnFirstFrame() {
    UpdateComponents();
}

void BuyManaWithResourceButton::UpdateComponents() {
    Ref<IGameConfig> gameConfig;
    const Ref<ManaStoreListingConfig> listing = FindManaListing(_manaStoreListingPath, gameConfig);
    if (!listing) {
        return;
    }
    const PriceList prices = listing->GetDefaultPrice(gameConfig->Balance());
    // Only the first price is shown, even if the listing has several. With an empty price list the
    // indicator is left as it is.
    if (_priceIndicator && !prices.empty()) {
        _priceIndicator->SetPrice(prices.front());
    }
    ShowListedQuantity(_quantityIndicator, *listing);
    StartRoutine(RebuildLayout());
}

Routine BuyManaWithResourceButton::RebuildLayout() {
    // The texts were set in this frame; waiting for the next one lets them take their new size
    // before the group is measured.
    co_await NextFrame();
    if (_titleGroup) {
        Layout::Rebuild(_titleGroup);
    }
}

void BuyManaWithResourceButton::OnButtonClicked(const Ref<UIButtonClickEvent>& e) {
    // The button passes itself along, so the popup can tell which listing was clicked. The popup
    // handle isn't optional like the indicators and must be assigned in the scene.
    _buyManaPopupView->OnBuyManaButtonClick(e, this);
}

void WatchAdForManaButton::Describe(TypeBuilder<WatchAdForManaButton>& type) {
    type.Field<&WatchAdForManaButton::_buyManaPopupView>("buyManaPopupView")
        .Field<&WatchAdForManaButton::_manaStoreListingPath>("manaStoreListingPath")
        .Field<&WatchAdForManaButton::_remainingAttemptsLocalizedString>("remainingAttemptsLocalizedString")
        .Field<&WatchAdForManaButton::_titleGroup>("titleGroup")
        .Field<&WatchAdForManaButton::_subtitleGroup>("subtitleGroup")
        .Field<&WatchAdForManaButton::_quantityIndicator>("quantityIndicator")
        .Field<&WatchAdForManaButton::_remainingAttempts>("remainingAttempts")
        .Method<&WatchAdForManaButton::OnButtonClicked>("OnButtonClicked")
        .Method<&WatchAdForManaButton::OnOfflineButtonClicked>("OnOfflineButtonClicked");
}

void WatchAdForManaButton::OnFirstFrame() {
    UpdateComponents();
}

void WatchAdForManaButton::UpdateRemainingAttempts() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    const Ref<ManaStoreListingConfig> listing = FindManaListing(_manaStoreListingPath, gameConfig);
    // The listing lookup supplies only the config; this call also fetches the save data, which
    // holds the ticket count.
    if (!listing || !GameSessionUtility::GetAndInitialize(gameConfig, save)) {
        return;
    }
    for (const Ref<IPriceDefinition>& price : listing->GetDefaultPrice(gameConfig->Balance())) {
        // A listing may carry other prices as well; only one paid with an ad ticket says how many
        // videos are left.
        if (!price->Config().Is<IncentivizedAdTicketPriceConfig>()) {
            continue;
        }
        const Ref<IResourceDefinition> resource = gameConfig->Content()->Resources()->GetResource(price->Key());
        Ref<CountableResourceData> tickets;
        // Without a ticket record in the inventory the text isn't changed, so it doesn't switch to
        // zero by itself. With three tickets, the localized text receives 3 as VIDEO_NUMBER.
        if (resource.Is<IncentivizedAdTicketDefinition>() && save->Inventory()->TryGetResource(resource, tickets) &&
            _remainingAttempts) {
            // The language's own text places the number and its punctuation.
            _remainingAttempts->SetText(_remainingAttemptsLocalizedString.GetLocalizedString(
                {{std::string(RemainingVideosVariable), tickets->Quantity()}}));
        }
        // The first ad-ticket price settles the count, whether or not a text was set; later prices
        // aren't looked at.
        return;
    }
}

void WatchAdForManaButton::UpdateComponents() {
    Ref<IGameConfig> gameConfig;
    // The listing is resolved here for the quantity and again inside UpdateRemainingAttempts,
    // which can therefore also be called on its own from the layout routine.
    if (const Ref<ManaStoreListingConfig> listing = FindManaListing(_manaStoreListingPath, gameConfig)) {
        UpdateRemainingAttempts();
        ShowListedQuantity(_quantityIndicator, *listing);
        StartRoutine(RebuildLayout());
    }
}

Routine WatchAdForManaButton::RebuildLayout() {
    co_await NextFrame();
    // The count is set before the rebuilds, because its length affects the width that the groups
    // are laid out with.
    UpdateRemainingAttempts();
    if (_titleGroup) {
        Layout::Rebuild(_titleGroup);
    }
    if (_subtitleGroup) {
        Layout::Rebuild(_subtitleGroup);
    }
}

void WatchAdForManaButton::OnButtonClicked(const Ref<UIButtonClickEvent>& /*e*/) {
    // Passes the listing path, where the resource button passes itself; the popup decides what
    // happens with it.
    _buyManaPopupView->LoadManaStoreListingPath(_manaStoreListingPath);
}

void WatchAdForManaButton::OnOfflineButtonClicked(const Ref<UIButtonClickEvent>& /*e*/) {
    _buyManaPopupView->ShowOfflineErrorPopUp();
}

} // namespace Quill::FW2
