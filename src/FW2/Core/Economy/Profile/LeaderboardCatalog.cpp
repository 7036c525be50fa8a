/*
 * Registers the leaderboard config, its definition, the catalog and the catalog's asset with their
 * bases; none of them maps fields here.
 */
#include "FW2/Core/Economy/Profile/LeaderboardCatalog.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(LeaderboardConfig, NamedConfig);
QUILL_REGISTER(LeaderboardDefinition, LabelledDefinitionOf<LeaderboardConfig>);
QUILL_REGISTER(LeaderboardCatalog, DefinitionCatalogBase<LeaderboardDefinition>);
QUILL_REGISTER(LeaderboardCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
