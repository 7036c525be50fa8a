#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Cloner.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <deque>

namespace Quill::Engine {

Handle<SceneElement> InstantiateElement(const SceneElement& original, const Placement& placement) {
    const SceneObject& source = *original.GetObject();
    Cloner cloner;
    SceneObject& copy = source.CopyStructure(cloner);
    try {
        source.CopyFieldsTo(copy, cloner);
    } catch (...) {
        copy.DestroyTree();
        throw;
    }
    copy.SetName(copy.Name() + "(Clone)");
    const Handle<SceneElement> counterpart =
        CheckedCast<SceneElement>(cloner.Counterpart(const_cast<SceneElement*>(&original)));
    if (placement.keep == Keep::WorldPlacement) {
        copy._transform->SetWorldPose(source._transform->WorldPose());
    }
    copy.Place(placement);
    return counterpart;
}

SceneObject& SceneObject::CopyStructure(Cloner& cloner) const {
    // Made first, so that a class which cannot be copied leaves nothing half built.
    ComponentList components;
    components.reserve(_components.size());
    for (const Ref<Component>& component : _components) {
        components.push_back(CreateAlike<Component>(*component, *component->Traits().type));
        cloner.Pair(*component, *components.back());
    }
    SceneObject& copy = CreateBare({});
    copy._name = _name;
    cloner.Pair(*this, copy);
    copy.SetTag(Tag());
    copy._layer = _layer;
    copy._isActiveSelf = _isActiveSelf;
    copy._components = std::move(components);
    copy._transform = static_cast<Transform*>(copy._components.front().Get());
    copy._hasRectTransform = _hasRectTransform;
    for (const Ref<Component>& component : copy._components) {
        component->_object = copy._object;
    }
    try {
        for (const SceneObject* child = _firstChild; child; child = child->_nextSibling) {
            child->CopyStructure(cloner).LinkUnder(copy);
        }
    } catch (...) {
        copy.DestroyTree();
        throw;
    }
    return copy;
}

void SceneObject::CopyFieldsTo(SceneObject& copy, Cloner& cloner) const {
    _transform->CopyTo(*copy._transform);
    for (size_t index = 1; index < _components.size(); ++index) {
        const Component& component = *_components[index];
        cloner.CopyFields(*component.Traits().type, dynamic_cast<const void*>(&component),
                          dynamic_cast<void*>(copy._components[index].Get()));
    }
    SceneObject* copiedChild = copy._firstChild;
    for (const SceneObject* child = _firstChild; child; child = child->_nextSibling) {
        child->CopyFieldsTo(*copiedChild, cloner);
        copiedChild = copiedChild->_nextSibling;
    }
}

void SceneObject::Place(const Placement& placement) {
    const Ref<SceneObject> parent =
        placement.parent ? placement.parent.Get() : &Global<SceneManager>().ActiveScene()->Node();
    const bool keepsWorld = placement.keep == Keep::WorldPlacement;
    const Transform::Pose pose = keepsWorld ? _transform->WorldPose() : Transform::Pose();
    LinkUnder(*parent);
    RefreshRectangles();
    if (keepsWorld) {
        _transform->SetWorldPose(pose);
    }
    if (placement.position) {
        _transform->SetPosition(*placement.position);
    }
    if (placement.rotation) {
        _transform->SetRotation(*placement.rotation);
    }
    RefreshActivity();
    parent->Notify(&Component::OnChildrenChanged);
}

namespace {

/// Lists of components, or of children, for the walks that run hooks, which must walk a copy: the components whose
/// activity changed, those of an object being destroyed, or its children. They are kept with their room for the next
/// walk. A hook may start another such walk in turn, so each walk in progress takes a list of its own.
template <class Element>
class WalkLists {
public:
    using List = std::vector<Element>;

    /// A list of its own for one walk, empty, that is emptied when the walk is done. Walks nest, so the lists are a
    /// stack; a deque, so that a walk's list stays where it is while a walk inside it adds one.
    class Lease {
    public:
        Lease() {
            Stack& stack = Lists();
            if (stack.depth == stack.lists.size()) {
                stack.lists.emplace_back();
            }
            _list = &stack.lists[stack.depth++];
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            _list->clear();
            --Lists().depth;
        }

        List& operator*() { return *_list; }

    private:
        List* _list;
    };

private:
    struct Stack {
        std::deque<List> lists;
        size_t depth = 0;
    };

    /// Never destroyed, so that objects destroyed as the program ends still find it.
    static Stack& Lists() {
        static auto* const stack = new Stack;
        return *stack;
    }
};

using ComponentLists = WalkLists<Ref<Component>>;
/// A patron or an item that goes took a new list of its children, in a frame that took no memory else.
using ChildLists = WalkLists<Handle<SceneObject>>;

} // namespace

void SceneObject::RefreshActivity() {
    // Most calls come from flags set to what they were, on every frame, and those need no list.
    if (ShouldBeActiveInHierarchy() == _isActiveInHierarchy) {
        return;
    }
    ComponentLists::Lease lease;
    std::vector<Ref<Component>>& affected = *lease;
    UpdateActivityFlags(affected);
    if (!_isActiveInHierarchy) {
        for (const Ref<Component>& component : affected) {
            component->StopAllRoutines();
        }
    } else if (std::ranges::any_of(affected, [](const auto& component) { return component->Order() != 0; })) {
        std::ranges::stable_sort(affected, {}, [](const auto& component) { return component->Order(); });
    }
    for (const Ref<Component>& component : affected) {
        component->Refresh();
    }
}

bool SceneObject::ShouldBeActiveInHierarchy() const {
    const bool isHeldActive = _parent ? _parent->_isActiveInHierarchy : _scene != nullptr;
    return _isActiveSelf && !_isBeingDestroyed && isHeldActive;
}

void SceneObject::UpdateActivityFlags(std::vector<Ref<Component>>& affected) {
    const bool isActive = ShouldBeActiveInHierarchy();
    if (isActive == _isActiveInHierarchy) {
        return;
    }
    _isActiveInHierarchy = isActive;
    // The transform has no hooks.
    affected.insert(affected.end(), _components.begin() + 1, _components.end());
    for (SceneObject* child = _firstChild; child; child = child->_nextSibling) {
        child->UpdateActivityFlags(affected);
    }
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == _transform) {
        Log::Error("The transform of \"" + Path() + "\" cannot be destroyed on its own.");
        return;
    }
    const Ref<Component> keepAlive = &component;
    component.RunDestroyHook();
    std::erase(_components, keepAlive);
    NoteStructureChange();
    component.MarkDestroyed();
}

void SceneObject::DestroyTree() {
    if (std::exchange(_isBeingDestroyed, true)) {
        return;
    }
    const Ref<SceneObject> keepAlive = this;
    RefreshActivity();
    RunDestroyHooks();
    const Ref<SceneObject> parent = _parent;
    Dismantle();
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::RunDestroyHooks() {
    if (std::exchange(_ranDestroyHooks, true)) {
        return;
    }
    _isBeingDestroyed = true;
    {
        ComponentLists::Lease lease;
        std::vector<Ref<Component>>& components = *lease;
        components.assign(_components.begin(), _components.end());
        for (const Ref<Component>& component : components) {
            component->RunDestroyHook();
        }
    }
    LogFailureOf(this, [this] { _destroyed.Raise(); });
    ChildLists::Lease lease;
    std::vector<Handle<SceneObject>>& children = *lease;
    for (SceneObject* child = _firstChild; child; child = child->_nextSibling) {
        children.emplace_back(child);
    }
    for (const Handle<SceneObject>& child : children) {
        // A hook may have moved a child to safety.
        if (child && child->_parent == this) {
            child->RunDestroyHooks();
        }
    }
}

void SceneObject::Dismantle() {
    while (const Ref<SceneObject> child = _firstChild) {
        // Does nothing unless a hook has only just put it here.
        child->RunDestroyHooks();
        if (child->_parent == this) {
            child->Dismantle();
        }
    }
    Unlink();
    for (const Ref<Component>& component : std::exchange(_components, {})) {
        component->MarkDestroyed();
    }
    _transform = nullptr;
    _hasRectTransform = false;
    _scene = nullptr;
    _isActiveInHierarchy = false;
    MarkDestroyed();
    _self.Drop();
}

} // namespace Quill::Engine
