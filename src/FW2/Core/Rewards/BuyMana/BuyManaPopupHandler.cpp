/*
 * Routes requests for the buy-mana popup to a view pushed on a navigation stack. A request arrives
 * as a broadcast signal filtered by key or as a direct GetManaPopup call, and both end in
 * GetManaPopup. There a delegate, installed by another handler as it is enabled, takes the request
 * over; without one, the template is instantiated under the top view, given its mana indicator and
 * shown. Closing the popup runs the caller's callback and then raises the handler's own event.
 */
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupHandler.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuyManaPopupHandler, BaseBehaviour);

void BuyManaPopupHandler::Describe(TypeBuilder<BuyManaPopupHandler>& type) {
    type.Field<&BuyManaPopupHandler::_overrideHandler>("overrideHandler")
        .Field<&BuyManaPopupHandler::_defaultNavigationStack>("defaultNavigationStack")
        .Field<&BuyManaPopupHandler::_buyManaPopupViewTemplate>("buyManaPopupViewTemplate")
        .Field<&BuyManaPopupHandler::_handlerKey>("handlerKey")
        .Field<&BuyManaPopupHandler::_onPopupClose>("onPopupClose");
}

void BuyManaPopupHandler::OnEnable() {
    // An overrider does not listen for the signal itself: it is reached through the handler it
    // stands in for, so that a key shared by both does not open two popups.
    if (IsOverrider()) {
        _overrideHandler->SetAsDelegate(this);
        return;
    }
    // Disposing first keeps a repeated enable from leaving two subscriptions, which would answer
    // one signal twice.
    _spawnPopupSignalDisposable.Dispose();
    _spawnPopupSignalDisposable =
        GameSessionEventBroadcaster::Subscribe<OnSpawnBuyManaPopupEventData>(this, &BuyManaPopupHandler::OnSpawnPopup);
}

void BuyManaPopupHandler::OnDisable() {
    if (_overrideHandler) {
        _overrideHandler->GetManaPopupDelegate = nullptr;
        return;
    }
    _spawnPopupSignalDisposable.Dispose();
}

void BuyManaPopupHandler::OnSpawnPopup(const OnSpawnBuyManaPopupEventData& signal) {
    if (signal.popupHandlerKey != _handlerKey) {
        return;
    }
    GetManaPopup(signal.spawnedFromPlayButton, _defaultNavigationStack, signal.chapterKey, signal.onCloseCallback,
                 signal.manaResourceAnimator, signal.manaIndicator);
    signal.onShowCallback.InvokeIfSet();
}

void BuyManaPopupHandler::SetAsDelegate(const Handle<BuyManaPopupHandler>& popupHandler) {
    GetManaPopupDelegate = [popupHandler](bool beforePlay, Handle<UINavigationStack> navigationStack,
                                          std::string chapterKey, Action<> callback,
                                          Handle<ResourceAnimator> resourceAnimator,
                                          Handle<ManaIndicator> manaIndicator) {
        if (popupHandler) {
            popupHandler->GetManaPopup(beforePlay, navigationStack, chapterKey, callback, resourceAnimator,
                                       manaIndicator);
        }
    };
}

void BuyManaPopupHandler::GetManaPopup(bool beforePlay, const Handle<UINavigationStack>& navigationStack,
                                       const std::string& chapterKey, const Action<>& callback,
                                       const Handle<ResourceAnimator>& resourceAnimator,
                                       const Handle<ManaIndicator>& manaIndicator) {
    _manaIndicator = manaIndicator;
    // The copy keeps the callable alive while it runs, even if the member is cleared or replaced
    // during the call.
    if (const GetManaPopupAction substitute = GetManaPopupDelegate) {
        substitute(beforePlay, navigationStack, chapterKey, callback, resourceAnimator, manaIndicator);
        return;
    }
    const Handle<UINavigationStack> stack = navigationStack ? navigationStack : _defaultNavigationStack;
    if (!stack) {
        return;
    }
    // Read before the push, which makes the new popup the top view. With no top view the parent is
    // null.
    const Handle<UIView> top = stack->TopView().As<UIView>();
    const Placement underTop{.parent = top ? top->GetObject() : nullptr};
    const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(_buyManaPopupViewTemplate, underTop);
    const Handle<BuyManaPopupView> popup =
        pushed ? pushed.As<UIStackableContainer>()->GetComponent<BuyManaPopupView>() : nullptr;
    if (!popup) {
        return;
    }
    popup->SetManaIndicator(_manaIndicator);
    const Handle<BuyManaPopupHandler> self = this;
    // The handler is captured as a handle because the popup may outlast it: the caller's callback
    // still runs then, and just the event is left out.
    popup->ShowWindow(beforePlay, chapterKey, [self, callback] {
        callback.InvokeIfSet();
        if (self) {
            self->_onPopupClose.Raise(self);
        }
    });
}

} // namespace Quill::FW2
