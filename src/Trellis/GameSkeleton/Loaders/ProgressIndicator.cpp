/*
 * Starts an indicator, tracks its visibility and lets it follow one progress handle at a time.
 * Showing or hiding sets the passing state at once, and the subclass brings about the final state
 * through a callback. The handle of its own start-up, `_handle`, is separate from the followed
 * one, `_progressHandle`.
 */
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"

namespace Quill::Trellis {

QUILL_REGISTER(ProgressIndicator, GameSkeletonBehaviour<ProgressIndicator>);
QUILL_REGISTER(SplashPlayer, GameSkeletonBehaviour<SplashPlayer>);

void ProgressIndicator::Describe(TypeBuilder<ProgressIndicator>& type) {
    type.Method<&ProgressIndicator::Initialize>("Initialize")
        .Method<&ProgressIndicator::SetProgress>("SetProgress")
        .Method<[](ProgressIndicator& indicator) { indicator.Show(); }>("Show")
        .Method<[](ProgressIndicator& indicator) { indicator.Hide(); }>("Hide");
}

Ref<ProgressHandleOf<ProgressIndicator>> ProgressIndicator::Initialize() {
    if (!_handle) {
        _handle = New<ProgressHandleOf<ProgressIndicator>>(this);
    }
    StartRoutine(StartUp());
    return _handle;
}

void ProgressIndicator::SetInitializing() {
    if (_handle) {
        _handle->Start(false);
    }
    GameSkeletonBehaviour::SetInitializing();
}

void ProgressIndicator::SetInitialized() {
    if (_handle) {
        _handle->Complete(false);
    }
    GameSkeletonBehaviour::SetInitialized();
}

void ProgressIndicator::RemoveSubscribers() {
    GameSkeletonBehaviour::RemoveSubscribers();
    _visibilityStateChanged.Clear();
}

void ProgressIndicator::SetVisibilityState(State newVisibilityState) {
    // The new state is stored before the event is raised, so a listener that reads
    // `VisibilityState` already sees it. Setting Shown on an indicator that is Shown raises
    // nothing.
    if (std::exchange(_visibilityState, newVisibilityState) != newVisibilityState) {
        _visibilityStateChanged.Raise(this, newVisibilityState);
    }
}

void ProgressIndicator::Show(const Action<>& proceed) {
    SetShowing();
    // The second callback moves the state from Showing to Shown; a subclass that does not call it
    // leaves the indicator in Showing.
    Show(proceed, WhileAlive(this, &ProgressIndicator::SetShown));
}

void ProgressIndicator::Hide(const Action<>& proceed) {
    SetHiding();
    Hide(proceed, WhileAlive(this, &ProgressIndicator::SetHidden));
}

void ProgressIndicator::Subscribe(const Ref<ProgressHandle>& handle) {
    // The earlier subscriptions go first, or the handle of a previous load would still move the
    // display.
    Unsubscribe();
    _progressHandle = handle;
    _progressSubscriptions += handle->ProgressChanged().Subscribe(this, &ProgressIndicator::OnProgressChanged);
    _progressSubscriptions += handle->Completed().Subscribe(this, &ProgressIndicator::OnProgressCompleted);
}

void ProgressIndicator::Unsubscribe() {
    _progressSubscriptions.Clear();
    _progressHandle = nullptr;
}

void ProgressIndicator::OnDestroy() {
    Unsubscribe();
    RemoveSubscribers();
}

Routine ProgressIndicator::StartUp() {
    co_await NextFrame();
    SetInitializing();
    // Without tagged start-up methods the indicator is ready at once; otherwise it stays
    // initialising until `SetInitialized` is called from elsewhere.
    if (!InvokeMethods(InitializeMethodAttribute)) {
        SetInitialized();
    }
}

} // namespace Quill::Trellis
