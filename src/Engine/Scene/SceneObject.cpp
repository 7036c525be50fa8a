/*
 * Implements the tree of scene objects. Siblings form a doubly linked list that `LinkUnder` and
 * `Unlink` rewire, and moves are built from these two, followed by refreshes and hooks once the
 * tree is whole again. `Attach` keeps the transform first among the components and
 * `_hasRectTransform` in step with it. Changes leave a stamp on the object and its ancestors, so
 * that a reader can compare stamps instead of searching the tree for what changed.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Quill::Engine {

QUILL_REGISTER(SceneObject, SceneElement);

ObjectName::ObjectName(std::string text) {
    // An empty name allocates nothing, and the code below may rely on `front()` and `back()`.
    if (text.empty()) {
        return;
    }
    // The names given last, in slots by their length and ends, which tell apart most names met in one run of making
    // for less than a hash. Scene objects are named on the main thread only.
    static auto* const recent = new std::array<CountedPointer<Shared>, 16>();
    // For "Icon" this is 4 * 31 + 73 * 7 + 110 = 745, which falls in slot 9 of 16.
    const std::size_t key =
        text.size() * 31 + static_cast<unsigned char>(text.front()) * 7 + static_cast<unsigned char>(text.back());
    // Two names in one slot cost only the sharing: the text is compared, the newcomer takes the
    // slot, and names made earlier keep their own text.
    CountedPointer<Shared>& slot = (*recent)[key % recent->size()];
    if (!slot || slot->text != text) {
        auto* shared = new Shared();
        shared->text = std::move(text);
        slot = CountedPointer<Shared>(shared);
    }
    _shared = slot;
}

const std::string& ObjectName::None() {
    // Never deleted, so the reference stays good even while statics are being destroyed.
    static const auto* const none = new std::string();
    return *none;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::SetName>("SetName")
        .Method<&SceneObject::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&SceneObject::SetAsLastSibling>("SetAsLastSibling")
        .Method<[](SceneObject& object) { Destroy(&object); }>("Destroy");
}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<SceneObject>& parent) {
    SceneObject& object = CreateBare(std::move(name));
    // Room for the transform and the one component that most objects made in code get.
    object._components.reserve(2);
    // A child takes the kind of transform its parent has. It needs one before `Place` puts it in
    // the tree.
    if (parent && parent->_hasRectTransform) {
        object.Attach(New<RectTransform>());
    } else {
        object.Attach(New<Transform>());
    }
    object.Place({.parent = parent});
    return &object;
}

const std::string& SceneObject::Tag() const {
    static const auto* const none = new std::string;
    return _tag ? *_tag : *none;
}

void SceneObject::SetTag(std::string tag) {
    _tag = tag.empty() ? nullptr : std::make_unique<std::string>(std::move(tag));
}

std::string SceneObject::Path() const {
    // `Parent()` is empty for a root, so the hidden node does not show up in the path.
    return Parent() ? _parent->Path() + "/" + Name() : Name();
}

namespace {

/// The stamp that changes take, of each kind. It is renewed by the first change after somebody read a stamp: changes
/// that nobody looked between cannot be told apart anyway, and a burst of them costs a walk up to the first object that
/// has the stamp already.
struct StampCount {
    std::uint64_t current = 1;
    bool isRead = false;

    std::uint64_t Read() {
        isRead = true;
        return current;
    }

    std::uint64_t ForChange() {
        // With the count at 5, changes go on taking 5 until somebody reads. The next change then
        // takes 6, and so do those after it up to the next read.
        if (std::exchange(isRead, false)) {
            ++current;
        }
        return current;
    }
};

struct ChangeStamps {
    StampCount structure;
    StampCount placement;
};

/// An object that has the stamp has it all the way up, from the walk that gave it, as long as every object that moves
/// under a new parent stamps its new line of ancestors whatever they have.
void StampUpwards(SceneObject* object, std::uint64_t SceneObject::* field, std::uint64_t stamp, bool isMoved = false) {
    // If Play, Panel and Canvas have the current stamp, a change in Panel's other child Stop marks
    // Stop, meets Panel and ends there. With `isMoved` the walk goes on to the top, because the
    // new ancestors may lack a stamp that the moved object has.
    for (; object && (isMoved || object->*field != stamp); object = object->ParentNode()) {
        object->*field = stamp;
    }
}

} // namespace

std::uint64_t SceneObject::StructureStamp() const {
    // Without this mark a later change could take the same stamp again, and the reader would not
    // notice it.
    Global<ChangeStamps>().structure.isRead = true;
    return _structureStamp;
}

std::uint64_t SceneObject::PlacementStamp() const {
    Global<ChangeStamps>().placement.isRead = true;
    return _placementStamp;
}

std::uint64_t SceneObject::LatestStructureStamp() {
    return Global<ChangeStamps>().structure.Read();
}

void SceneObject::NoteStructureChange() {
    StampUpwards(this, &SceneObject::_structureStamp, Global<ChangeStamps>().structure.ForChange());
}

void SceneObject::NotePlacementChange() {
    StampUpwards(this, &SceneObject::_placementStamp, Global<ChangeStamps>().placement.ForChange());
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

Handle<Scene> SceneObject::GetScene() const {
    // Only the top of the tree knows its scene. A template has none at its top, so the result is
    // empty, which `SetParent` relies on to refuse it.
    return _parent ? _parent->GetScene() : _scene;
}

Handle<SceneObject> SceneObject::Parent() const {
    // A parent that carries a scene is the hidden node, and its children count as having no
    // parent.
    return _parent && !_parent->_scene ? _parent : nullptr;
}

void SceneObject::SetParent(const Handle<SceneObject>& parent, Keep keep) {
    if (!GetScene()) {
        throw InvalidOperationError("\"" + Path() + "\" is a template or destroyed, and cannot be moved.");
    }
    // No parent means a root of the scene the object is in now. The check below also refuses the
    // object itself, as `IsChildOf` counts it.
    SceneObject& newParent = parent ? *parent : GetScene()->Node();
    if (newParent.IsChildOf(this)) {
        throw InvalidOperationError("\"" + Path() + "\" cannot be moved under itself.");
    }
    if (&newParent == _parent) {
        return;
    }
    const Ref<SceneObject> oldParent = _parent;
    // Has to be taken while the object still hangs under its old parent, since the world placement
    // depends on the ancestors.
    const Transform::Pose pose = keep == Keep::WorldPlacement ? _transform->WorldPose() : Transform::Pose();
    Unlink();
    LinkUnder(newParent);
    RefreshRectangles();
    if (keep == Keep::WorldPlacement) {
        _transform->SetWorldPose(pose);
    }
    // Follows the placement, so that components which come to life here find the object where it
    // will stay. The hooks come after that, when links, placement and activity agree.
    RefreshActivity();
    oldParent->Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
    NotifyTree(&Component::OnParentChanged);
}

bool SceneObject::IsChildOf(const Handle<SceneObject>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsChildOf(ancestor));
}

Handle<SceneObject> SceneObject::ChildAt(int index) const {
    if (index < 0 || index >= _childCount) {
        throw OutOfRangeError("\"" + Path() + "\" has no child " + std::to_string(index) + ".");
    }
    SceneObject* child = _firstChild;
    for (int skipped = 0; skipped < index; ++skipped) {
        child = child->_nextSibling;
    }
    return child;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(_childCount);
    for (SceneObject* child = _firstChild; child; child = child->_nextSibling) {
        children.emplace_back(child);
    }
    return children;
}

Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child = _firstChild; child; child = child->_nextSibling) {
        if (child->Name() == path.substr(0, slash)) {
            // The first child with the name decides. If two are called "Panel", "Panel/Play" is
            // looked for in the first alone.
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    int index = 0;
    for (const SceneObject* sibling = _previousSibling; sibling; sibling = sibling->_previousSibling) {
        ++index;
    }
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    SceneObject& parent = *_parent;
    Unlink();
    // The index counts among the remaining siblings, as the object is unlinked by now. Moving A of
    // A, B, C to 1 leaves B, C and puts A before C, giving B, A, C. Negative numbers mean the
    // front, and numbers past the end mean the last place.
    LinkUnder(parent, index < parent._childCount ? parent.ChildAt(std::max(index, 0)).Get() : nullptr);
    parent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    if (_parent) {
        SetSiblingIndex(_parent->_childCount);
    }
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
    const Ref<Component> component = type.Create().Cast<Component>();
    Attach(component);
    // Woken only after it is attached, so its hooks can already reach the object and the other
    // components.
    Wake(*component);
    return component;
}

Handle<RectTransform> SceneObject::EnsureRectTransform() {
    if (!_hasRectTransform) {
        const Ref<Transform> plain = _transform;
        const Ref<RectTransform> rectangle = New<RectTransform>();
        // The transform is always the first component. Both it and `_transform` must be cleared,
        // because `Attach` refuses a second transform. The local `Ref` keeps the old one until its
        // placement is copied.
        _components.erase(_components.begin());
        _transform = nullptr;
        Attach(rectangle);
        rectangle->SetLocalPosition(plain->LocalPosition());
        rectangle->SetLocalRotation(plain->LocalRotation());
        rectangle->SetLocalScale(plain->LocalScale());
        // Handles to the old transform go empty; callers have to ask for the new one.
        plain->MarkDestroyed();
    }
    return Rectangle();
}

Object* SceneObject::ViewAs(const std::type_info& type) const {
    // The object answers for its own class and bases; for other types the first matching component
    // does.
    if (IsDerivedFrom(typeid(SceneObject), type)) {
        return GetObject().Get();
    }
    const auto match =
        std::ranges::find_if(_components, [&type](const auto& component) { return component->GetType().IsA(type); });
    return match != _components.end() ? match->Get() : nullptr;
}

SceneObject& SceneObject::CreateBare(std::string name) {
    const Ref<SceneObject> object = New<SceneObject>();
    // The object holds itself from here on, so the returned reference outlives the local `Ref`.
    object->_self.Take(object.Get());
    object->_object = object;
    object->_name = ObjectName(std::move(name));
    return *object;
}

void SceneObject::Attach(const Ref<Component>& component) {
    const Component::ClassTraits& traits = component->Traits();
    auto* transform = traits.isTransform ? static_cast<Transform*>(component.Get()) : nullptr;
    if (!IsAlive() || (transform && _transform)) {
        throw InvalidOperationError("\"" + Path() + "\" cannot take a " + component->GetType().Name() + ".");
    }
    component->_object = this;
    if (transform) {
        _transform = transform;
        _hasRectTransform = dynamic_cast<RectTransform*>(transform) != nullptr;
        _components.insert(_components.begin(), component);
        NoteStructureChange();
        return;
    }
    // The object must have its plain transform by now, as the conversion copies from it.
    if (!_hasRectTransform && traits.needsRectTransform) {
        EnsureRectTransform();
    }
    _components.push_back(component);
    NoteStructureChange();
}

// Expects an unlinked object with a transform, and `before` to be a child of `parent` or null,
// which appends. Putting B before C in A, C makes A's next and C's previous both point to B.
void SceneObject::LinkUnder(SceneObject& parent, SceneObject* before) {
    _parent = &parent;
    _nextSibling = before;
    _previousSibling = before ? before->_previousSibling : parent._lastChild;
    (_previousSibling ? _previousSibling->_nextSibling : parent._firstChild) = this;
    (before ? before->_previousSibling : parent._lastChild) = this;
    ++parent._childCount;
    ChangeStamps& stamps = Global<ChangeStamps>();
    StampUpwards(this, &SceneObject::_structureStamp, stamps.structure.ForChange(), true);
    StampUpwards(this, &SceneObject::_placementStamp, stamps.placement.ForChange(), true);
    _transform->Invalidate();
}

void SceneObject::Unlink() {
    if (!_parent) {
        return;
    }
    // Stamped while `_parent` is still set; afterwards the old ancestors could no longer be
    // reached from here.
    _parent->NoteStructureChange();
    (_previousSibling ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
    (_nextSibling ? _nextSibling->_previousSibling : _parent->_lastChild) = _previousSibling;
    --_parent->_childCount;
    _parent = nullptr;
    _previousSibling = nullptr;
    _nextSibling = nullptr;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Size and activity are tested on each round, since a hook may add or remove components or
    // switch the object off, which ends the loop.
    for (size_t index = 0; index < _components.size() && _isActiveInHierarchy; ++index) {
        if (_components[index]->_isAwake) {
            _components[index]->Call(hook);
        }
    }
}

void SceneObject::NotifyTree(void (Component::*hook)()) {
    Notify(hook);
    // Runs over a copy of handles, because a hook may move or destroy children. Those destroyed
    // meanwhile come up empty and are skipped.
    for (const Handle<SceneObject>& child : Children()) {
        if (child) {
            child->NotifyTree(hook);
        }
    }
}

void SceneObject::RefreshRectangles() {
    if (RectTransform* rectangle = Rectangle()) {
        rectangle->Recalculate();
    }
}

RectTransform* SceneObject::Rectangle() const {
    // The flag, which `Attach` sets together with `_transform`, is what makes the unchecked cast
    // valid.
    return _hasRectTransform ? static_cast<RectTransform*>(_transform) : nullptr;
}

} // namespace Quill::Engine
