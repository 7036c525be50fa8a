#pragma once

#include "FW2/Core/Data/Loading/ProgressBarController.h"
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::FW2 {

/// A loading screen with a bar. It lets the load begin once its view has appeared, and leaves when the bar is seen to
/// be full. If it names a view, content must bind that view's "onShow" to `OnViewShow`.
class LoadingBarProgressIndicator final : public ProgressIndicator {
public:
    static void Describe(TypeBuilder<LoadingBarProgressIndicator>& type);

    void SetProgress(float progress) override { _progressBarController->SetProgress(progress); }

    void OnViewShow(const UIViewTransitionEvent& event);
    void CompleteShow();
    void Hide();
    void SetCanvasEnabled(bool isEnabled);
    void Dispose() { Destroy(GetObject()); }

private:
    void OnAwake() override { Initialize(); }

    void Show(Action<> proceed, Action<> shown) override;
    void Hide(Action<> proceed, Action<> hidden) override;
    void OnProgressCompleted() override;

    bool IsBarFull() const { return _progressBarController->DisplayProgress() >= 1.0f; }
    void CompleteShowAfterDelay();
    void HideAfterDelay();

    Handle<ProgressBarController> _progressBarController;
    float _hideDelay = 0.2f;
    float _proceedDelay = 0.2f;
    Handle<IUIView> _view;
    bool _destroyOnHide = true;
    Event<> _onHide;

    /// The view appeared before anybody asked for it.
    bool _pendingShow = false;
    Action<> _proceed;
    Action<> _shown;
    /// The wait for the bar, and then for the delay.
    Subscription _hiding;
};

} // namespace Quill::FW2
