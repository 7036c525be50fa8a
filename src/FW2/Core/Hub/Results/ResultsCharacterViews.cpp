/*
 * Plays the results screen's skeleton animations, holding them back until the skeleton exists. The
 * base class queues actions and runs them at the controller's rebuild signal; the two figures
 * subscribe to that signal first, then either act at once or queue. They also pass game session
 * events on to content through their own events. Each clears its own subscriptions on destruction
 * and leaves the rebuild one to the base.
 */
#include "FW2/Core/Hub/Results/ResultsCharacterViews.h"

#include "FW2/Core/Events/ScreenSignals.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsSkeletonFigure, BaseBehaviour);
QUILL_REGISTER(ResultsVeskaView, ResultsSkeletonFigure);
QUILL_REGISTER(ResultsLoseBannerView, ResultsSkeletonFigure);

void ResultsSkeletonFigure::Describe(TypeBuilder<ResultsSkeletonFigure>& type) {
    type.Field<&ResultsSkeletonFigure::_skeletonController>("skeletonController")
        .Field<&ResultsSkeletonFigure::_skeletonAnimator>("skeletonAnimator");
}

// The list is made on first use, so an empty optional means that nothing waits.
void ResultsSkeletonFigure::DeferAction(Action<> action) {
    if (!_deferredActions) {
        _deferredActions.emplace();
    }
    _deferredActions->push_back(std::move(action));
}

bool ResultsSkeletonFigure::HasSkeleton() const {
    return _skeletonController && _skeletonController->HasSkeleton();
}

void ResultsSkeletonFigure::Perform(const std::string& animationName) const {
    if (_skeletonAnimator) {
        _skeletonAnimator->PerformAnimation(animationName);
    }
}

void ResultsSkeletonFigure::PerformWhenBuilt(const std::string& animationName) {
    if (HasSkeleton()) {
        Perform(animationName);
        return;
    }
    // Runs only if `SubscribeToRebuild` was called. The name is captured by value, because the
    // caller's string may be gone by the rebuild.
    DeferAction([this, animationName] { Perform(animationName); });
}

void ResultsSkeletonFigure::SubscribeToRebuild() {
    if (_skeletonController) {
        _rebuild += _skeletonController->OnRebuildAsObservable().Subscribe(this, &ResultsSkeletonFigure::OnRebuild);
    }
}

void ResultsSkeletonFigure::OnRebuild() {
    if (!_deferredActions) {
        return;
    }
    // The queue is emptied before the actions run: one that defers again starts a new list for the
    // next rebuild, and leaves the list being walked untouched.
    const std::vector<Action<>> actions = std::move(*_deferredActions);
    _deferredActions.reset();
    for (const Action<>& action : actions) {
        action.InvokeIfSet();
    }
}

void ResultsVeskaView::Describe(TypeBuilder<ResultsVeskaView>& type) {
    type.Field<&ResultsVeskaView::_onHideWorkers>("onHideWorkers")
        .Field<&ResultsVeskaView::_onHideContent>("onHideContent");
}

void ResultsVeskaView::OnFirstFrame() {
    SubscribeToRebuild();
    _hideWorker +=
        GameSessionEventBroadcaster::Subscribe<OnHideWorkerEndEventData>(this, [this] { _onHideWorkers.Raise(); });
    _hideContent +=
        GameSessionEventBroadcaster::Subscribe<HideResultsContentEventData>(this, [this] { _onHideContent.Raise(); });
    PerformWhenBuilt("excited");
}

void ResultsVeskaView::OnDestroy() {
    _hideWorker.Clear();
    _hideContent.Clear();
    // The override hides the base's version, which clears the rebuild subscription, so it must be
    // called here.
    ResultsSkeletonFigure::OnDestroy();
}

void ResultsLoseBannerView::Describe(TypeBuilder<ResultsLoseBannerView>& type) {
    type.Field<&ResultsLoseBannerView::_onShowWorkers>("onShowWorkers")
        .Field<&ResultsLoseBannerView::_onHideWorkers>("onHideWorkers")
        .Method<&ResultsLoseBannerView::Initialize>("Initialize");
}

void ResultsLoseBannerView::OnFirstFrame() {
    SubscribeToRebuild();
    _disposables +=
        GameSessionEventBroadcaster::Subscribe<OnHideWorkerEndEventData>(this, [this] { _onHideWorkers.Raise(); });
    if (HasSkeleton()) {
        Initialize();
        return;
    }
    // Playing and raising the event are deferred together, so the workers are not announced before
    // the banner can play.
    DeferAction([this] { Initialize(); });
}

void ResultsLoseBannerView::Initialize() {
    Perform("play");
    _onShowWorkers.Raise();
}

void ResultsLoseBannerView::OnDestroy() {
    _disposables.Clear();
    ResultsSkeletonFigure::OnDestroy();
}

} // namespace Quill::FW2
