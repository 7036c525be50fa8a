#include "Engine/Core/Json.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// What a save holds that an act of the player can spend or grant, each under a name of its own.
using ActStanding = std::map<std::string, int>;

ActStanding ActStandingOf(const Ref<IPlayerSaveData>& save) {
    ActStanding standing;
    standing["level"] = save->Level();
    for (const Ref<IPlayerResourceData>& resource : save->Inventory()->Resources()) {
        standing["inventory " + resource->Key()] = resource->Quantity();
    }
    for (const Ref<PatronSaveData>& patron : save->Inventory()->Patrons()) {
        standing["patron " + patron->Key() + " level"] = patron->Level();
        standing["patron " + patron->Key() + " tokens"] = patron->CurrentTokens();
    }
    for (const Ref<PlayerAvatarData>& avatar : save->Inventory()->Avatars()) {
        standing["avatar " + avatar->Key()] = 1;
    }
    for (const Ref<EpicSaveData>& epic : save->Progress()->Epics()) {
        int claimed = 0;
        for (const Ref<ITaskTierData>& tier : epic->Tiers()) {
            claimed += tier->IsClaimed() ? 1 : 0;
        }
        standing["epic " + epic->Key() + " claimed tiers"] = claimed;
    }
    int unpackables = 0;
    for ([[maybe_unused]] const auto& asset : save->Inventory()->Assets()) {
        ++unpackables;
    }
    standing["unpackables"] = unpackables;
    int transactions = 0;
    for ([[maybe_unused]] const auto& transaction : save->Ledger()->Transactions()) {
        ++transactions;
    }
    standing["transactions"] = transactions;
    Ref<DailyLoginTriggerData> login;
    if (save->Triggers()->TryGetTrigger("daily_login", login)) {
        standing["login claimed day"] = login->LastClaimedDailyLoginRewardIndexSinceLastRefresh();
    }
    Ref<DailyPartyTriggerData> party;
    if (save->Triggers()->TryGetTrigger("daily_party", party)) {
        standing["free parties"] = party->FreePotluckUsesSinceLastRefresh();
    }
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    if (save->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c01", chapter)) {
        for (const Ref<IChapterResourceData>& resource : chapter->Resources()) {
            standing["venue " + resource->Key()] = resource->Quantity();
        }
        for (const Ref<ToolSaveData>& tool : chapter->Tools()) {
            standing["tool " + tool->Key()] = tool->Level();
        }
        int decorations = 0;
        for ([[maybe_unused]] const auto& decoration : chapter->Decorations()) {
            ++decorations;
        }
        standing["decorations"] = decorations;
        standing["open locks"] = chapter->HighestUnlockedLevelLockNumber();
        for (const Ref<ChapterQuestSaveData>& quest : chapter->Quests()) {
            int claimed = 0;
            for (const Ref<ITaskTierData>& tier : quest->Tiers()) {
                claimed += tier->IsClaimed() ? 1 : 0;
            }
            standing["quest " + quest->Key() + " claimed tiers"] = claimed;
        }
    }
    return standing;
}

/// Each name whose value differs between the two, with both values.
std::string ActDifferences(const ActStanding& from, const ActStanding& to) {
    std::set<std::string> names;
    for (const auto& [name, value] : from) {
        names.insert(name);
    }
    for (const auto& [name, value] : to) {
        names.insert(name);
    }
    std::string text;
    for (const std::string& name : names) {
        const auto before = from.find(name);
        const auto after = to.find(name);
        const int a = before == from.end() ? 0 : before->second;
        const int b = after == to.end() ? 0 : after->second;
        if (a != b) {
            text += name + " " + std::to_string(a) + "->" + std::to_string(b) + "; ";
        }
    }
    return text.empty() ? "nothing" : text;
}

int ActValueIn(const ActStanding& standing, const std::string& name) {
    const auto found = standing.find(name);
    return found == standing.end() ? 0 : found->second;
}

/// An act of the player that spends and grants, played from a save laid out for it.
struct ActRoad {
    const char* name;
    /// Lays out the player in the test's game, which then saves it.
    std::function<void()> prepare;
    /// The play up to the press, from the folder of the kills' plays.
    const char* reach;
    /// The play that reaches the press and makes the act once, until the screen is at rest.
    const char* act;
    /// The beginnings of the names of what the act spends and what it grants, which move together or not at all.
    std::vector<std::string> names;
    /// Where what the act grants may wait for the next start, as a purchase paid and cut short or a chest not yet
    /// opened does: the play of that start, the next day, after the act's end and after each kill alike.
    const char* landing = nullptr;
};

/// A player past the first session, who has seen the first venue last.
void ActPlayerPastTheFirstSession() {
    PassFirstSession();
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
}

void SetActCoins(int coins) {
    GameTest::Save()->Inventory()->SetCoinsForSeason(
        GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), coins);
}

const ActRoad ActRoads[] = {
    {"TheDaysLoginClaim",
     ActPlayerPastTheFirstSession,
     "login-reach",
     "login-claim",
     {"login claimed day", "inventory mana_global"}},
    {"TheCalendarsChest",
     [] {
         ActPlayerPastTheFirstSession();
         // The sixth day claimed on an earlier day, so that the calendar offers the seventh, its chest.
         PassTodaysLoginCalendar();
         GameTest::Save()
             ->Triggers()
             ->GetTrigger("daily_login")
             .Cast<DailyLoginTriggerData>()
             ->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(5);
     },
     "login-reach",
     "calendar-chest",
     {"login claimed day", "unpackables", "inventory "}},
    {"TheMarketsBundle",
     ActPlayerPastTheFirstSession,
     "to-the-market",
     "market-bundle",
     {"store ", "inventory gem", "inventory coin", "unpackables"},
     "next-days-calendar"},
    {"AToolsLevelUp",
     [] {
         ActPlayerPastTheFirstSession();
         Ref<IChapterStandardLevelData> firstLevel;
         GameTest::ChapterSave()->InitializeLevel(GameTest::Chapter()->Config()->GetLevel("l01"), firstLevel);
         firstLevel->SetTotalStars(1);
         for (const char* key : {"cauldron", "mortar"}) {
             Ref<IToolSaveData> record;
             GameTest::ChapterSave()->InitializeTool(GameTest::Chapter()->Config()->Tools()->GetTool(key), record);
             record->SetLevel(1);
         }
         SetActCoins(100);
     },
     "to-the-hub",
     "tool-level-up",
     {"inventory coin", "tool mortar", "venue fame", "inventory xp"}},
    {"ADecorationsPurchase",
     ActPlayerPastTheFirstSession,
     "to-the-hub",
     "decoration-purchase",
     {"decorations", "inventory coin", "inventory gem", "venue fame", "inventory xp", "level"}},
    {"AnAppetizersPurchase",
     [] {
         ActPlayerPastTheFirstSession();
         SetActCoins(0);
     },
     "to-the-level-list",
     "appetizer-purchase",
     {"venue appetizer", "inventory coin", "inventory gem"}},
    {"ManaBought",
     [] {
         ActPlayerPastTheFirstSession();
         SetActCoins(87);
         GameTest::Save()->Inventory()->SetResource(GameTest::Config()->Content()->UniversalMana(), 8);
         GameTest::Save()->Inventory()->SetResource(GameTest::Config()->Content()->UniversalGem(), 25);
     },
     "to-the-level-list",
     "buy-mana",
     {"inventory coin", "inventory gem", "inventory mana_global"}},
    {"APatronsLevelUp",
     [] {
         ActPlayerPastTheFirstSession();
         const Ref<IGameConfig> config = GameTest::Config();
         const Ref<PatronCatalog> patrons = config->Content()->Patrons();
         const Ref<IPatronSaveData> maple = GameTest::Save()->Inventory()->AcquirePatron(
             config->Progression(), patrons->GetDefinition("maple"), &IAcquisitionChannel::Default);
         maple->SetCurrentTokens(5);
         SetActCoins(30);
         GameTest::Save()->Inventory()->SetResource(config->Content()->UniversalGem(), 200);
     },
     "to-the-hub",
     "patron-level-up",
     {"inventory coin", "inventory gem", "patron maple"}},
    {"TheLevelLockChest",
     [] {
         ActPlayerPastTheFirstSession();
         for (const char* levelKey : {"l01", "l02"}) {
             Ref<IChapterStandardLevelData> level;
             GameTest::ChapterSave()->InitializeLevel(GameTest::Chapter()->Config()->GetLevel(levelKey), level);
             level->SetTotalStars(1);
         }
         GameTest::ChapterSave()->SetResource(GameTest::Chapter()->Config()->UnlockKey(), 2);
     },
     "to-the-lock-chest",
     "level-lock-chest",
     {"venue key", "open locks", "inventory gem"}},
    {"APartysDraw",
     ActPlayerPastTheFirstSession,
     "to-the-hub",
     "party-draw",
     {"inventory ad_ticket", "inventory luck", "patron "}},
    {"AQuestsClaim",
     [] {
         ActPlayerPastTheFirstSession();
         const Ref<QuestDefinition> definition = GameTest::Chapter()->Config()->Quests()->GetQuest("regulars");
         Ref<IChapterQuestData> quest;
         GameTest::ChapterSave()->InitializeQuest(definition, quest);
         quest->SetTotalProgress(30);
         for (int index = 0; index < 2; ++index) {
             Ref<IQuestTierData> tier;
             quest->InitializeTier(definition->Config()->GetTier(index), tier);
             tier->SetIsClaimed(true);
         }
     },
     "to-the-hub",
     "quest-claim",
     {"quest regulars", "inventory gem"}},
    {"AnEpicsClaim",
     [] {
         ActPlayerPastTheFirstSession();
         // "login" at its first tier, which pays gems, and "stars" at its second, which pays an avatar.
         for (const auto& [key, total, claimedTiers] : {std::tuple("login", 3, 0), std::tuple("stars", 8, 1)}) {
             const Ref<EpicDefinition> definition = GameTest::Config()->Content()->Epics()->GetEpic(key);
             Ref<IEpicSaveData> epic;
             GameTest::Save()->Progress()->InitializeEpic(definition, epic);
             epic->SetTotalProgress(total);
             for (int index = 0; index < claimedTiers; ++index) {
                 Ref<IEpicTierData> tier;
                 epic->InitializeTier(definition->Config()->GetTier(index), tier);
                 tier->SetIsClaimed(true);
             }
         }
     },
     "to-the-hub",
     "epic-claim",
     {"epic ", "avatar "}},
};

/// The kills of each road are shared between tests, which run side by side.
constexpr int KillShares = 2;
/// The changes to the user folder of one save of the slot: its data and meta files, their backups and temporary files.
constexpr int SaveChanges = 34;

/// The game itself, killed before each change to its user folder that an act of the player makes, from the press to
/// the screen's rest, and started again: what the act spent and what it granted are on disk together or not at all.
class ProgramKilledActTest : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        BootGame();
        Road().prepare();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        // The local store charges what the market sells.
        Files::WriteText(UserFolder() + "/Store/outcome.txt", "Success");
        Step(2);
    }

    static const struct ActRoad& Road() { return ActRoads[std::get<0>(GetParam())]; }

    std::vector<std::string> CommandLine(const std::string& play, const char* now = "2030-03-04T09:00:00Z") const {
        return {ProgramPath(),
                "--content-dir",
                SourcePath("content"),
                "--user-dir",
                UserFolder(),
                "--size",
                "540x960",
                "--seed",
                "1",
                "--now",
                now,
                "--play",
                play,
                "--headless"};
    }

    /// The next day's start, where the road has one.
    void Land() {
        if (Road().landing) {
            ChildProcess landing(CommandLine(PlayPath(Road().landing), "2030-03-05T09:00:00Z"),
                                 UserFolder() + ".landed");
            ASSERT_EQ(landing.Wait(), 0) << landing.Output();
        }
    }

    static std::string PlayPath(const std::string& name) { return SourcePath("tests/plays/killed/" + name + ".play"); }

    /// What the slot holds, and each transaction of the local store by its product: 1 paid, 2 finished too.
    ActStanding OnDisk() {
        const Ref<IPlayerSaveData> save = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        if (!save) {
            ADD_FAILURE() << "the slot does not load";
            return {};
        }
        ActStanding standing = ActStandingOf(save);
        const std::string store = UserFolder() + "/Store/transactions.json";
        if (Files::Exists(store)) {
            const Json transactions = Json::Parse(Files::ReadText(store));
            for (const Json& transaction : transactions.At("transactions").Items()) {
                standing["store " + transaction.At("productId").AsString()] =
                    transaction.At("finished").AsBool() ? 2 : 1;
            }
        }
        return standing;
    }
};

TEST_P(ProgramKilledActTest, KeepsWhatItSpentAndWhatItGrantedTogether) {
    const int share = std::get<1>(GetParam());
    const ActStanding laidOut = OnDisk();
    const std::string start = UserFolder() + ".start";
    CopyUserFolderTo(start);
    const auto run = [&](const std::string& play) {
        LayOutUserFolderFrom(start);
        ChildProcess counted(CommandLine(PlayPath(play)), UserFolder() + ".counted", ChildProcess::Watch::FileChanges);
        const int changes = counted.CountFileChanges(UserFolder());
        EXPECT_EQ(counted.Wait(), 0) << counted.Output();
        return changes;
    };
    // The act begins with the press: what the play reaching it changes, and where the save stands then, is its start.
    const int reached = run(Road().reach);
    Land();
    const ActStanding before = OnDisk();
    const int changes = run(Road().act);
    Land();
    const ActStanding after = OnDisk();
    std::cout << Road().name << ": " << changes << " file changes, " << reached << " in the reach's own run; "
              << ActDifferences(before, after) << "\n";
    const auto isTheActs = [&](const std::string& name) {
        return std::ranges::any_of(Road().names,
                                   [&](const std::string& beginning) { return name.starts_with(beginning); });
    };
    std::set<std::string> moved;
    for (const ActStanding* standing : {&before, &after}) {
        for (const auto& [name, value] : *standing) {
            if (isTheActs(name) && ActValueIn(before, name) != ActValueIn(after, name)) {
                moved.insert(name);
            }
        }
    }
    ASSERT_GE(moved.size(), 2u) << "the act spends and grants";

    int kills = 0;
    // The reach's own run may save once more as the game quits, which the act's run does after the act.
    for (int change = std::max(1, reached - SaveChanges) + share; change <= changes; change += KillShares) {
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        LayOutUserFolderFrom(start);
        {
            ChildProcess game(CommandLine(PlayPath(Road().act)), UserFolder() + ".killed",
                              ChildProcess::Watch::FileChanges);
            ASSERT_TRUE(game.HoldBeforeFileChange(UserFolder(), change));
            ASSERT_TRUE(game.Kill());
        }
        ++kills;
        Land();
        Restart();
        BootGame();
        const ActStanding killed = OnDisk();
        // Each name that the act moves stands where it stood before the press, or each stands where the whole act
        // left it; what the reach and the screens on the way move may stand either way. Killed in the reach, before
        // its last save, each may still stand as the test laid it out.
        const auto isAsIn = [&](const ActStanding& standing) {
            return std::ranges::all_of(
                moved, [&](const std::string& name) { return ActValueIn(killed, name) == ActValueIn(standing, name); });
        };
        EXPECT_TRUE(isAsIn(before) || isAsIn(after) || (change <= reached && isAsIn(laidOut)))
            << "from before the press: " << ActDifferences(before, killed)
            << "\nfrom the act's end: " << ActDifferences(after, killed);
    }
    std::cout << Road().name << ": killed " << kills << " times.\n";
    for (const std::string& leftover :
         {start, UserFolder() + ".counted", UserFolder() + ".counted.folder", UserFolder() + ".killed",
          UserFolder() + ".killed.folder", UserFolder() + ".landed", UserFolder() + ".landed.folder"}) {
        std::filesystem::remove_all(leftover);
    }
}

INSTANTIATE_TEST_SUITE_P(ActRoads, ProgramKilledActTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(ActRoads))),
                                          testing::Range(0, KillShares)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(ActRoads[std::get<0>(info.param)].name) + "Share" +
                                    std::to_string(std::get<1>(info.param) + 1);
                         });

} // namespace

} // namespace Quill::Testing
