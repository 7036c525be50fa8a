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

    void ProceedInitialize() { _initializeGate.Proceed(); }
    void ProceedShow() { _showGate.Proceed(); }
    void ProceedHide() { _hideGate.Proceed(); }
    void ProceedCompletion() { _completionGate.Proceed(); }

    void CompleteShow();
    void CompleteHide();
    /// Hides it, after the delay.
    void Complete();
    void Hide();

private:
    /// Where one step can be held back.
    class Gate {
    public:
        void Reach(bool isDeferred, const Event<>& onDeferred, const Action<>& goOn);
        void Proceed();

    private:
        Action<> _waiting;
        bool _isPending = false;
    };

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

    Gate _initializeGate;
    Gate _showGate;
    Gate _hideGate;
    Gate _completionGate;
    Action<> _deferredLoad;
    Action<> _deferredShown;
    Action<> _deferredUnload;
    Action<> _deferredHidden;
};

} // namespace Quill::FW2
