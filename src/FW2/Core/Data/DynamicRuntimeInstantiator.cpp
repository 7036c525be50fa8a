/*
 * Swaps the template on show for another, one request at a time. `LoadTemplate` starts
 * `ReplaceTemplate`, which waits for a running load, destroys the old instances, unloads their
 * asset and starts the new load. The loader's event then leads to `OnTemplateLoaded`, which
 * creates the instance, and `AddInstance` records and announces it. `_requestCount` tells a
 * waiting request whether a newer one has come, and `_instances` holds what must go before the
 * asset does.
 */
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"

#include "Engine/Core/Collections/Collections.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(DynamicRuntimeInstantiatorCore, BaseBehaviour);

void DynamicRuntimeInstantiatorCore::Describe(TypeBuilder<DynamicRuntimeInstantiatorCore>& type) {
    type.Field<&DynamicRuntimeInstantiatorCore::_loader>("loader")
        .Field<&DynamicRuntimeInstantiatorCore::_parent>("parent")
        .Field<&DynamicRuntimeInstantiatorCore::_inheritLayer>("inheritLayer")
        .Method<&DynamicRuntimeInstantiatorCore::LoadTemplate>("LoadTemplate")
        .Method<&DynamicRuntimeInstantiatorCore::UnloadTemplateIfLoaded>("UnloadTemplateIfLoaded")
        .Method<&DynamicRuntimeInstantiatorCore::OnTemplateLoaded>("OnTemplateLoaded");
}

// Runs each time the component is enabled. A loader set in content is kept; otherwise one on the
// same object is looked up, and without either, `LoadTemplate` does nothing.
void DynamicRuntimeInstantiatorCore::ValidateState() {
    if (!_loader) {
        _loader = GetComponent<AssetReferenceGameObjectLoader>();
    }
    if (_loader) {
        _loader->SetMode(AssetReferenceGameObjectLoader::LoadMode::Manual);
        // What it has loaded before this was disabled must stay within reach, or it could never be unloaded.
        if (_instances.empty() && !_loader->IsAssetLoading()) {
            _loader->AssetToLoad().Release();
            _loader->SetAssetToLoad({});
        }
    }
}

void DynamicRuntimeInstantiatorCore::LoadTemplate(const AssetReference& reference) {
    if (_loader) {
        // The task is not awaited, so the caller gets control back before the new template is
        // there.
        ReplaceTemplate(reference);
    }
}

// Takes the reference by value, because the coroutine can be suspended long after the caller's
// argument is gone.
Task<> DynamicRuntimeInstantiatorCore::ReplaceTemplate(AssetReference reference) {
    const int request = ++_requestCount;
    // A load cannot be stopped, so it is seen to its end. Of the requests made meanwhile, only the last counts.
    if (_loader->IsAssetLoading()) {
        const AssetOperation runningLoad = _loader->AssetToLoad().Operation();
        co_await runningLoad.AsTask();
    }
    // If requests 2 and 3 arrive during one load, both wake when it ends: 2 finds the count at 3
    // and gives up, and 3 goes on.
    if (!IsAlive() || request != _requestCount) {
        co_return;
    }
    co_await UnloadTemplateIfLoaded();
    // Checked again, since the object may have been destroyed during the unload.
    if (IsAlive() && _loader) {
        _loader->SetAssetToLoad(reference);
        _loader->LoadAsset();
    }
}

Task<> DynamicRuntimeInstantiatorCore::UnloadTemplateIfLoaded() {
    if (!_loader || !_loader->AssetToLoad().IsSet()) {
        co_return;
    }
    if (_loader->IsAssetLoaded() || _loader->IsAssetLoading()) {
        // Instances go first, as they were made from the asset that is about to be unloaded.
        DestroyInstances();
        co_await _loader->UnloadAssetAsync();
    }
}

void DynamicRuntimeInstantiatorCore::OnTemplateLoaded() {
    // A load that fails has said why, and is announced all the same.
    if (const Handle<SceneObject> loadedTemplate = _loader->LoadedAsset()) {
        AddInstance(Instantiate(loadedTemplate, {.parent = Parent()}));
    }
}

void DynamicRuntimeInstantiatorCore::AddInstance(const Handle<SceneObject>& instance) {
    // Handles to objects destroyed elsewhere test false; dropping them keeps the list from growing
    // with dead entries.
    RemoveIf(_instances, [](const Handle<SceneObject>& earlier) { return !earlier; });
    _instances.push_back(instance);
    // An instance without the wanted component keeps its own layer, though it is still recorded
    // and announced. The layer is set before the announcement, so observers already see it.
    if (_inheritLayer && HasWantedComponent(instance)) {
        instance->SetLayer(Parent()->Layer());
    }
    Announce(instance);
}

void DynamicRuntimeInstantiatorCore::DestroyInstances() {
    // The list is emptied before the first object is destroyed, so code that runs during
    // destruction can touch `_instances` without upsetting this loop.
    for (const Handle<SceneObject>& instance : std::exchange(_instances, {})) {
        Destroy(instance);
    }
}

} // namespace Quill::FW2
