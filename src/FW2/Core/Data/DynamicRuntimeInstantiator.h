#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/StandardLoaders.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Loads a template on request and shows an instance of it, in place of the one before.
///
/// It works through the `AssetReferenceGameObjectLoader` beside it, whose "onAssetLoadedEvent" content binds to
/// `OnTemplateLoaded`.
class DynamicRuntimeInstantiatorCore : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DynamicRuntimeInstantiatorCore>& type);

    /// Where instances go: its own object, unless content names another.
    virtual Handle<SceneObject> Parent() const { return _parent ? _parent : GetObject(); }
    const std::vector<Handle<SceneObject>>& Instances() const { return _instances; }

    virtual void LoadTemplate(const AssetReference& reference);
    /// The same as `LoadTemplate`, by the name that the overworld's loader uses.
    void LoadGameObject(const AssetReference& reference) { LoadTemplate(reference); }
    virtual Task<> UnloadTemplateIfLoaded();
    virtual void OnTemplateLoaded();

protected:
    void OnEnable() override { ValidateState(); }
    void OnDestroy() override { UnloadTemplateIfLoaded(); }

    virtual void ValidateState();

    /// Takes a new instance in, and announces it.
    void AddInstance(const Handle<SceneObject>& instance);
    void DestroyInstances();

private:
    /// Hands on the instance's component of the wanted kind, or nothing when it has none.
    virtual void Announce(const Handle<SceneObject>& instance) = 0;
    virtual bool HasWantedComponent(const Handle<SceneObject>& instance) const = 0;

    Task<> ReplaceTemplate(AssetReference reference);

    Handle<AssetReferenceGameObjectLoader> _loader;
    Handle<SceneObject> _parent;
    bool _inheritLayer = false;
    std::vector<Handle<SceneObject>> _instances;
    int _requestCount = 0;
};

/// An instantiator of templates whose root has a `T`.
template <class T>
class DynamicRuntimeInstantiator : public DynamicRuntimeInstantiatorCore {
public:
    static void Describe(TypeBuilder<DynamicRuntimeInstantiator>& type) {
        type.template Base<DynamicRuntimeInstantiatorCore>()
            .template Field<&DynamicRuntimeInstantiator::_onInstantiated>("onInstantiated");
    }

    Observable<Handle<T>> OnInstantiatedAsObservable() const { return _onInstantiated; }
    virtual Event<Handle<T>>& OnInstantiatedEvent() { return _onInstantiated; }

protected:
    /// `instance` is empty for a template without a `T`.
    virtual void OnInstantiated(const Handle<T>& instance) { _onInstantiated.Raise(instance); }

private:
    void Announce(const Handle<SceneObject>& instance) final { OnInstantiated(instance->GetComponent<T>()); }
    bool HasWantedComponent(const Handle<SceneObject>& instance) const final {
        return static_cast<bool>(instance->GetComponent<T>());
    }

    Event<Handle<T>> _onInstantiated;
};

} // namespace Quill::FW2
