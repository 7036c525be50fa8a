/*
 * Finds bones, slots and attachment keys by name and gives their indices in the layout's lists.
 * The Find methods search from the front and give nothing for an unknown name; the Require methods
 * call them and throw instead, suggesting a near name.
 */
#include "Engine/Animation/Skeleton/SkeletonLayout.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/NearestName.h"

#include <fmt/format.h>

namespace Quill::Engine {

namespace {

// A negative index means that the search found nothing. 0 is a real index, so callers test the
// optional and not the number.
std::optional<int> IndexIfFound(int index) {
    return index >= 0 ? std::optional(index) : std::nullopt;
}

template <class Item>
[[noreturn]] void ThrowUnknownMember(std::string_view kind, std::string_view name, const std::vector<Item>& known) {
    const std::vector<std::string> names = Select(known, [](const Item& item) { return item.name; });
    throw FormatError(fmt::format("unknown {} \"{}\"{}", kind, name, SuggestName(name, names)));
}

} // namespace

std::optional<int> SkeletonLayout::FindBone(std::string_view name) const {
    return IndexIfFound(FindIndex(bones, [name](const SkeletonBone& bone) { return bone.name == name; }));
}

std::optional<int> SkeletonLayout::FindSlot(std::string_view name) const {
    return IndexIfFound(FindIndex(slots, [name](const SkeletonSlot& slot) { return slot.name == name; }));
}

// Different slots may use the same name, so both must match. The result counts through the keys of
// all slots: with "open" for slot 0 and then for slot 1, asking for slot 1 gives 1.
std::optional<int> SkeletonLayout::FindAttachmentKey(int slot, std::string_view name) const {
    return IndexIfFound(
        FindIndex(attachmentKeys, [&](const AttachmentKey& key) { return key.slot == slot && key.name == name; }));
}

int SkeletonLayout::RequireBone(std::string_view name) const {
    if (const std::optional<int> bone = FindBone(name)) {
        return *bone;
    }
    ThrowUnknownMember("bone", name, bones);
}

int SkeletonLayout::RequireSlot(std::string_view name) const {
    if (const std::optional<int> slot = FindSlot(name)) {
        return *slot;
    }
    ThrowUnknownMember("slot", name, slots);
}

int SkeletonLayout::RequireAttachmentKey(int slot, std::string_view name) const {
    if (const std::optional<int> key = FindAttachmentKey(slot, name)) {
        return *key;
    }
    // Narrowed to this slot's keys, so that the suggestion is not a name that only another slot
    // knows.
    ThrowUnknownMember("attachment", name, Where(attachmentKeys, [slot](const auto& key) { return key.slot == slot; }));
}

} // namespace Quill::Engine
