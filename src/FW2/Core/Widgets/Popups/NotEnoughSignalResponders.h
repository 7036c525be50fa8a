#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Lets content act when a not-enough popup has closed.
class OnNotEnoughPopupClosedEvent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnNotEnoughPopupClosedEvent>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.Clear(); }

    Event<> _onNotEnoughPopupClosed;
    Subscriptions _disposables;
};

/// Lets content act when the market screen has closed.
class OnMarketSceneClosedEvent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnMarketSceneClosedEvent>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.Clear(); }

    Event<> _onMarketClosed;
    Subscriptions _disposables;
};

/// Tells the game that the market has closed; the market screen binds its closing to `OnMarketClosed`.
class MarketClosedEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketClosedEventPublisher>& type);

    void OnMarketClosed();
};

} // namespace Quill::FW2
