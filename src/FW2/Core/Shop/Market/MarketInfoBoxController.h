#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The market's one info box, with three faces: a failed purchase, a purchase that waits for approval, and the
/// confirmation of a purchase with gems. Content shows and hides the box on its three events and calls
/// `OnInfoBoxShown` once the box is in view; until then the box counts as opening and takes no other request.
///
/// On the confirmation face the confirm button buys and the close button cancels; on the others both only close.
class MarketInfoBoxController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<MarketInfoBoxController>& type);

    /// Each answers whether the box took the request; it takes none while it opens.
    bool ShowInfoBoxOnPurchaseFailure(Constants::BillingErrorCode errorCode, const Action<>& resolveOnOpen,
                                      const Action<>& onCloseCallback);
    bool ShowInfoBoxOnPurchaseDeferred(const Action<>& resolveOnOpen);
    bool ShowInfoBoxOnPurchaseConfirmation(const Ref<IStoreListingDefinition>& storeListing,
                                           const Action<>& resolveOnOpen, const Action<>& onCloseCallback);
    bool IsOpening() const { return static_cast<bool>(_resolveOnOpen); }
    /// Says why a purchase failed, with nothing to release once the box is shown: for a screen that hears of a
    /// purchase without a click of its own behind it, as a landing screen hears of one refused while the game was away.
    void ShowOnPurchaseFailed(const Ref<IOnStoreListingPurchaseFailedEventData>& failed);

    void OnInfoBoxShown();
    void OnConfirmButtonClicked(const Ref<UIButtonClickEvent>& click);
    void OnCloseButtonClicked(const Ref<UIButtonClickEvent>& click);

    /// The first entry of the listing's default price; 0 without one.
    static int GetPurchasablePrice(const Ref<IStoreListingDefinition>& storeListing);
    Task<> InstantiateProductDisplay(Ref<IStoreListingDefinition> storeListing);

private:
    /// The header and body of a failure of that code.
    struct FailureTexts {
        const LocalizedString* header;
        const LocalizedString* body;
    };
    FailureTexts TextsFor(Constants::BillingErrorCode errorCode) const;
    void ShowMessageFace(const LocalizedString& header, const LocalizedString& body);
    /// Opens on a message, unless the box is opening already.
    bool OpenWithMessage(const LocalizedString& header, const LocalizedString& body, const Action<>& resolveOnOpen,
                         const Action<>& onCloseCallback);
    Task<> ShowConfirmation(Ref<IStoreListingDefinition> storeListing, Action<> resolveOnOpen,
                            Action<> onCloseCallback);
    Routine CloseAfterFrame(Ref<UIButtonClickEvent> click, bool runCallback);

    Handle<Text> _headerText;
    Handle<Text> _bodyText;
    Handle<Text> _productQuantityText;
    Handle<Text> _buttonText;
    Handle<SceneObject> _buttonGemIconObject;
    Handle<SceneObject> _productDisplayRoot;
    LocalizedString _connectionFailedHeader;
    LocalizedString _connectionFailedBody;
    LocalizedString _purchaseCancelledHeader;
    LocalizedString _purchaseCancelledBody;
    LocalizedString _purchaseFailedHeader;
    LocalizedString _purchaseFailedBody;
    LocalizedString _purchaseInvalidBody;
    LocalizedString _productUnavailableBody;
    LocalizedString _featureUnavailableBody;
    LocalizedString _purchasePendingHeader;
    LocalizedString _purchasePendingBody;
    LocalizedString _confirmButtonText;
    Event<Handle<MarketInfoBoxController>> _onShowOnPurchaseFailure;
    Event<Handle<MarketInfoBoxController>> _onShowOnPurchaseConfirmation;
    Event<Handle<MarketInfoBoxController>> _onCloseInfoBox;
    Handle<SceneObject> _productDisplay;
    Action<> _onCloseCallback;
    Action<> _resolveOnOpen;
};

} // namespace Quill::FW2
