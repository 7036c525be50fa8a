#pragma once

#include "Engine/Reflection/TypeInfo.h"

#include <unordered_map>

namespace Quill::Engine {

/// Deep-copies described fields. A link to something that is being copied too follows the copy; other links stay.
class Cloner {
public:
    /// Declares `copy` the counterpart of `original`, before any fields are copied.
    void Pair(const Object& original, Object& copy) { _copies[&original] = &copy; }

    /// The copy of `object` if there is one, else `object` itself.
    Object* Counterpart(Object* object) const;

    void CopyFields(const TypeInfo& type, const void* from, void* to);
    void CopyFields(const Object& from, Object& to);

    /// A copy of an object that a `Ref` owns; the same one each time it is met.
    Ref<Object> CloneOwned(const Object& original);

private:
    std::unordered_map<const Object*, Object*> _copies;
};

/// A deep copy of a registered plain object or asset. Scene objects are copied by `Instantiate`.
template <class T>
Ref<T> Clone(const T& original) {
    return Cloner().CloneOwned(original).template Cast<T>();
}

} // namespace Quill::Engine
