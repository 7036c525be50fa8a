/*
 * Holds a load back until its screen has been seen, and takes the screen down once the bar has
 * caught up. `Show` stores the loader's two callbacks, which run `_proceedDelay` after the later
 * of `Show` and the view's own appearance. On completion it waits for the displayed progress, not
 * the reported one, to reach 1, and then for `_hideDelay`.
 */
#include "FW2/Core/Data/Loading/LoadingBarProgressIndicator.h"

#include "Engine/Scene/Streams.h"
#include "Engine/UI/Canvas/Canvas.h"

namespace Quill::FW2 {

QUILL_REGISTER(LoadingBarProgressIndicator, ProgressIndicator);

void LoadingBarProgressIndicator::Describe(TypeBuilder<LoadingBarProgressIndicator>& type) {
    using Self = LoadingBarProgressIndicator;
    type.Field<&Self::_progressBarController>("progressBarController")
        .Field<&Self::_hideDelay>("hideDelay")
        .Field<&Self::_proceedDelay>("proceedDelay")
        .Field<&Self::_view>("view")
        .Field<&Self::_destroyOnHide>("destroyOnHide")
        .Field<&Self::_onHide>("onHide")
        .Method<&Self::OnViewShow>("OnViewShow")
        .Method<&Self::CompleteShow>("CompleteShow")
        .Method<[](Self& indicator) { indicator.Hide(); }>("Hide")
        .Method<&Self::SetCanvasEnabled>("SetCanvasEnabled")
        .Method<&Self::Dispose>("Dispose");
}

void LoadingBarProgressIndicator::OnViewShow(const UIViewTransitionEvent& event) {
    if (event.view != _view) {
        return;
    }
    // A stored callback means that `Show` came first, so the delay starts now. Otherwise the
    // appearance is remembered for `Show` to find.
    const bool isShowWaiting = _proceed || _shown;
    _pendingShow = !isShowWaiting;
    if (isShowWaiting) {
        CompleteShowAfterDelay();
    }
}

void LoadingBarProgressIndicator::CompleteShow() {
    // Each callback is emptied before it runs, so a repeated or nested call cannot run it twice.
    std::exchange(_proceed, nullptr).InvokeIfSet();
    std::exchange(_shown, nullptr).InvokeIfSet();
}

void LoadingBarProgressIndicator::Hide() {
    // No loader waits on this path. The object is destroyed in the second callback, which runs
    // last, after `_onHide` has been raised; the other overload does not destroy it by itself.
    Hide(nullptr, [this] {
        if (_destroyOnHide) {
            Dispose();
        }
    });
}

void LoadingBarProgressIndicator::SetCanvasEnabled(bool isEnabled) {
    if (const Handle<Canvas> canvas = _progressBarController->GetComponent<Canvas>()) {
        canvas->SetEnabled(isEnabled);
    }
}

void LoadingBarProgressIndicator::Show(Action<> proceed, Action<> shown) {
    SetCanvasEnabled(true);
    _proceed = std::move(proceed);
    _shown = std::move(shown);
    if (!_view || _pendingShow) {
        CompleteShowAfterDelay();
    }
}

void LoadingBarProgressIndicator::Hide(Action<> proceed, Action<> hidden) {
    SetCanvasEnabled(false);
    _onHide.Raise();
    proceed.InvokeIfSet();
    hidden.InvokeIfSet();
}

void LoadingBarProgressIndicator::OnProgressCompleted() {
    // A handle may report its completion more than once.
    if (_hiding.IsActive()) {
        return;
    }
    // A bar that already shows 100% may raise no further update, so it is not waited for.
    if (IsBarFull()) {
        HideAfterDelay();
        return;
    }
    const auto barFilled = _progressBarController->OnDisplayProgressUpdated().Where([this] { return IsBarFull(); });
    // `_hiding` holds this wait and later the delay that replaces it, so one test covers repeated
    // completions in both stages.
    _hiding = barFilled.First().Subscribe(this, &LoadingBarProgressIndicator::HideAfterDelay);
}

void LoadingBarProgressIndicator::CompleteShowAfterDelay() {
    Interval(_proceedDelay).First().Subscribe(this, &LoadingBarProgressIndicator::CompleteShow);
}

void LoadingBarProgressIndicator::HideAfterDelay() {
    _hiding = Interval(_hideDelay).First().Subscribe(this, [this] { Hide(); });
}

} // namespace Quill::FW2
