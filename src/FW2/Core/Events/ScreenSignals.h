#pragma once

#include "Engine/Scene/Transform.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Events/Channels.h"

#include <string>

/// What the results screen, the market and the widgets tell each other, on the game-session channel.
namespace Quill::FW2 {

class GameSceneLoaderInvoker;
class ManaIndicator;
class MarketSceneLoader;
class ResourceAnimator;
class UIPointerDownHandler;
class UIPointerUpHandler;

// The steps of the results screen.
struct ShowFailConditionMet : GameSessionSignal {
    Constants::FailFlags flags = Constants::FailFlags::None;
};

struct HideFailConditionMet : GameSessionSignal {
    Constants::FailFlags flags = Constants::FailFlags::None;
};

struct ShowFailConditionHighlight : GameSessionSignal {
    Handle<Transform> sourceTransform;
};

struct OnHideWorkerEndEventData : GameSessionSignal {};
struct ShowResultsContentEventData : GameSessionSignal {};
struct HideResultsContentEventData : GameSessionSignal {};
/// Nothing publishes this so far.
struct ShowResultsButtonEventData : GameSessionSignal {};

/// Asks the pop-up handler with that key to offer mana.
struct OnSpawnBuyManaPopupEventData : IBuyManaEventData {
    std::string popupHandlerKey;
    std::string chapterKey;
    bool spawnedFromPlayButton = false;
    Action<> onShowCallback;
    Action<> onCloseCallback;
    Handle<ResourceAnimator> manaResourceAnimator;
    Handle<ManaIndicator> manaIndicator;
};

struct OnCloseNotEnoughPopupEventData : INotEnoughPopupEventData {};

/// A loader of the market has woken.
struct OnNewMarketSceneLoaderEventData : IMarketUtilityEventData {
    Handle<MarketSceneLoader> marketSceneLoader;
};

/// Asks for whatever opens the market.
struct OnGetMarketSceneLoaderInvokerEventData : IMarketUtilityEventData {
    Action<Handle<GameSceneLoaderInvoker>> callback;
};

/// Asks for purchases that were left unfinished to be seen to.
struct OnTryInvokeProcessPendingPaymentEventData : IMarketUtilityEventData {
    Action<> callback;
};

struct OnMarketSceneClosedEventData : GameSessionSignal {};

/// Tells the other tooltips to close.
struct TooltipShownEventData : ITooltipEventData {
    int sourceInstanceId = 0;
};

/// Base of the pointer records, which go out as their own class.
struct IUIPointerEventData : GameSessionSignal {};
struct IUIPointerDownEventData : IUIPointerEventData {};
struct IUIPointerUpEventData : IUIPointerEventData {};

struct UIPointerDownEventData : IUIPointerDownEventData {
    Handle<UIPointerDownHandler> pointerDownHandler;
};

struct UIPointerUpEventData : IUIPointerUpEventData {
    Handle<UIPointerUpHandler> pointerUpHandler;
};

using IOnSpawnBuyManaPopupEventData = OnSpawnBuyManaPopupEventData;
using IOnCloseNotEnoughPopupEventData = OnCloseNotEnoughPopupEventData;
using IOnNewMarketSceneLoaderEventData = OnNewMarketSceneLoaderEventData;
using IOnGetMarketSceneLoaderInvokerEventData = OnGetMarketSceneLoaderInvokerEventData;
using IOnTryInvokeProcessPendingPaymentEventData = OnTryInvokeProcessPendingPaymentEventData;
using ITooltipShownEventData = TooltipShownEventData;

} // namespace Quill::FW2
