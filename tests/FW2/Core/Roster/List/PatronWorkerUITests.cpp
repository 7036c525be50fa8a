/*
 * Checks what the roster lists and how its tabs, labels and sorting react. A test acquires patrons
 * first and then loads a reduced roster scene, whose controller opens the patron tab. Toggling a
 * tab fills the owned and to-win sections, and sorting reorders them by a mode kept in the
 * player's preferences. Tests read the outcome from the sections' data sources and the label
 * texts, since no cards are drawn.
 */
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/List/CharacterCardCellDataSource.h"
#include "FW2/Core/Roster/List/CharacterListController.h"
#include "FW2/Core/Roster/List/PatronWorkerUI.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

// The roster's list without its scroll view: the two sections, the tab labels and the sort label. The controller
// opens it on the patron tab, as the screen does.
constexpr const char* RosterScene = R"({
  "/Roster": {
    "PatronWorkerUI": {
      "unlockedCharacterCardsData": "Owned", "lockedCharacterCardsData": "ToWin", "sortButtonText": "Sort",
      "patronTabButtonText": "Patrons", "patronTabLocale": "roster.tab.patrons",
      "workerTabButtonText": "Workers", "workerTabLocale": "roster.tab.workers"
    },
    "CharacterListController": {"onPatronTabButtonClicked": ".:PatronWorkerUI.TogglePatronData"},
    "CharacterListSaveController": {},
    "/Provider": {"PatronWorkerGameDataProvider": {}},
    "/Owned": {"CharacterCardCellDataSource": {}},
    "/ToWin": {"CharacterCardCellDataSource": {}},
    "/Patrons": {"Text": {}}, "/Workers": {"Text": {}}, "/Sort": {"Text": {}, "LocalizedText": {}}
  }
})";

/// The sample's roster: Maple and Tobin (common), Ysolde (rare) and Corvin (epic); Bram, Ember and Wisp, with Tansy
/// to be won once the second venue is reached.
class PatronWorkerUITest : public GameTest {
protected:
    void Open(const std::vector<std::string>& patrons) {
        BootGame();
        // The patrons are acquired before the scene loads, so the first gathering of cards already
        // finds them.
        for (const std::string& key : patrons) {
            Save()->Inventory()->AcquirePatron(Config()->Progression(),
                                               Config()->Content()->Patrons()->GetDefinition(key),
                                               &IAcquisitionChannel::Default);
        }
        LoadGameScene(GameScene::PatronWorkerUI, RosterScene);
        roster = Find<PatronWorkerUI>("Roster");
    }

    /// The keys of a section's cards, in order.
    std::string Keys(const std::string& section) const {
        // The keys are joined with single blanks, so one string comparison checks a section's
        // members and their order together.
        std::string keys;
        for (const Ref<CharacterCardCell>& card : Find<CharacterCardCellDataSource>(section)->CharacterCards()) {
            keys += (keys.empty() ? "" : " ") + card->Definition()->Key();
        }
        return keys;
    }

    std::string TextOf(const std::string& path) const { return Find<Text>(path)->GetText(); }
    const Ref<IPlayerPreferenceData>& Preferences() const { return Save()->Preferences(); }

    Handle<PatronWorkerUI> roster;
};

TEST_F(PatronWorkerUITest, ThePatronTabCountsTheOwnedAndListsTheRestToWin) {
    Open({"tobin", "maple"});
    EXPECT_TRUE(roster->IsPatronData()) << "the roster opens on the patron tab";
    // Two of the four sample patrons are owned. The tab that isn't showing carries its name
    // without a count.
    EXPECT_EQ(TextOf("Roster/Patrons"), "Patrons (2/4)");
    EXPECT_EQ(TextOf("Roster/Workers"), "Workers");
    // Tobin was acquired first but comes second, so the order of acquisition doesn't decide the
    // order of the list.
    EXPECT_EQ(Keys("Roster/Owned"), "maple tobin") << "in catalog order, then by key";
    EXPECT_EQ(Keys("Roster/ToWin"), "corvin ysolde");
    EXPECT_EQ(Find<CharacterCardCellDataSource>("Roster/Owned")->CharacterCards().front()->ContainerReuseIdentifier(),
              "patron_cell_common");
}

TEST_F(PatronWorkerUITest, TheWorkerTabLeavesOutAWorkerOfAVenueNotReachedButCountsHer) {
    Open({});
    roster->ToggleWorkerData();
    EXPECT_FALSE(roster->IsPatronData());
    EXPECT_EQ(TextOf("Roster/Patrons"), "Patrons");
    // The test doesn't fix which workers a new player owns. It looks for Tansy in both sections
    // and later checks only their combined size.
    const std::string owned = Keys("Roster/Owned");
    const std::string toWin = Keys("Roster/ToWin");
    EXPECT_EQ(owned.find("tansy"), std::string::npos);
    EXPECT_EQ(toWin.find("tansy"), std::string::npos) << "her level's venue is not reached yet";
    // Only the total is matched, so the number of owned workers before the slash may vary.
    EXPECT_NE(TextOf("Roster/Workers").find("/4)"), std::string::npos) << "she still counts in the total";
    // Three of the four workers have a card in one section or the other; the one left out is
    // Tansy.
    EXPECT_EQ(Find<CharacterCardCellDataSource>("Roster/ToWin")->CharacterCards().size() +
                  Find<CharacterCardCellDataSource>("Roster/Owned")->CharacterCards().size(),
              3u);
}

TEST_F(PatronWorkerUITest, TheSortButtonStepsFromTheStoredOrderAndStoresTheNext) {
    Open({"maple", "tobin", "ysolde", "corvin"});
    struct Case {
        bool patrons;
        int stored;
        int expected;
        const char* label;
    };
    // Patron modes cycle 0, 1, 2 and back to 0, while worker modes have a fourth step, 3. Stored
    // values outside the range, such as 7 and -5, lead to 0. The label names the mode stepped to,
    // not the one stored before.
    const Case cases[] = {
        {true, 0, 1, "Rarity"}, {true, 1, 2, "Level"},  {true, 2, 0, "Name"},  {true, 7, 0, "Name"},
        {false, 0, 1, "Mana"},  {false, 2, 3, "Level"}, {false, 3, 0, "Name"}, {false, -5, 0, "Name"},
    };
    for (const Case& c : cases) {
        // The tab is switched first because sorting works on the tab that shows and on that tab's
        // own preference.
        if (c.patrons) {
            roster->TogglePatronData();
            Preferences()->SetPatronSortingPreference(static_cast<PatronSortMode>(c.stored));
        } else {
            roster->ToggleWorkerData();
            Preferences()->SetWorkerSortingPreference(static_cast<WorkerSortMode>(c.stored));
        }
        // The preference was written behind the roster's back, so this also shows that the step
        // starts from the stored mode and not from one the roster remembers.
        roster->Sort();
        const int stored = c.patrons ? static_cast<int>(Preferences()->PatronSortingPreference())
                                     : static_cast<int>(Preferences()->WorkerSortingPreference());
        EXPECT_EQ(stored, c.expected) << (c.patrons ? "patrons from " : "workers from ") << c.stored;
        EXPECT_EQ(TextOf("Roster/Sort"), c.label);
    }
    EXPECT_TRUE(Find<CharacterListSaveController>("Roster")->PropertyChanged()) << "leaving will save the choice";
}

TEST_F(PatronWorkerUITest, RarityPutsCommonFirstAndLevelPutsCardsWithoutARecordLast) {
    Open({"ysolde", "corvin", "maple"});
    // Corvin alone is raised to level 2, which makes the level order differ from the alphabetical
    // one.
    Save()->Inventory()->GetPatron("corvin")->SetLevel(2);
    // Starting from the alphabetical mode, the three sorts below run through rarity, level and
    // alphabetical again.
    Preferences()->SetPatronSortingPreference(PatronSortMode::Alphabetical);
    roster->Sort();
    // Common Maple comes before rare Ysolde and epic Corvin.
    EXPECT_EQ(Keys("Roster/Owned"), "maple ysolde corvin");
    roster->Sort();
    EXPECT_EQ(Keys("Roster/Owned"), "maple ysolde corvin") << "by level; ties keep the order that the last sort left";
    // Tobin is the one patron not acquired here, so the first card to win must be his.
    const Ref<CharacterCardCell> tobin = Find<CharacterCardCellDataSource>("Roster/ToWin")->CharacterCards().front();
    EXPECT_EQ(PatronWorkerUI::SortByLevel(*tobin), PatronWorkerUI::LastKey) << "a card without a record goes last";
    // The mode wraps around, and the keys now put Corvin first although his level and rarity
    // placed him last.
    roster->Sort();
    EXPECT_EQ(Keys("Roster/Owned"), "corvin maple ysolde") << "by key, not by the name shown";
}

TEST_F(PatronWorkerUITest, APatronTabThatShowsAlreadyIsNotGatheredAgain) {
    Open({"maple"});
    // The card itself is kept for the comparison, because a newly gathered list would show the
    // same key on a different card object.
    const Ref<CharacterCardCell> first = Find<CharacterCardCellDataSource>("Roster/Owned")->CharacterCards().front();
    roster->TogglePatronData();
    EXPECT_EQ(Find<CharacterCardCellDataSource>("Roster/Owned")->CharacterCards().front(), first);
}

TEST_F(PatronWorkerUITest, TheUpgradeShopOpensForTheChapterLastVisitedAndClosesTheRoster) {
    Open({});
    int dismissed = 0;
    // The subscription is held in a local variable so that it lasts through both calls below.
    const Subscription dismissals = roster->OnDismissAsObservable().Subscribe(roster, [&dismissed] { ++dismissed; });
    // With no chapter visited the call must leave the roster open, so the counter stays at 0.
    Find<PatronWorkerGameDataProvider>("Roster/Provider")->LoadShopUpgradeUI();
    EXPECT_EQ(dismissed, 0) << "no chapter has been visited yet";
    // The chapter's record is created before it is marked as last visited, which gives the second
    // call a chapter to open the shop for.
    GameSessionUtility::GetAndInitializeSeasonAndChapter(std::string(SampleSeasonKey), "c01");
    GameSessionUtility::SetLastVisitedSeasonChapter(std::string(SampleSeasonKey), "c01");
    Find<PatronWorkerGameDataProvider>("Roster/Provider")->LoadShopUpgradeUI();
    // Exactly one dismissal is expected over both calls, so a repeated signal would fail too.
    EXPECT_EQ(dismissed, 1);
}

} // namespace

} // namespace Quill::Testing
