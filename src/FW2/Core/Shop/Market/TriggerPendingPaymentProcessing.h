#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Rules/Market/PendingPaymentChecks.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class GameSceneLoaderInvoker;
class MarketSceneLoader;
struct OnGetMarketSceneLoaderInvokerEventData;
struct OnNewMarketSceneLoaderEventData;
struct OnTryInvokeProcessPendingPaymentEventData;

/// Asks, once in its life and only when all its checks pass, for purchases that were paid and never granted to be
/// granted now. Failing checks leave it armed for a later try.
class TriggerPendingPaymentProcessing final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerPendingPaymentProcessing>& type);

    void TryTriggerProcessPendingPayments();

private:
    void OnFirstFrame() override;

    bool _tryTriggerOnStart = false;
    std::vector<Ref<IProcessPendingPaymentCheck>> _landingZonePaymentProcessingChecks;
    bool _canTriggerProcessPendingPayments = true;
};

/// On a landing screen: starts the granting of pending purchases at the first request, once in its life, and keeps
/// the screen's market loader for the buttons that open the market. It must be enabled before the loader and the
/// buttons wake, since it only hears what comes while it listens.
class LandingZoneMarketEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LandingZoneMarketEventResponder>& type);

    Observable<> OnInvokeProcessPaymentsProcessedAsObservable() const { return _onInvokeProcessPendingPayments; }
    const Handle<MarketSceneLoader>& MarketLoader() const { return _marketSceneLoader; }

private:
    void OnEnable() override;
    void OnDisable() override { _marketUtilityEventDisposable.Clear(); }
    void OnNewMarketSceneLoader(const OnNewMarketSceneLoaderEventData& signal);
    void OnGetMarketSceneLoaderInvoker(const OnGetMarketSceneLoaderInvokerEventData& signal);
    void OnTryInvokeProcessPendingPayment(const OnTryInvokeProcessPendingPaymentEventData& signal);

    Event<> _onInvokeProcessPendingPayments;
    bool _processingPendingPayments = false;
    Handle<MarketSceneLoader> _marketSceneLoader;
    Handle<GameSceneLoaderInvoker> _gameSceneLoaderInvoker;
    Subscriptions _marketUtilityEventDisposable;
};

} // namespace Quill::FW2
