#pragma once

#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"

namespace Quill::Trellis {

enum class ProgressIndicatorVisibilityState { Showing, Shown, Hiding, Hidden };
QUILL_ENUM(ProgressIndicatorVisibilityState, Showing, Shown, Hiding, Hidden);

/// Covers the screen during a load and shows how far it has come. Subclasses do the drawing and the timing.
class ProgressIndicator : public GameSkeletonBehaviour<ProgressIndicator> {
public:
    using State = ProgressIndicatorVisibilityState;

    static void Describe(TypeBuilder<ProgressIndicator>& type);

    /// Starts it up a frame from now. The scene manager passes over an indicator that is not initialised.
    Ref<ProgressHandleOf<ProgressIndicator>> Initialize();
    void SetInitializing() override;
    void SetInitialized() override;
    void RemoveSubscribers() override;

    State VisibilityState() const { return _visibilityState; }
    virtual void SetVisibilityState(State newVisibilityState);
    virtual void SetShowing() { SetVisibilityState(State::Showing); }
    virtual void SetShown() { SetVisibilityState(State::Shown); }
    virtual void SetHiding() { SetVisibilityState(State::Hiding); }
    virtual void SetHidden() { SetVisibilityState(State::Hidden); }
    Observable<Handle<ProgressIndicator>, State> VisibilityStateChanged() const { return _visibilityStateChanged; }

    /// `proceed`, which may be empty, is called once the screen may change under the indicator.
    void Show(const Action<>& proceed = nullptr);
    void Hide(const Action<>& proceed = nullptr);

    virtual void SetProgressHandle(const Ref<ProgressHandle>& handle) { Subscribe(handle); }
    virtual void SetProgress(float progress) = 0;

protected:
    // Each must call both callbacks, if they are set: the second once the change is complete.
    virtual void Show(Action<> proceed, Action<> shown) = 0;
    virtual void Hide(Action<> proceed, Action<> hidden) = 0;
    virtual void OnProgressCompleted() = 0;

    virtual void Subscribe(const Ref<ProgressHandle>& handle);
    virtual void Unsubscribe();
    virtual void OnProgressChanged(const Ref<ProgressHandle>& handle) { SetProgress(handle->TotalProgress()); }

    /// The handle whose progress it shows, if any.
    const Ref<ProgressHandle>& GetProgressHandle() const { return _progressHandle; }

    void OnDestroy() override;

private:
    Routine StartUp();

    Event<Handle<ProgressIndicator>, State> _visibilityStateChanged;
    Ref<ProgressHandleOf<ProgressIndicator>> _handle;
    Ref<ProgressHandle> _progressHandle;
    Subscriptions _progressSubscriptions;
    State _visibilityState = State::Hidden;
};

/// The splash scene's animation, which content reports as over by binding `SetInitialized`.
class SplashPlayer final : public GameSkeletonBehaviour<SplashPlayer> {};

} // namespace Quill::Trellis
