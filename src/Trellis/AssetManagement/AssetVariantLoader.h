#pragma once

#include "Trellis/AssetManagement/AsyncRuntimeAssetLoaderOf.h"
#include "Trellis/Core/Evaluator.h"

#include <vector>

namespace Quill::Trellis {

/// The untyped half of `AssetVariant`.
class AssetVariantBase : public Object {
public:
    static void Describe(TypeBuilder<AssetVariantBase>& type);

    /// A variant that content gives no condition always applies.
    Ref<Evaluator> evaluator = New<AnyEvaluator>();
};

/// One candidate for what a loader loads, with the condition under which it suits.
template <class T>
class AssetVariant final : public AssetVariantBase {
public:
    static void Describe(TypeBuilder<AssetVariant>& type) {
        type.template Base<AssetVariantBase>().template Field<&AssetVariant::asset>("asset");
    }

    T asset;
};

/// What becomes of the loaded variant when another is selected. `LoadAll` keeps it.
enum class AssetSwitchingStyle { LoadThenUnload, UnloadThenLoad, LoadAll };
QUILL_ENUM(AssetSwitchingStyle, LoadThenUnload, UnloadThenLoad, LoadAll);

/// The position of the heaviest evaluator that holds, the earliest among equals; 0 when none does.
int SelectHeaviestVariant(const std::vector<Ref<Evaluator>>& evaluators,
                          const Handle<IEvaluatorParameterProvider>& provider);

/// Loads whichever of its variants suits the device. Every query selects afresh, but only a load switches.
template <class TSource, class TAsset>
class AsyncRuntimeAssetVariantLoader
    : public AsyncRuntimeAssetLoaderOf<std::vector<Ref<AssetVariant<TSource>>>, TAsset> {
public:
    using Variant = Ref<AssetVariant<TSource>>;

    static void Describe(TypeBuilder<AsyncRuntimeAssetVariantLoader>& type) {
        using Self = AsyncRuntimeAssetVariantLoader;
        type.template Base<AsyncRuntimeAssetLoaderOf<std::vector<Variant>, TAsset>>()
            .template Field<&Self::_style>("style")
            .template Field<&Self::_evaluatorParameterProviderBehaviour>("evaluatorParameterProviderBehaviour");
    }

    // These three speak of the variant that applies now, which need not be `LoadedVariant`.
    bool IsAssetLoaded() override { return IsAssetVariantLoaded(SelectedVariant()); }
    bool IsAssetLoading() override { return IsAssetVariantLoading(SelectedVariant()); }
    bool IsAssetUnloading() override { return IsAssetVariantUnloading(SelectedVariant()); }

    const Variant& LoadedVariant() const { return _loadedVariant; }
    const Variant& LoadingVariant() const { return _loadingVariant; }
    const Variant& UnloadingVariant() const { return _unloadingVariant; }

    /// The one that code has set, or else the one that content has.
    Handle<IEvaluatorParameterProvider> EvaluatorParameterProvider() const {
        return _evaluatorParameterProvider ? _evaluatorParameterProvider : _evaluatorParameterProviderBehaviour;
    }
    void SetEvaluatorParameterProvider(const Handle<IEvaluatorParameterProvider>& provider) {
        _evaluatorParameterProvider = provider;
    }

    virtual int SelectAssetVariantIndex() {
        const auto evaluatorOf = [](const Variant& variant) { return variant->evaluator; };
        return SelectHeaviestVariant(Select(this->AssetToLoad(), evaluatorOf), EvaluatorParameterProvider());
    }

protected:
    virtual bool IsAssetVariantLoaded(const Variant& variant) = 0;
    virtual bool IsAssetVariantLoading(const Variant& variant) = 0;
    virtual bool IsAssetVariantUnloading(const Variant& variant) = 0;
    virtual Handle<TAsset> GetAsset(const Variant& variant) = 0;
    virtual Task<Handle<Object>> LoadAssetVariantAsync(Variant variant, CancellationToken token) = 0;
    virtual Task<> UnloadAssetVariantAsync(Variant variant, CancellationToken token) = 0;

    Handle<Object> UntypedLoadedAsset() override { return _loadedVariant ? GetAsset(_loadedVariant) : nullptr; }

    Task<Handle<Object>> AcquireAssetAsync(CancellationToken token) override {
        if (_loadedVariant && _style == AssetSwitchingStyle::UnloadThenLoad) {
            co_await ReleaseAssetAsync(token);
        }
        const Variant selected = SelectedVariant();
        if (selected == _loadedVariant) {
            co_return GetAsset(selected);
        }
        _loadingVariant = selected;
        const Task<Handle<Object>> load = LoadAssetVariantAsync(selected, token);
        if (_loadedVariant && _style == AssetSwitchingStyle::LoadThenUnload) {
            co_return co_await ReplaceLoadedVariant(selected, load);
        }
        const Handle<Object> asset = co_await load;
        FinishLoading(selected);
        co_return asset;
    }

    Task<> ReleaseAssetAsync(CancellationToken token) override {
        const Variant variant = _loadedVariant;
        if (!variant || !IsAssetVariantLoaded(variant) || IsAssetVariantUnloading(variant)) {
            co_return;
        }
        _unloadingVariant = variant;
        co_await UnloadAssetVariantAsync(variant, token);
        if (!IsAssetVariantLoaded(variant)) {
            FinishUnloading(variant);
        }
    }

private:
    Variant SelectedVariant() { return At(this->AssetToLoad(), SelectAssetVariantIndex()); }

    /// Gives the old variant back once the new one's load has ended, however it has.
    Task<Handle<Object>> ReplaceLoadedVariant(Variant selected, Task<Handle<Object>> load) {
        const Variant old = _loadedVariant;
        _unloadingVariant = old;
        co_await load.IgnoringErrors();
        FinishLoading(selected);
        // Not with the load's token: a cancelled one would keep the variant loaded while it is announced as gone.
        UnloadAssetVariantAsync(old, {});
        FinishUnloading(old);
        if (load.IsCanceled()) {
            throw InvalidOperationError("The load of an asset variant was canceled after the old one was given up.");
        }
        co_return load.Result();
    }

    void FinishLoading(const Variant& variant) {
        if (IsAssetVariantLoaded(variant)) {
            _loadedVariant = variant;
        }
        _loadingVariant = nullptr;
    }

    void FinishUnloading(const Variant& variant) {
        if (_loadedVariant == variant) {
            _loadedVariant = nullptr;
        }
        if (_unloadingVariant == variant) {
            _unloadingVariant = nullptr;
        }
        this->OnAssetUnloaded();
    }

    Variant _loadedVariant;
    Variant _loadingVariant;
    Variant _unloadingVariant;
    AssetSwitchingStyle _style = AssetSwitchingStyle::LoadThenUnload;
    Handle<IEvaluatorParameterProvider> _evaluatorParameterProvider;
    Handle<IEvaluatorParameterProvider> _evaluatorParameterProviderBehaviour;
};

} // namespace Quill::Trellis
