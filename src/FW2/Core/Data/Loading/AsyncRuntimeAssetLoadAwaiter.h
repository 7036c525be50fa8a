#pragma once

#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

#include <vector>

namespace Quill::FW2 {

/// Raises its event when those of its loaders that were at work as it woke have all loaded.
class AsyncRuntimeAssetLoadAwaiter final : public BaseBehaviour {
public:
    /// When it starts waiting by itself.
    enum class AutoInvokeTiming { None, WhenEnabled, WhenStarted };

    static void Describe(TypeBuilder<AsyncRuntimeAssetLoadAwaiter>& type);

    Observable<> OnComplete() const { return _onComplete; }

    /// Each wait ends in the event: at once, if nothing is left to wait for.
    Task<> WaitForCompletionAsync();
    void InvokeOnCompletion() { WaitForCompletionAsync(); }

    /// Lists every loader on and below its object, in place of those that content names.
    void FindAllLoaders();

private:
    void OnAwake() override;
    void OnEnable() override { InvokeAt(AutoInvokeTiming::WhenEnabled); }
    void OnFirstFrame() override { InvokeAt(AutoInvokeTiming::WhenStarted); }

    void InvokeAt(AutoInvokeTiming timing);

    std::vector<Handle<AsyncRuntimeAssetLoader>> _asyncLoaders;
    AutoInvokeTiming _invokeOn = AutoInvokeTiming::None;
    Event<> _onComplete;
    std::vector<Handle<AsyncRuntimeAssetLoader>> _awaitableLoaders;
    /// Loads still expected: each awaited loader counts down once, however often it loads.
    int _loadersToAwait = 0;
};

QUILL_ENUM(AsyncRuntimeAssetLoadAwaiter::AutoInvokeTiming, None, WhenEnabled, WhenStarted);

} // namespace Quill::FW2
