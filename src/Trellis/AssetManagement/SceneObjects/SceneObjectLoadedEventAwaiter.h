#pragma once

#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEvent.h"

namespace Quill::Trellis {

/// Raises an event once a list of objects has been announced in its scene.
class SceneObjectLoadedEventAwaiter final : public BaseBehaviour {
public:
    enum class AutoInvokeTiming { None, WhenEnabled, BeforeFirstFrame };

    static void Describe(TypeBuilder<SceneObjectLoadedEventAwaiter>& type);

    const SceneObjectLoadedEventTracker& Tracker() const { return _tracker; }

    /// Ends after raising the event, or without raising it when the awaiter is destroyed first.
    Task<> WaitForCompletionAsync();
    void InvokeOnCompletion() { WaitForCompletionAsync(); }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override { _tracker.Dispose(); }

    SceneObjectLoadedEventTracker _tracker;
    AutoInvokeTiming _invokeOn = AutoInvokeTiming::None;
    Event<Handle<SceneObjectLoadedEventAwaiter>> _onComplete;
};

QUILL_ENUM(SceneObjectLoadedEventAwaiter::AutoInvokeTiming, None, WhenEnabled, BeforeFirstFrame);

} // namespace Quill::Trellis
