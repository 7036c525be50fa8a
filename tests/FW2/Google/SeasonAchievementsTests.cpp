#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Enum.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/TaskTarget.h"
#include "FW2/Core/Profile/Achievements/AchievementList.h"
#include "FW2/Core/Quests/Tasks/Modules/LevelEventTaskModules.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Quests/Tasks/Modules/SnapshotTaskModules.h"
#include "FW2/Core/Quests/Tasks/TaskTracker.h"
#include "FW2/Google/EpicAchievementCatalog.h"
#include "FW2/Support/GameTest.h"

#include <limits>
#include <set>

namespace Quill::FW2 {

namespace {

/// No end: a count that grows with every level played again or every day the shop opens.
constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();

/// What the sample season lets a player count up to, against what its achievements and epics ask of it. Stars are as
/// many as its levels hold, one for each star that a level's variants give; the player's level stops at the top of
/// the table; coins spent, patrons served and the days the shop is opened grow with every level played again and
/// every day.
class SeasonAchievementsTest : public Testing::GameTest {
protected:
    void SetUp() override { BootGame(); }

    static std::int64_t SeasonStars() {
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(Testing::SampleSeasonKey);
        std::int64_t stars = 0;
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
                std::set<int> given;
                for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
                    const int star = Constants::LevelVariantType::VariantForKey(variant->Key()).Star();
                    if (star >= 1 && star <= 3) {
                        given.insert(star);
                    }
                }
                stars += static_cast<std::int64_t>(given.size());
            }
        }
        return stars;
    }

    /// How far the season lets the statistic go; 0 for one that it does not count.
    static std::int64_t ReachOf(StatTracked statistic) {
        switch (statistic) {
        case StatTracked::StarsCollected:
            return SeasonStars();
        case StatTracked::FWLevel:
            return Config()->Progression()->MaxPlayerLevel();
        case StatTracked::VenueSpend:
            return Endless;
        case StatTracked::UnfullfilledPatron:
            return 0;
        }
        return 0;
    }

    /// How far what the module counts can go; 0 for a kind of count that this table does not know.
    static std::int64_t ReachOf(const Ref<ITaskModule>& module) {
        if (module.Is<StarsCompletedTaskModule>()) {
            return SeasonStars();
        }
        if (module.Is<PatronServedTaskModule>() || module.Is<PlayerLoginTaskModule>()) {
            return Endless;
        }
        return 0;
    }
};

TEST_F(SeasonAchievementsTest, TheSeasonGivesThreeStarsForEachOfItsSevenLevels) {
    EXPECT_EQ(SeasonStars(), 21);
}

TEST_F(SeasonAchievementsTest, EveryTierOfEveryAchievementAsksForNoMoreThanTheSeasonGives) {
    const Handle<AchievementList> list = Global<AssetStore>().Load<AchievementList>("config/achievements/achievements");
    ASSERT_FALSE(list->Achievements().empty());
    for (const Ref<AchievementList::FW2AchievementListItem>& achievement : list->Achievements()) {
        const std::int64_t reach = ReachOf(achievement->statTracked);
        for (const Ref<AchievementList::FW2SubAchievements>& tier : achievement->subAchievements) {
            EXPECT_LE(tier->target, reach)
                << achievement->internalId << " " << tier->name << " counts " << EnumName(achievement->statTracked);
        }
    }
}

// Each tier's target is counted after those of the tiers before it, and the platform's achievement that mirrors an
// epic shows its total as a share of all of them: so the last tier, and the achievement's 100%, ask for their sum.
TEST_F(SeasonAchievementsTest, EveryEpicsTiersAddUpToNoMoreThanTheSeasonGivesAndSoDoesItsAchievement) {
    const Handle<EpicAchievementCatalog> catalog =
        Global<AssetStore>().Load<EpicAchievementCatalog>("config/platform/epic_achievements");
    std::set<std::string> mirrored;
    for (const EpicAchievementMapping& mapping : catalog->Mappings()) {
        if (!mapping.AchievementId().empty()) {
            mirrored.insert(mapping.EpicKey());
        }
    }
    std::set<std::string> epics;
    for (const Ref<EpicDefinition>& epic : Config()->Content()->Epics()->Epics()) {
        epics.insert(epic->Key());
        const Ref<TaskTracker> tracker = epic->Config()->Tracker().As<TaskTracker>();
        ASSERT_TRUE(tracker) << epic->Key();
        std::int64_t reach = 0;
        for (const Ref<ITaskModule>& module : tracker->Modules()) {
            reach = std::max(reach, ReachOf(module));
        }
        std::int64_t sum = 0;
        for (const Ref<TaskTier>& tier : epic->Config()->Tiers()) {
            sum += tier->Target()->LongValue();
        }
        EXPECT_GT(sum, 0) << epic->Key();
        EXPECT_LE(sum, reach) << epic->Key() << (mirrored.contains(epic->Key()) ? ", mirrored by an achievement," : "")
                              << " asks for " << sum << " in all";
    }
    for (const std::string& key : mirrored) {
        EXPECT_TRUE(epics.contains(key)) << "the achievement of " << key << " mirrors an epic that the game has";
    }
    EXPECT_TRUE(mirrored.contains("stars"));
}

} // namespace

} // namespace Quill::FW2
