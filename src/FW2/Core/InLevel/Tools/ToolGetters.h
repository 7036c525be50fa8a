#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

#include <vector>

namespace Quill::FW2 {

/// Finds the tool on the object of a component that content hands it, and passes it on, remembers it, or both.
class GetToolComponent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetToolComponent>& type);

    void GetTool(const Handle<Component>& component);
    void GetAndCacheTool(const Handle<Component>& component);
    void CacheTool(const Handle<Component>& component);
    void ClearCache() { _tools.clear(); }
    /// Passes on again every tool remembered that still exists, as long as something listens.
    void EmitCachedTools();

    const std::vector<Handle<ITool>>& Tools() const { return _tools; }
    Observable<Handle<ITool>> OnGetAsObservable() const { return _onGet; }
    Observable<Handle<ToolBehaviour>> OnGetAsBehaviourAsObservable() const { return _onGetAsBehaviour; }

private:
    static Handle<ITool> Find(const Handle<Component>& component);
    void Emit(const Handle<ITool>& tool);

    Event<Handle<ITool>> _onGet;
    Event<Handle<ToolBehaviour>> _onGetAsBehaviour;
    std::vector<Handle<ITool>> _tools;
};

/// The same for tool getters, so that content can clear or replay several of them at once.
class GetGetToolComponent final : public GetComponent<GetToolComponent> {
public:
    static void Describe(TypeBuilder<GetGetToolComponent>& type);

    void ClearCachedComponentsCache();
    void EmitCachedComponentsCache();
};

/// Hands on each part of the tool on a component's object, and again as a tool component when it is one.
class GetToolPartComponent final : public GetComponent<ITool, ToolBehaviour> {
public:
    static void Describe(TypeBuilder<GetToolPartComponent>& type);

    static bool TryGetParts(const Handle<Component>& component, std::vector<Handle<ITool>>& parts);

    // These hand on parts rather than the tool found, so the target stays empty.
    bool TryGetTarget(const Handle<Component>& component, Handle<ITool>& target) override;
    bool TryGetAndCacheTarget(const Handle<Component>& component, Handle<ITool>& target) override;
    bool TryCacheTarget(const Handle<Component>& component, Handle<ITool>& target) override;

private:
    void EmitPart(const Handle<ITool>& part);
    void CachePart(const Handle<ITool>& part);
    /// Caches and then emits, as asked, each part of the tool on the component's object. The parts go out one by
    /// one, so `target` stays empty.
    bool TakeParts(const Handle<Component>& component, Handle<ITool>& target, bool cache, bool emit);
};

/// Hands on the switch on a component's object.
class GetTriggerSwitchComponent final : public GetComponent<TriggerSwitch> {
public:
    static void Describe(TypeBuilder<GetTriggerSwitchComponent>& type);
};

} // namespace Quill::FW2
