/*
 * Links the broadcasts of the game session with the events that content binds, in both directions.
 * Two components raise their own event when a broadcast arrives, and the third turns a call into a
 * broadcast. The market's closing thus runs from OnMarketClosed through the broadcaster to the
 * enabled OnMarketSceneClosedEvent components.
 */
#include "FW2/Core/Widgets/Popups/NotEnoughSignalResponders.h"

#include "FW2/Core/Events/ScreenSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnNotEnoughPopupClosedEvent, BaseBehaviour);
QUILL_REGISTER(OnMarketSceneClosedEvent, BaseBehaviour);
QUILL_REGISTER(MarketClosedEventPublisher, BaseBehaviour);

void OnNotEnoughPopupClosedEvent::Describe(TypeBuilder<OnNotEnoughPopupClosedEvent>& type) {
    type.Field<&OnNotEnoughPopupClosedEvent::_onNotEnoughPopupClosed>("onNotEnoughPopupClosed");
}

void OnNotEnoughPopupClosedEvent::OnEnable() {
    // Added on enable and cleared in OnDisable, so that enabling the component again does not
    // raise the event twice for one broadcast.
    _disposables += GameSessionEventBroadcaster::Subscribe<OnCloseNotEnoughPopupEventData>(
        this, [this](const OnCloseNotEnoughPopupEventData&) { _onNotEnoughPopupClosed.Raise(); });
}

void OnMarketSceneClosedEvent::Describe(TypeBuilder<OnMarketSceneClosedEvent>& type) {
    type.Field<&OnMarketSceneClosedEvent::_onMarketClosed>("onMarketClosed");
}

void OnMarketSceneClosedEvent::OnEnable() {
    _disposables += GameSessionEventBroadcaster::Subscribe<OnMarketSceneClosedEventData>(
        this, [this](const OnMarketSceneClosedEventData&) { _onMarketClosed.Raise(); });
}

void MarketClosedEventPublisher::Describe(TypeBuilder<MarketClosedEventPublisher>& type) {
    type.Method<&MarketClosedEventPublisher::OnMarketClosed>("OnMarketClosed");
}

void MarketClosedEventPublisher::OnMarketClosed() {
    GameSessionEventBroadcaster::Publish(OnMarketSceneClosedEventData{});
}

} // namespace Quill::FW2
