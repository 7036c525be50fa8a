#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"

namespace Quill::FW2::RequirementUtility {

/// Checks one requirement against the active save. Whatever has no record there fails, and so does a missing season or
/// chapter.

bool EvaluateLevelRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter,
                              const Ref<LevelRequirementConfig>& levelRequirement);
bool EvaluateFameRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter,
                             const Ref<FameRequirementConfig>& fameRequirement);
bool EvaluateChapterRequirement(const Ref<ISeasonConfig>& season,
                                const Ref<ChapterRequirementConfig>& chapterRequirement);
/// Whether the player has reached that chapter.
bool EvaluateChapterRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter);
bool EvaluatePatronRequirement(const Ref<PatronRequirementConfig>& patronRequirement);

} // namespace Quill::FW2::RequirementUtility
