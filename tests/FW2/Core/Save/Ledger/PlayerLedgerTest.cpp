/*
 * Covers the ledger of a player's purchases: cancelling, claiming, looking up and adopting
 * transaction records. The ledger shows its records in two ways, as the full list and as the
 * unclaimed ones, and the tests check that both agree after each kind of change. Ledgers are
 * loaded from bytes built with Wire, and a claim is driven by a billing transaction whose state
 * decides whether the record may be claimed. A claimed record stays for good, so that the same
 * payment is not granted again.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Billing/Product.h"
#include "FW2/Billing/Transaction.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/Format/SaveFormat.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A ledger with a purchase that is waiting for the store, and one that was claimed.
Bytes TwoPurchases(std::string_view waiting = "gems_small") {
    // What marks this one as waiting is the absence of claimed_ts. The argument changes only its
    // product_ref; the product_id stays the one that the claim test gives its product.
    const Bytes pending = Wire::Versioned(
        {{"product_ref", Wire::Text(waiting)}, {"quantity", Wire::Int(1)}, {"product_id", Wire::Text("gems.small")}});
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

    // Lets a test compare records by product, in the order the ledger returns them.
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
    // The vector holds its own Refs, so a cancelled record can still be passed in and compared
    // after the ledger has let it go.
    const std::vector<Ref<PlayerTransactionData>> records = ledger->Transactions().ToVector();
    ASSERT_EQ(records.size(), 2U);
    ASSERT_THAT(ProductsOf(ledger->UnclaimedTransactions()), testing::ElementsAre("gems_small"));

    EXPECT_FALSE(ledger->TryCancelTransaction(records[1])) << "Claimed purchases are never deleted.";
    EXPECT_FALSE(ledger->TryCancelTransaction(New<PlayerTransactionData>())) << "Not the ledger's.";
    EXPECT_EQ(ledger->Transactions().size(), 2U);
    // A refused cancel must not ask for a write, since nothing changed.
    EXPECT_FALSE(ledger->IsDirty());

    EXPECT_TRUE(ledger->TryCancelTransaction(records[0]));
    // The same record again: it is no longer the ledger's, so it is refused like a stranger's.
    EXPECT_FALSE(ledger->TryCancelTransaction(records[0]));
    EXPECT_THAT(ledger->Transactions().ToVector(), testing::ElementsAre(records[1]));
    EXPECT_THAT(ledger->UnclaimedTransactions(), testing::IsEmpty());
    EXPECT_TRUE(ledger->IsDirty());
}

TEST_F(PlayerLedgerTest, ReadingOverALiveLedgerKeepsNoStaleUnclaimedRecord) {
    const Ref<PlayerLedgerData> ledger = Load(TwoPurchases());
    // Fills the existing ledger in place, where the unclaimed record of the first load,
    // gems_small, could linger.
    ReadFields(WriteFields(*Load(TwoPurchases("coins_small"))), *ledger);

    EXPECT_THAT(ProductsOf(ledger->UnclaimedTransactions()), testing::ElementsAre("coins_small"));
    // Both views must give the same object. With an equal copy, a claim or a cancel on one would
    // not reach the other.
    EXPECT_EQ(ledger->UnclaimedTransactions().front(), ledger->Transactions().ToVector().front());
    ledger->CancelAllUnclaimedTransactions();
    // Of two records only the claimed one is left.
    EXPECT_EQ(ledger->Transactions().size(), 1U);
}

TEST_F(PlayerLedgerTest, AClaimTakesThePriceInWholeMinorUnitsAndOnlyFromAPurchase) {
    const Ref<PlayerLedgerData> ledger = Load(TwoPurchases());
    const auto price = New<Purchasing::Price>();
    // The nearest double to 19.99 lies slightly below it, so multiplying by 100 and cutting off
    // the fraction would give 1998. The record must hold 1999.
    price->SetLocalizedPrice(Decimal::FromDouble(19.99));
    price->SetCurrencyCode("EUR");
    const auto product = New<Purchasing::ConsumableProduct>();
    product->SetInternalId("gems.small");
    product->SetPrice(price);
    const auto transaction = New<Purchasing::Transaction>();
    transaction->SetId("order-1");
    transaction->SetProduct(product);
    transaction->SetRequestedQuantity(1);
    transaction->SetPurchasedQuantity(1);
    // A deferred payment has not been made yet, so its record may be found but not claimed.
    transaction->SetTransactionState(BillingTransactionState::Deferred);

    Ref<IPlayerTransactionData> record;
    // The record is filled in even though the call returns false, so a caller must go by the
    // return value and not by the record.
    EXPECT_FALSE(ledger->TryFindAndClaimTransaction(transaction, record));
    ASSERT_TRUE(record) << "Found, though not claimed.";
    EXPECT_FALSE(record->IsClaimed());

    transaction->SetTransactionState(BillingTransactionState::Purchased);
    EXPECT_TRUE(ledger->TryFindAndClaimTransaction(transaction, record));
    EXPECT_EQ(record->LocalizedPriceMinor(), 1999);
    EXPECT_EQ(record->CurrencyCode(), "EUR");
    EXPECT_EQ(record->TransactionId(), "order-1");
    EXPECT_TRUE(record->IsClaimed());
    EXPECT_THAT(ledger->UnclaimedTransactions(), testing::IsEmpty());
    EXPECT_FALSE(ledger->TryClaimTransaction(transaction, record)) << "Once only.";

    // A separate variable, so that the lookup is compared with the record that the claim returned.
    Ref<IPlayerTransactionData> claimed;
    EXPECT_TRUE(ledger->TryGetClaimedTransaction(transaction, claimed));
    EXPECT_EQ(claimed, record);
}

TEST_F(PlayerLedgerTest, AClaimIsFoundByItsOwnPaymentAndNotByAnotherOfTheSameId) {
    const Bytes claimed = Wire::Versioned({{"transaction_id", Wire::Text("LOCAL.1")},
                                           {"product_ref", Wire::Text("gems_small")},
                                           {"quantity", Wire::Int(1)},
                                           {"product_id", Wire::Text("gems.small")},
                                           {"transaction_tag", Wire::Text("tag-1")},
                                           {"claimed_ts", Wire::Time(9)}});
    const auto transaction = New<Purchasing::Transaction>();
    transaction->SetId("LOCAL.1");
    // Every match of a record by its payment asks the same: the id, and the tag where both sides have one.
    const std::pair<const char*, bool> tags[] = {{"tag-1", true}, {"", true}, {"tag-2", false}};
    for (const auto& [tag, isFound] : tags) {
        SCOPED_TRACE(tag);
        // A new ledger for each tag, because an adopted record would stay and spoil the counts of
        // the next turn.
        const Ref<PlayerLedgerData> ledger = Load(Wire::Versioned({{"transactions", Wire::List({claimed})}}));
        transaction->SetTag(tag);
        Ref<IPlayerTransactionData> record;
        EXPECT_EQ(ledger->TryGetClaimedTransaction(transaction, record), isFound)
            << "a payment that a store gave an earlier one's id is not the earlier one, nor granted with it";
        EXPECT_EQ(ledger->HasClaimedTransaction("LOCAL.1", tag), isFound);

        // Another game's record of that payment, as a cloud copy of another device brings it.
        const Ref<PlayerLedgerData> other = Load(Wire::Versioned({{"transactions", Wire::List({claimed})}}));
        const Ref<PlayerTransactionData> theirs = other->Transactions().ToVector().front();
        // Their copy takes the tag under test. With tag-2 it differs from the ledger's tag-1, so
        // it is adopted and the count becomes 2; with tag-1 it is the same payment, is refused,
        // and the count stays 1.
        theirs->SetTransactionTag(tag);
        EXPECT_EQ(ledger->TryAdoptClaimedTransaction(theirs), !isFound)
            << "another device's purchase that its store numbered alike is its own, and is taken in";
        EXPECT_EQ(ledger->Transactions().size(), isFound ? 1U : 2U);
        // Refused for each tag: by now the ledger holds this payment, either from the start or
        // from the adoption above.
        EXPECT_FALSE(ledger->TryAdoptClaimedTransaction(theirs)) << "and never twice";
    }
}

} // namespace

} // namespace Quill::FW2
