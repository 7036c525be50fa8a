#pragma once

#include "Engine/Core/BlockPool.h"
#include "Engine/Core/Handle.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Quill::Engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };

/// What scene objects and components have in common: a place in the tree, and look-ups from there. `T` is any
/// component class or interface; a look-up gives the first match in hierarchy order, or nothing.
class SceneElement : public virtual Object {
public:
    // Scene objects and components are made and destroyed in numbers, and an object's come together.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    /// The scene object: itself, or the one that holds this component.
    const Handle<SceneObject>& GetObject() const { return _object; }
    Handle<Transform> GetTransform() const;
    /// Empty unless the object is laid out as a rectangle.
    Handle<RectTransform> GetRectTransform() const;

    template <class T>
    Handle<T> GetComponent() const {
        return FindFirst<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    bool TryGetComponent(Handle<T>& component) const {
        component = GetComponent<T>();
        return static_cast<bool>(component);
    }

    /// Throws `MissingComponentError` when there is none.
    template <class T>
    Handle<T> RequireComponent() const {
        Handle<T> component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(typeid(T));
        }
        return component;
    }

    /// On this object or below it.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return FindFirst<T>(Reach::Down, inactive);
    }

    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return FindFirst<T>(Reach::Up, Inactive::Include);
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return FindAll<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return FindAll<T>(Reach::Down, inactive);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInParent() const {
        return FindAll<T>(Reach::Up, Inactive::Include);
    }

protected:
    SceneElement() = default;
    SceneElement(const SceneElement&) = delete;

private:
    friend class SceneObject;

    enum class Reach { Self, Down, Up };

    /// Gets each component in reach, and answers whether the search is over.
    using Visitor = bool (*)(Object& component, void* results);

    template <class T>
    Handle<T> FindFirst(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Search(reach, inactive, &found, [](Object& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> FindAll(Reach reach, Inactive inactive) const {
        std::vector<Handle<T>> found;
        Search(reach, inactive, &found, [](Object& component, void* results) {
            if (T* match = dynamic_cast<T*>(&component)) {
                static_cast<std::vector<Handle<T>>*>(results)->push_back(match);
            }
            return false;
        });
        return found;
    }

    bool Search(Reach reach, Inactive inactive, void* results, Visitor visit) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Handle<SceneObject> _object;
};

/// Destroys a scene object with all below it, or one component, at the end of the frame. Harmless when empty or twice.
void Destroy(const Handle<SceneElement>& element);
void Destroy(const Handle<SceneElement>& element, float delaySeconds);

/// The same, inside the call.
void DestroyImmediately(const Handle<SceneElement>& element);

} // namespace Quill::Engine
