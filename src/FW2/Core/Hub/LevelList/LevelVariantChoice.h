#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2::LevelVariantChoice {

/// The variant that a level is played in after `totalStars` stars: "v1", "v2", "v3" and then "v0", each replaced by
/// its hard twin where the level lacks it. Null when the level has neither.
Ref<ILevelVariant> ForStars(const Ref<ILevelDefinition>& level, int totalStars);
/// Before the level has a record, its first variant.
Ref<ILevelVariant> ForLevel(const Ref<ILevelDefinition>& level, const Ref<IChapterStandardLevelData>& levelData);

/// The variant that a level cell shows: the one at the position of the level's stars in its list, the first before it
/// has a record, and "v1" for a level without variants. Past the end of the list the key rule above chooses, and
/// then the last variant.
Constants::LevelVariantType ForCell(const Ref<ILevelDefinition>& level,
                                    const Ref<IChapterStandardLevelData>& levelData);

} // namespace Quill::FW2::LevelVariantChoice
