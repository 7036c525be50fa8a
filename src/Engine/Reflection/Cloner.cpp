#include "Engine/Reflection/Cloner.h"

#include "Engine/Reflection/Codec.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Quill::Engine {

/// How to copy the described fields of a whole instance of one class: where each lies from the instance's start, with
/// plain values that lie side by side copied as one run of bytes. Every whole object of a class has the same layout,
/// bases and all, so this is worked out once, from the first instance copied, instead of walking the descriptions and
/// their casts to each base for every field of every copy.
struct CopyPlan {
    enum class Kind : uint8_t { Bytes, Field, BeforeSave };

    struct Step {
        Kind kind = Kind::Field;
        size_t offset = 0;
        /// For `Bytes`.
        size_t size = 0;
        const Codec* codec = nullptr;
        TypeInfo::Hook hook = nullptr;
    };

    struct AfterLoad {
        size_t offset = 0;
        TypeInfo::Hook hook = nullptr;
    };

    std::vector<Step> steps;
    std::vector<AfterLoad> afterLoads;
};

namespace {

size_t OffsetIn(const void* whole, const void* part) {
    return static_cast<size_t>(static_cast<const char*>(part) - static_cast<const char*>(whole));
}

/// The steps in the order of a walk of the descriptions, the most basic class first: each one's `BeforeSave`, then its
/// fields; and after all of them every `AfterLoad`.
const CopyPlan* PlanFor(const TypeInfo& type, const void* instance) {
    // Kept for the whole process, as the descriptions are.
    auto* plan = new CopyPlan();
    void* whole = const_cast<void*>(instance);
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        void* part = ancestor.Locate(whole);
        if (ancestor.description->beforeSave) {
            plan->steps.push_back({.kind = CopyPlan::Kind::BeforeSave,
                                   .offset = OffsetIn(whole, part),
                                   .hook = ancestor.description->beforeSave});
        }
        for (const FieldInfo& field : ancestor.description->fields) {
            const size_t offset = OffsetIn(whole, field.locate(part));
            const size_t size = field.codec->PlainSize();
            CopyPlan::Step* last = plan->steps.empty() ? nullptr : &plan->steps.back();
            if (size == 0) {
                plan->steps.push_back({.kind = CopyPlan::Kind::Field, .offset = offset, .codec = field.codec});
            } else if (last && last->kind == CopyPlan::Kind::Bytes && last->offset + last->size == offset) {
                last->size += size;
            } else {
                plan->steps.push_back({.kind = CopyPlan::Kind::Bytes, .offset = offset, .size = size});
            }
        }
    }
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        if (ancestor.description->afterLoad) {
            plan->afterLoads.push_back({OffsetIn(whole, ancestor.Locate(whole)), ancestor.description->afterLoad});
        }
    }
    return plan;
}

size_t SlotOf(const Object* original, size_t capacity) {
    // Fibonacci hashing: the address's low bits are alike for objects of one pool.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(original)) * 0x9e3779b97f4a7c15ull;
    return static_cast<size_t>(bits >> (64 - std::countr_zero(capacity)));
}

} // namespace

void Cloner::Pair(const Object& original, Object& copy) {
    size_t index = SlotFor(&original);
    if (!Slots()[index].original) {
        if ((_count + 1) * 2 > _capacity) {
            Grow();
            index = SlotFor(&original);
        }
        ++_count;
    }
    Slots()[index] = {&original, &copy};
}

Object* Cloner::Counterpart(Object* object) const {
    const Entry& entry = Slots()[SlotFor(object)];
    return entry.original ? entry.copy : object;
}

size_t Cloner::SlotFor(const Object* original) const {
    const std::span<const Entry> slots = Slots();
    size_t index = SlotOf(original, _capacity);
    while (slots[index].original && slots[index].original != original) {
        index = (index + 1) & (_capacity - 1);
    }
    return index;
}

void Cloner::Grow() {
    const std::span<const Entry> old = Slots();
    const size_t capacity = _capacity * 2;
    auto slots = std::make_unique<Entry[]>(capacity);
    for (const Entry& entry : old) {
        if (!entry.original) {
            continue;
        }
        size_t index = SlotOf(entry.original, capacity);
        while (slots[index].original) {
            index = (index + 1) & (capacity - 1);
        }
        slots[index] = entry;
    }
    _spilled = std::move(slots);
    _capacity = capacity;
}

void Cloner::CopyFields(const TypeInfo& type, const void* from, void* to) {
    if (!type._copyPlan) {
        type._copyPlan = PlanFor(type, from);
    }
    const auto* source = static_cast<const char*>(from);
    auto* destination = static_cast<char*>(to);
    for (const CopyPlan::Step& step : type._copyPlan->steps) {
        switch (step.kind) {
        case CopyPlan::Kind::Bytes:
            std::memcpy(destination + step.offset, source + step.offset, step.size);
            break;
        case CopyPlan::Kind::Field:
            step.codec->Copy(*this, source + step.offset, destination + step.offset);
            break;
        case CopyPlan::Kind::BeforeSave:
            step.hook(const_cast<char*>(source) + step.offset);
            break;
        }
    }
    for (const CopyPlan::AfterLoad& afterLoad : type._copyPlan->afterLoads) {
        afterLoad.hook(destination + afterLoad.offset);
    }
}

void Cloner::CopyFields(const Object& from, Object& to) {
    CopyFields(from.GetType(), dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to));
}

Ref<Object> Cloner::CloneOwned(const Object& original) {
    if (const Entry& known = Slots()[SlotFor(&original)]; known.original) {
        return known.copy;
    }
    const TypeInfo& type = original.GetType();
    const Ref<Object> copy = type.Create();
    Pair(original, *copy);
    CopyFields(type, dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.Get()));
    return copy;
}

} // namespace Quill::Engine
