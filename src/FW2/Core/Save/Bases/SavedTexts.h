#pragma once

#include "FW2/Core/Save/Format/SavedValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2::SavedTexts {

// To these, an absent list is an empty one.

/// A null entry gives the empty text, so that positions are kept.
std::vector<std::string> ToVector(const SavedTextList& list);
int Count(const SavedTextList& list);
bool Contains(const SavedTextList& list, std::string_view text);
/// Makes the list present, and appends the text unless it is there already.
bool TryAdd(SavedTextList& list, std::string_view text);
/// Removes the first occurrence.
bool TryRemove(SavedTextList& list, std::string_view text);
void MakePresent(SavedTextList& list);

} // namespace Quill::FW2::SavedTexts
