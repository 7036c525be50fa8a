/*
 * Tests which purchase records a ledger lets go of, and that its list of unclaimed records follows
 * the full list when the ledger is read over or cancelled from. Each test loads a ledger of two
 * records, one waiting and one claimed, from bytes built by hand.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Resolvers/GeneratedSerializationResolver.h"
#include "FW2/Core/Resolvers/SaveFormat.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A ledger with a purchase that is waiting for the store, and one that was claimed.
Bytes TwoPurchases(std::string_view waiting = "gems_small") {
    // Without claimed_ts a record counts as unclaimed; the argument names its product, so that two
    // ledgers can be told apart.
    const Bytes pending = Wire::Versioned({{"product_ref", Wire::Text(waiting)}, {"quantity", Wire::Int(1)}});
    const Bytes claimed = Wire::Versioned(
        {{"product_ref", Wire::Text("gems_large")}, {"quantity", Wire::Int(1)}, {"claimed_ts", Wire::Time(9)}});
    return Wire::Versioned({{"transactions", Wire::List({pending, claimed})}});
}

class PlayerLedgerTest : public Testing::EngineTest {
protected:
    PlayerLedgerTest() { RegisterMessagePackResolvers::Initialize(); }

    static Ref<PlayerLedgerData> Load(const Bytes& bytes) {
        return MessagePackSerializer::Deserialize<PlayerLedgerData>(bytes);
    }

    static std::vector<std::string> ProductsOf(const std::vector<Ref<IPlayerTransactionData>>& records) {
        std::vector<std::string> products;
        for (const Ref<IPlayerTransactionData>& record : records) {
            products.push_back(record->ProductRef());
        }
        return products;
    }
};

TEST_F(PlayerLedgerTest, OnlyAnUnclaimedRecordOfItsOwnIsCancelled) {
    const Ref<PlayerLedgerData> ledger = Load(TwoPurchases());
    // Keeps Refs of its own, which lets the test offer a record again after its removal.
    const std::vector<Ref<PlayerTransactionData>> records = ledger->Transactions().ToVector();
    ASSERT_EQ(records.size(), 2U);
    ASSERT_THAT(ProductsOf(ledger->UnclaimedTransactions()), testing::ElementsAre("gems_small"));

    EXPECT_FALSE(ledger->TryCancelTransaction(records[1])) << "Claimed purchases are never deleted.";
    EXPECT_FALSE(ledger->TryCancelTransaction(New<PlayerTransactionData>())) << "Not the ledger's.";
    EXPECT_EQ(ledger->Transactions().size(), 2U);
    // Checked before the successful cancel, to show that refusals alone leave the ledger clean.
    EXPECT_FALSE(ledger->IsDirty());

    EXPECT_TRUE(ledger->TryCancelTransaction(records[0]));
    EXPECT_FALSE(ledger->TryCancelTransaction(records[0]));
    EXPECT_THAT(ledger->Transactions().ToVector(), testing::ElementsAre(records[1]));
    EXPECT_THAT(ledger->UnclaimedTransactions(), testing::IsEmpty());
    EXPECT_TRUE(ledger->IsDirty());
}

TEST_F(PlayerLedgerTest, ReadingOverALiveLedgerKeepsNoStaleUnclaimedRecord) {
    const Ref<PlayerLedgerData> ledger = Load(TwoPurchases());
    // The fields of a second ledger are read into the first, whose unclaimed gems_small must give
    // way to coins_small.
    ReadFields(WriteFields(*Load(TwoPurchases("coins_small"))), *ledger);

    EXPECT_THAT(ProductsOf(ledger->UnclaimedTransactions()), testing::ElementsAre("coins_small"));
    // Compares identity, not content: the unclaimed view must point at the record in the full
    // list.
    EXPECT_EQ(ledger->UnclaimedTransactions().front(), ledger->Transactions().ToVector().front());
    ledger->CancelAllUnclaimedTransactions();
    // The claimed record survives a cancel of everything unclaimed.
    EXPECT_EQ(ledger->Transactions().size(), 1U);
}

} // namespace

} // namespace Quill::FW2
