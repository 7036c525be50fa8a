#include "Platform/LocalStoreBilling.h"
#include "Engine/IO/Files.h"
#include "Platform/StandIns.h"
#include "Support/EngineTest.h"

namespace Quill::Platform {
namespace {

using namespace Testing;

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
        const StoreBillingTransaction bought = Store().GetTransactions().back();
        Store().FinishTransactions({bought});
        return bought.id;
    }

    /// The store's file with `damage` done to it, kept to compare with what was set aside.
    std::string Damage(const Function<void(std::string&)>& damage) const {
        std::string text = Files::ReadText(_file);
        damage(text);
        Files::WriteText(_file, text);
        return text;
    }

    const std::string _file = UserFolder() + "/" + LocalStoreBilling::TransactionsFile;
};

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
    EXPECT_EQ(open.front().id, "LOCAL.2");
    EXPECT_EQ(open.front().state, StoreTransactionPurchased) << "and is paid at the store's start, as ever";
    EXPECT_EQ(Buy("gems_50"), "LOCAL.3") << "no id is handed out twice";

    RestartStore();
    EXPECT_EQ(Store().GetTransactions().size(), 1u) << "the store's file reads again";
    EXPECT_TRUE(Files::Exists(_file + ".damaged"));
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
    EXPECT_EQ(Store().FinishedTransactions().back().id, "LOCAL.42");
    ASSERT_EQ(Store().GetTransactions().size(), 1u) << "the game has still to hear of the purchase that waits";
    EXPECT_EQ(Store().GetTransactions().front().id, "LOCAL.1");
    EXPECT_TRUE(Store().IsProductPurchased("no_ads"));
}

} // namespace
} // namespace Quill::Platform
