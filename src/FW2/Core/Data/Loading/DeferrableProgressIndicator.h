#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"

namespace Quill::FW2 {

/// A loading screen that content draws. Each of its four steps can be deferred: it then raises that step's event and
/// waits for its `Proceed...`, which may also come beforehand. It destroys its object once the load is over.
class DeferrableProgressIndicator final : public ProgressIndicator {
public:
    static void Describe(TypeBuilder<DeferrableProgressIndicator>& type);

    void InitializeProgressIndicator();
    void SetProgress(float progress) override { _onProgressReport.Raise(progress); }

    void ProceedInitialize() { Proceed(_deferredInitialize, _pendingInitialize); }
    void ProceedShow();
    void ProceedHide();
    void ProceedCompletion() { Proceed(_deferredCompletion, _pendingCompletion); }

    void CompleteShow();
    void CompleteHide();
    /// Hides it, after the delay.
    void Complete();
    void Hide();

private:
    /// Whether a step goes on now: content proceeded it early, or it is not deferred. Otherwise its event is raised.
    static bool CanGoOn(bool isDeferred, bool& pending, const Event<>& onDeferred);
    /// Reaches a step whose continuation waits here while the step is deferred.
    static void Reach(bool isDeferred, bool& pending, const Event<>& onDeferred, Action<>& deferred, Action<> goOn);
    static void Proceed(Action<>& deferred, bool& pending);

    void Show(Action<> proceed, Action<> shown) override;
    void Hide(Action<> proceed, Action<> hidden) override;
    void OnProgressCompleted() override;

    void RunAfter(float delay, const Action<>& action);

    float _showDelay = 0.0f;
    float _hideDelay = 0.0f;
    bool _deferInitialize = false;
    bool _deferShow = false;
    bool _deferHide = false;
    bool _deferCompletion = false;
    Event<> _onDeferredInitialize;
    Event<> _onDeferredShow;
    Event<> _onDeferredHide;
    Event<> _onDeferredCompletion;
    Event<float> _onProgressReport;

    Action<> _deferredLoad;
    Action<> _deferredShown;
    Action<> _deferredUnload;
    Action<> _deferredHidden;
    Action<> _deferredInitialize;
    Action<> _deferredCompletion;
    bool _pendingInitialize = false;
    bool _pendingShow = false;
    bool _pendingHide = false;
    bool _pendingCompletion = false;
};

} // namespace Quill::FW2
