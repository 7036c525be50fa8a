#include "Platform/LocalStoreBilling.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Platform/StandIns.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Quill::Platform {
namespace {

using namespace Testing;

/// The processor time of the calling thread, which other programs on a busy machine do not lengthen.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The local store on the sample products, with its files in the test's user folder.
class LocalStoreBillingTest : public EngineTest {
protected:
    void SetUp() override { InstallStandIns(); }

    void RestartStore() {
        Restart();
        InstallStandIns();
    }

    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    /// Buys the product, and finishes it unless it waits for approval; the id that the store gave it.
    static std::string Buy(const std::string& productId) {
        Store().BuyProduct(productId, {});
        const std::vector<StoreBillingTransaction> open = Store().GetTransactions();
        if (open.empty()) {
            return "nothing bought";
        }
        const StoreBillingTransaction bought = open.back();
        Store().FinishTransactions({bought});
        return Numbered(bought.id);
    }

    /// "LOCAL." and the number of an id, without the mark that sets the store's ids apart from every other's.
    static std::string Numbered(const std::string& id) {
        const std::size_t mark = id.find('.', std::string_view("LOCAL.").size());
        return id.substr(0, mark);
    }

    /// The store's file with `damage` done to it, kept to compare with what was set aside.
    std::string Damage(const Function<void(std::string&)>& damage) const {
        std::string text = Files::ReadText(_file);
        damage(text);
        Files::WriteText(_file, text);
        return text;
    }

    /// The store's file as it would be saved, holding these transactions and this next number.
    void WriteStore(const std::vector<std::string>& transactions, const std::string& nextNumber = "3") const {
        std::string text = "{\n  \"nextNumber\": " + nextNumber + ",\n  \"transactions\": [";
        for (const std::string& transaction : transactions) {
            text += (&transaction == &transactions.front() ? "\n    " : ",\n    ") + transaction;
        }
        Files::WriteText(_file, text + "\n  ]\n}");
    }

    static std::string Ids(const std::vector<StoreBillingTransaction>& transactions) {
        std::string ids;
        for (const StoreBillingTransaction& transaction : transactions) {
            ids += (ids.empty() ? "" : " ") + Numbered(transaction.id);
        }
        return ids;
    }

    const std::string _file = UserFolder() + "/" + LocalStoreBilling::TransactionsFile;
    const std::string _numberFile = UserFolder() + "/" + LocalStoreBilling::NumberFile;
};

/// A purchase that was paid and not yet finished, as the store writes it, with `field` changed or, without a value,
/// left out.
std::string PaidAndUnfinished(const std::string& field = "", const std::string& value = "") {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"id", R"("LOCAL.2")"},
        {"productId", R"("gems_50")"},
        {"requestedQuantity", "1"},
        {"purchasedQuantity", "1"},
        {"tag", R"("t-2")"},
        {"date", R"("2024-05-01T12:00:00Z")"},
        {"state", "2"},
        {"finished", "false"},
        {"settlesAs", "2"},
    };
    std::string text;
    for (const auto& [key, original] : fields) {
        const std::string& written = key == field ? value : original;
        if (key != field || !value.empty()) {
            text += (text.empty() ? "{" : ", ") + ("\"" + key + "\": " + written);
        }
    }
    return text + "}";
}

constexpr const char* FinishedPouch = R"({"id": "LOCAL.1", "productId": "gems_50", "requestedQuantity": 1, )"
                                      R"("purchasedQuantity": 1, "tag": "t-1", "date": "2024-05-01T11:00:00Z", )"
                                      R"("state": 2, "finished": true, "settlesAs": 2})";

TEST_F(LocalStoreBillingTest, AnUnreadableFileIsKeptAsideAndWhatStillReadsIsSettled) {
    EXPECT_EQ(Buy("gems_50"), "LOCAL.1");
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    EXPECT_EQ(Buy("gems_300"), "LOCAL.2");
    RestartStore();
    // The first transaction loses the quotation mark after its product.
    const std::string damaged = Damage([](std::string& text) { text.erase(text.find("\"gems_50\"") + 8, 1); });

    RestartStore();
    Store().InitializeStore();
    Step(2);
    EXPECT_EQ(Files::ReadText(_file + ".damaged"), damaged) << "kept as it was, for a person to look at";
    EXPECT_THAT(Warnings(),
                testing::Contains(testing::AllOf(testing::HasSubstr(_file), testing::HasSubstr(_file + ".damaged"))));
    const std::vector<StoreBillingTransaction> open = Store().GetTransactions();
    ASSERT_EQ(open.size(), 1u) << "the purchase that waited outlives the damage";
    EXPECT_EQ(Numbered(open.front().id), "LOCAL.2");
    EXPECT_EQ(open.front().state, StoreTransactionPurchased) << "and is paid at the store's start, as ever";
    EXPECT_EQ(Buy("gems_50"), "LOCAL.3") << "no id is handed out twice";

    RestartStore();
    EXPECT_EQ(Store().GetTransactions().size(), 1u) << "the store's file reads again";
    EXPECT_TRUE(Files::Exists(_file + ".damaged"));
}

TEST_F(LocalStoreBillingTest, TwoInstallsThatNumberAlikeNeverGiveOneId) {
    Store().BuyProduct("gems_50", {});
    ASSERT_EQ(Store().GetTransactions().size(), 1u);
    const std::string first = Store().GetTransactions().front().id;
    // Another device, or this one installed anew: its numbering starts from 1 too.
    RestartOnAnEmptyUserFolder();
    InstallStandIns();
    Store().BuyProduct("gems_50", {});
    ASSERT_EQ(Store().GetTransactions().size(), 1u);
    const std::string second = Store().GetTransactions().front().id;
    EXPECT_EQ(Numbered(first), "LOCAL.1");
    EXPECT_EQ(Numbered(second), "LOCAL.1");
    EXPECT_NE(first, second) << "each purchase has an id of its own, whichever device made it";
}

TEST_F(LocalStoreBillingTest, WhateverTheDamageTheNumberingGoesOn) {
    const std::pair<const char*, Function<void(std::string&)>> damages[] = {
        {"emptied", [](std::string& text) { text.clear(); }},
        {"cut short", [](std::string& text) { text.resize(text.size() / 2); }},
        {"no list", [](std::string& text) { text = R"({"k": 1})"; }},
        {"not a store's", [](std::string& text) { text = "\x80\x01"; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Files::Delete(_file);
        RestartStore();
        const int next = std::stoi(Buy("gems_50").substr(6)) + 1;
        RestartStore();
        Damage(damage);
        RestartStore();
        EXPECT_EQ(Buy("gems_50"), "LOCAL." + std::to_string(next));
        EXPECT_TRUE(Files::Exists(_file + ".damaged"));
    }
    EXPECT_EQ(Warnings().size(), 4u);
}

TEST_F(LocalStoreBillingTest, OnlyTheLatestFinishedPurchasesAreKeptBesideWhatIsStillAskedFor) {
    AddFile("store/products.json", R"({"products": [
        {"id": "gems_50", "price": 0.99, "priceText": "$0.99"},
        {"id": "no_ads", "type": 1, "price": 2.99, "priceText": "$2.99"}]})");
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    Store().BuyProduct("gems_50", {});
    Store().SetOutcome(LocalStoreOutcome::Success);
    Buy("no_ads");
    for (int purchase = 0; purchase < 40; ++purchase) {
        Buy("gems_50");
    }
    RestartStore();
    EXPECT_EQ(Store().FinishedTransactions().size(), LocalStoreBilling::KeptFinishedCount + 1);
    EXPECT_EQ(Store().FinishedTransactions().front().product->id, "no_ads") << "owned for good, and so restored";
    EXPECT_EQ(Numbered(Store().FinishedTransactions().back().id), "LOCAL.42");
    ASSERT_EQ(Store().GetTransactions().size(), 1u) << "the game has still to hear of the purchase that waits";
    EXPECT_EQ(Numbered(Store().GetTransactions().front().id), "LOCAL.1");
    EXPECT_TRUE(Store().IsProductPurchased("no_ads"));
}

TEST_F(LocalStoreBillingTest, AListNearItsBoundIsReadInTimeInProportionToItsTransactions) {
    // Dropping the spare finished transactions one at a time from the front, and comparing each one that a damaged
    // file still shows with all those kept before it, held the start for seconds at some ten thousand of them.
    constexpr int count = 10'000;
#if __has_feature(thread_sanitizer)
    // ThreadSanitizer watches every access to memory, which makes the same work some ten times slower.
    constexpr double bound = 5.0;
#else
    constexpr double bound = 0.5;
#endif
    std::vector<std::string> finished;
    for (int number = 1; number <= count; ++number) {
        finished.push_back(R"({"id":"LOCAL.)" + std::to_string(number) +
                           R"(","productId":"gems_50","state":2,"finished":true})");
    }
    struct Case {
        const char* name;
        const char* ending;
    };
    // Whole, and cut short at its end, so that it is read entry by entry.
    for (const auto& [name, ending] : {Case{"whole", "\n  ]\n}"}, Case{"cut short", "\n  ]"}}) {
        SCOPED_TRACE(name);
        Files::Delete(_file + ".damaged");
        Files::Delete(_numberFile);
        WriteStore(finished, "1");
        Files::WriteText(_file, Files::ReadText(_file).substr(0, Files::ReadText(_file).rfind("\n  ]")) + ending);
        ASSERT_LT(std::ssize(Files::ReadText(_file)), LocalStoreBilling::MaxTransactionsLength);
        RestartStore();
        const double start = ThreadSeconds();
        Store().InitializeStore();
        EXPECT_LT(ThreadSeconds() - start, bound) << "a start on 10,000 transactions takes some milliseconds";
        EXPECT_EQ(Store().FinishedTransactions().size(), LocalStoreBilling::KeptFinishedCount);
        EXPECT_EQ(Store().FinishedTransactions().back().id, "LOCAL.10000") << "the latest are the ones kept";
        EXPECT_EQ(Buy("gems_50"), "LOCAL.10001");
    }
}

TEST_F(LocalStoreBillingTest, ATransactionWhoseIdProductAndStateReadIsKeptWhateverElseIsOff) {
    struct Case {
        const char* field;
        const char* value;
    };
    const Case kept[] = {
        {"date", ""},         {"date", R"("yesterday")"},           {"finished", R"("no")"},
        {"finished", "null"}, {"requestedQuantity", "99999999999"}, {"purchasedQuantity", "-3"},
        {"tag", "7"},         {"settlesAs", R"("paid")"},
    };
    for (const auto& [field, value] : kept) {
        SCOPED_TRACE(std::string(field) + " " + value);
        WriteStore({FinishedPouch, PaidAndUnfinished(field, value)});
        RestartStore();
        const std::vector<StoreBillingTransaction> open = Store().GetTransactions();
        ASSERT_EQ(Ids(open), "LOCAL.2") << "a paid purchase that is still to be granted";
        EXPECT_EQ(open.front().state, StoreTransactionPurchased);
        EXPECT_EQ(open.front().requestedQuantity, 1);
        EXPECT_FALSE(Files::Exists(_file + ".damaged")) << "nothing of it was lost";
    }
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    // Without an id, a product or a state that the store writes, it is no one's: that one alone is left out.
    const Case dropped[] = {{"id", ""}, {"productId", R"("")"}, {"state", R"("paid")"}, {"state", "9"}};
    for (const auto& [field, value] : dropped) {
        SCOPED_TRACE(std::string(field) + " " + value);
        Files::Delete(_file + ".damaged");
        WriteStore({FinishedPouch, PaidAndUnfinished(field, value)});
        RestartStore();
        EXPECT_EQ(Ids(Store().GetTransactions()), "");
        EXPECT_EQ(Ids(Store().FinishedTransactions()), "LOCAL.1");
        EXPECT_TRUE(Files::Exists(_file + ".damaged"));
    }
}

TEST_F(LocalStoreBillingTest, AFileThatTheDiskWillNotReadForAMomentIsReadAgainAndNeverSetAside) {
    WriteStore({FinishedPouch, PaidAndUnfinished()});
    RestartStore();
    {
        const UnavailableFileSystem disk(_file, Files::ReadAttempts);
        EXPECT_THROW(Store().GetTransactions(), IOError);
    }
    EXPECT_FALSE(Files::Exists(_file + ".damaged")) << "nothing in it was damaged";
    EXPECT_EQ(Ids(Store().GetTransactions()), "LOCAL.2") << "the paid purchase is still there to be granted";
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

/// What a careless copy, a disk not mounted or a curious person leaves at a name of the store, as a function of that
/// name and of a place outside the user folder.
struct OddEntry {
    const char* name;
    Function<void(const std::string&, const std::string&)> make;
};

/// A file beside the user folder, reached by its path as the game never reaches one.
void WriteOutside(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string ReadOutside(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

const std::vector<OddEntry>& OddEntries() {
    static const std::vector<OddEntry> entries = {
        {"a folder", [](const std::string& at, const std::string&) { Files::CreateFolder(at + "/inside"); }},
        {"a pipe", [](const std::string& at, const std::string&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a socket",
         [](const std::string& at, const std::string&) {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             ASSERT_LT(at.size(), sizeof(address.sun_path));
             std::ranges::copy(at, address.sun_path);
             ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             close(socket);
         }},
        {"a link to itself",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink(at, at); }},
        {"a link out of the folder",
         [](const std::string& at, const std::string& outside) { std::filesystem::create_symlink(outside, at); }},
        {"a link to nowhere",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink("/media/unmounted/x", at); }},
    };
    return entries;
}

TEST_F(LocalStoreBillingTest, AnOutcomeThatDoesNotReadIsTheOutcomesTroubleAndTheTransactionsStayAsTheyAre) {
    // The store reads its chosen outcome as it reads its transactions: an outcome file that would not open spoiled the
    // load of the transactions, which went aside whole, and every purchase failed after it.
    const std::string outcome = UserFolder() + "/" + LocalStoreBilling::OutcomeFile;
    const std::string outside = UserFolder() + "-outside";
    WriteOutside(outside, "Cancel");
    std::vector<OddEntry> cases = OddEntries();
    cases.push_back({"past its bound", [](const std::string& at, const std::string&) {
                         Files::WriteText(at, "Cancel");
                         std::filesystem::resize_file(at, LocalStoreBilling::MaxWordFileLength + 1);
                     }});
    cases.push_back({"unread now", [](const std::string& at, const std::string&) { Files::WriteText(at, "Cancel"); }});
    for (const auto& [entry, make] : cases) {
        SCOPED_TRACE(entry);
        std::filesystem::remove_all(outcome);
        std::filesystem::remove_all(outcome + ".damaged");
        std::filesystem::remove(_numberFile);
        WriteStore({FinishedPouch, PaidAndUnfinished()});
        const std::string stored = Files::ReadText(_file);
        make(outcome, outside);
        RestartStore();
        const std::size_t warned = Warnings().size();
        const bool isUnreadNow = std::string_view(entry) == "unread now";
        {
            const UnavailableFileSystem disk(isUnreadNow ? outcome : std::string("none"), 1000);
            EXPECT_EQ(Ids(Store().GetTransactions()), "LOCAL.2") << "the paid purchase is still there to be granted";
        }
        EXPECT_EQ(Files::ReadText(_file), stored) << "the transactions are as they were";
        EXPECT_FALSE(Files::EntryAt(_file + ".damaged"));
        ASSERT_EQ(Warnings().size(), warned + 1);
        EXPECT_THAT(Warnings().back(), testing::HasSubstr(outcome));
        EXPECT_EQ(Files::EntryAt(outcome + ".damaged").has_value(), !isUnreadNow)
            << "damage is kept aside, and what cannot be read now is left as it is";
        EXPECT_EQ(Store().Outcome(), LocalStoreOutcome::Success) << "the default outcome";
        EXPECT_EQ(Buy("gems_50"), "LOCAL.3");
    }
    EXPECT_EQ(ReadOutside(outside), "Cancel") << "nothing outside is touched";
    std::filesystem::remove(outside);
}

TEST_F(LocalStoreBillingTest, WhatStandsAtTheTransactionsAndIsNoFileIsKeptAsideAndTheStoreGoesOnWithANewFile) {
    // Each of these held every purchase at "try again later" for good.
    const std::string outside = UserFolder() + "-outside";
    WriteOutside(outside, "{}");
    for (const auto& [entry, make] : OddEntries()) {
        SCOPED_TRACE(entry);
        std::filesystem::remove_all(UserFolder() + "/Store");
        Files::WriteText(_numberFile, "5");
        make(_file, outside);
        RestartStore();
        EXPECT_EQ(Ids(Store().GetTransactions()), "");
        EXPECT_EQ(Buy("gems_50"), "LOCAL.5") << "numbered past what the kept number shows";
        EXPECT_TRUE(Files::EntryAt(_file + ".damaged")) << "kept as it stood, for a person to look at";
        EXPECT_EQ(Files::EntryAt(_file), EntryKind::File) << "and made anew";
        EXPECT_THAT(Warnings().back(), testing::AllOf(testing::HasSubstr(_file), testing::HasSubstr(".damaged")));
        EXPECT_THAT(Global<KeptAsideFiles>().Paths(), testing::Contains(_file)) << "the player is told";
        RestartStore();
        EXPECT_EQ(Ids(Store().FinishedTransactions()), "LOCAL.5") << "the new file reads";
    }
    EXPECT_EQ(ReadOutside(outside), "{}") << "nothing outside is touched";
    std::filesystem::remove(outside);
}

TEST_F(LocalStoreBillingTest, AStoreFolderThatTheGameDoesNotReachIsKeptAsideAndNoIdIsHandedOutAgain) {
    // The folder's numbers went with it, and the game's ledger remembers the ids of the purchases that it granted: a
    // purchase numbered from 1 again would be taken for one granted already.
    const std::string folder = UserFolder() + "/Store";
    const std::string outside = UserFolder() + "-outside";
    std::filesystem::create_directory(outside);
    WriteOutside(outside + "/transactions.json", "{}");
    std::vector<OddEntry> cases = OddEntries();
    cases.erase(cases.begin());
    cases.push_back({"a file", [](const std::string& at, const std::string&) { Files::WriteText(at, "Store"); }});
    for (const auto& [entry, make] : cases) {
        SCOPED_TRACE(entry);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(folder + ".damaged");
        make(folder, outside);
        RestartStore();
        const std::string id = Buy("gems_50");
        EXPECT_GE(std::stoll(id.substr(6)), std::int64_t{1} << 40) << id << " lies past any count of purchases";
        EXPECT_TRUE(Files::EntryAt(folder + ".damaged"));
        EXPECT_EQ(Files::EntryAt(folder), EntryKind::Folder);
        EXPECT_THAT(Warnings().back(), testing::HasSubstr(folder));
        RestartStore();
        EXPECT_EQ(Ids(Store().FinishedTransactions()), id);
    }
    EXPECT_EQ(ReadOutside(outside + "/transactions.json"), "{}") << "nothing outside is touched";
    std::filesystem::remove_all(outside);

    // A link that stays within the user folder is followed.
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(folder + ".damaged");
    Files::WriteText(UserFolder() + "/Shop/next_number.txt", "9");
    std::filesystem::create_symlink("Shop", folder);
    RestartStore();
    EXPECT_EQ(Buy("gems_50"), "LOCAL.9");
    EXPECT_FALSE(Files::EntryAt(folder + ".damaged"));
}

TEST_F(LocalStoreBillingTest, AKeptNumberThatCannotBeReadNowIsNeverWrittenOver) {
    WriteStore({FinishedPouch});
    Files::WriteText(_numberFile, "40");
    RestartStore();
    {
        const UnavailableFileSystem disk(_numberFile, 1000);
        EXPECT_EQ(Buy("gems_50"), "LOCAL.3") << "numbered past the transactions alone";
    }
    EXPECT_EQ(Files::ReadText(_numberFile), "40");
    EXPECT_FALSE(Files::EntryAt(_numberFile + ".damaged"));
    RestartStore();
    EXPECT_EQ(Buy("gems_50"), "LOCAL.40") << "read again at the next start";
}

TEST_F(LocalStoreBillingTest, NoIdIsHandedOutTwiceWhateverNumberIsKept) {
    struct Case {
        const char* kept;
        const char* next;
        const char* expected;
    };
    // The number file, the file's own next number, and the id of the next purchase; the file shows LOCAL.1 and LOCAL.2.
    const Case cases[] = {
        {"7", "7", "LOCAL.7"},
        {"2147483647", "2147483647", "LOCAL.2147483647"},
        {"-2147483648", "-2147483648", "LOCAL.3"},
        {"0", "0", "LOCAL.3"},
        {"12abc", "1", "LOCAL.3"},
        {"99999999999999999999", "3", "LOCAL.3"},
        {"1", "1", "LOCAL.3"},
        {"9223372036854775806", "5", "LOCAL.9223372036854775806"},
    };
    for (const auto& [kept, next, expected] : cases) {
        SCOPED_TRACE(kept);
        Files::WriteText(_numberFile, kept);
        WriteStore({FinishedPouch, PaidAndUnfinished()}, next);
        RestartStore();
        EXPECT_EQ(Buy("gems_50"), expected);
        const std::string after = Trim(Files::ReadText(_numberFile));
        EXPECT_EQ(Json::Parse(Files::ReadText(_file)).At("nextNumber").AsInt64(), std::stoll(after));
        EXPECT_EQ(std::stoll(after), std::stoll(std::string(expected).substr(6)) + 1) << "kept past it, never wrapped";
    }

    // The last number is never handed out, so that none after it can wrap to one that was.
    Files::WriteText(_numberFile, "9223372036854775807");
    WriteStore({FinishedPouch}, "1");
    RestartStore();
    EXPECT_THROW(Store().BuyProduct("gems_50", {}), InvalidOperationError);
    EXPECT_EQ(Ids(Store().FinishedTransactions()), "LOCAL.1");
}

TEST_F(LocalStoreBillingTest, AFinishThatCannotBeWrittenIsToldAndFinishedAgainAtTheNextStart) {
    // Every start finishes what the store holds open, mostly nothing: on a full disk that once failed with an error.
    const bool struck = FaultyFileSystem::Run(FileFault::FullDisk, 0, [] { Store().FinishTransactions({}); });
    EXPECT_FALSE(struck) << "finishing nothing writes nothing";
    EXPECT_FALSE(Files::Exists(_file));

    Store().BuyProduct("gems_50", {});
    const std::vector<StoreBillingTransaction> open = Store().GetTransactions();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(FaultyFileSystem::Run(FileFault::FullDisk, 0, [&] { Store().FinishTransactions(open); }));
    EXPECT_TRUE(Store().GetTransactions().empty()) << "finished for this run";
    ASSERT_FALSE(Warnings().empty());
    EXPECT_THAT(Warnings().back(), testing::HasSubstr("could not write its finished transactions"));
    RestartStore();
    EXPECT_EQ(Ids(Store().GetTransactions()), Numbered(open[0].id)) << "open again, for the game to finish";
}

TEST_F(LocalStoreBillingTest, FinishingATransactionNeverFinishesAnotherThatSharesItsId) {
    // An older store handed LOCAL.1 out twice: a pouch finished long ago, and a casket paid since.
    std::string casket = PaidAndUnfinished();
    casket.replace(casket.find("LOCAL.2"), 7, "LOCAL.1");
    casket.replace(casket.find("gems_50"), 7, "gems_300");
    WriteStore({FinishedPouch, casket}, "1");
    RestartStore();
    const std::vector<StoreBillingTransaction> open = Store().GetTransactions();
    ASSERT_EQ(open.size(), 1u);
    Store().FinishTransactions(open);
    EXPECT_TRUE(Store().GetTransactions().empty()) << "the casket is finished, not the pouch again";
    EXPECT_EQ(Store().FinishedTransactions().size(), 2u);
    EXPECT_EQ(Buy("gems_50"), "LOCAL.2") << "and the numbering goes on past both";
}

} // namespace
} // namespace Quill::Platform
