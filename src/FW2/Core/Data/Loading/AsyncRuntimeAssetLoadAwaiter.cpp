/*
 * Counts down the loaders that were still loading as the object woke, and raises an event when
 * none is left. `OnAwake` chooses the loaders and subscribes to them, while the waiting task only
 * watches the counter. That task is started by a direct call, or by enabling or the first frame if
 * `_invokeOn` says so.
 */
#include "FW2/Core/Data/Loading/AsyncRuntimeAssetLoadAwaiter.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

QUILL_REGISTER(AsyncRuntimeAssetLoadAwaiter, BaseBehaviour);

void AsyncRuntimeAssetLoadAwaiter::Describe(TypeBuilder<AsyncRuntimeAssetLoadAwaiter>& type) {
    type.Field<&AsyncRuntimeAssetLoadAwaiter::_asyncLoaders>("asyncLoaders")
        .Field<&AsyncRuntimeAssetLoadAwaiter::_invokeOn>("invokeOn")
        .Field<&AsyncRuntimeAssetLoadAwaiter::_onComplete>("onComplete")
        .Method<&AsyncRuntimeAssetLoadAwaiter::InvokeOnCompletion>("InvokeOnCompletion")
        .Method<&AsyncRuntimeAssetLoadAwaiter::FindAllLoaders>("FindAllLoaders");
}

Task<> AsyncRuntimeAssetLoadAwaiter::WaitForCompletionAsync() {
    // Destruction ends the wait too, and the second check then keeps the event from being raised.
    co_await WaitUntil([this] { return _loadersToAwait < 1 || !IsAlive(); });
    if (IsAlive()) {
        _onComplete.Raise();
    }
}

// Affects the wait only if it runs before `OnAwake`, which picks the awaited loaders from this
// list.
void AsyncRuntimeAssetLoadAwaiter::FindAllLoaders() {
    _asyncLoaders = GetComponentsInChildren<AsyncRuntimeAssetLoader>(Inactive::Include);
}

void AsyncRuntimeAssetLoadAwaiter::OnAwake() {
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _asyncLoaders) {
        // A disabled, inactive or already loaded loader might never report a load, and counting it
        // could hold up the event for good.
        const bool isAtWork =
            loader && loader->IsEnabled() && loader->GetObject()->IsActiveInHierarchy() && !loader->IsAssetLoaded();
        if (isAtWork && AddUnique(_awaitableLoaders, loader)) {
            loader->OnAssetLoadedAsObservable().First().Subscribe(this, [this] { --_loadersToAwait; });
        }
    }
    _loadersToAwait = static_cast<int>(_awaitableLoaders.size());
}

void AsyncRuntimeAssetLoadAwaiter::InvokeAt(AutoInvokeTiming timing) {
    if (_invokeOn == timing) {
        InvokeOnCompletion();
    }
}

} // namespace Quill::FW2
