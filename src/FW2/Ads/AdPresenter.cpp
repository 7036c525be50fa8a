#include "FW2/Ads/AdPresenter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Ads/AdMediationService.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdPresenter, BaseBehaviour);
QUILL_REGISTER(InterstitialAdPresenter, AdPresenter);
QUILL_REGISTER(RewardedAdPresenter, AdPresenter);

namespace {

Ref<AdMediationController> Controller() {
    Ref<AdMediationController> controller;
    AdMediationController::TryGetInstance(controller);
    return controller;
}

/// Whether a show has said that it waits, so that it says so once.
class ShowWaiting final : public Object {
public:
    bool hasWaited = false;
};

} // namespace

void AdPresenter::Describe(TypeBuilder<AdPresenter>& type) {
    type.Field<&AdPresenter::_placement>("placement")
        .Method<&AdPresenter::InvokeLoadAdPlacementAsync>("InvokeLoadAdPlacementAsync")
        .Method<&AdPresenter::InvokePresentAdPlacementAsync>("InvokePresentAdPlacementAsync")
        .Method<&AdPresenter::EmitIfAdReady>("EmitIfAdReady");
}

void InterstitialAdPresenter::Describe(TypeBuilder<InterstitialAdPresenter>& type) {
    type.Field<&InterstitialAdPresenter::_readyOnStart>("readyOnStart")
        .Field<&InterstitialAdPresenter::_onAdWaiting>("onAdWaiting")
        .Field<&InterstitialAdPresenter::_onAdReady>("onAdReady")
        .Field<&InterstitialAdPresenter::_onAdFailed>("onAdFailed")
        .Field<&InterstitialAdPresenter::_onAdShown>("onAdShown")
        .Field<&InterstitialAdPresenter::_onAdClicked>("onAdClicked")
        .Field<&InterstitialAdPresenter::_onAdClosed>("onAdClosed");
}

void RewardedAdPresenter::Describe(TypeBuilder<RewardedAdPresenter>& type) {
    type.Field<&RewardedAdPresenter::_readyOnStart>("readyOnStart")
        .Field<&RewardedAdPresenter::_onAdWaiting>("onAdWaiting")
        .Field<&RewardedAdPresenter::_onAdReady>("onAdReady")
        .Field<&RewardedAdPresenter::_onAdFailed>("onAdFailed")
        .Field<&RewardedAdPresenter::_onAdShown>("onAdShown")
        .Field<&RewardedAdPresenter::_onAdClicked>("onAdClicked")
        .Field<&RewardedAdPresenter::_onAdRewarded>("onAdRewarded")
        .Field<&RewardedAdPresenter::_onAdClosed>("onAdClosed");
}

bool InterstitialAdPresenter::IsAdReady() const {
    const Ref<AdMediationController> controller = Controller();
    return controller && controller->HasInterstitialAdReady(Placement());
}

bool RewardedAdPresenter::IsAdReady() const {
    const Ref<AdMediationController> controller = Controller();
    return controller && controller->HasRewardedAdReady(Placement());
}

void InterstitialAdPresenter::EmitIfAdReady() {
    const Ref<AdMediationController> controller = Controller();
    Ref<IAdPlacement> adPlacement;
    if (IsAdReady() && controller && controller->TryGetInterstitialAdPlacement(Placement(), adPlacement)) {
        _onAdReady.Raise(New<AdReadyEventData>(adPlacement));
    }
}

void RewardedAdPresenter::EmitIfAdReady() {
    const Ref<AdMediationController> controller = Controller();
    Ref<IAdPlacement> adPlacement;
    if (IsAdReady() && controller && controller->TryGetRewardedAdPlacement(Placement(), adPlacement)) {
        _onAdReady.Raise(New<AdReadyEventData>(adPlacement));
    }
}

Task<> InterstitialAdPresenter::LoadAdPlacementAsync() {
    if (const Ref<AdMediationController> controller = Controller()) {
        co_await controller->LoadInterstitialAdAsync(Placement());
    }
    if (IsAlive()) {
        EmitIfAdReady();
    }
}

Task<> RewardedAdPresenter::LoadAdPlacementAsync() {
    if (const Ref<AdMediationController> controller = Controller()) {
        co_await controller->LoadRewardedAdAsync(Placement());
    }
    if (IsAlive()) {
        EmitIfAdReady();
    }
}

void InterstitialAdPresenter::OnFirstFrame() {
    if (_readyOnStart) {
        ReadyOnStartAsync();
    }
}

void RewardedAdPresenter::OnFirstFrame() {
    if (_readyOnStart) {
        ReadyOnStartAsync();
    }
}

Task<> InterstitialAdPresenter::ReadyOnStartAsync() {
    const Ref<AdMediationController> controller = Controller();
    if (!IsAdReady() && controller) {
        co_await controller->LoadInterstitialAdAsync(Placement());
    }
    if (IsAlive()) {
        EmitIfAdReady();
    }
}

Task<> RewardedAdPresenter::ReadyOnStartAsync() {
    const Ref<AdMediationController> controller = Controller();
    if (!IsAdReady() && controller) {
        co_await controller->LoadRewardedAdAsync(Placement());
    }
    if (IsAlive()) {
        EmitIfAdReady();
    }
}

Task<> InterstitialAdPresenter::PresentAdPlacementAsync() {
    const Ref<AdMediationController> controller = Controller();
    if (!controller) {
        co_return;
    }
    Ref<IAdPlacement> adPlacement;
    controller->TryGetInterstitialAdPlacement(Placement(), adPlacement);
    const Ref<ShowWaiting> waiting = New<ShowWaiting>();
    const Handle<InterstitialAdPresenter> self = this;
    const InterstitialAdProgressSink progress = [self, waiting,
                                                 adPlacement](const Ref<IShowInterstitialAdProgress>& step) {
        if (!self) {
            return;
        }
        switch (step->Step()) {
        case ShowInterstitialAdStep::WaitingForAdToBeReady:
            waiting->hasWaited = true;
            self->_onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
            break;
        case ShowInterstitialAdStep::AttemptingToShow:
            if (!waiting->hasWaited) {
                self->_onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
            }
            break;
        case ShowInterstitialAdStep::AdDisplayed:
            self->_onAdShown.Raise(New<AdShownEventData>(adPlacement));
            break;
        case ShowInterstitialAdStep::AdClicked:
            self->_onAdClicked.Raise(New<AdClickedEventData>(adPlacement));
            break;
        case ShowInterstitialAdStep::AdHidden:
            break;
        }
    };
    const Ref<IShowInterstitialAdResult> result =
        co_await controller->ShowInterstitialAdAsync(Placement(), true, progress);
    if (!IsAlive()) {
        co_return;
    }
    if (result->Error()) {
        _onAdFailed.Raise(New<AdFailedEventData>(adPlacement, result->Error()));
        co_return;
    }
    const Ref<AdClosedEventData> closed = New<AdClosedEventData>(adPlacement);
    closed->SetIsClicked(result->IsClicked());
    _onAdClosed.Raise(closed);
}

Task<> RewardedAdPresenter::PresentAdPlacementAsync() {
    const Ref<AdMediationController> controller = Controller();
    if (!controller) {
        co_return;
    }
    Ref<IAdPlacement> adPlacement;
    controller->TryGetRewardedAdPlacement(Placement(), adPlacement);
    const Ref<ShowWaiting> waiting = New<ShowWaiting>();
    const Handle<RewardedAdPresenter> self = this;
    const RewardedAdProgressSink progress = [self, waiting, adPlacement](const Ref<IShowRewardedAdProgress>& step) {
        if (!self) {
            return;
        }
        switch (step->Step()) {
        case ShowRewardedAdStep::WaitingForAdToBeReady:
            waiting->hasWaited = true;
            self->_onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
            break;
        case ShowRewardedAdStep::AttemptingToShow:
            if (!waiting->hasWaited) {
                self->_onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
            }
            break;
        case ShowRewardedAdStep::AdDisplayed:
            self->_onAdShown.Raise(New<AdShownEventData>(adPlacement));
            break;
        case ShowRewardedAdStep::AdClicked:
            self->_onAdClicked.Raise(New<AdClickedEventData>(adPlacement));
            break;
        case ShowRewardedAdStep::AdRewarded:
            self->_onAdRewarded.Raise(New<AdRewardedEventData>(adPlacement));
            break;
        case ShowRewardedAdStep::AdHidden:
            break;
        }
    };
    const Ref<IShowRewardedAdResult> result = co_await controller->ShowRewardedAdAsync(Placement(), true, progress);
    if (!IsAlive()) {
        co_return;
    }
    if (result->Error()) {
        _onAdFailed.Raise(New<AdFailedEventData>(adPlacement, result->Error()));
        co_return;
    }
    const Ref<AdClosedEventData> closed = New<AdClosedEventData>(adPlacement);
    closed->SetIsClicked(result->IsClicked());
    closed->SetIsRewarded(result->IsRewarded());
    _onAdClosed.Raise(closed);
}

} // namespace Quill::FW2
