#pragma once

#include "Engine/Core/BlockPool.h"
#include "Engine/Core/Counted.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

class Scene;

/// What stays the same when an object gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// Where a new instance goes. Without a parent it is a root of the active scene.
struct Placement {
    Handle<SceneObject> parent;
    Keep keep = Keep::LocalPlacement;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
};

/// A scene object's name. Copies of a template share their originals' names, and objects named alike in a run of
/// making share one too, so that a name costs an object no string of its own: every byte of an object weighs on making
/// and destroying thousands.
class ObjectName {
public:
    ObjectName() = default;
    explicit ObjectName(std::string text);

    const std::string& Text() const { return _shared ? _shared->text : None(); }

private:
    struct Shared final : Counted {
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }

        std::string text;
    };

    static const std::string& None();

    CountedPointer<Shared> _shared;
};

/// The components of an object, kept beside it.
using ComponentList = std::vector<Ref<Component>, BlockAllocator<Ref<Component>>>;

/// A named node of a scene, with a transform and other components. The scene owns it until it is destroyed.
class SceneObject final : public SceneElement {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object under `parent`, or at the top of the active scene. Under a rectangle it is one too.
    static Handle<SceneObject> Create(std::string name, const Handle<SceneObject>& parent = nullptr);

    const std::string& Name() const { return _name.Text(); }
    void SetName(std::string name) { _name = ObjectName(std::move(name)); }
    /// The names from the top of its scene down to it: "Canvas/Panel/Play".
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    const std::string& Tag() const;
    void SetTag(std::string tag);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the hooks of everything that this switches on or off, inside the call.
    void SetActive(bool isActive);

    /// Empty for a template.
    Handle<Scene> GetScene() const;

    /// Empty at the top of a scene.
    Handle<SceneObject> Parent() const;
    /// Makes it the last child of `parent` or, given none, a root of its scene.
    void SetParent(const Handle<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    /// Whether it is `ancestor` or lies below it.
    bool IsChildOf(const Handle<SceneObject>& ancestor) const;

    int ChildCount() const { return _childCount; }
    Handle<SceneObject> ChildAt(int index) const;
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> Children() const;
    /// The child with that name, or the descendant at "Panel/Play"; active or not.
    Handle<SceneObject> FindChild(std::string_view path) const;

    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Change stamps, for walks that keep what they found until the tree changes. The structure stamp is renewed by any
    /// change at or below the object to its objects, its components or their switches; the placement stamp by a resize
    /// at or below it, or by a move of a transform there whose matrix was read since it last moved. A stamp that was
    /// read is never given again in a run; until one is read, changes share one.
    std::uint64_t StructureStamp() const;
    std::uint64_t PlacementStamp() const;
    /// The last structure stamp given anywhere: it differs from one taken earlier if anything changed meanwhile.
    static std::uint64_t LatestStructureStamp();
    /// For a component whose setting changes what such a walk finds, as a new switch would.
    void NoteStructureChange();
    void NotePlacementChange();

    // For walks that run every frame and change nothing. A scene's roots hang under its one hidden node.
    SceneObject* ParentNode() const { return _parent; }
    SceneObject* FirstChild() const { return _firstChild; }
    SceneObject* NextSibling() const { return _nextSibling; }
    const ComponentList& Components() const { return _components; }

    /// On an active object the new component's `OnAwake` and `OnEnable` run inside the call, after `configure`.
    template <class T>
    Handle<T> AddComponent(const std::type_identity_t<Action<T&>>& configure = nullptr) {
        const Ref<T> component = New<T>();
        Attach(component);
        configure.InvokeIfSet(*component);
        Wake(*component);
        return component;
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    Handle<Component> AddComponent(const TypeInfo& type);

    /// Replaces a plain transform by a rectangle; links to the old transform go empty.
    Handle<RectTransform> EnsureRectTransform();

    /// Itself if it is a `type`, else its first component that is one, else null.
    Object* ViewAs(const std::type_info& type) const;

    /// Emits while it is being destroyed, after its components' `OnDestroy`.
    Observable<> Destroyed() const { return _destroyed; }

private:
    friend class RectTransform;
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneElement;
    friend class Transform;
    friend void DestroyImmediately(const Handle<SceneElement>& element);
    friend Handle<SceneElement> InstantiateElement(const SceneElement& original, const Placement& placement);

    /// An object in no scene and without a transform yet.
    static SceneObject& CreateBare(std::string name);
    SceneObject& CopyStructure(Cloner& cloner) const;
    void CopyFieldsTo(SceneObject& copy, Cloner& cloner) const;
    void Place(const Placement& placement);

    void Attach(const Ref<Component>& component);
    void Wake(Component& component) { component.Refresh(); }
    void RemoveComponent(Component& component);

    void LinkUnder(SceneObject& parent, SceneObject* before = nullptr);
    void Unlink();
    void Notify(void (Component::*hook)());
    void NotifyTree(void (Component::*hook)());

    void RefreshActivity();
    /// What its own flag, its parent and its destruction make of it, whatever it was last found to be.
    bool ShouldBeActiveInHierarchy() const;
    void UpdateActivityFlags(std::vector<Ref<Component>>& affected);
    void RefreshRectangles();
    RectTransform* Rectangle() const;

    void DestroyTree();
    void RunDestroyHooks();
    void Dismantle();

    /// The reference by which it owns itself, in half the room of a `Ref`, which adds a typed pointer.
    class OwnReference : public RefBase {
    public:
        OwnReference() = default;
        explicit OwnReference(Object* object) : RefBase(object) {}

        void Take(Object* object) {
            OwnReference taken(object);
            Swap(taken);
        }
        void Drop() {
            OwnReference dropped;
            Swap(dropped);
        }
    };

    ObjectName _name;
    /// Few objects have one, and every byte of an object weighs on making and destroying thousands.
    std::unique_ptr<std::string> _tag;
    int _layer = 0;
    int _childCount = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingDestroyed = false;
    bool _ranDestroyHooks = false;
    /// Whether the transform is a rectangle.
    bool _hasRectTransform = false;

    /// It owns itself until it is destroyed; the links of the tree own nothing.
    OwnReference _self;
    /// Set on a scene's hidden node only.
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    SceneObject* _firstChild = nullptr;
    SceneObject* _lastChild = nullptr;
    SceneObject* _previousSibling = nullptr;
    SceneObject* _nextSibling = nullptr;
    std::uint64_t _structureStamp = 0;
    std::uint64_t _placementStamp = 0;

    /// The transform comes first.
    ComponentList _components;
    Transform* _transform = nullptr;
    Event<> _destroyed;
};

Handle<SceneElement> InstantiateElement(const SceneElement& original, const Placement& placement);

/// Copies a template or a live object with everything below it, and gives the copy's counterpart of `original`, which
/// may be the object or one of its components. Described fields are copied; links and bindings within the subtree
/// follow the copy. If the copy is active, its `OnAwake` and `OnEnable` hooks have run on return.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, const Placement& placement = {}) {
    return InstantiateElement(*original.template Cast<SceneElement>(), placement).template Cast<T>();
}

} // namespace Quill::Engine
