/*
 * Turns a click on a listing cell into a published purchase request and releases the click when
 * the answer comes back. The container passes its cell's purchase controller and listing to its
 * view through two events, and names itself in the request so that a handler knows whom to answer.
 * The held click is the lock between the two: it is set before the request goes out and cleared
 * only after it has been resolved. The section container has no purchase of its own and only
 * resolves clicks.
 */
#include "FW2/Core/Shop/Market/MarketListingCellContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Shop/Market/MarketPurchaseEvents.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketListingCellContainer, UICellContainer);
QUILL_REGISTER(MarketSectionCellContainer, UICellContainer);

// A listing without a config answers false too. One purchase handler skips requests that answer
// true and the other skips those that answer false, so a request is never taken by both.
bool OnTryPurchaseMarketEventData::IsPurchasable() const {
    return StoreListing && StoreListing->Config() && StoreListing->Config()->IsPurchasable();
}

void MarketListingCellContainer::Describe(TypeBuilder<MarketListingCellContainer>& type) {
    type.Field<&MarketListingCellContainer::_setContainerView>("setContainerView")
        .Field<&MarketListingCellContainer::_setPurchaseController>("setPurchaseController")
        .Method<&MarketListingCellContainer::OnTryPurchaseListing>("OnTryPurchaseListing")
        .Method<&MarketListingCellContainer::RefreshView>("RefreshView");
}

void MarketListingCellContainer::SetCell(const Handle<IUICell>& cell) {
    SetCell(cell ? cell.Cast<MarketListingCell>() : Handle<MarketListingCell>());
}

void MarketListingCellContainer::SetCell(const Handle<MarketListingCell>& cell) {
    // An empty cell is stored as well, which is how PrepareForCache lets go of the old one.
    _cell = cell;
    if (!_cell) {
        return;
    }
    GetObject()->SetName(_cell->Data()->GetContainerLabel());
    _setPurchaseController.Raise(_cell->Data()->PurchaseController());
    RefreshView();
}

void MarketListingCellContainer::RefreshView() {
    if (_cell) {
        _setContainerView.Raise(_cell->Data()->StoreListing());
    }
}

void MarketListingCellContainer::OnShow() {
    GetObject()->SetActive(true);
    RefreshView();
}

void MarketListingCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void MarketListingCellContainer::OnTryPurchaseListing(const Ref<UIButtonClickEvent>& clickEvent) {
    if (_unresolvedPurchaseEvent || !clickEvent || !clickEvent->IsResolvable() || !_cell) {
        return;
    }
    // Held before publishing: a handler that answers during the publish would otherwise find no
    // click to resolve, and the cell would stay locked.
    _unresolvedPurchaseEvent = clickEvent;
    MarketEventBroadcaster::Publish(
        OnTryPurchaseMarketEventData{.Container = this, .StoreListing = _cell->Data()->StoreListing()});
}

void MarketListingCellContainer::ResolveStoreListingPurchase(const Action<>& callbackOnResolve) {
    // The callback is not run on this path, so a caller that depends on it has to check
    // HoldsPurchaseClick first.
    if (!_unresolvedPurchaseEvent || !_unresolvedPurchaseEvent->IsResolvable()) {
        return;
    }
    const Ref<UIButtonClickEvent> click = _unresolvedPurchaseEvent;
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, WhileAlive(this, [this, callbackOnResolve] {
                                                             // The callback runs while the click still counts as
                                                             // held; the cell takes a new click only after the
                                                             // next line.
                                                             callbackOnResolve.InvokeIfSet();
                                                             _unresolvedPurchaseEvent = nullptr;
                                                         })));
}

void MarketSectionCellContainer::Describe(TypeBuilder<MarketSectionCellContainer>& type) {
    type.Method<&MarketSectionCellContainer::RefreshState>("RefreshState")
        .Method<&MarketSectionCellContainer::OnClick>("OnClick")
        .Method<&MarketSectionCellContainer::ResolveAfterOneFrame>("ResolveAfterOneFrame");
}

// The identifier is a constant, so an attempt to set it is logged and otherwise ignored.
void MarketSectionCellContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("MarketSectionCellContainer's ReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

void MarketSectionCellContainer::SetCell(const Handle<IUICell>& cell) {
    SetCell(cell ? cell.Cast<MarketSectionCell>() : Handle<MarketSectionCell>());
}

void MarketSectionCellContainer::OnShow() {
    GetObject()->SetActive(true);
}

void MarketSectionCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void MarketSectionCellContainer::ResolveAfterOneFrame(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

} // namespace Quill::FW2
