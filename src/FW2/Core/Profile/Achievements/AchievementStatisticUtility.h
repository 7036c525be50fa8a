#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Profile/Achievements/AchievementList.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The player's own value of a statistic that achievements follow, counted from the save as the rest of the game
/// counts it: the stars won, as the profile counts them, the coins spent in every season's venues, the player's level.
class AchievementStatisticUtility final {
public:
    /// False for a statistic that the save keeps no count of, such as the patrons who left unserved.
    static bool TryGetValue(StatTracked statistic, const IGameConfig& config, IPlayerSaveData& save, int& value);
};

} // namespace Quill::FW2
