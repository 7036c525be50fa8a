#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"

namespace Quill::FW2::LevelManaCheck {

/// Whether a level of the chapter may start with workers that cost `cost` mana, spending what it takes: nothing while
/// infinite mana lasts, else the universal mana when it covers the cost, else the chapter's own mana of the last
/// visited season. A spend, even of 0, requests a save. `season` is not used.
bool CheckManaCost(const Ref<IChapterDefinition>& chapter, const Ref<ISeasonDefinition>& season, int cost);

} // namespace Quill::FW2::LevelManaCheck
