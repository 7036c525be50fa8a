#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Scene/SceneObject.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

namespace Getters {

/// Logs an error when there is none.
template <class T>
Handle<T> GetSafeComponent(const Handle<SceneObject>& object) {
    const Handle<T> component = object->GetComponent<T>();
    if (!component) {
        Log::Error("Expected to find component of type " + ShortTypeName(typeid(T)) + " but found none");
    }
    return component;
}

/// The same, on the object or below it.
template <class T>
Handle<T> GetSafeComponentInChildren(const Handle<SceneObject>& object) {
    const Handle<T> component = object->GetComponentInChildren<T>();
    if (!component) {
        Log::Error("Expected to find child component of type " + ShortTypeName(typeid(T)) + " but found none");
    }
    return component;
}

/// Grows the list to reach the entry. A `reuseLimit` other than 0 wraps the index.
template <class T>
T& GetElement(std::vector<T>& list, int index, int reuseLimit = 0) {
    const int position = reuseLimit != 0 ? index % reuseLimit : index;
    if (position >= Count(list)) {
        list.resize(static_cast<size_t>(position) + 1);
    }
    return At(list, position);
}

} // namespace Getters

namespace DictionaryExtensions {

/// False, and a default `value`, when the key is missing or holds anything but a `T`.
template <class T>
bool TryGetValue(const OrderedMap<std::string, AnyValue>& dictionary, std::string_view key, T& value) {
    value = T();
    const AnyValue* found = dictionary.Find(key);
    return found && found->TryGet(value);
}

/// An empty link counts as missing.
template <class T>
bool TryGetValue(const OrderedMap<std::string, T>& dictionary, std::string_view key, T& value) {
    const bool isPresent = dictionary.TryGet(key, value);
    if constexpr (ObjectLink<T>) {
        return static_cast<bool>(value);
    }
    return isPresent;
}

} // namespace DictionaryExtensions

namespace ObjectUtils {

/// A copy under the original's own name, which is how the engine names every copy.
using Engine::Instantiate;

} // namespace ObjectUtils

} // namespace Quill::Trellis
