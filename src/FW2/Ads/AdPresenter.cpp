/*
 * Carries out the load and show requests of ad presenters through the mediation controller and
 * turns the outcome into events. The two kind structs bring the interstitial and rewarded calls to
 * one shape, so the shared template holds the whole flow: a show passes a progress callback down,
 * its steps come back through OnStep as waiting, shown and clicked events, and the awaited result
 * ends it as failed or closed. The concrete presenters add what differs, which is the closed
 * event's data and the reward step. Events that follow an await are raised only while the
 * presenter is alive.
 */
#include "FW2/Ads/AdPresenter.h"

#include "Engine/Core/Function.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Ads/AdMediationService.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdPresenter, BaseBehaviour);
QUILL_REGISTER(InterstitialAdPresenter, AdPresenterOf<InterstitialAdKind>);
QUILL_REGISTER(RewardedAdPresenter, AdPresenterOf<RewardedAdKind>);

namespace {

// Looked up afresh for each request, so a presenter keeps no controller between them; when no
// instance is found the result stays none, which callers must test before use.
Ref<AdMediationController> Controller() {
    Ref<AdMediationController> controller;
    AdMediationController::TryGetInstance(controller);
    return controller;
}

} // namespace

bool InterstitialAdKind::HasAdReady(const AdMediationController& controller, const std::string& placement) {
    return controller.HasInterstitialAdReady(placement);
}

bool InterstitialAdKind::TryGetPlacement(const AdMediationController& controller, const std::string& placement,
                                         Ref<IAdPlacement>& adPlacement) {
    return controller.TryGetInterstitialAdPlacement(placement, adPlacement);
}

// The load's result is dropped in the conversion to a plain Task, so an ad error does not reach
// the presenter, which asks for readiness afterwards instead.
Task<> InterstitialAdKind::Load(const AdMediationController& controller, const std::string& placement) {
    return controller.LoadInterstitialAdAsync(placement);
}

Task<Ref<IShowInterstitialAdResult>> InterstitialAdKind::Show(const AdMediationController& controller,
                                                              const std::string& placement,
                                                              IProgress<IShowInterstitialAdProgress> progress) {
    // The true is autoLoad: with no advertisement ready the network loads one before showing, so a
    // presenter need not load beforehand.
    return controller.ShowInterstitialAdAsync(placement, true, progress);
}

bool RewardedAdKind::HasAdReady(const AdMediationController& controller, const std::string& placement) {
    return controller.HasRewardedAdReady(placement);
}

bool RewardedAdKind::TryGetPlacement(const AdMediationController& controller, const std::string& placement,
                                     Ref<IAdPlacement>& adPlacement) {
    return controller.TryGetRewardedAdPlacement(placement, adPlacement);
}

Task<> RewardedAdKind::Load(const AdMediationController& controller, const std::string& placement) {
    return controller.LoadRewardedAdAsync(placement);
}

Task<Ref<IShowRewardedAdResult>> RewardedAdKind::Show(const AdMediationController& controller,
                                                      const std::string& placement,
                                                      IProgress<IShowRewardedAdProgress> progress) {
    return controller.ShowRewardedAdAsync(placement, true, progress);
}

void AdPresenter::Describe(TypeBuilder<AdPresenter>& type) {
    type.Field<&AdPresenter::_placement>("placement")
        .Method<&AdPresenter::InvokeLoadAdPlacementAsync>("InvokeLoadAdPlacementAsync")
        .Method<&AdPresenter::InvokePresentAdPlacementAsync>("InvokePresentAdPlacementAsync")
        .Method<&AdPresenter::EmitIfAdReady>("EmitIfAdReady");
}

template <class TKind>
void AdPresenterOf<TKind>::Describe(TypeBuilder<AdPresenterOf>& type) {
    type.template Base<AdPresenter>()
        .template Field<&AdPresenterOf::_readyOnStart>("readyOnStart")
        .template Field<&AdPresenterOf::_onAdWaiting>("onAdWaiting")
        .template Field<&AdPresenterOf::_onAdReady>("onAdReady")
        .template Field<&AdPresenterOf::_onAdFailed>("onAdFailed")
        .template Field<&AdPresenterOf::_onAdShown>("onAdShown")
        .template Field<&AdPresenterOf::_onAdClicked>("onAdClicked")
        .template Field<&AdPresenterOf::_onAdClosed>("onAdClosed");
}

template <class TKind>
bool AdPresenterOf<TKind>::IsAdReady() const {
    const Ref<AdMediationController> controller = Controller();
    return controller && TKind::HasAdReady(*controller, Placement());
}

template <class TKind>
void AdPresenterOf<TKind>::EmitIfAdReady() {
    const Ref<AdMediationController> controller = Controller();
    Ref<IAdPlacement> adPlacement;
    if (IsAdReady() && controller && TKind::TryGetPlacement(*controller, Placement(), adPlacement)) {
        _onAdReady.Raise(New<AdReadyEventData>(adPlacement));
    }
}

// An ad error here raises no failed event; whether the ready event follows depends on the
// readiness found once the load has ended.
template <class TKind>
Task<> AdPresenterOf<TKind>::LoadAdPlacementAsync() {
    if (const Ref<AdMediationController> controller = Controller()) {
        co_await TKind::Load(*controller, Placement());
    }
    // The presenter may have been destroyed while the load was suspended, so its events are
    // touched only if it is still alive.
    if (IsAlive()) {
        EmitIfAdReady();
    }
}

template <class TKind>
void AdPresenterOf<TKind>::OnFirstFrame() {
    if (_readyOnStart) {
        ReadyOnStartAsync();
    }
}

template <class TKind>
Task<> AdPresenterOf<TKind>::ReadyOnStartAsync() {
    if (!IsAdReady()) {
        // The load raises the ready event itself when it ends, so returning here keeps that event
        // from being raised twice.
        co_await LoadAdPlacementAsync();
        co_return;
    }
    EmitIfAdReady();
}

template <class TKind>
void AdPresenterOf<TKind>::OnStep(typename TKind::Step step, const Ref<IAdPlacement>& adPlacement,
                                  const Ref<ShowState>& show) {
    using Step = typename TKind::Step;
    switch (step) {
    case Step::WaitingForAdToBeReady:
        // Remembered so that a following attempt stays silent: WaitingForAdToBeReady and then
        // AttemptingToShow raise one waiting event, from here, while AttemptingToShow alone raises
        // its own below.
        show->hasWaited = true;
        _onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
        break;
    case Step::AttemptingToShow:
        // Each show says once that it waits, whether or not it had to load.
        if (!show->hasWaited) {
            _onAdWaiting.Raise(New<AdWaitingEventData>(adPlacement));
        }
        break;
    case Step::AdDisplayed:
        _onAdShown.Raise(New<AdShownEventData>(adPlacement));
        break;
    case Step::AdClicked:
        _onAdClicked.Raise(New<AdClickedEventData>(adPlacement));
        break;
    default:
        // Steps that the kinds do not share go to the concrete presenter: the rewarded one picks
        // out its reward step there, and the interstitial one ignores them.
        OnOwnStep(step, adPlacement);
        break;
    }
}

template <class TKind>
Task<> AdPresenterOf<TKind>::PresentAdPlacementAsync() {
    const Ref<AdMediationController> controller = Controller();
    // One press, one advertisement: a second press while the first's advertisement loads or plays, once the tap's
    // hold has let go, would put a second one on the screen after it, whose reward the screen would pay again, or
    // which would play for a screen that has closed.
    if (!controller || _isShowing) {
        co_return;
    }
    // Set before the await, so a second call made while this one is suspended already sees it.
    _isShowing = true;
    // Clears the flag on every way out, including a Show that throws for an unknown placement;
    // otherwise one such failure would block this presenter's later shows. It runs after the
    // failed or closed event is raised, so a listener that presents again from inside that event
    // is still refused.
    const Finally shown([this] { _isShowing = false; });
    Ref<IAdPlacement> adPlacement;
    // The answer is not tested: this just fetches the placement that the events carry, and Show
    // rejects an unknown name itself.
    TKind::TryGetPlacement(*controller, Placement(), adPlacement);
    // Made new for each show and shared with its callback, so a wait in one show does not silence
    // the next.
    const Ref<ShowState> show = New<ShowState>();
    // The callback holds a handle instead of this, so a step that arrives after the presenter is
    // gone is dropped.
    const Handle<AdPresenterOf> self = this;
    const IProgress<typename TKind::Progress> progress = [self, show,
                                                          adPlacement](const Ref<typename TKind::Progress>& step) {
        if (self) {
            self->OnStep(step->Step(), adPlacement, show);
        }
    };
    const Ref<typename TKind::Result> result = co_await TKind::Show(*controller, Placement(), progress);
    if (!IsAlive()) {
        co_return;
    }
    // A show that returns a result ends as either failed or closed, never both, so a listener that
    // pays on close is not reached by a failed show.
    if (result->Error()) {
        _onAdFailed.Raise(New<AdFailedEventData>(adPlacement, result->Error()));
        co_return;
    }
    _onAdClosed.Raise(ClosedEventDataOf(result, adPlacement));
}

// The template's members are defined here and not in the header, so both kinds are instantiated
// for code that includes just the header; a further kind needs its own line.
template class AdPresenterOf<InterstitialAdKind>;
template class AdPresenterOf<RewardedAdKind>;

void InterstitialAdPresenter::Describe(TypeBuilder<InterstitialAdPresenter>& /*type*/) {}

Ref<IOnAdClosedEventData> InterstitialAdPresenter::ClosedEventDataOf(const Ref<IShowInterstitialAdResult>& result,
                                                                     const Ref<IAdPlacement>& adPlacement) const {
    const Ref<AdPresenter::AdClosedEventData> closed = New<AdPresenter::AdClosedEventData>(adPlacement);
    closed->SetIsClicked(result->IsClicked());
    return closed;
}

void RewardedAdPresenter::Describe(TypeBuilder<RewardedAdPresenter>& type) {
    type.Field<&RewardedAdPresenter::_onAdRewarded>("onAdRewarded");
}

void RewardedAdPresenter::OnOwnStep(ShowRewardedAdStep step, const Ref<IAdPlacement>& adPlacement) {
    // Comes from a progress step, separately from the closed event, whose own reward flag is read
    // from the final result.
    if (step == ShowRewardedAdStep::AdRewarded) {
        _onAdRewarded.Raise(New<AdRewardedEventData>(adPlacement));
    }
}

Ref<IOnRewardedAdClosedEventData> RewardedAdPresenter::ClosedEventDataOf(const Ref<IShowRewardedAdResult>& result,
                                                                         const Ref<IAdPlacement>& adPlacement) const {
    // Names the class nested in RewardedAdPresenter, which hides the AdPresenter one; its added
    // interface is what lets a responder read the reward.
    const Ref<AdClosedEventData> closed = New<AdClosedEventData>(adPlacement);
    closed->SetIsClicked(result->IsClicked());
    closed->SetIsRewarded(result->IsRewarded());
    return closed;
}

} // namespace Quill::FW2
