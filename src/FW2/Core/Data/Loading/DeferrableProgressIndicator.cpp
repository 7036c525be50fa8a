#include "FW2/Core/Data/Loading/DeferrableProgressIndicator.h"

#include "Engine/Async/Streams.h"

namespace Quill::FW2 {

QUILL_REGISTER(DeferrableProgressIndicator, ProgressIndicator);

void DeferrableProgressIndicator::Describe(TypeBuilder<DeferrableProgressIndicator>& type) {
    using Self = DeferrableProgressIndicator;
    type.Field<&Self::_showDelay>("showDelay")
        .Field<&Self::_hideDelay>("hideDelay")
        .Field<&Self::_deferInitialize>("deferInitialize")
        .Field<&Self::_deferShow>("deferShow")
        .Field<&Self::_deferHide>("deferHide")
        .Field<&Self::_deferCompletion>("deferCompletion")
        .Field<&Self::_onDeferredInitialize>("onDeferredInitialize")
        .Field<&Self::_onDeferredShow>("onDeferredShow")
        .Field<&Self::_onDeferredHide>("onDeferredHide")
        .Field<&Self::_onDeferredCompletion>("onDeferredCompletion")
        .Field<&Self::_onProgressReport>("onProgressReport")
        .Method<&Self::ProceedInitialize>("ProceedInitialize")
        .Method<&Self::ProceedShow>("ProceedShow")
        .Method<&Self::ProceedHide>("ProceedHide")
        .Method<&Self::ProceedCompletion>("ProceedCompletion")
        .Method<&Self::CompleteShow>("CompleteShow")
        .Method<&Self::CompleteHide>("CompleteHide")
        .Method<&Self::Complete>("Complete")
        .Method<[](Self& indicator) { indicator.Hide(); }>("Hide")
        .Tagged<&Self::InitializeProgressIndicator>("InitializeProgressIndicator", InitializeMethodAttribute);
}

void DeferrableProgressIndicator::InitializeProgressIndicator() {
    _initializeGate.Reach(_deferInitialize, _onDeferredInitialize, [this] { SetInitialized(); });
}

void DeferrableProgressIndicator::CompleteShow() {
    std::exchange(_deferredLoad, nullptr).InvokeIfSet();
    std::exchange(_deferredShown, nullptr).InvokeIfSet();
}

void DeferrableProgressIndicator::CompleteHide() {
    std::exchange(_deferredUnload, nullptr).InvokeIfSet();
    std::exchange(_deferredHidden, nullptr).InvokeIfSet();
}

void DeferrableProgressIndicator::Complete() {
    RunAfter(_hideDelay, [this] { Hide(); });
}

void DeferrableProgressIndicator::Hide() {
    Hide(nullptr, [this] { Destroy(GetObject()); });
}

void DeferrableProgressIndicator::Show(Action<> proceed, Action<> shown) {
    _deferredLoad = std::move(proceed);
    _deferredShown = std::move(shown);
    _showGate.Reach(_deferShow, _onDeferredShow, [this] { RunAfter(_showDelay, [this] { CompleteShow(); }); });
}

void DeferrableProgressIndicator::Hide(Action<> proceed, Action<> hidden) {
    _deferredUnload = std::move(proceed);
    _deferredHidden = std::move(hidden);
    _hideGate.Reach(_deferHide, _onDeferredHide, [this] { CompleteHide(); });
}

void DeferrableProgressIndicator::OnProgressCompleted() {
    _onProgressReport.Raise(1.0f);
    _completionGate.Reach(_deferCompletion, _onDeferredCompletion, [this] { Complete(); });
}

void DeferrableProgressIndicator::RunAfter(float delay, const Action<>& action) {
    if (delay > 0.0f) {
        Interval(delay).First().Subscribe(this, action);
    } else {
        action();
    }
}

void DeferrableProgressIndicator::Gate::Reach(bool isDeferred, const Event<>& onDeferred, const Action<>& goOn) {
    if (std::exchange(_isPending, false) || !isDeferred) {
        goOn();
        return;
    }
    _waiting = goOn;
    onDeferred.Raise();
}

void DeferrableProgressIndicator::Gate::Proceed() {
    if (const Action<> goOn = std::exchange(_waiting, nullptr)) {
        goOn();
    } else {
        _isPending = true;
    }
}

} // namespace Quill::FW2
