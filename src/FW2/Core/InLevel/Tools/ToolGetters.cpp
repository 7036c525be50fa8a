/*
 * Looks up tools through a component handle and raises them as events, at once or later from a
 * cache. In GetToolComponent the lookups share Find, the raising shares Emit, and _tools links
 * caching with replay. GetGetToolComponent passes clearing and replay on to the getters in its own
 * cache. GetToolPartComponent overrides the target hooks of its base, so that the parts of a tool
 * go out instead of the tool itself.
 */
#include "FW2/Core/InLevel/Tools/ToolGetters.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetToolComponent, BaseBehaviour);
QUILL_REGISTER(GetGetToolComponent, GetComponent<GetToolComponent>);
QUILL_REGISTER(GetToolPartComponent, GetComponent<ITool, ToolBehaviour>);
QUILL_REGISTER(GetTriggerSwitchComponent, GetComponent<TriggerSwitch>);

void GetToolComponent::Describe(TypeBuilder<GetToolComponent>& type) {
    type.Field<&GetToolComponent::_onGet>("onGet")
        .Field<&GetToolComponent::_onGetAsBehaviour>("onGetAsBehaviour")
        .Method<&GetToolComponent::GetTool>("GetTool")
        .Method<&GetToolComponent::GetAndCacheTool>("GetAndCacheTool")
        .Method<&GetToolComponent::CacheTool>("CacheTool")
        .Method<&GetToolComponent::ClearCache>("ClearCache")
        .Method<&GetToolComponent::EmitCachedTools>("EmitCachedTools");
}

// An empty component and an object without a tool both give an empty handle, so callers need just
// one check.
Handle<ITool> GetToolComponent::Find(const Handle<Component>& component) {
    return component ? component->GetComponent<ITool>() : nullptr;
}

// The interface event goes first. The behaviour event follows only when the tool converts to
// ToolBehaviour, so its listeners hear nothing of other tools.
void GetToolComponent::Emit(const Handle<ITool>& tool) {
    _onGet.Raise(tool);
    const Handle<ToolBehaviour> behaviour = tool.As<ToolBehaviour>();
    if (behaviour) {
        _onGetAsBehaviour.Raise(behaviour);
    }
}

void GetToolComponent::GetTool(const Handle<Component>& component) {
    const Handle<ITool> tool = Find(component);
    if (tool) {
        Emit(tool);
    }
}

void GetToolComponent::GetAndCacheTool(const Handle<Component>& component) {
    const Handle<ITool> tool = Find(component);
    if (tool) {
        // Remembered before it is raised, so a listener that calls ClearCache drops this tool as
        // well.
        AddUnique(_tools, tool);
        Emit(tool);
    }
}

void GetToolComponent::CacheTool(const Handle<Component>& component) {
    const Handle<ITool> tool = Find(component);
    if (tool) {
        AddUnique(_tools, tool);
    }
}

void GetToolComponent::EmitCachedTools() {
    // Either kind of listener on either event is enough to go on. Without one, the cache is
    // neither copied nor walked.
    const auto isHeard = [](const auto& event) { return event.IsWired() || event.HasSubscribers(); };
    if (!isHeard(_onGet) && !isHeard(_onGetAsBehaviour)) {
        return;
    }
    // A listener may change the cache. A tool that is gone reads as empty and is passed over.
    for (const Handle<ITool>& tool : std::vector<Handle<ITool>>(_tools)) {
        if (tool) {
            Emit(tool);
        }
    }
}

void GetGetToolComponent::Describe(TypeBuilder<GetGetToolComponent>& type) {
    type.Method<&GetGetToolComponent::Get>("GetComponent")
        .Method<&GetGetToolComponent::GetAndCache>("GetAndCacheComponent")
        .Method<&GetGetToolComponent::Cache>("CacheComponent")
        .Method<&GetGetToolComponent::ClearCachedComponentsCache>("ClearCachedComponentsCache")
        .Method<&GetGetToolComponent::EmitCachedComponentsCache>("EmitCachedComponentsCache");
}

// Empties the caches inside the getters but keeps the getters themselves, so a later replay still
// reaches them.
void GetGetToolComponent::ClearCachedComponentsCache() {
    for (const Handle<GetToolComponent>& getter : Components()) {
        if (getter) {
            getter->ClearCache();
        }
    }
}

void GetGetToolComponent::EmitCachedComponentsCache() {
    // Replaying raises events whose listeners may change Components(), so the loop walks a copy.
    for (const Handle<GetToolComponent>& getter : std::vector<Handle<GetToolComponent>>(Components())) {
        if (getter) {
            getter->EmitCachedTools();
        }
    }
}

void GetToolPartComponent::Describe(TypeBuilder<GetToolPartComponent>& /*type*/) {}

// Writes to `parts` only on success. An empty component, an object without a tool and a tool
// without parts all return false.
bool GetToolPartComponent::TryGetParts(const Handle<Component>& component, std::vector<Handle<ITool>>& parts) {
    const Handle<ITool> tool = component ? component->GetComponent<ITool>() : nullptr;
    if (!tool || !tool->HasParts()) {
        return false;
    }
    parts = tool->Parts();
    return true;
}

void GetToolPartComponent::EmitPart(const Handle<ITool>& part) {
    OnGet().Raise(part);
    const Handle<ToolBehaviour> behaviour = part.As<ToolBehaviour>();
    if (behaviour) {
        // `As` is empty for a part that is gone, so only live ones are handed on as components.
        TryEmitAsBehaviour(part);
    }
}

void GetToolPartComponent::CachePart(const Handle<ITool>& part) {
    AddToCache(part);
    TryCacheAsBehaviour(part);
}

bool GetToolPartComponent::TryGetTarget(const Handle<Component>& component, Handle<ITool>& target) {
    return TakeParts(component, target, false, true);
}

bool GetToolPartComponent::TryGetAndCacheTarget(const Handle<Component>& component, Handle<ITool>& target) {
    return TakeParts(component, target, true, true);
}

bool GetToolPartComponent::TryCacheTarget(const Handle<Component>& component, Handle<ITool>& target) {
    return TakeParts(component, target, true, false);
}

// The return value tells whether parts were found, since `target` is empty either way. Caching and
// raising alternate: for parts A and B the order is cache A, raise A, cache B, raise B, so a
// listener to A runs before B is cached. The list is a local copy, which a listener cannot
// disturb.
bool GetToolPartComponent::TakeParts(const Handle<Component>& component, Handle<ITool>& target, bool cache, bool emit) {
    target = nullptr;
    std::vector<Handle<ITool>> parts;
    if (!TryGetParts(component, parts)) {
        return false;
    }
    for (const Handle<ITool>& part : parts) {
        if (cache) {
            CachePart(part);
        }
        if (emit) {
            EmitPart(part);
        }
    }
    return true;
}

void GetTriggerSwitchComponent::Describe(TypeBuilder<GetTriggerSwitchComponent>& /*type*/) {}

} // namespace Quill::FW2
