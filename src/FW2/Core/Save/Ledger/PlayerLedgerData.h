#pragma once

#include "FW2/Billing/Fwd.h"
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quill::FW2 {

/// Every purchase for real money, from its request on. One that was never claimed survives a restart, so that the
/// store's late answer still finds it, and a claimed one stays for good, so that a later revocation does. An operation
/// that answers false has changed nothing.
class PlayerLedgerData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerLedgerData>& type);

    // Oldest first.
    const RecordList<PlayerTransactionData>& Transactions() const { return _transactions; }
    const std::vector<Ref<IPlayerTransactionData>>& UnclaimedTransactions() const { return _unclaimedTransactions; }

    /// Before the store is asked to charge. A listing without a product for the price tag is logged.
    bool TryPrepareTransaction(std::string productRef, const Ref<IStoreListingDefinition>& listing,
                               const Ref<IPriceTag>& priceTag, int quantity, Ref<IPlayerTransactionData>& record);

    /// The one named with the transaction's id, else the oldest with its product and requested quantity that names no
    /// other payment.
    bool TryGetUnclaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                    Ref<IPlayerTransactionData>& record) const;
    /// By the transaction's id, and its tag where both have one: a store may give a later payment an id of an earlier.
    bool TryGetClaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                  Ref<IPlayerTransactionData>& record) const;

    /// Whether a claimed record names that transaction of the store, by its id and, where both have one, its tag: an
    /// id alone may be one that another store, or another device's, gave a purchase of its own.
    bool HasClaimedTransaction(std::string_view transactionId, std::string_view transactionTag) const;
    /// A copy of another game's claimed record, for a purchase that was paid and granted there and that this game
    /// lacks, as when a cloud copy from before the purchase takes that game's place: its goods are to be granted once
    /// more. An unclaimed record of this ledger that is the same purchase, copied with the game before its payment
    /// settled, gives way to it. False for a record without a transaction id, unclaimed or revoked, or one whose
    /// purchase this ledger has.
    bool TryAdoptClaimedTransaction(const Ref<IPlayerTransactionData>& record);
    /// A copy of another game's unclaimed record, for a purchase on its way there (waiting for approval, or paid and
    /// not yet granted) that this game lacks, as when a cloud copy takes that game's place: the store's answer then
    /// finds it here, and its goods are granted in this game. False for a claimed record, or one of a purchase that
    /// this ledger holds already, as a copy of the same game does: a record is prepared once, at a moment of its own.
    bool TryAdoptUnclaimedTransaction(const Ref<IPlayerTransactionData>& record);
    /// This ledger's record of the purchase that `record` is a record of: `record` itself, or the copy of it that this
    /// game holds, as a copy of the same game holds it (prepared for the same listing and product at the same moment,
    /// or named with the same payment). None where this game has none.
    Ref<IPlayerTransactionData> FindSamePurchase(const Ref<IPlayerTransactionData>& record) const;
    /// Whether `record` waits for that payment of the store, which named it for the record while the purchase ran.
    static bool IsNamedFor(const IPlayerTransactionData& record, std::string_view transactionId);
    /// Whether the store's transaction can pay for the unclaimed `record`: of its product and requested quantity, and
    /// either named for the record or the record named for no other payment. A record that waits for a payment of
    /// another device's store is never paid by this one's.
    static bool CanPay(const IPlayerTransactionData& record, const IBillingTransaction& transaction);

    // `TryFindAnd...` looks the record up first, and hands it out even when the step then fails.

    /// Needs an unclaimed record, and a transaction that is `Purchased`.
    bool TryClaimTransaction(const Ref<IBillingTransaction>& transaction, const Ref<IPlayerTransactionData>& record);
    bool TryFindAndClaimTransaction(const Ref<IBillingTransaction>& transaction, Ref<IPlayerTransactionData>& record);

    /// Needs a claimed record, and a transaction that is `Revoked`. The caller saves: a record that was loaded as
    /// claimed is not observed.
    bool TryRevokeTransaction(const Ref<IBillingTransaction>& transaction, const Ref<IPlayerTransactionData>& record);
    bool TryFindAndRevokeTransaction(const Ref<IBillingTransaction>& transaction, Ref<IPlayerTransactionData>& record);

    /// Deletes an unclaimed record. A claimed one stays for good.
    bool TryCancelTransaction(const Ref<IPlayerTransactionData>& record);
    bool TryFindAndCancelTransaction(const Ref<IBillingTransaction>& transaction, Ref<IPlayerTransactionData>& record);
    void CancelAllUnclaimedTransactions();

    /// Keeps an unclaimed record for the one grant of its payment that is under way, so that no other road grants that
    /// payment meanwhile, in whichever order the store's answers reach them. Needs a record that no one holds. Kept in
    /// memory only: after a restart every unclaimed record is free again.
    bool TryHoldTransaction(const Ref<IPlayerTransactionData>& record);
    /// Once the store has named the held record's payment, that payment is kept from every other record as well, and
    /// the record, which keeps the name as its transaction id, waits for that payment alone, in whichever copy of the
    /// game it reaches.
    bool TryNameHeldTransaction(const Ref<IPlayerTransactionData>& record, const std::string& transactionId);
    /// A hold also ends with its record's claim or cancellation.
    bool TryReleaseTransaction(const Ref<IPlayerTransactionData>& record);
    bool IsHeld(const Ref<IPlayerTransactionData>& record) const;
    /// The payment that a held record waits for, empty while the store has not named it; none for a record not held.
    std::optional<std::string> HeldFor(const Ref<IPlayerTransactionData>& record) const;
    /// Whether a held record waits for this payment.
    bool IsHeld(const Ref<IBillingTransaction>& transaction) const;

    void Dispose() override;

private:
    void ForEachChild(const ChildVisitor& visit) const override { visit(_transactions); }
    void Observe(const Ref<MessagePackData>& child) override;
    void Unobserve(const Ref<MessagePackData>& child) override;
    void ObserveChildren() override;
    void OnFieldsReplaced() override;
    void OnTransactionClaimed(const Ref<IPlayerTransactionData>& record);
    static Ref<IPlayerTransactionData> CopyOf(const Ref<IPlayerTransactionData>& record);
    /// Whether the two records were prepared for the same listing and product at the same moment: one purchase.
    static bool IsSamePreparation(const IPlayerTransactionData& one, const IPlayerTransactionData& other);
    /// Whether a record's id and tag name the store's transaction with that id and tag.
    static bool NamesTransaction(const IPlayerTransactionData& record, std::string_view transactionId,
                                 std::string_view transactionTag);

    /// An unclaimed record that a grant holds, and the payment that it waits for, once the store has named it.
    struct Hold {
        Ref<IPlayerTransactionData> record;
        std::string transactionId;
    };

    RecordList<PlayerTransactionData> _transactions;
    std::vector<Ref<IPlayerTransactionData>> _unclaimedTransactions;
    std::unordered_map<Handle<MessagePackData>, Subscriptions> _transactionListeners;
    std::vector<Hold> _holds;
};

} // namespace Quill::FW2
