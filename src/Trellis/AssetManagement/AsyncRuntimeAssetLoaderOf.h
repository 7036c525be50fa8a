#pragma once

#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

#include <optional>

namespace Quill::Trellis {

/// The untyped half of `AsyncRuntimeAssetLoaderOf`. It keeps at most one load and one unload in flight: a new request
/// cancels the one before it, waits for that to end and then runs in full.
class AsyncRuntimeAssetLoaderCore : public AsyncRuntimeAssetLoader {
public:
    /// When it loads by itself. It unloads when disabled in `WhenEnabled`, never in `Manual`, otherwise when destroyed.
    enum class LoadMode { WhenCreated, WhenEnabled, BeforeFirstFrame, Manual };

    static void Describe(TypeBuilder<AsyncRuntimeAssetLoaderCore>& type);

    LoadMode Mode() const { return _mode; }
    void SetMode(LoadMode mode) { _mode = mode; }

    Event<Handle<AsyncRuntimeAssetLoader>>& OnAssetUnloadedEvent() { return _onAssetUnloadedEvent; }

protected:
    // What a subclass supplies. Its two operations may honour the token, and notify nobody.
    virtual Handle<Object> UntypedLoadedAsset() = 0;
    virtual Task<Handle<Object>> AcquireAssetAsync(CancellationToken token) = 0;
    virtual Task<> ReleaseAssetAsync(CancellationToken token) = 0;

    Task<> RunLoadAsync(CancellationToken token, LoadCallback resultCallback) override;
    Task<> RunUnloadAsync(CancellationToken token, Action<> resultCallback) override;
    void OnAssetUnloaded() override;

    void OnAwake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The load, or the unload, that is in flight.
    struct Flight {
        std::optional<CancellationSource> cancellation;
        Task<> pendingTask;

        /// The task ends when the subclass's operation has, however it does.
        Task<> Cancel() const;
        CancellationToken Begin(const CancellationToken& token);
    };

    Task<> LoadAndNotify(CancellationToken token, LoadCallback resultCallback);
    Task<> UnloadAndNotify(CancellationToken token, Action<> resultCallback);
    Task<> ShutDown();

    LoadMode _mode = LoadMode::WhenCreated;
    Event<Handle<AsyncRuntimeAssetLoader>> _onAssetUnloadedEvent;
    Flight _load;
    Flight _unload;
};

QUILL_ENUM(AsyncRuntimeAssetLoaderCore::LoadMode, WhenCreated, WhenEnabled, BeforeFirstFrame, Manual);

/// Loads the `TAsset` that a `TSource` describes. Content binds its loaded event to a binder's `OnAssetLoaded`.
template <class TSource, class TAsset>
class AsyncRuntimeAssetLoaderOf : public AsyncRuntimeAssetLoaderCore {
public:
    static void Describe(TypeBuilder<AsyncRuntimeAssetLoaderOf>& type) {
        type.template Base<AsyncRuntimeAssetLoaderCore>()
            .template Field<&AsyncRuntimeAssetLoaderOf::_assetToLoad>("assetToLoad")
            .template Field<&AsyncRuntimeAssetLoaderOf::_onAssetLoadedEvent>("onAssetLoadedEvent");
    }

    TSource& AssetToLoad() { return _assetToLoad; }
    /// Neither loads nor unloads; the next load uses it.
    void SetAssetToLoad(TSource assetToLoad) { _assetToLoad = std::move(assetToLoad); }

    Handle<TAsset> LoadedAsset() { return UntypedLoadedAsset().template As<TAsset>(); }

    Event<Handle<AsyncRuntimeAssetLoader>, Handle<TAsset>>& OnAssetLoadedEvent() { return _onAssetLoadedEvent; }
    Observable<Handle<AsyncRuntimeAssetLoader>, Handle<TAsset>> OnAssetLoadedAsObservable() const {
        return _onAssetLoadedEvent;
    }

protected:
    void OnAssetLoaded(const Handle<Object>& asset) override {
        _onAssetLoadedEvent.Raise(this, asset.Cast<TAsset>());
        AsyncRuntimeAssetLoaderCore::OnAssetLoaded(asset);
    }

private:
    TSource _assetToLoad;
    Event<Handle<AsyncRuntimeAssetLoader>, Handle<TAsset>> _onAssetLoadedEvent;
};

} // namespace Quill::Trellis
