#pragma once

#include "Engine/Scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Quill::Engine {

/// Where the part of one wanted class lies within components of each class met, found by a cast once for each class.
/// The canvases ask it of every component they visit, on every frame, and a cast there cost more than the visit.
class ComponentCastTable final {
public:
    using Probe = const void* (*)(const Component& component);

    /// The wanted part of `component`, or none; `probe` casts it, and is asked once for each class.
    const void* Find(const Component& component, Probe probe);

private:
    static constexpr std::ptrdiff_t NotOfClass = PTRDIFF_MIN;

    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = NotOfClass;
    };

    std::ptrdiff_t Learn(const Component& component, Probe probe);

    /// The classes met last, by the address of their type_info, before the full table.
    Slot _recent[32];
    std::unordered_map<const std::type_info*, std::ptrdiff_t> _known;
};

/// `component` as a `T`, or none, as `dynamic_cast` would give it. Classes are the same in every run of the
/// application, so what it learns is no state of a run.
template <class T>
const T* CastByClass(const Component& component) {
    static ComponentCastTable table;
    return static_cast<const T*>(
        table.Find(component, [](const Component& probed) -> const void* { return dynamic_cast<const T*>(&probed); }));
}

template <class T>
T* CastByClass(Component& component) {
    return const_cast<T*>(CastByClass<T>(static_cast<const Component&>(component)));
}

} // namespace Quill::Engine
