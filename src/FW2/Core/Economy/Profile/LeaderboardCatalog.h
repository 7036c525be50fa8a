#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A leaderboard, for which the player's save can keep a record.
class LeaderboardConfig final : public NamedConfig {};

/// A leaderboard in the game's catalog.
class LeaderboardDefinition final : public LabelledDefinitionOf<LeaderboardConfig> {};

/// The game's leaderboards.
class LeaderboardCatalog final : public DefinitionCatalogBase<LeaderboardDefinition> {
public:
    const std::vector<Ref<LeaderboardDefinition>>& Leaderboards() const { return Definitions(); }
    bool TryGetLeaderboard(std::string_view key, Ref<LeaderboardDefinition>& leaderboard) const {
        return TryGetDefinition(key, leaderboard);
    }
    Ref<LeaderboardDefinition> GetLeaderboard(std::string_view key) const { return GetDefinition(key); }
};

using LeaderboardCatalogAsset = DefinitionCatalogAssetBase<LeaderboardCatalog>;

} // namespace Quill::FW2
