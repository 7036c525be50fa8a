/*
 * Lets callers use a list that may be absent, with entries that may be null, as a plain list of
 * texts; reading and removing never create it.
 */
#include "FW2/Core/Save/Bases/SavedTexts.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2::SavedTexts {

std::vector<std::string> ToVector(const SavedTextList& list) {
    if (!list) {
        return {};
    }
    return Select(*list, [](const SavedText& text) { return text.value_or(""); });
}

int Count(const SavedTextList& list) {
    return list ? Engine::Count(*list) : 0;
}

bool Contains(const SavedTextList& list, std::string_view text) {
    return list && Engine::Contains(*list, text);
}

bool TryAdd(SavedTextList& list, std::string_view text) {
    MakePresent(list);
    return AddUnique(*list, std::string(text));
}

bool TryRemove(SavedTextList& list, std::string_view text) {
    // Removing the last text leaves the list present but empty.
    return list && Remove(*list, text);
}

void MakePresent(SavedTextList& list) {
    if (!list) {
        list.emplace();
    }
}

} // namespace Quill::FW2::SavedTexts
