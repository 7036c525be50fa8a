/*
 * Fills one info box with either a plain message or a purchase confirmation, and raises events to
 * have it opened and closed. A request leaves two callbacks behind: _resolveOnOpen, which marks
 * the box as opening until OnInfoBoxShown takes it, and _onCloseCallback, which waits for a button
 * click. While the box is opening, further requests are refused and clicks don't close it.
 * Messages raise their event at once, whereas a confirmation first waits for its picture.
 */
#include "FW2/Core/Shop/Market/MarketInfoBoxController.h"
#include "FW2/Core/Data/ContentContracts.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketInfoBoxController, BaseBehaviour);

using Constants::BillingErrorCode;

namespace {

void SetText(const Handle<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetActive(const Handle<SceneObject>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

void MarketInfoBoxController::Describe(TypeBuilder<MarketInfoBoxController>& type) {
    type.Field<&MarketInfoBoxController::_headerText>("headerText")
        .Field<&MarketInfoBoxController::_bodyText>("bodyText")
        .Field<&MarketInfoBoxController::_productQuantityText>("productQuantityText")
        .Field<&MarketInfoBoxController::_buttonText>("buttonText")
        .Field<&MarketInfoBoxController::_buttonGemIconObject>("buttonGemIconObject")
        .Field<&MarketInfoBoxController::_productDisplayRoot>("productDisplayRoot")
        .Field<&MarketInfoBoxController::_connectionFailedHeader>("connectionFailedHeader")
        .Field<&MarketInfoBoxController::_connectionFailedBody>("connectionFailedBody")
        .Field<&MarketInfoBoxController::_purchaseCancelledHeader>("purchaseCancelledHeader")
        .Field<&MarketInfoBoxController::_purchaseCancelledBody>("purchaseCancelledBody")
        .Field<&MarketInfoBoxController::_purchaseFailedHeader>("purchaseFailedHeader")
        .Field<&MarketInfoBoxController::_purchaseFailedBody>("purchaseFailedBody")
        .Field<&MarketInfoBoxController::_purchaseInvalidBody>("purchaseInvalidBody")
        .Field<&MarketInfoBoxController::_productUnavailableBody>("productUnavailableBody")
        .Field<&MarketInfoBoxController::_featureUnavailableBody>("featureUnavailableBody")
        .Field<&MarketInfoBoxController::_purchasePendingHeader>("purchasePendingHeader")
        .Field<&MarketInfoBoxController::_purchasePendingBody>("purchasePendingBody")
        .Field<&MarketInfoBoxController::_confirmButtonText>("confirmButtonText")
        .Field<&MarketInfoBoxController::_onShowOnPurchaseFailure>("onShowOnPurchaseFailure")
        .Field<&MarketInfoBoxController::_onShowOnPurchaseConfirmation>("onShowOnPurchaseConfirmation")
        .Field<&MarketInfoBoxController::_onCloseInfoBox>("onCloseInfoBox")
        .Method<&MarketInfoBoxController::ShowOnPurchaseFailed>("ShowOnPurchaseFailed")
        .Method<&MarketInfoBoxController::OnInfoBoxShown>("OnInfoBoxShown")
        .Method<&MarketInfoBoxController::OnConfirmButtonClicked>("OnConfirmButtonClicked")
        .Method<&MarketInfoBoxController::OnCloseButtonClicked>("OnCloseButtonClicked");
}

// A missing event or error counts as Unknown, which gets the general failure texts. The close
// callback is empty but set, because CloseAfterFrame stops before raising the close event when
// there is none.
void MarketInfoBoxController::ShowOnPurchaseFailed(const Ref<IOnStoreListingPurchaseFailedEventData>& failed) {
    const BillingErrorCode code = failed && failed->Error() ? failed->Error()->Code() : BillingErrorCode::Unknown;
    ShowInfoBoxOnPurchaseFailure(code, [] {}, [] {});
}

// Returns pointers to this controller's own strings, so the result must not outlive it. Codes
// without a case of their own, Unknown among them, share the general failure texts.
MarketInfoBoxController::FailureTexts MarketInfoBoxController::TextsFor(BillingErrorCode errorCode) const {
    switch (errorCode) {
    case BillingErrorCode::NetworkError:
        return {&_connectionFailedHeader, &_connectionFailedBody};
    case BillingErrorCode::BillingNotAvailable:
    case BillingErrorCode::FeatureNotAvailable:
        return {&_purchaseFailedHeader, &_featureUnavailableBody};
    case BillingErrorCode::UserCancelled:
        return {&_purchaseCancelledHeader, &_purchaseCancelledBody};
    case BillingErrorCode::OfferNotValid:
        return {&_purchaseFailedHeader, &_purchaseInvalidBody};
    case BillingErrorCode::ProductNotAvailable:
        return {&_purchaseFailedHeader, &_productUnavailableBody};
    default:
        return {&_purchaseFailedHeader, &_purchaseFailedBody};
    }
}

// Returns false, with the box left as it was, when another request is still opening.
bool MarketInfoBoxController::ShowInfoBoxOnPurchaseFailure(BillingErrorCode errorCode, const Action<>& resolveOnOpen,
                                                           const Action<>& onCloseCallback) {
    const FailureTexts texts = TextsFor(errorCode);
    return OpenWithMessage(*texts.header, *texts.body, resolveOnOpen, onCloseCallback);
}

bool MarketInfoBoxController::ShowInfoBoxOnPurchaseDeferred(const Action<>& resolveOnOpen) {
    return OpenWithMessage(_purchasePendingHeader, _purchasePendingBody, resolveOnOpen, Action<>([] {}));
}

bool MarketInfoBoxController::OpenWithMessage(const LocalizedString& header, const LocalizedString& body,
                                              const Action<>& resolveOnOpen, const Action<>& onCloseCallback) {
    if (IsOpening()) {
        return false;
    }
    ShowMessageFace(header, body);
    _onCloseCallback = onCloseCallback;
    // An unset callback is replaced by an empty one, since a set _resolveOnOpen is what marks the
    // box as opening.
    _resolveOnOpen = resolveOnOpen ? resolveOnOpen : Action<>([] {});
    // Raised last, so that a listener finds the texts and both callbacks in place.
    _onShowOnPurchaseFailure.Raise(this);
    return true;
}

// Sets every part that ShowConfirmation switches, each the opposite way, because both faces share
// the same objects. The picture of an earlier confirmation is only hidden with its root here; it
// is destroyed when the next confirmation is prepared.
void MarketInfoBoxController::ShowMessageFace(const LocalizedString& header, const LocalizedString& body) {
    SetText(_headerText, header.GetLocalizedString());
    SetText(_buttonText, _confirmButtonText.GetLocalizedString());
    SetText(_bodyText, body.GetLocalizedString());
    SetActive(_productQuantityText ? _productQuantityText->GetObject() : nullptr, false);
    SetActive(_buttonGemIconObject, false);
    SetActive(_bodyText ? _bodyText->GetObject() : nullptr, true);
    SetActive(_productDisplayRoot, false);
}

bool MarketInfoBoxController::ShowInfoBoxOnPurchaseConfirmation(const Ref<IStoreListingDefinition>& storeListing,
                                                                const Action<>& resolveOnOpen,
                                                                const Action<>& onCloseCallback) {
    // ShowConfirmation uses the listing and its config unchecked, so both are tested here.
    if (IsOpening() || !storeListing || !storeListing->Config()) {
        return false;
    }
    // Opening from here on, so that a second request made while the picture loads is turned away.
    _resolveOnOpen = resolveOnOpen ? resolveOnOpen : Action<>([] {});
    // The task isn't awaited, so true means that the request was accepted, not that the box is
    // already showing.
    ShowConfirmation(storeListing, _resolveOnOpen, onCloseCallback);
    return true;
}

// The parameters are taken by value because the coroutine can outlive the caller's references
// while it is suspended.
Task<> MarketInfoBoxController::ShowConfirmation(Ref<IStoreListingDefinition> storeListing, Action<> resolveOnOpen,
                                                 Action<> onCloseCallback) {
    const Ref<IStoreListingConfig> config = storeListing->Config();
    // A listing without a name blanks the header, so the text of an earlier message doesn't stay.
    SetText(_headerText, config->FullName().IsEmpty() ? std::string() : config->FullName().GetLocalizedString());
    const Ref<IHasTMPAsset> counted = config->UntypedContent().As<IHasTMPAsset>();
    SetText(_productQuantityText, AmountText::WithIcon(counted.Get(), AmountText::Figure(config->Quantity())));
    SetText(_buttonText, AmountText::Figure(GetPurchasablePrice(storeListing)));
    SetActive(_productQuantityText ? _productQuantityText->GetObject() : nullptr, true);
    SetActive(_buttonGemIconObject, true);
    SetActive(_bodyText ? _bodyText->GetObject() : nullptr, false);
    SetActive(_productDisplayRoot, true);
    co_await InstantiateProductDisplay(storeListing);
    // The controller can be destroyed during the wait, so this check must come before any member
    // is touched again.
    if (!IsAlive()) {
        co_return;
    }
    // The close callback is stored only after the picture step, just before the event that opens
    // the box.
    _onCloseCallback = onCloseCallback;
    _resolveOnOpen = resolveOnOpen;
    _onShowOnPurchaseConfirmation.Raise(this);
}

// Gives the quantity of the first default price, so prices of 50 and 20 give 50. A listing with no
// purchasable, no price or no game config gives 0, which the caller can't tell from a price of 0.
int MarketInfoBoxController::GetPurchasablePrice(const Ref<IStoreListingDefinition>& storeListing) {
    Ref<IGameConfig> gameConfig;
    const Ref<IStoreListingConfig> config = storeListing ? storeListing->Config() : nullptr;
    if (!config || !config->Purchasable() || !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return 0;
    }
    const PriceList prices = config->Purchasable()->GetDefaultPrice(gameConfig->Balance());
    return prices.empty() ? 0 : prices.front()->Quantity();
}

Task<> MarketInfoBoxController::InstantiateProductDisplay(Ref<IStoreListingDefinition> storeListing) {
    // The old picture goes before the checks below, so a listing that has none to show leaves the
    // root empty.
    Destroy(_productDisplay);
    _productDisplay = nullptr;
    const Ref<IStoreListingConfig> config = storeListing ? storeListing->Config() : nullptr;
    // Only coin listings get a picture; for other kinds the skin stays null and the method ends
    // early.
    const Ref<ISkinConfig> skin = config.Is<CoinStoreListingConfig>() ? config->GetDefaultSkin() : nullptr;
    AssetReference asset;
    if (!skin || !_productDisplayRoot || !skin->TryGetAssetForType(Constants::StoreListingAssetType::Display, asset)) {
        co_return;
    }
    AssetOperationOf<SceneObject> instantiation = asset.InstantiateAsync({.parent = _productDisplayRoot});
    ReleaseInstanceOnDestroy::AddOnLoad(instantiation);
    const Handle<SceneObject> display = co_await instantiation;
    // If the controller was destroyed during loading, no field will own the new instance, so it is
    // destroyed here.
    if (!IsAlive()) {
        Destroy(display);
        co_return;
    }
    _productDisplay = display;
}

void MarketInfoBoxController::OnInfoBoxShown() {
    // The callback is moved out and the field cleared before the call, so the box no longer counts
    // as opening and the callback may make a new request. A repeated call finds nothing to run.
    const Action<> resolveOnOpen = std::move(_resolveOnOpen);
    _resolveOnOpen = nullptr;
    resolveOnOpen.InvokeIfSet();
}

void MarketInfoBoxController::OnConfirmButtonClicked(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(CloseAfterFrame(click, true));
}

// Dismisses the box without running the close callback, which is dropped; only the confirm button
// runs it.
void MarketInfoBoxController::OnCloseButtonClicked(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(CloseAfterFrame(click, false));
}

Routine MarketInfoBoxController::CloseAfterFrame(Ref<UIButtonClickEvent> click, bool runCallback) {
    co_await NextFrame();
    // The click is checked after the wait, since it can have been resolved during that frame.
    if (!click || !click->IsResolvable()) {
        co_return;
    }
    // The click is resolved even when the box then stays as it is, so no exit below leaves it
    // pending.
    Resolve(click);
    if (IsOpening() || !_onCloseCallback) {
        co_return;
    }
    // Cleared before it runs, so of two quick clicks only the first closes the box: the second
    // finds no callback and stops above. Clearing it afterwards would also wipe a callback stored
    // by a request made from inside this one.
    const Action<> callback = std::move(_onCloseCallback);
    _onCloseCallback = nullptr;
    if (runCallback) {
        callback();
    }
    _onCloseInfoBox.Raise(this);
}

} // namespace Quill::FW2
