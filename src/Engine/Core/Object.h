#pragma once

#include "Engine/Core/BlockPool.h"

#include <cstddef>
#include <string>
#include <typeinfo>

namespace Quill::Engine {

class Object;
class TypeInfo;

/// What the handles of one object share. It outlives the object for as long as a handle remains.
struct Lifeline {
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }

    Object* target = nullptr;
    int references = 0;
};

/// Base of every shared thing, and a virtual base of every interface. Main thread only, but for the objects that a
/// `WorkerJob` makes and keeps to itself until it is handed back; those that it lets go of there are deleted at once.
///
/// Make one with `New<T>()`. When its last `Ref` goes it is deleted at the end of that frame (at once, if no
/// application runs), so `this` never dangles inside a call, whatever the handlers it raises do to its owner.
class Object {
public:
    Object() = default;
    /// A copy is a new object: references to the original do not follow.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// False once destroyed. Only a task or a `Ref` can still be holding the object by then.
    bool IsAlive() const { return !_isDestroyed; }

    const TypeInfo& GetType() const;

    /// The text that stands for the object in messages.
    virtual std::string ToString() const;

protected:
    /// Makes every handle to this object read as empty, and ends its subscriptions.
    void MarkDestroyed();

private:
    friend class DeferredDeletion;
    friend class HandleBase;
    friend class RefBase;

    void OnUnreferenced();
    Lifeline* GetLifeline();

    Lifeline* _lifeline = nullptr;
    // Starts at one, which `New` adopts: a constructor may hand out `this`, and an object on the stack is never
    // deleted.
    int _references = 1;
    bool _isDestroyed = false;
    bool _isAwaitingDeletion = false;
};

/// While one exists, objects that lose their last `Ref` wait for `Collect`. The application holds it.
class DeferredDeletion {
public:
    DeferredDeletion();
    DeferredDeletion(const DeferredDeletion&) = delete;
    ~DeferredDeletion();

    static void Collect();

    /// How many objects wait, for `CollectDestroyedSince`.
    static std::size_t WaitingCount();
    /// Deletes at once those of the objects that came to wait after `WaitingCount` gave `mark` which are destroyed
    /// already: no handle reaches them, nor can anything take them up again. The others wait for `Collect`.
    static void CollectDestroyedSince(std::size_t mark);
};

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);

/// A checked downcast: null stays null, and any other kind of object throws `InvalidCastError`.
template <class T>
T* CheckedCast(Object* object) {
    T* result = dynamic_cast<T*>(object);
    if (object && !result) {
        ThrowInvalidCast(*object, typeid(T));
    }
    return result;
}

} // namespace Quill::Engine
