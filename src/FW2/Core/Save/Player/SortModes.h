#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

// The orders of the roster's two tabs. Saves store these as numbers: never reorder or renumber them.

enum class PatronSortMode { Alphabetical, Rarity, Level };
QUILL_ENUM(PatronSortMode, Alphabetical, Rarity, Level);

enum class WorkerSortMode { Alphabetical, Mana, Location, Level };
QUILL_ENUM(WorkerSortMode, Alphabetical, Mana, Location, Level);

} // namespace Quill::FW2
