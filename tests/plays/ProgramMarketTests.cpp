#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <cerrno>
#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a new player with the sample game's 25 starting gems and no coins.
class ProgramMarketTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Plays a file of `tests/plays/program`, the store answering every purchase with `outcome`.
    int Play(const std::string& play, const std::string& outcome = "Success") {
        return PlayFile(SourcePath("tests/plays/program/" + play + ".play"), outcome);
    }

    /// Opens the market from the hub, then plays `lines`. The login calendar covers the hub at the first start of a
    /// day only.
    int PlayInMarket(const std::string& lines, const std::string& outcome) {
        WriteMarketPlay(lines);
        return PlayFile(UserFolder() + "/road.play", outcome);
    }

    /// Writes `road.play`, which opens the market and plays `lines`.
    void WriteMarketPlay(const std::string& lines) {
        const std::string path = UserFolder() + "/road.play";
        std::string play = "wait-for Title/Play 10\nwait 0.5\ntap Title/Play\nwait-for Hub/View/Buttons/Play 15\n";
        if (_firstStartOfTheDay) {
            play += "wait-for DailyLoginPopup(Clone)/Holder/Panel/Claim 10\nwait 0.5\n"
                    "tap DailyLoginPopup(Clone)/Holder/Panel/Claim\nwait-for DailyLoginPopup(Clone)/Close 5\n"
                    "wait 1\ntap DailyLoginPopup(Clone)/Close\n";
        }
        _firstStartOfTheDay = false;
        play += "wait 1.5\ntap Hub/View/Buttons/Market\nwait-for Gem.Pouch_Listing_50/Buy 10\nwait 1\n";
        Files::WriteText(path, play + lines);
    }

    int PlayFile(const std::string& path, const std::string& outcome) {
        Files::WriteText(UserFolder() + "/Store/outcome.txt", outcome);
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", path,
                              "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }
    static int Coins(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }

    bool _firstStartOfTheDay = true;

    /// Each transaction of the local store as its product and whether it was finished: "gems_50+ gems_300-".
    std::string StoreTransactions() const {
        const std::string path = UserFolder() + "/Store/transactions.json";
        if (!Files::Exists(path)) {
            return "";
        }
        std::string listed;
        const Json store = Json::Parse(Files::ReadText(path));
        for (const Json& transaction : store.At("transactions").Items()) {
            listed += (listed.empty() ? "" : " ") + transaction.At("productId").AsString() +
                      (transaction.At("finished").AsBool() ? "+" : "-");
        }
        return listed;
    }
};

TEST_F(ProgramMarketTest, GemsABundleAndCoinsForGemsLandOnceAndAreSaved) {
    ASSERT_EQ(Play("market-purchases"), 0);
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    // 25 to start, 50 from the pouch, 100 from the bundle and 3 from its chest, less 10 for the purse.
    EXPECT_EQ(Gems(onDisk), 25 + 50 + 100 + 3 - 10);
    EXPECT_EQ(Coins(onDisk), 500 + 500) << "the bundle's coins and the purse's";
    EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(StoreTransactions(), "gems_50+ starter_bundle_sale+") << "each payment finished once";
}

TEST_F(ProgramMarketTest, TheLevelListsPopupForShortGemsOpensTheMarket) {
    Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 0);
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    EXPECT_EQ(Play("market-from-the-level-list"), 0);
}

/// The store's sheet, which asks before it charges a product that it can sell.
constexpr const char* StoreSheet = "PurchaseSheet(Clone)/Panel/";

/// A tap on the pouch's Buy, and on the store's own Buy where the store asks first.
std::string BuyThePouch(bool storeAsks = true) {
    std::string lines = "tap Gem.Pouch_Listing_50/Buy\n";
    if (storeAsks) {
        lines += std::string("wait-for ") + StoreSheet + "Buy 5\nwait 0.5\ntap " + StoreSheet + "Buy\n";
    }
    return lines;
}

/// Buys the pouch, reads the info box, closes it and leaves the market by its back button, which only answers once the
/// buy click has been released.
std::string BuyThePouchAndLeave(const std::string& header, const std::string& road, bool storeAsks = true) {
    return BuyThePouch(storeAsks) +
           "wait-for InfoBox/Panel/Close 5\n"
           "wait 0.5\n"
           "expect-text InfoBox/Panel/Header \"" +
           header +
           "\"\n"
           "screenshot screenshots/market-road-" +
           road +
           ".png\n"
           "tap InfoBox/Panel/Close\n"
           "wait 0.5\n"
           "tap Top/Back\n"
           "wait-for Hub/View/Buttons/Play 5\n"
           "wait 0.5\n";
}

TEST_F(ProgramMarketTest, EveryRoadThatIsNotPaidSaysWhyGrantsNothingAndLetsThePlayerGoOn) {
    struct Road {
        const char* outcome;
        const char* header;
        const char* transactions;
        /// A store that cannot start, or does not sell the product, says so at once without asking first.
        bool storeAsks;
    };
    const Road roads[] = {
        {"Cancel", "Purchase cancelled", "", true},         {"Revoked", "Purchase failed", "gems_50+", true},
        {"NetworkError", "No connection", "", false},       {"UnknownProduct", "Purchase failed", "", false},
        {"StoreUnavailable", "Purchase failed", "", false},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.outcome);
        Files::Delete(UserFolder() + "/Store/transactions.json");
        ASSERT_EQ(PlayInMarket(BuyThePouchAndLeave(road.header, road.outcome, road.storeAsks), road.outcome), 0);
        const Ref<IPlayerSaveData> onDisk = OnDisk();
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(Gems(onDisk), 25);
        EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty()) << "the entry goes with the purchase";
        EXPECT_EQ(StoreTransactions(), road.transactions);
    }
}

TEST_F(ProgramMarketTest, TheStoreShowsWhatIsBoughtAndItsPriceBeforeItChargesAndItsCancelChargesNothing) {
    ASSERT_EQ(PlayInMarket(std::string("tap Gem.Pouch_Listing_50/Buy\n"
                                       "wait-for PurchaseSheet(Clone)/Panel/Cancel 5\n"
                                       "expect-text PurchaseSheet(Clone)/Panel/Product \"Pouch of Gems\"\n"
                                       "expect-text PurchaseSheet(Clone)/Panel/Description \"50 gems\"\n"
                                       "expect-text PurchaseSheet(Clone)/Panel/Price \"$0.99\"\n"
                                       "screenshot screenshots/market-store-sheet.png\n"
                                       "wait 0.5\n"
                                       "tap PurchaseSheet(Clone)/Panel/Cancel\n"
                                       "wait-for InfoBox/Panel/Close 5\n"
                                       "wait 0.5\n"
                                       "expect-text InfoBox/Panel/Header \"Purchase cancelled\"\n"
                                       "tap InfoBox/Panel/Close\n"
                                       "wait 1\n"),
                           "Success"),
              0);
    EXPECT_EQ(Gems(OnDisk()), 25) << "a cancel on the store's sheet charges nothing and grants nothing";
    EXPECT_TRUE(OnDisk()->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(StoreTransactions(), "") << "nothing paid";

    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    EXPECT_EQ(Gems(OnDisk()), 75) << "its Buy charges, and the pouch is granted";
    EXPECT_EQ(StoreTransactions(), "gems_50+");
}

TEST_F(ProgramMarketTest, APurchaseThatWaitsForApprovalIsGrantedAtTheNextLandingOnceItIsPaid) {
    // While the first waits, a second purchase is turned away with the same word.
    ASSERT_EQ(PlayInMarket(BuyThePouch() +
                               "wait-for InfoBox/Panel/Close 5\n"
                               "wait 0.5\n"
                               "expect-text InfoBox/Panel/Header \"Purchase pending\"\n"
                               "tap InfoBox/Panel/Close\n"
                               "wait 0.5\n" +
                               BuyThePouchAndLeave("Purchase pending", "SecondWhileOneWaits", false),
                           "DeferredThenPaid"),
              0);
    EXPECT_EQ(Gems(OnDisk()), 25);
    EXPECT_EQ(OnDisk()->Ledger()->UnclaimedTransactions().size(), 1u);
    EXPECT_EQ(StoreTransactions(), "gems_50-");

    ASSERT_EQ(Play("market-landing"), 0);
    EXPECT_EQ(Gems(OnDisk()), 75);
    EXPECT_TRUE(OnDisk()->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(StoreTransactions(), "gems_50+");
}

TEST_F(ProgramMarketTest, APurchaseThatWaitsForApprovalAndIsRefusedSaysSoAtTheNextLandingAndGrantsNothing) {
    ASSERT_EQ(PlayInMarket(BuyThePouchAndLeave("Purchase pending", "DeferredThenFailed"), "DeferredThenFailed"), 0);
    EXPECT_EQ(OnDisk()->Ledger()->UnclaimedTransactions().size(), 1u);
    // The hub's box says so, and once it is closed the market opens: nothing is held.
    ASSERT_EQ(Play("market-landing-refused", "DeferredThenFailed"), 0);
    EXPECT_EQ(Gems(OnDisk()), 25);
    EXPECT_TRUE(OnDisk()->Ledger()->UnclaimedTransactions().empty()) << "the entry goes with the refusal";
    EXPECT_EQ(StoreTransactions(), "gems_50+") << "heard, and so finished";

    // Told once: at the next landing no box stands in the way of the market.
    ASSERT_EQ(PlayInMarket("", "DeferredThenFailed"), 0);
    EXPECT_EQ(StoreTransactions(), "gems_50+");
}

TEST_F(ProgramMarketTest, TwoQuickTapsOnOneBuyMakeOnePaymentAndATapAfterItEndsMakesAnother) {
    // One hurried gesture: the second tap comes on the pouch's Buy while the purchase that the sheet's Buy began runs.
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 0.05\n"
                                           "tap Gem.Pouch_Listing_50/Buy\n"
                                           "wait 3\n",
                           "Success"),
              0);
    EXPECT_EQ(Gems(OnDisk()), 25 + 50) << "one tap's worth";
    EXPECT_EQ(StoreTransactions(), "gems_50+") << "one payment";

    // Once the first has landed, a tap is a purchase of its own.
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n" + BuyThePouch() + "wait 3\n", "Success"), 0);
    EXPECT_EQ(Gems(OnDisk()), 25 + 50 + 100);
    EXPECT_EQ(StoreTransactions(), "gems_50+ gems_50+ gems_50+");
}

TEST_F(ProgramMarketTest, ADamagedStoreFileIsKeptAsideAndWhatItStillHoldsIsGrantedUnderIdsOfItsOwn) {
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    ASSERT_EQ(PlayInMarket("tap Gem.Casket_Listing_300/Buy\nwait-for PurchaseSheet(Clone)/Panel/Buy 5\nwait 0.5\n"
                           "tap PurchaseSheet(Clone)/Panel/Buy\nwait-for InfoBox/Panel/Close 5\nwait 0.5\n"
                           "tap InfoBox/Panel/Close\nwait 0.5\n",
                           "DeferredThenPaid"),
              0);
    ASSERT_EQ(StoreTransactions(), "gems_50+ gems_300_sale-");
    const int gems = Gems(OnDisk());
    // A byte lost from the pouch's transaction, as to a bad sector.
    const std::string store = UserFolder() + "/Store/transactions.json";
    std::string damaged = Files::ReadText(store);
    damaged.erase(damaged.find("\"gems_50\"") + 8, 1);
    Files::WriteText(store, damaged);

    // The player hears, once and over the title, that the store's file was kept aside.
    Files::WriteText(UserFolder() + "/told.play",
                     "wait-for SaveTroublePopup(Clone)/Panel/Close 10\n"
                     "expect-text SaveTroublePopup(Clone)/Panel/Title \"Files kept aside\"\n"
                     "wait 0.5\ntap SaveTroublePopup(Clone)/Panel/Close\nwait 1\n"
                     "play " +
                         SourcePath("tests/plays/program/market-landing.play") + "\n");
    ASSERT_EQ(PlayFile(UserFolder() + "/told.play", "Success"), 0);
    EXPECT_EQ(Files::ReadText(store + ".damaged"), damaged) << "kept as it was";
    EXPECT_THAT(Files::ReadText(UserFolder() + "/output"), testing::HasSubstr("\"" + store + ".damaged\""));
    EXPECT_EQ(Gems(OnDisk()), gems + 300) << "the casket was paid while the game was away, and is granted as it lands";
    EXPECT_TRUE(OnDisk()->Ledger()->UnclaimedTransactions().empty());

    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    EXPECT_EQ(Gems(onDisk), gems + 300 + 50);
    EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(StoreTransactions(), "gems_300_sale+ gems_50+");
    const Json transactions = Json::Parse(Files::ReadText(store)).At("transactions");
    EXPECT_THAT(transactions.Items().back().At("id").AsString(), testing::StartsWith("LOCAL.3."))
        << "a number of its own, where the lost pouch's LOCAL.1 came again";
}

TEST_F(ProgramMarketTest, AStoreFileThatCannotBeReadAsTheGameStartsIsSaidToBeSoAndTheStoreSellsOnceItReads) {
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    const int gems = Gems(OnDisk());
    const std::string store = UserFolder() + "/Store/transactions.json";
    Files::WriteText(UserFolder() + "/road.play",
                     "wait-for SaveTroublePopup(Clone)/Panel/Close 10\n"
                     "expect-text SaveTroublePopup(Clone)/Panel/Title \"Files not read\"\n"
                     "expect-text SaveTroublePopup(Clone)/Panel/Description \"The game cannot read its files now (" +
                         store +
                         "), so it leaves them as they are and goes on without them.\"\n"
                         "wait 0.5\ntap SaveTroublePopup(Clone)/Panel/Close\nwait 1\n"
                         "wait-for Title/Play 10\nwait 0.5\ntap Title/Play\nwait-for Hub/View/Buttons/Play 15\n"
                         "wait 1.5\ntap Hub/View/Buttons/Market\nwait-for Gem.Pouch_Listing_50/Buy 10\nwait 1\n" +
                         BuyThePouch() + "wait 3\n");
    Files::WriteText(UserFolder() + "/Store/outcome.txt", "Success");
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          UserFolder() + "/road.play", "--headless"},
                         UserFolder() + "/output", ChildProcess::Watch::FileChanges);
    // As often as a read that the system refuses is tried: the store's start alone does not read it.
    EXPECT_EQ(process.FailOpeningsForReading(store, EIO, Files::ReadAttempts), Files::ReadAttempts);
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    EXPECT_THAT(process.Output(), testing::HasSubstr("the local store sells nothing until it reads them, and reads "
                                                     "them again as it is next asked"))
        << "the log says what the store does, which is not to wait for the next start";
    EXPECT_EQ(Gems(OnDisk()), gems + 50) << "the pouch is sold in the same sitting, once the file reads";
    EXPECT_EQ(StoreTransactions(), "gems_50+ gems_50+");
}

TEST_F(ProgramMarketTest, GemsBoughtInASittingWithoutALevelTurnForcedAdsOffInTheNext) {
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    ASSERT_EQ(Gems(OnDisk()), 75);
    ASSERT_EQ(Play("level-after-a-purchase"), 0);
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    EXPECT_EQ(onDisk->Ledger()->Transactions().size(), 1u) << "the claim is kept";
    EXPECT_TRUE(onDisk->AdModule()->DisableForcedAds());
    EXPECT_THAT(Files::ReadText(UserFolder() + "/output"), testing::Not(testing::HasSubstr("AdPlaceholder")))
        << "no forced advertisement after the level";
}

TEST_F(ProgramMarketTest, APurchaseWhoseStoreCannotWriteItsFileIsTakenBackOrPaidAndTheMarketSaysWhich) {
    // The store writes its number file as a purchase begins, as it is paid, and as it is finished; its start, which
    // finishes and settles nothing here, writes nothing.
    const std::string numberFile = UserFolder() + "/Store/next_number.txt";
    const std::string play = UserFolder() + "/road.play";
    const auto start = [&] {
        return ChildProcess({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                             "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", play,
                             "--headless"},
                            UserFolder() + "/output", ChildProcess::Watch::FileChanges);
    };
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 3\n", "Success"), 0);
    ASSERT_EQ(Gems(OnDisk()), 75);
    ASSERT_EQ(StoreTransactions(), "gems_50+");
    WriteMarketPlay(BuyThePouch() + "wait 3\n");
    {
        ChildProcess whole = start();
        ASSERT_EQ(whole.CountFileChanges(numberFile), 3);
        ASSERT_EQ(whole.Wait(), 0) << whole.Output();
    }
    ASSERT_EQ(Gems(OnDisk()), 125);

    struct Road {
        const char* name;
        int error;
        /// The last change that fails.
        int last;
        const char* header;
        int gemsAfterLanding;
        const char* transactions;
    };
    const Road roads[] = {
        // The write as it is paid fails once; the store takes the purchase back in its file.
        {"EIO", EIO, 2, "Purchase failed", 125, "gems_50+ gems_50+"},
        // Full from there on: its file still holds the purchase as begun, which is paid as the store next starts.
        {"ENOSPC", ENOSPC, INT_MAX, "Purchase pending", 175, "gems_50+ gems_50+ gems_50+"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        WriteMarketPlay(BuyThePouchAndLeave(road.header, std::string("DiskFails") + road.name));
        {
            ChildProcess game = start();
            game.FailFileChanges(numberFile, 2, road.last, road.error);
            EXPECT_EQ(game.Wait(), 0) << game.Output();
        }
        EXPECT_EQ(Gems(OnDisk()), 125) << "nothing granted yet";
        ASSERT_EQ(Play("market-landing"), 0);
        EXPECT_EQ(Gems(OnDisk()), road.gemsAfterLanding);
        EXPECT_TRUE(OnDisk()->Ledger()->UnclaimedTransactions().empty());
        EXPECT_EQ(StoreTransactions(), road.transactions) << "and nothing paid is left unfinished";
    }
}

/// Each file of the game's user folder, by its path.
using Folder = std::map<std::string, Bytes>;

TEST_F(ProgramMarketTest, APurchaseCutShortAnywhereIsGrantedAndFinishedOnceAtTheNextStart) {
    const std::string play = UserFolder() + "/buy.play";
    const std::string landing = SourcePath("tests/plays/program/market-landing.play");
    const auto isOurs = [this](const std::string& path) {
        return path.starts_with(UserFolder() + "/Data/") || path.starts_with(UserFolder() + "/Store/") ||
               path.starts_with(UserFolder() + "/State/");
    };
    Folder fresh;
    for (const std::string& path : Files::List(UserFolder())) {
        if (isOurs(path)) {
            fresh[path] = Files::ReadBytes(path);
        }
    }
    const auto putBack = [&] {
        for (const std::string& path : Files::List(UserFolder())) {
            if (isOurs(path)) {
                Files::Delete(path);
            }
        }
        for (const auto& [path, bytes] : fresh) {
            Files::WriteBytes(path, bytes);
        }
        Files::WriteText(UserFolder() + "/Store/outcome.txt", "Success");
    };
    const auto start = [&] {
        return ChildProcess({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                             "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", play,
                             "--headless"},
                            UserFolder() + "/output", ChildProcess::Watch::FileChanges);
    };

    putBack();
    ASSERT_EQ(PlayInMarket(BuyThePouch() + "wait 2\n", "Success"), 0);
    Files::WriteText(play, Files::ReadText(UserFolder() + "/road.play"));
    // The moments are the game's own changes to its user folder, each of which the game is held before and killed at:
    // every change of the store's file, as a purchase begins, is paid and is finished, and changes spread over those
    // of the slot, which saves the entry and the claim.
    struct Moment {
        std::string folder;
        int change = 0;
    };
    std::vector<Moment> moments;
    for (const auto& [part, count] : {std::pair("/Store", 0), std::pair("/Data", 12)}) {
        putBack();
        ChildProcess whole = start();
        const int changes = whole.CountFileChanges(UserFolder() + part);
        ASSERT_EQ(whole.Wait(), 0) << whole.Output();
        ASSERT_GT(changes, count) << part;
        for (int moment = 1; moment <= (count == 0 ? changes : count); ++moment) {
            moments.push_back({UserFolder() + part, count == 0 ? moment : changes * moment / (count + 1)});
        }
    }

    int paidAndKilled = 0;
    for (const auto& [folder, change] : moments) {
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + folder);
        putBack();
        {
            ChildProcess game = start();
            ASSERT_TRUE(game.HoldBeforeFileChange(folder, change));
            ASSERT_TRUE(game.Kill());
        }
        paidAndKilled += StoreTransactions().starts_with("gems_50") ? 1 : 0;

        ASSERT_EQ(PlayFile(landing, "Success"), 0);
        const Ref<IPlayerSaveData> onDisk = OnDisk();
        ASSERT_TRUE(onDisk);
        const std::string transactions = StoreTransactions();
        // Paid once at most; a payment is granted once and finished once, and nothing unpaid is granted.
        EXPECT_TRUE(transactions == "" || transactions == "gems_50+") << transactions;
        EXPECT_EQ(Gems(onDisk), transactions.empty() ? 25 : 75);
        EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty() || transactions.empty());
    }
    EXPECT_GT(paidAndKilled, 0) << "some kills came after the store's payment";
    RecordProperty("moments", static_cast<int>(moments.size()));
    RecordProperty("killsAfterPayment", paidAndKilled);
}

} // namespace

} // namespace Quill::Testing
