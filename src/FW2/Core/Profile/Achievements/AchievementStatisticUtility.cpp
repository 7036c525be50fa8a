/*
 * Turns a tracked statistic into one number by reading the player's save, with the game config to
 * name the seasons. `TryGetValue` chooses the source, and the two helpers do the sums that span
 * several seasons.
 */
#include "FW2/Core/Profile/Achievements/AchievementStatisticUtility.h"

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

namespace {

int CountStars(const IPlayerSaveData& save) {
    int stars = 0;
    // Walks the seasons held in the save, so the config has no say in which stars count.
    for (const Ref<ISeasonSaveData>& season : save.Progress()->Seasons()) {
        for (const Ref<IChapterSaveData>& chapter : season->Chapters()) {
            for (const auto& level : chapter->Levels()) {
                stars += level->TotalStars();
            }
        }
    }
    return stars;
}

int CountCoinsSpent(const IGameConfig& config, IPlayerSaveData& save) {
    int coins = 0;
    // Walks the config's seasons instead: coins spent in a season that the config does not define
    // are left out.
    for (const Ref<SeasonDefinition>& season : config.Content()->Seasons()->Definitions()) {
        coins += save.Inventory()->CountConsumedCoinsForSeason(season);
    }
    return coins;
}

} // namespace

bool AchievementStatisticUtility::TryGetValue(StatTracked statistic, const IGameConfig& config, IPlayerSaveData& save,
                                              int& value) {
    switch (statistic) {
    case StatTracked::VenueSpend:
        value = CountCoinsSpent(config, save);
        return true;
    case StatTracked::StarsCollected:
        value = CountStars(save);
        return true;
    case StatTracked::FWLevel:
        value = save.Level();
        return true;
    case StatTracked::UnfullfilledPatron:
        // `value` stays as the caller set it.
        return false;
    }
    // The switch names every enumerator, so this is reached just for a number outside the enum.
    return false;
}

} // namespace Quill::FW2
