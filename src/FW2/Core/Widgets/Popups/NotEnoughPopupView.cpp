/*
 * Fills in the popup's message and button label, holds the exchange callback until a confirm
 * click, and takes the popup off its navigation stack. SetResourceRequirement stores the callback,
 * and OnConfirmClick goes through OnCloseClick before it publishes the closing event and runs that
 * callback. Both click handlers share `_isClosing`, which goes up when the pop is asked for and
 * stays up, so a popup closes once and later clicks are at most resolved.
 */
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotEnoughPopupView, UICanvasView);

void NotEnoughPopupView::Describe(TypeBuilder<NotEnoughPopupView>& type) {
    using Self = NotEnoughPopupView;
    type.Field<&Self::_messageEvent>("messageEvent")
        .Field<&Self::_hideFeedback>("hideFeedback")
        .Field<&Self::_onSetButtonText>("onSetButtonText")
        .Method<&Self::OnConfirmClick>("OnConfirmClick")
        .Method<&Self::OnCloseClick>("OnCloseClick")
        .Method<static_cast<void (Self::*)()>(&Self::Destroy)>("Destroy");
}

void NotEnoughPopupView::SetResourceRequirement(const std::string& resourceIcon, int coinsNeeded, int coins,
                                                int gemsNeeded, Action<> callback) {
    std::string gemIcon;
    // Without a config or a universal gem the icon stays empty, and the texts below show the gem
    // number alone.
    if (const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
        gameConfig && gameConfig->Content() && gameConfig->Content()->UniversalGem()) {
        gemIcon = gameConfig->Content()->UniversalGem()->Config()->TextIcon();
    }
    if (_messageEvent) {
        LocalizedString& message = _messageEvent->StringReference();
        message.TrySetVariable("RESOURCE_ICON_1", TextArgument(resourceIcon));
        message.TrySetVariable("RESOURCE_NUMBER_1", TextArgument(coinsNeeded));
        // The gems' icon beside their number, as the coins' stands beside theirs, rather than "1 gems".
        message.TrySetVariable("RESOURCE_ICON_2", TextArgument(gemIcon));
        message.TrySetVariable("RESOURCE_NUMBER_2", TextArgument(gemsNeeded));
    }
    // With 30 coins in hand and 5 gems to pay, the label is the coin icon, 30, a plus sign, the
    // gem icon and 5. With no coins this part is empty and the label names the gems alone.
    const std::string owned = coins >= 1 ? Format("{0} {1} +", resourceIcon, AmountText::Figure(coins)) : std::string();
    _onSetButtonText.Raise(Format("{0} {1}{2}", owned, gemIcon, AmountText::Figure(gemsNeeded)));
    // Replaces a callback left from an earlier call, so only the latest requirement can be
    // confirmed.
    _callback = std::move(callback);
}

void NotEnoughPopupView::OnCloseClick(const Ref<UIButtonClickEvent>& click) {
    if (_isClosing) {
        // A tap that came in while the popup leaves has nothing left to do, and must not keep its button locked.
        if (click && click->IsResolvable()) {
            Resolve(click);
        }
        return;
    }
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<IUINavigationStack> stack = container ? container->NavigationStack() : nullptr;
    // Leaves before the flag goes up, so that a later click can try again.
    if (!stack) {
        return;
    }
    // Raised before the pop, so that a click which comes in during it takes the branch above and
    // cannot pop a second view.
    _isClosing = true;
    // The click is captured by copy, since the caller's reference may be gone by the time the pop
    // ends.
    stack->Pop(WhileAlive(this,
                          [this, click] {
                              if (!_hideFeedback) {
                                  // Without an effect to wait for, the pop is the end of the work.
                                  if (click && click->IsResolvable()) {
                                      Resolve(click);
                                  }
                                  return;
                              }
                              UIResolverExtensions::ResolveAfterFeedback(this, click, _hideFeedback);
                          }),
               {});
}

void NotEnoughPopupView::OnConfirmClick(const Ref<UIButtonClickEvent>& click) {
    // Once a close has begun, by either button, a confirm no longer publishes the event or runs
    // the exchange.
    if (_isClosing) {
        OnCloseClick(click);
        return;
    }
    OnCloseClick(click);
    GameSessionEventBroadcaster::Publish(OnCloseNotEnoughPopupEventData{});
    // Taken out first, so that a second tap finds nothing to run.
    if (Action<> callback = std::exchange(_callback, nullptr)) {
        // Runs from the local, so the callback may store a new one through SetResourceRequirement
        // without replacing itself while it runs.
        callback();
    }
}

void NotEnoughPopupView::Destroy() {
    // Qualified, because inside the class the plain name finds the member Destroy, which takes no
    // argument.
    Engine::Destroy(GetObject());
}

} // namespace Quill::FW2
