#pragma once

#include "Engine/Async/Cancellation.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {

/// Loads one asset while the game runs, and announces it.
class RuntimeAssetLoader : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RuntimeAssetLoader>& type);

    virtual void LoadAsset() = 0;
    virtual void UnloadAsset() = 0;
    virtual bool IsAssetLoaded() = 0;

    Observable<Handle<RuntimeAssetLoader>, Handle<Object>> OnAssetLoadedAsObservable() const { return _onAssetLoaded; }
    Observable<Handle<RuntimeAssetLoader>> OnAssetUnloadedAsObservable() const { return _onAssetUnloaded; }

protected:
    virtual void OnAssetLoaded(const Handle<Object>& asset) { _onAssetLoaded.Raise(this, asset); }
    virtual void OnAssetUnloaded() { _onAssetUnloaded.Raise(this); }

private:
    Event<Handle<RuntimeAssetLoader>, Handle<Object>> _onAssetLoaded;
    Event<Handle<RuntimeAssetLoader>> _onAssetUnloaded;
};

/// A loader that can be waited for. A cancelled load or unload ends normally, without notification or callback.
class AsyncRuntimeAssetLoader : public RuntimeAssetLoader {
public:
    using LoadCallback = Action<Handle<Object>>;

    /// Nobody waits for these two, so a failure goes to the log.
    void LoadAsset() override;
    void UnloadAsset() override;

    Task<> LoadAssetAsync(const LoadCallback& resultCallback = nullptr) { return RunLoadAsync({}, resultCallback); }
    Task<> UnloadAssetAsync(const Action<>& resultCallback = nullptr) { return RunUnloadAsync({}, resultCallback); }

    Task<> LoadAssetAsync(const CancellationToken& token, const LoadCallback& resultCallback = nullptr) {
        return RunLoadAsync(token, resultCallback);
    }

    Task<> UnloadAssetAsync(const CancellationToken& token, const Action<>& resultCallback = nullptr) {
        return RunUnloadAsync(token, resultCallback);
    }

    virtual bool IsAssetLoading() = 0;
    virtual bool IsAssetUnloading() = 0;

protected:
    /// The whole operation, with its notification and its callback, which may be empty.
    virtual Task<> RunLoadAsync(CancellationToken token, LoadCallback resultCallback) = 0;
    virtual Task<> RunUnloadAsync(CancellationToken token, Action<> resultCallback) = 0;
};

using IRuntimeAssetLoader = RuntimeAssetLoader;
using IAsyncRuntimeAssetLoader = AsyncRuntimeAssetLoader;

} // namespace Quill::Trellis
