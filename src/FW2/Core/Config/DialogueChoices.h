#pragma once

#include "FW2/Core/Config/Dialogue/DialogueSlot.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The names that an authoring tool offers for the fields of a story, from the running game's collections. A missing
/// collection offers none.
namespace DialogueChoices {

std::vector<std::string> SelectCharacter();
/// Nothing for a character that is not in the cast.
std::optional<std::vector<std::string>> SelectAnimation(const DialogueSlot& slot);
std::vector<std::string> SelectBackground();
std::vector<std::string> SelectForeground();
std::vector<std::string> SelectInteractables();

} // namespace DialogueChoices

} // namespace Quill::FW2
