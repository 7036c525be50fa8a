#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

template <class T, class TBehaviour = void>
class ComponentGetter;

/// The base to name: `class GetPestComponent : public GetComponent<IPest, PestBehaviour>`. It is an alias because a
/// class of this name would hide every component's own `GetComponent<T>()`.
template <class T, class TBehaviour = void>
using GetComponent = ComponentGetter<T, TBehaviour>;

/// Finds the `T` on the object of a component that a bound event hands it, and passes that on, remembers it, or both.
/// So content can connect objects that meet only at run time.
template <class T>
class ComponentGetter<T, void> : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ComponentGetter>& type) {
        type.template Base<BaseBehaviour>()
            .template Field<&ComponentGetter::_onGet>("onGet")
            .template Method<&ComponentGetter::Get>("Get")
            .template Method<&ComponentGetter::GetAndCache>("GetAndCache")
            .template Method<&ComponentGetter::Cache>("Cache")
            .template Method<&ComponentGetter::ClearCache>("ClearCache")
            .template Method<&ComponentGetter::EmitCachedComponents>("EmitCachedComponents");
    }

    Observable<Handle<T>> OnGetAsObservable() const { return _onGet; }

    /// Each once, in the order they were found. Destroyed ones stay until `ClearCache`.
    const std::vector<Handle<T>>& Components() const { return _components; }

    virtual bool TryGetTarget(const Handle<Component>& component, Handle<T>& target) {
        if (!TryFindTarget(component, target)) {
            return false;
        }
        _onGet.Raise(target);
        return true;
    }

    virtual bool TryGetAndCacheTarget(const Handle<Component>& component, Handle<T>& target) {
        if (!TryFindTarget(component, target)) {
            return false;
        }
        AddToCache(target);
        _onGet.Raise(target);
        return true;
    }

    virtual bool TryCacheTarget(const Handle<Component>& component, Handle<T>& target) {
        if (!TryFindTarget(component, target)) {
            return false;
        }
        AddToCache(target);
        return true;
    }

    void Get(const Handle<Component>& component) {
        Handle<T> target;
        TryGetTarget(component, target);
    }

    void GetAndCache(const Handle<Component>& component) {
        Handle<T> target;
        TryGetAndCacheTarget(component, target);
    }

    void Cache(const Handle<Component>& component) {
        Handle<T> target;
        TryCacheTarget(component, target);
    }

    virtual void ClearCache() { _components.clear(); }
    virtual void EmitCachedComponents() { EmitEach(_components, _onGet); }

protected:
    /// Where the `T` is found: on the component's object, unless a getter knows a better place.
    virtual bool TryFindTarget(const Handle<Component>& component, Handle<T>& target) const {
        target = component ? component->template GetComponent<T>() : nullptr;
        return static_cast<bool>(target);
    }

    const Event<Handle<T>>& OnGet() const { return _onGet; }
    void AddToCache(const Handle<T>& target) { AddUnique(_components, target); }

    /// Takes a copy, since a listener may change the cache.
    template <class Cached>
    static void EmitEach(std::vector<Handle<Cached>> cache, const Event<Handle<Cached>>& event) {
        for (const Handle<Cached>& cached : cache) {
            if (cached) {
                event.Raise(cached);
            }
        }
    }

private:
    Event<Handle<T>> _onGet;
    std::vector<Handle<T>> _components;
};

/// The same for an interface, which it then passes on again as a `TBehaviour`. It succeeds only if it is one.
template <class T, class TBehaviour>
class ComponentGetter : public ComponentGetter<T> {
public:
    static void Describe(TypeBuilder<ComponentGetter>& type) {
        type.template Base<ComponentGetter<T>>().template Field<&ComponentGetter::_onGetAsBehaviour>(
            "onGetAsBehaviour");
    }

    Observable<Handle<TBehaviour>> OnGetAsBehaviourAsObservable() const { return _onGetAsBehaviour; }
    const std::vector<Handle<TBehaviour>>& Behaviours() const { return _behaviours; }

    bool TryGetTarget(const Handle<Component>& component, Handle<T>& target) override {
        return ComponentGetter<T>::TryGetTarget(component, target) && TryEmitAsBehaviour(target);
    }

    bool TryGetAndCacheTarget(const Handle<Component>& component, Handle<T>& target) override {
        return ComponentGetter<T>::TryGetAndCacheTarget(component, target) && TryCacheAsBehaviour(target) &&
               TryEmitAsBehaviour(target);
    }

    bool TryCacheTarget(const Handle<Component>& component, Handle<T>& target) override {
        return ComponentGetter<T>::TryCacheTarget(component, target) && TryCacheAsBehaviour(target);
    }

    void ClearCache() override {
        ComponentGetter<T>::ClearCache();
        _behaviours.clear();
    }

    void EmitCachedComponents() override {
        ComponentGetter<T>::EmitCachedComponents();
        this->EmitEach(_behaviours, _onGetAsBehaviour);
    }

protected:
    bool TryEmitAsBehaviour(const Handle<T>& target) {
        const Handle<TBehaviour> behaviour = target.template As<TBehaviour>();
        if (!behaviour) {
            return false;
        }
        _onGetAsBehaviour.Raise(behaviour);
        return true;
    }

    bool TryCacheAsBehaviour(const Handle<T>& target) {
        const Handle<TBehaviour> behaviour = target.template As<TBehaviour>();
        if (!behaviour) {
            return false;
        }
        AddUnique(_behaviours, behaviour);
        return true;
    }

private:
    Event<Handle<TBehaviour>> _onGetAsBehaviour;
    std::vector<Handle<TBehaviour>> _behaviours;
};

} // namespace Quill::FW2
