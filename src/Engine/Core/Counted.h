/*
 * Implements shared ownership with the count stored inside the object. `CountedPointerBase` does
 * the counting without knowing the type, and `CountedPointer` adds only the typed access. The
 * count starts at zero and the first pointer raises it to one, so the object must come from `new`
 * and be held by a pointer to be deleted.
 */
#pragma once

#include <utility>

namespace Quill::Engine {

/// Base of the engine's own small shared pieces (closures, listeners, task states). Game code uses `Object`.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    // Virtual because the last pointer deletes the object as a `Counted*`.
    virtual ~Counted() = default;

private:
    friend class CountedPointerBase;

    // Lives in the object, so several pointers made from the same raw pointer still share one
    // count. It is a plain int without synchronization between threads.
    int _references = 0;
};

class CountedPointerBase {
public:
    explicit operator bool() const { return _counted != nullptr; }
    // Compares addresses, not the objects' contents.
    bool operator==(const CountedPointerBase&) const = default;

protected:
    CountedPointerBase() = default;
    explicit CountedPointerBase(Counted* counted) : _counted(counted) {
        if (_counted) {
            ++_counted->_references;
        }
    }
    CountedPointerBase(const CountedPointerBase& other) : CountedPointerBase(other._counted) {}
    CountedPointerBase(CountedPointerBase&& other) noexcept : _counted(other._counted) { other._counted = nullptr; }
    CountedPointerBase& operator=(const CountedPointerBase& other) { return *this = CountedPointerBase(other); }
    CountedPointerBase& operator=(CountedPointerBase&& other) noexcept {
        // The old object is released by `taken` at the end, when this pointer already holds the
        // new one.
        CountedPointerBase taken(std::move(other));
        std::swap(_counted, taken._counted);
        return *this;
    }
    ~CountedPointerBase() {
        if (_counted && --_counted->_references == 0) {
            delete _counted;
        }
    }

    Counted* _counted = nullptr;
};

/// Shares a `Counted`, which is deleted with its last pointer.
template <class T>
class CountedPointer : public CountedPointerBase {
public:
    CountedPointer() = default;
    explicit CountedPointer(T* counted) : CountedPointerBase(counted) {}

    T* Get() const { return static_cast<T*>(_counted); }
    T* operator->() const { return Get(); }
};

} // namespace Quill::Engine
