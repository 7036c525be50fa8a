/*
 * Finds the wanted part of a component by adding an offset remembered for its exact class, looking
 * first in a small array indexed by type address, then in the full map, and casting only for a
 * class new to both.
 */
#include "Engine/UI/ComponentCast.h"

#include <iterator>

namespace Quill::Engine {

const void* ComponentCastTable::Find(const Component& component, Probe probe) {
    const std::type_info* type = &typeid(component);
    Slot& slot = _recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % std::size(_recent)];
    // Two classes may share a slot; the later one replaces the earlier, which the map still knows.
    if (slot.type != type) {
        slot = {type, Learn(component, probe)};
    }
    if (slot.offset == NotOfClass) {
        return nullptr;
    }
    // Every object of one class holds its parts at the same places, virtual bases included.
    return reinterpret_cast<const std::byte*>(&component) + slot.offset;
}

std::ptrdiff_t ComponentCastTable::Learn(const Component& component, Probe probe) {
    const std::type_info* type = &typeid(component);
    // Entered as NotOfClass first, so a failed cast is remembered too.
    const auto [known, isNew] = _known.try_emplace(type, NotOfClass);
    if (isNew) {
        if (const void* part = probe(component)) {
            known->second = static_cast<const std::byte*>(part) - reinterpret_cast<const std::byte*>(&component);
        }
    }
    return known->second;
}

} // namespace Quill::Engine
