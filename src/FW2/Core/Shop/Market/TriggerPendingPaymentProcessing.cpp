/*
 * Starts the processing of pending payments through a broadcast event, with one component asking
 * and another answering. The trigger publishes its request once its checks have passed, and the
 * responder turns that request into an event for its own listeners. The responder also remembers
 * the market scene loader announced last and hands that loader's invoker to whoever asks. It has
 * to be enabled before the request is published, since it subscribes in OnEnable.
 */
#include "FW2/Core/Shop/Market/TriggerPendingPaymentProcessing.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Widgets/SceneLoading/GameSceneLoaderInvoker.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerPendingPaymentProcessing, BaseBehaviour);
QUILL_REGISTER(LandingZoneMarketEventResponder, BaseBehaviour);

void TriggerPendingPaymentProcessing::Describe(TypeBuilder<TriggerPendingPaymentProcessing>& type) {
    type.Field<&TriggerPendingPaymentProcessing::_tryTriggerOnStart>("tryTriggerOnStart")
        .Field<&TriggerPendingPaymentProcessing::_landingZonePaymentProcessingChecks>(
            "landingZonePaymentProcessingChecks")
        .Method<&TriggerPendingPaymentProcessing::TryTriggerProcessPendingPayments>("TryTriggerProcessPendingPayments");
}

void TriggerPendingPaymentProcessing::OnFirstFrame() {
    if (_tryTriggerOnStart) {
        TryTriggerProcessPendingPayments();
    }
}

void TriggerPendingPaymentProcessing::TryTriggerProcessPendingPayments() {
    if (!_canTriggerProcessPendingPayments) {
        return;
    }
    // The checks run in list order and the first refusal ends the attempt, so later ones are not
    // run. Empty slots are passed over, and an empty list counts as passed.
    for (const Ref<IProcessPendingPaymentCheck>& check : _landingZonePaymentProcessingChecks) {
        if (check && !check->RunCheck()) {
            return;
        }
    }
    // Cleared only after the checks have passed, so a refused attempt can be repeated. It is
    // cleared before publishing, so a handler that calls back into this method does not publish
    // again.
    _canTriggerProcessPendingPayments = false;
    GameSessionEventBroadcaster::Publish(OnTryInvokeProcessPendingPaymentEventData{});
}

void LandingZoneMarketEventResponder::Describe(TypeBuilder<LandingZoneMarketEventResponder>& type) {
    type.Field<&LandingZoneMarketEventResponder::_onInvokeProcessPendingPayments>("onInvokeProcessPendingPayments");
}

void LandingZoneMarketEventResponder::OnEnable() {
    // Clearing first keeps a component that is enabled again from handling each event twice.
    _marketUtilityEventDisposable.Clear();
    _marketUtilityEventDisposable +=
        GameSessionEventBroadcaster::Subscribe(this, &LandingZoneMarketEventResponder::OnNewMarketSceneLoader);
    _marketUtilityEventDisposable +=
        GameSessionEventBroadcaster::Subscribe(this, &LandingZoneMarketEventResponder::OnGetMarketSceneLoaderInvoker);
    _marketUtilityEventDisposable += GameSessionEventBroadcaster::Subscribe(
        this, &LandingZoneMarketEventResponder::OnTryInvokeProcessPendingPayment);
}

void LandingZoneMarketEventResponder::OnNewMarketSceneLoader(const OnNewMarketSceneLoaderEventData& signal) {
    _marketSceneLoader = signal.marketSceneLoader;
    // Looked up once per announcement and replaced together with the loader; announcing a null
    // loader clears both.
    _gameSceneLoaderInvoker =
        _marketSceneLoader ? _marketSceneLoader->GetObject()->GetComponent<GameSceneLoaderInvoker>() : nullptr;
}

void LandingZoneMarketEventResponder::OnGetMarketSceneLoaderInvoker(
    const OnGetMarketSceneLoaderInvokerEventData& signal) {
    // The answer is given within the publishing call, and the invoker passed can be null, so the
    // asker has to test it.
    signal.callback.InvokeIfSet(_gameSceneLoaderInvoker);
}

void LandingZoneMarketEventResponder::OnTryInvokeProcessPendingPayment(
    const OnTryInvokeProcessPendingPaymentEventData& /*signal*/) {
    if (_processingPendingPayments) {
        return;
    }
    // Set before the raise, so that a request published by one of the listeners is ignored and
    // does not start the processing a second time.
    _processingPendingPayments = true;
    _onInvokeProcessPendingPayments.Raise();
}

} // namespace Quill::FW2
