/*
 * Runs loads and unloads as cancellable coroutines around a subclass's acquire and release
 * operations. A request cancels the flight of its own kind, waits for that operation to end, and
 * then begins a new one in `_load` or `_unload`. The lifecycle hooks issue requests according to
 * `_mode`, and destruction passes through `ShutDown`, which cancels what is left.
 */
#include "Trellis/AssetManagement/AsyncRuntimeAssetLoaderOf.h"

#include "Trellis/Core/TaskExtensions.h"

namespace Quill::Trellis {

namespace {

Task<> IgnoringCancellation(Task<> task) {
    // Waiting this way doesn't throw, so the outcome can be sorted: a cancellation is dropped, and
    // `Result` rethrows another failure.
    co_await task.IgnoringErrors();
    if (!task.IsCanceled()) {
        task.Result();
    }
}

} // namespace

QUILL_REGISTER(AsyncRuntimeAssetLoaderCore, AsyncRuntimeAssetLoader);

void AsyncRuntimeAssetLoaderCore::Describe(TypeBuilder<AsyncRuntimeAssetLoaderCore>& type) {
    type.Field<&AsyncRuntimeAssetLoaderCore::_mode>("mode").Field<&AsyncRuntimeAssetLoaderCore::_onAssetUnloadedEvent>(
        "onAssetUnloadedEvent");
}

Task<> AsyncRuntimeAssetLoaderCore::RunLoadAsync(CancellationToken token, LoadCallback resultCallback) {
    co_await _load.Cancel();
    // The wait above may outlast the loader.
    if (!IsAlive()) {
        co_return;
    }
    const Finally land([this] { _load = {}; });
    co_await IgnoringCancellation(LoadAndNotify(_load.Begin(token), resultCallback));
}

// `ShutDown` reaches this from `OnDestroy`, so no `IsAlive` test may stop the release here.
Task<> AsyncRuntimeAssetLoaderCore::RunUnloadAsync(CancellationToken token, Action<> resultCallback) {
    co_await _unload.Cancel();
    const Finally land([this] { _unload = {}; });
    co_await IgnoringCancellation(UnloadAndNotify(_unload.Begin(token), resultCallback));
}

void AsyncRuntimeAssetLoaderCore::OnAssetUnloaded() {
    if (IsAlive()) {
        _onAssetUnloadedEvent.Raise(this);
        AsyncRuntimeAssetLoader::OnAssetUnloaded();
    }
}

void AsyncRuntimeAssetLoaderCore::OnAwake() {
    if (_mode == LoadMode::WhenCreated) {
        LoadAsset();
    }
}

void AsyncRuntimeAssetLoaderCore::OnFirstFrame() {
    if (_mode == LoadMode::BeforeFirstFrame) {
        LoadAsset();
    }
}

void AsyncRuntimeAssetLoaderCore::OnEnable() {
    if (_mode == LoadMode::WhenEnabled) {
        LoadAsset();
    }
}

void AsyncRuntimeAssetLoaderCore::OnDisable() {
    if (_mode == LoadMode::WhenEnabled) {
        UnloadAsset();
    }
}

void AsyncRuntimeAssetLoaderCore::OnDestroy() {
    TaskExtensions::Continue(ShutDown(), this);
}

Task<> AsyncRuntimeAssetLoaderCore::LoadAndNotify(CancellationToken token, LoadCallback resultCallback) {
    token.ThrowIfCanceled();
    Handle<Object> asset = UntypedLoadedAsset();
    // An asset on its way out counts as absent and is acquired anew. One that is simply loaded is
    // announced again without a new load.
    if (!IsAssetLoaded() || IsAssetUnloading()) {
        const Task<Handle<Object>> acquisition = AcquireAssetAsync(token);
        // Stored before the wait, so that `Flight::Cancel` can wait for the operation itself.
        _load.pendingTask = acquisition;
        asset = co_await acquisition;
    }
    // Destroyed during the wait: the asset has nobody to go to, and nobody else would give it back.
    if (!IsAlive()) {
        // The load's own token may be cancelled by now, which could cut the release short.
        co_await ReleaseAssetAsync({});
        co_return;
    }
    OnAssetLoaded(asset);
    resultCallback.InvokeIfSet(asset);
}

Task<> AsyncRuntimeAssetLoaderCore::UnloadAndNotify(CancellationToken token, Action<> resultCallback) {
    token.ThrowIfCanceled();
    if (IsAssetLoaded() && !IsAssetUnloading()) {
        const Task<> release = ReleaseAssetAsync(token);
        _unload.pendingTask = release;
        co_await release;
    }
    // Reached even when there was nothing to release, so the request is still answered.
    OnAssetUnloaded();
    resultCallback.InvokeIfSet();
}

Task<> AsyncRuntimeAssetLoaderCore::ShutDown() {
    if (_mode == LoadMode::WhenCreated || _mode == LoadMode::BeforeFirstFrame) {
        co_await UnloadAssetAsync();
    }
    // Not waited for: if the load succeeds despite this, `LoadAndNotify` finds the loader
    // destroyed and gives the asset back.
    std::exchange(_load, {}).Cancel();
    std::exchange(_unload, {}).Cancel();
}

Task<> AsyncRuntimeAssetLoaderCore::Flight::Cancel() const {
    // Taken first: cancelling may end the flight, and clear it, inside the call.
    const Flight flight = *this;
    if (flight.cancellation) {
        flight.cancellation->Cancel();
    }
    return flight.pendingTask ? flight.pendingTask.IgnoringErrors() : CompletedTask();
}

CancellationToken AsyncRuntimeAssetLoaderCore::Flight::Begin(const CancellationToken& token) {
    // Linked, so either the caller's token or `Cancel` stops the flight.
    cancellation = CancellationSource::LinkedTo(token);
    return cancellation->Token();
}

} // namespace Quill::Trellis
