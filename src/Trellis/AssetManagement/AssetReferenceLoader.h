#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Trellis/AssetManagement/AssetVariantLoader.h"

namespace Quill::Trellis {

/// What both kinds of reference loader ask of a reference. Releasing takes no time, so none is ever unloading.
namespace ReferenceLoading {

inline bool IsLoaded(const AssetReference& reference) {
    return static_cast<bool>(reference.LoadedAsset());
}

inline bool IsLoading(const AssetReference& reference) {
    return reference.Operation().IsValid() && !reference.Operation().IsDone();
}

/// What the operation gives: nothing, when it fails.
Task<Handle<Object>> ResultOf(AssetOperation operation);

} // namespace ReferenceLoading

/// Loads the `TAsset` that a reference names. Once that load has started, cancelling does not stop it.
template <class TAsset>
class AssetReferenceLoader : public AsyncRuntimeAssetLoaderOf<AssetReference, TAsset> {
public:
    static void Describe(TypeBuilder<AssetReferenceLoader>& type) {
        type.template Base<AsyncRuntimeAssetLoaderOf<AssetReference, TAsset>>();
    }

    bool IsAssetLoaded() override { return ReferenceLoading::IsLoaded(this->AssetToLoad()); }
    bool IsAssetLoading() override { return ReferenceLoading::IsLoading(this->AssetToLoad()); }
    bool IsAssetUnloading() override { return false; }

protected:
    Handle<Object> UntypedLoadedAsset() override { return this->AssetToLoad().LoadedAsset().template As<TAsset>(); }

    Task<Handle<Object>> AcquireAssetAsync(CancellationToken token) override {
        token.ThrowIfCanceled();
        co_return co_await ReferenceLoading::ResultOf(this->AssetToLoad().template LoadAsync<TAsset>());
    }

    Task<> ReleaseAssetAsync(CancellationToken token) override {
        token.ThrowIfCanceled();
        this->AssetToLoad().Release();
        co_return;
    }
};

/// `{"evaluator": "@config/evaluators/sharp", "asset": "@art/potion-large.svg"}`.
using AssetReferenceVariant = AssetVariant<AssetReference>;

/// Loads the `TAsset` that the best of several references names.
template <class TAsset>
class AssetReferenceVariantLoader : public AsyncRuntimeAssetVariantLoader<AssetReference, TAsset> {
public:
    using Variant = Ref<AssetReferenceVariant>;

    static void Describe(TypeBuilder<AssetReferenceVariantLoader>& type) {
        type.template Base<AsyncRuntimeAssetVariantLoader<AssetReference, TAsset>>();
    }

protected:
    bool IsAssetVariantLoaded(const Variant& variant) override { return ReferenceLoading::IsLoaded(variant->asset); }
    bool IsAssetVariantLoading(const Variant& variant) override { return ReferenceLoading::IsLoading(variant->asset); }
    bool IsAssetVariantUnloading(const Variant& /*variant*/) override { return false; }

    Handle<TAsset> GetAsset(const Variant& variant) override {
        const Handle<Object> asset = variant->asset.LoadedAsset();
        if (asset && !asset.Is<TAsset>()) {
            throw InvalidCastError("Loaded asset is of the wrong type.");
        }
        return asset.As<TAsset>();
    }

    Task<Handle<Object>> LoadAssetVariantAsync(Variant variant, CancellationToken token) override {
        token.ThrowIfCanceled();
        co_return co_await ReferenceLoading::ResultOf(variant->asset.LoadAsync<TAsset>());
    }

    Task<> UnloadAssetVariantAsync(Variant variant, CancellationToken token) override {
        token.ThrowIfCanceled();
        variant->asset.Release();
        co_return;
    }
};

} // namespace Quill::Trellis
