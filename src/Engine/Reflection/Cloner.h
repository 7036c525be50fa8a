#pragma once

#include "Engine/Reflection/TypeInfo.h"

#include <array>
#include <memory>
#include <span>

namespace Quill::Engine {

/// Deep-copies described fields. A link to something that is being copied too follows the copy; other links stay.
class Cloner {
public:
    Cloner() = default;
    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;

    /// Declares `copy` the counterpart of `original`, before any fields are copied.
    void Pair(const Object& original, Object& copy);

    /// The copy of `object` if there is one, else `object` itself.
    Object* Counterpart(Object* object) const;

    /// Copies the fields of one whole object of that class, not of a base's part of a larger one.
    void CopyFields(const TypeInfo& type, const void* from, void* to);
    void CopyFields(const Object& from, Object& to);

    /// A copy of an object that a `Ref` owns; the same one each time it is met.
    Ref<Object> CloneOwned(const Object& original);

private:
    struct Entry {
        const Object* original = nullptr;
        Object* copy = nullptr;
    };

    /// Most copies pair a few dozen objects, which fit in the slots kept inline, so that making one from a template
    /// asks the allocator for nothing here.
    static constexpr size_t InlineSlots = 64;

    /// The slot that holds `original`, or else the free one where it would go.
    size_t SlotFor(const Object* original) const;
    void Grow();
    std::span<Entry> Slots() { return _spilled ? std::span(_spilled.get(), _capacity) : std::span(_inline); }
    std::span<const Entry> Slots() const {
        return _spilled ? std::span<const Entry>(_spilled.get(), _capacity) : std::span<const Entry>(_inline);
    }

    // A table of open addressing, by the original's address, kept at most half full.
    std::array<Entry, InlineSlots> _inline {};
    std::unique_ptr<Entry[]> _spilled;
    size_t _capacity = InlineSlots;
    size_t _count = 0;
};

/// Where `other`, an object of the same class as `whole`, holds what `whole` holds at `part`: one of its bases or its
/// members. Both share one layout, so this needs no cast.
inline void* SamePlaceIn(Object& other, const Object& whole, const void* part) {
    const auto* wholeStart = static_cast<const char*>(dynamic_cast<const void*>(&whole));
    auto* otherStart = static_cast<char*>(dynamic_cast<void*>(&other));
    return otherStart + (static_cast<const char*>(part) - wholeStart);
}

/// A default instance of the class of `original`, which is `type`, seen through the same base.
template <class Base>
Ref<Base> CreateAlike(const Base& original, const TypeInfo& type) {
    const Ref<Object> made = type.Create();
    return static_cast<Base*>(SamePlaceIn(*made, original, &original));
}

/// A deep copy of a registered plain object or asset. Scene objects are copied by `Instantiate`.
template <class T>
Ref<T> Clone(const T& original) {
    return Cloner().CloneOwned(original).template Cast<T>();
}

} // namespace Quill::Engine
