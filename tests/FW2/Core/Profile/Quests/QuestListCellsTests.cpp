/*
 * Opens a venue's quest screen and checks what its cells show, in which order, and what a tap on
 * Claim does to the save, the coins and the completion event. Quest() writes records into the
 * chapter's save before Open() loads the screen and finds its data source. Containers() then gives
 * the containers in list order, and Shown() and TextOf() reduce one to strings that can be
 * compared. Every test that claims first sets the last visited season and chapter. A derived
 * fixture swaps one reward in the content to make a claim fail.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/Quests/QuestCellContainer.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"
#include "FW2/Core/Profile/Quests/QuestListDataProvider.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Support/GameTest.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Testing {

namespace {

using Constants::QuestState;

// The first venue's quest screen, as the hub opens it. Its quests: "regulars" (5, 15 and 30 patrons served; coins,
// coins, then 5 gems), "warm_hearts" (locked until a star on level 1) and "good_word" (locked until a star on level 2;
// experience and fame).
class QuestListCellsTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        ChapterSave();
    }

    // Makes a quest's record with the given total and its first claimedTiers tiers claimed.
    // Quest("regulars", 30, 2) claims the tiers of 5 and 15 and leaves the one of 30 reached but
    // unclaimed.
    static Ref<IChapterQuestData> Quest(const std::string& key, std::int64_t total, int claimedTiers) {
        const Ref<QuestDefinition> definition = Chapter()->Config()->Quests()->GetQuest(key);
        Ref<IChapterQuestData> quest;
        ChapterSave()->InitializeQuest(definition, quest);
        quest->SetTotalProgress(total);
        for (int index = 0; index < claimedTiers; ++index) {
            Ref<IQuestTierData> tier;
            quest->InitializeTier(definition->Config()->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
        return quest;
    }

    void Open() {
        // Null season and chapter leave the choice to the screen, which comes up on the first
        // venue here. The test of a venue without quests passes both itself.
        VenueQuestSceneController::LoadVenueQuestScene(New<VenueQuestSceneOptions>(nullptr, nullptr));
        Handle<VenueQuestSceneController> screen;
        // The controller is searched for again on each step, because it does not exist until its
        // scene has loaded.
        ASSERT_TRUE(StepUntil([&screen] {
            screen = Global<SceneManager>().FindComponent<VenueQuestSceneController>();
            return screen && screen->IsInitialized();
        }));
        StepSeconds(0.5f);
        _source = Find<QuestDataSource>("Screen/Quests");
    }

    /// The containers in list order.
    std::vector<Handle<QuestCellContainer>> Containers() const {
        std::vector<Handle<QuestCellContainer>> containers;
        for (const Handle<IUICell>& cell : _source->Cells()) {
            // The cell stands for the entry and holds its quest data; the container is the scene
            // object that displays it. Tests of order read the cells, tests of looks the
            // containers.
            containers.push_back(cell->Container().As<QuestCellContainer>());
        }
        return containers;
    }

    Handle<QuestDataSource> _source;
};

/// What a container shows: the active parts of its template among those the states switch, and its texts.
std::string Shown(const Handle<QuestCellContainer>& container) {
    std::string shown;
    // The names come out in the order of this array, each followed by a space, so expected strings
    // end in one. The four state parts stand first, so the start of the string tells the state.
    for (const char* part : {"Progress", "Claim", "Completed", "Locked", "Trophies/Bronze", "Trophies/Silver",
                             "Trophies/Gold", "Rewards/Xp", "Rewards/Fame", "Rewards/Unique/Icons"}) {
        if (container->GetObject()->FindChild(part)->IsActiveSelf()) {
            shown += std::string(part) + " ";
        }
    }
    return shown;
}

std::string TextOf(const Handle<QuestCellContainer>& container, const char* part) {
    return container->GetObject()->FindChild(part)->GetComponent<Text>()->GetText();
}

TEST_F(QuestListCellsTest, EachContainerShowsItsQuestsStateTierAndRewards) {
    Quest("regulars", 30, 2);
    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l02"), level);
    // This star opens "good_word". Level 1 gets none, so "warm_hearts" stays locked and the list
    // has one claimable, one open and one locked quest.
    level->SetTotalStars(1);
    Open();
    const std::vector<Handle<QuestCellContainer>> containers = Containers();
    ASSERT_EQ(containers.size(), 3u);

    EXPECT_EQ(TextOf(containers[0], "Title"), "Making Regulars") << "the claimable quest comes first";
    // Bronze and silver stand for the two claimed tiers; gold is reached but shows only once it is
    // claimed.
    EXPECT_EQ(Shown(containers[0]), "Claim Trophies/Bronze Trophies/Silver Rewards/Unique/Icons ");
    EXPECT_EQ(TextOf(containers[0], "Progress/Label"), "30/30");

    EXPECT_EQ(TextOf(containers[1], "Title"), "Word Gets Around") << "opened by its star on the second level";
    EXPECT_EQ(Shown(containers[1]), "Progress Rewards/Xp Rewards/Fame ");
    EXPECT_EQ(TextOf(containers[1], "Progress/Label"), "0/2") << "without a record the total is 0";
    EXPECT_EQ(TextOf(containers[1], "Rewards/Xp/Amount"), "40");
    EXPECT_EQ(TextOf(containers[1], "Rewards/Fame/Amount"), "10");
    EXPECT_FALSE(containers[1]->IsLocked());

    EXPECT_EQ(TextOf(containers[2], "Title"), "Warm Hearts");
    // "Locked" comes after the other three states in Shown(), so finding it at the start also
    // proves that those are off.
    EXPECT_EQ(Shown(containers[2]).substr(0, 7), "Locked ");
    EXPECT_EQ(TextOf(containers[2], "Locked/Details"), "Earn a star on level 1 to open this quest.");
    EXPECT_TRUE(containers[2]->IsLocked());

    // 2 / 9 = 0.222, shown as 22%. The gold tier of "regulars" is reached but not claimed, so it
    // does not count yet.
    EXPECT_EQ(Find<Text>("Screen/Panel/Total/Percent")->GetText(), "22%") << "2 of 9 tier steps";
    EXPECT_EQ(Find<Text>("Screen/Panel/Total/Caption")->GetText(), "Trophies won: 2/9")
        << "the caption counts what the bar and its percentage count: the two trophies of the claimed tiers";
}

TEST_F(QuestListCellsTest, ATiersRewardShowsItsIconHoweverOftenTheListIsRefreshedAsTheIconComes) {
    // With 30 served and one tier claimed, silver can be claimed at once and gold right after it.
    Quest("regulars", 30, 1);
    Open();
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    const Handle<QuestCellContainer> top = Containers()[0];
    ASSERT_EQ(TextOf(top, "Title"), "Making Regulars");
    // The silver tier's claim brings the gold tier's 5 gems, whose icon this container has never loaded; the list is
    // refreshed again before the icon has come.
    top->OnClaimClick(nullptr);
    _source->ReloadQuestDataCells();
    StepSeconds(0.5f);
    ASSERT_EQ(TextOf(top, "Rewards/Unique/Amount"), "5");
    std::string shown;
    // Gathers every icon that is really visible, so an icon left over from the coin reward would
    // fail the comparison as surely as a missing gem would.
    for (const auto& [id, icon] : top->IconReferences()) {
        shown += icon && icon->IsActiveInHierarchy() ? id + " " : "";
    }
    EXPECT_EQ(shown, "templates/rewards/icons/Gem ") << "the 5 says what it counts";
}

TEST_F(QuestListCellsTest, ATierIsClaimedOnceAndOnlyOnceItsTargetIsReached) {
    // Exactly the first tier's target of 5, so that tier can be claimed and the next, at 15,
    // cannot.
    const Ref<IChapterQuestData> regulars = Quest("regulars", 5, 0);
    const Ref<QuestConfig> config = Chapter()->Config()->Quests()->GetQuest("regulars")->Config();
    const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    int completed = 0;
    Subscriptions subscriptions;
    // The callback writes to the local counter; the subscriptions are declared after it and so are
    // destroyed before it.
    subscriptions += GameSessionEventBroadcaster::Subscribe<OnVenueQuestCompleted>(
        this, [&completed](const OnVenueQuestCompleted& /*e*/) { ++completed; });
    Open();
    const Handle<QuestCellContainer> top = Containers()[0];

    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    top->OnClaimClick(nullptr);
    Ref<IQuestTierData> first;
    ASSERT_TRUE(regulars->TryGetTier(config->GetTier(0), first));
    EXPECT_TRUE(first->IsClaimed());
    EXPECT_TRUE(first->ClaimedUTC());
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), 25);
    // The total of 5 is kept across the claim; only the target moves on, from 5 to 15.
    EXPECT_EQ(TextOf(top, "Progress/Label"), "5/15") << "the same container now shows the quest's next tier";

    top->OnClaimClick(nullptr);
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), 25) << "the next tier is not reached";
    Ref<IQuestTierData> second;
    // Showing the next tier has already made its record, so the lookup succeeds though nothing was
    // claimed.
    ASSERT_TRUE(regulars->TryGetTier(config->GetTier(1), second));
    EXPECT_FALSE(second->IsClaimed());
    EXPECT_EQ(completed, 0) << "only the last tier completes the quest";

    // Skips ahead by writing the save directly: with silver marked as claimed and 30 served, the
    // reload brings the last tier to the same container, and the next tap completes the quest.
    regulars->SetTotalProgress(30);
    second->SetIsClaimed(true);
    _source->ReloadQuestDataCells();
    top->OnClaimClick(nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(top), "Completed Trophies/Bronze Trophies/Silver Trophies/Gold Rewards/Unique/Icons ")
        << "the completed quest stays where it was tapped";
    EXPECT_EQ(TextOf(top, "Completed/Best"), "30");
}

TEST_F(QuestListCellsTest, AClaimLeavesEveryQuestWhereItWasUntilTheListIsMadeAgain) {
    Quest("regulars", 30, 2);
    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l02"), level);
    level->SetTotalStars(1);
    // The total of 2 meets the first target of 2, so this quest can be claimed as well and the
    // test has two claims in a row.
    Quest("good_word", 2, 0);
    Open();
    // In the order of the cells, by the quests that they hold.
    const auto titles = [this] {
        std::string titles;
        for (const Handle<IUICell>& cell : _source->Cells()) {
            const Ref<PlayerTieredQuestData> entry = cell.Cast<QuestCell>()->QuestData();
            titles +=
                entry->Definition()->UntypedConfig().As<IHasLocalizedNames>()->FullName().GetLocalizedString() + "; ";
        }
        return titles;
    };
    const std::string before = titles();
    // The catalog has "good_word" last; being claimable, it is sorted ahead of the locked quest.
    ASSERT_EQ(before, "Making Regulars; Word Gets Around; Warm Hearts; ");
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");

    Containers()[0]->OnClaimClick(nullptr);
    EXPECT_EQ(titles(), before) << "the completed quest does not move from under the finger";
    EXPECT_EQ(Shown(Containers()[1]).substr(0, 6), "Claim ") << "the next Claim is where it was";
    // The second tap follows without a reload or a wait, so the first claim must not have shifted
    // the containers.
    Containers()[1]->OnClaimClick(nullptr);
    EXPECT_EQ(titles(), before);

    // InitializeCells() makes the list again and sorts it: the quest with tiers left to win first,
    // then the locked one, then the completed one.
    _source->InitializeCells();
    EXPECT_EQ(titles(), "Word Gets Around; Warm Hearts; Making Regulars; ") << "made again, the list sorts the claims";
}

TEST_F(QuestListCellsTest, TheCountOfQuestsDoneIsCaptionedInThePlayersLanguage) {
    // Chosen before opening, so the caption is composed in French from the start. No quest has a
    // record, so the count is 0 of the venue's 9 tiers.
    Global<Localization>().SelectLocale("fr");
    Open();
    EXPECT_EQ(Find<Text>("Screen/Panel/Total/Caption")->GetText(), "Trophées gagnés : 0/9");
}

TEST_F(QuestListCellsTest, AVenueWithoutQuestsSaysSo) {
    // Repeats the loading and waiting of Open(), which always passes null options and so cannot
    // reach another venue.
    VenueQuestSceneController::LoadVenueQuestScene(
        New<VenueQuestSceneOptions>(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), Chapter("c02")));
    Handle<VenueQuestSceneController> screen;
    ASSERT_TRUE(StepUntil([&screen] {
        screen = Global<SceneManager>().FindComponent<VenueQuestSceneController>();
        return screen && screen->IsInitialized();
    }));
    StepSeconds(0.5f);
    EXPECT_TRUE(Find<QuestDataSource>("Screen/Quests")->Cells().empty());
    // With no tiers, the total would be 0 of 0; the percentage is left blank instead of reading
    // 0%.
    EXPECT_EQ(Find<Text>("Screen/Panel/Total/Percent")->GetText(), "") << "no share of nothing";
    EXPECT_EQ(Find<Text>("Screen/Panel/Total/Caption")->GetText(), "This venue has no quests yet.");
    // Checks the value that the bar is set to reach, not the fill drawn at this moment.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Screen/Panel/Total/Bar")->TargetProgress(), 0.0f);
}

/// The same venue, where the first tier of "regulars" pays the night owl avatar in place of its coins.
class AvatarTierTest : public QuestListCellsTest {
protected:
    // Edits the shipped quest file as text. find() gives the first match, which is the first
    // tier's coin reward, and the assertion stops the test if the content no longer spells it
    // exactly so.
    void SetUp() override {
        const std::string coins = R"({"CoinRewardConfig": "@config/resources/coin", "quantity": 25})";
        std::string quests = Files::ReadText(SourcePath("content/config/chapters/c01/quests.json"));
        ASSERT_NE(quests.find(coins), std::string::npos);
        quests.replace(quests.find(coins), coins.size(),
                       R"({"PlayerAvatarRewardConfig": "@config/profile/night_owl"})");
        // Must come before the base SetUp(), which boots the game; the replaced file has to be in
        // place by then.
        AddFile("config/chapters/c01/quests.json", quests);
        QuestListCellsTest::SetUp();
    }
};

TEST_F(AvatarTierTest, ATierWhoseRewardsAllFailStaysToBeClaimed) {
    // Five served reaches the first tier, so a refused claim can come only from the reward and not
    // from the target.
    const Ref<IChapterQuestData> regulars = Quest("regulars", 5, 0);
    // She has the avatar already, so the tier's one reward cannot be granted.
    Ref<PlayerAvatarDefinition> owl;
    ASSERT_TRUE(Config()->Content()->Avatars()->TryGetDefinition("night_owl", owl));
    Ref<IPlayerAvatarData> owned;
    ASSERT_TRUE(Save()->Inventory()->TryAcquireAvatar(owl, &IAcquisitionChannel::Default, owned));
    Open();
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    Containers()[0]->OnClaimClick(nullptr);
    Ref<IQuestTierData> first;
    // The tier's record must exist before its flag is read; a failed lookup would leave nothing to
    // ask.
    ASSERT_TRUE(regulars->TryGetTier(Chapter()->Config()->Quests()->GetQuest("regulars")->Config()->GetTier(0), first));
    EXPECT_FALSE(first->IsClaimed()) << "nothing was granted for it";
    EXPECT_FALSE(first->ClaimedUTC());
    EXPECT_EQ(TextOf(Containers()[0], "Title"), "Making Regulars");
    EXPECT_EQ(Shown(Containers()[0]).substr(0, 6), "Claim ") << "still offered";
}

} // namespace

} // namespace Quill::Testing
