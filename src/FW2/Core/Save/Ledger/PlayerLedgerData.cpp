/*
 * Tracks real-money purchases from request to claim and possible revocation. The stored list
 * _transactions has every record, and _unclaimedTransactions points at those still waiting for a
 * grant. A purchase is prepared, may be held and named while its grant runs, and is then matched
 * to a store transaction and claimed. The record's claim event takes it off the waiting list and
 * ends its hold, while the stored list keeps it for a revocation. Records from another game enter
 * as copies through the adopt methods.
 */
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Billing/Transaction.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordFormatter.h"
#include "Trellis/Serialization/MessagePack/MessagePackReader.h"
#include "Trellis/Serialization/MessagePack/MessagePackWriter.h"

#include <algorithm>
#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerLedgerData, BaseVersionedMessagePackMap);

// Only the full list has a stored key. The waiting list is rebuilt from it in OnFieldsReplaced,
// and holds are never stored.
void PlayerLedgerData::Describe(TypeBuilder<PlayerLedgerData>& type) {
    KeyTable(type).Row<&PlayerLedgerData::_transactions>("transactions");
}

bool PlayerLedgerData::TryPrepareTransaction(std::string productRef, const Ref<IStoreListingDefinition>& listing,
                                             const Ref<IPriceTag>& priceTag, int quantity,
                                             Ref<IPlayerTransactionData>& record) {
    // The record is built before either list is touched, so a failure leaves the ledger as it was.
    // Other kinds of exception pass on to the caller.
    try {
        record = New<PlayerTransactionData>(std::move(productRef), listing, priceTag, quantity);
    } catch (const InvalidOperationError&) {
        Log::Exception(std::current_exception());
        record = nullptr;
        return false;
    }
    // Both lists share this one object, so a change made through either shows in both.
    _unclaimedTransactions.push_back(record);
    AddRecord(_transactions, record);
    return true;
}

bool PlayerLedgerData::TryGetUnclaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                                  Ref<IPlayerTransactionData>& record) const {
    record = FirstOrDefault(_unclaimedTransactions, [&](const Ref<IPlayerTransactionData>& candidate) {
        return IsNamedFor(*candidate, transaction->Id());
    });
    // A second pass, not a wider first one. Say the oldest record has no id, a later one is named
    // t2, and both are for the same product and quantity: payment t2 must reach the later one, but
    // a single pass with CanPay would stop at the oldest.
    if (!record) {
        record = FirstOrDefault(_unclaimedTransactions, [&](const Ref<IPlayerTransactionData>& candidate) {
            return CanPay(*candidate, *transaction);
        });
    }
    return static_cast<bool>(record);
}

// Without the blank test, a payment that has no id yet could match a record that has none either.
bool PlayerLedgerData::IsNamedFor(const IPlayerTransactionData& record, std::string_view transactionId) {
    return !IsBlank(transactionId) && record.TransactionId() == transactionId;
}

// Compares the requested quantity, since the record still holds what was asked for. The purchased
// quantity replaces it only when the claim goes through.
bool PlayerLedgerData::CanPay(const IPlayerTransactionData& record, const IBillingTransaction& transaction) {
    return record.Quantity() == transaction.RequestedQuantity() &&
           record.BillingProductId() == transaction.Product()->InternalId() &&
           (IsBlank(record.TransactionId()) || IsNamedFor(record, transaction.Id()));
}

bool PlayerLedgerData::TryGetClaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                                Ref<IPlayerTransactionData>& record) const {
    // Searches the full list, because claimed records have left the waiting one.
    record = FirstOrDefault(_transactions, [&](const Ref<IPlayerTransactionData>& candidate) {
        return candidate->IsClaimed() && NamesTransaction(*candidate, transaction->Id(), transaction->Tag());
    });
    return static_cast<bool>(record);
}

bool PlayerLedgerData::HasClaimedTransaction(std::string_view transactionId, std::string_view transactionTag) const {
    return std::ranges::any_of(_transactions, [&](const Ref<IPlayerTransactionData>& record) {
        return record->IsClaimed() && NamesTransaction(*record, transactionId, transactionTag);
    });
}

// A tag counts only when both sides have one. A record with id t1 and tag a matches t1 with a
// blank tag, but not t1 with tag b.
bool PlayerLedgerData::NamesTransaction(const IPlayerTransactionData& record, std::string_view transactionId,
                                        std::string_view transactionTag) {
    const std::string tag = record.TransactionTag();
    return !IsBlank(transactionId) && record.TransactionId() == transactionId &&
           (IsBlank(tag) || IsBlank(transactionTag) || tag == transactionTag);
}

bool PlayerLedgerData::TryAdoptClaimedTransaction(const Ref<IPlayerTransactionData>& record) {
    // The blank id is refused on its own, because HasClaimedTransaction answers false for it, and
    // a nameless record could then be adopted again and again.
    if (!record || !record->IsClaimed() || record->IsRevoked() || IsBlank(record->TransactionId()) ||
        HasClaimedTransaction(record->TransactionId(), record->TransactionTag())) {
        return false;
    }
    // This game's own record of the purchase, copied here before the payment settled, waits for a payment that the
    // other game has granted: it gives way to the claimed one, which is the same purchase.
    if (const Ref<IPlayerTransactionData> waiting =
            FirstOrDefault(_unclaimedTransactions, [&](const Ref<IPlayerTransactionData>& held) {
                return IsNamedFor(*held, record->TransactionId());
            })) {
        TryCancelTransaction(waiting);
    }
    // Goes to the full list alone, as nothing is left to grant through the waiting list.
    AddRecord(_transactions, CopyOf(record));
    return true;
}

// The moment tells apart two purchases of the same listing. Transaction ids are left out, since
// one copy may have been named after the two parted.
bool PlayerLedgerData::IsSamePreparation(const IPlayerTransactionData& one, const IPlayerTransactionData& other) {
    return one.ProductRef() == other.ProductRef() && one.BillingProductId() == other.BillingProductId() &&
           one.PurchasedUTC() == other.PurchasedUTC();
}

// Null comes back as null, and a record of this ledger as itself. Otherwise claimed records are
// searched too, so a purchase already granted here is found.
Ref<IPlayerTransactionData> PlayerLedgerData::FindSamePurchase(const Ref<IPlayerTransactionData>& record) const {
    if (!record || Contains(_transactions, record)) {
        return record;
    }
    return FirstOrDefault(_transactions, [&](const Ref<IPlayerTransactionData>& held) {
        return IsSamePreparation(*held, *record) ||
               NamesTransaction(*held, record->TransactionId(), record->TransactionTag());
    });
}

Ref<IPlayerTransactionData> PlayerLedgerData::CopyOf(const Ref<IPlayerTransactionData>& record) {
    // Copied through its stored form, so that the other game's record stays its own.
    MessagePackWriter writer(true);
    // Only what the formatter writes reaches the copy, not state that the record keeps in memory
    // alone.
    RecordFormatter::Of<PlayerTransactionData>().Write(writer, record.Get());
    MessagePackReader reader(writer.Written());
    return RecordFormatter::Of<PlayerTransactionData>().Read(reader).Cast<PlayerTransactionData>();
}

bool PlayerLedgerData::TryAdoptUnclaimedTransaction(const Ref<IPlayerTransactionData>& record) {
    // Adopting the same record twice fails the second time, because FindSamePurchase then finds
    // the first copy.
    if (!record || record->IsClaimed() || record->IsRevoked() || FindSamePurchase(record)) {
        return false;
    }
    const Ref<IPlayerTransactionData> adopted = CopyOf(record);
    _unclaimedTransactions.push_back(adopted);
    AddRecord(_transactions, adopted);
    return true;
}

bool PlayerLedgerData::TryClaimTransaction(const Ref<IBillingTransaction>& transaction,
                                           const Ref<IPlayerTransactionData>& record) {
    // All checks come before the first setter, so a refusal leaves the record untouched. A hold
    // isn't checked here; callers ask IsHeld.
    if (!Contains(_unclaimedTransactions, record) || record->IsClaimed() || record->IsRevoked() ||
        transaction->TransactionState() != BillingTransactionState::Purchased) {
        return false;
    }
    const Ref<IBillingPrice> price = transaction->Product()->Price();
    record->SetLocalizedPrice(price->LocalizedPrice());
    record->SetCurrencyCode(price->CurrencyCode());
    record->SetTransactionId(transaction->Id());
    // With 3 requested and 2 purchased, the record says 2 from here on.
    record->SetQuantity(transaction->PurchasedQuantity());
    record->SetTransactionTag(transaction->Tag());
    // Comes last, so that whoever hears of the claim sees the final price, id, quantity and tag.
    return record->MarkClaimed(transaction->DateUTC());
}

bool PlayerLedgerData::TryFindAndClaimTransaction(const Ref<IBillingTransaction>& transaction,
                                                  Ref<IPlayerTransactionData>& record) {
    return TryGetUnclaimedTransaction(transaction, record) && TryClaimTransaction(transaction, record);
}

bool PlayerLedgerData::TryRevokeTransaction(const Ref<IBillingTransaction>& transaction,
                                            const Ref<IPlayerTransactionData>& record) {
    if (!Contains(_transactions, record) || !record->IsClaimed() ||
        transaction->TransactionState() != BillingTransactionState::Revoked) {
        return false;
    }
    // The store may give no details of the revocation, and the record is then marked without a
    // date from it.
    const Ref<IBillingRevocation> revocation = transaction->RevocationInfo();
    return revocation ? record->MarkRevoked(revocation->DateUTC()) : record->MarkRevoked();
}

bool PlayerLedgerData::TryFindAndRevokeTransaction(const Ref<IBillingTransaction>& transaction,
                                                   Ref<IPlayerTransactionData>& record) {
    return TryGetClaimedTransaction(transaction, record) && TryRevokeTransaction(transaction, record);
}

bool PlayerLedgerData::TryCancelTransaction(const Ref<IPlayerTransactionData>& record) {
    // The argument may be an element of the very list that it leaves.
    const Ref<IPlayerTransactionData> cancelled = record;
    // The order protects claimed records: one isn't in the waiting list, so the first removal
    // fails and the second never runs.
    if (!Remove(_unclaimedTransactions, cancelled) || !RemoveRecord(_transactions, cancelled)) {
        return false;
    }
    // The result is ignored, since a record needn't be held to be cancelled.
    TryReleaseTransaction(cancelled);
    return true;
}

bool PlayerLedgerData::TryFindAndCancelTransaction(const Ref<IBillingTransaction>& transaction,
                                                   Ref<IPlayerTransactionData>& record) {
    return TryGetUnclaimedTransaction(transaction, record) && TryCancelTransaction(record);
}

void PlayerLedgerData::CancelAllUnclaimedTransactions() {
    // The member is emptied before the first removal, so code that runs during the loop finds no
    // waiting records. The loop walks the old list, which lives until it ends.
    for (const Ref<IPlayerTransactionData>& record : std::exchange(_unclaimedTransactions, {})) {
        RemoveRecord(_transactions, record);
    }
    _holds.clear();
}

bool PlayerLedgerData::TryHoldTransaction(const Ref<IPlayerTransactionData>& record) {
    if (!Contains(_unclaimedTransactions, record) || IsHeld(record)) {
        return false;
    }
    // The id stays empty until TryNameHeldTransaction fills it.
    _holds.push_back({.record = record, .transactionId = {}});
    return true;
}

bool PlayerLedgerData::TryNameHeldTransaction(const Ref<IPlayerTransactionData>& record,
                                              const std::string& transactionId) {
    const auto hold = std::ranges::find(_holds, record, &Hold::record);
    if (hold == _holds.end() || IsBlank(transactionId)) {
        return false;
    }
    hold->transactionId = transactionId;
    // A record that already has an id keeps it, while the hold takes the new one.
    if (IsBlank(record->TransactionId())) {
        record->SetTransactionId(transactionId);
    }
    return true;
}

std::optional<std::string> PlayerLedgerData::HeldFor(const Ref<IPlayerTransactionData>& record) const {
    const auto hold = std::ranges::find(_holds, record, &Hold::record);
    return hold == _holds.end() ? std::nullopt : std::optional<std::string>(hold->transactionId);
}

// True only if there was a hold to end.
bool PlayerLedgerData::TryReleaseTransaction(const Ref<IPlayerTransactionData>& record) {
    return std::erase_if(_holds, [&](const Hold& hold) { return hold.record == record; }) > 0;
}

bool PlayerLedgerData::IsHeld(const Ref<IPlayerTransactionData>& record) const {
    return std::ranges::find(_holds, record, &Hold::record) != _holds.end();
}

bool PlayerLedgerData::IsHeld(const Ref<IBillingTransaction>& transaction) const {
    // A hold not yet named has an empty id, which a payment without an id would otherwise match.
    return !IsBlank(transaction->Id()) &&
           std::ranges::find(_holds, transaction->Id(), &Hold::transactionId) != _holds.end();
}

void PlayerLedgerData::Dispose() {
    _transactionListeners.clear();
    _holds.clear();
    BaseVersionedMessagePackMap::Dispose();
}

void PlayerLedgerData::Observe(const Ref<MessagePackData>& child) {
    BaseVersionedMessagePackMap::Observe(child);
    if (const Ref<IPlayerTransactionData> record = child.As<IPlayerTransactionData>()) {
        // Observing a child twice would add a second subscription, which is why ObserveChildren
        // clears them all first.
        _transactionListeners[child] +=
            record->OnClaimedAsObservable().Subscribe(this, &PlayerLedgerData::OnTransactionClaimed);
    }
}

void PlayerLedgerData::Unobserve(const Ref<MessagePackData>& child) {
    BaseVersionedMessagePackMap::Unobserve(child);
    _transactionListeners.erase(child);
}

// Observes waiting records only. A loaded ledger of 200 purchases with 2 unclaimed gets 2
// subscriptions.
void PlayerLedgerData::ObserveChildren() {
    UnobserveAll();
    _transactionListeners.clear();
    for (const Ref<IPlayerTransactionData>& record : _unclaimedTransactions) {
        Observe(record);
    }
}

void PlayerLedgerData::OnFieldsReplaced() {
    // Holds refer to the record objects from before the load, so they can't carry over.
    _holds.clear();
    // Rebuilt before the base call, so that any observing started from there walks the new records
    // and not the former ones.
    _unclaimedTransactions = Where(_transactions, [](const auto& record) { return !record->IsClaimed(); });
    BaseVersionedMessagePackMap::OnFieldsReplaced();
}

// Keeps the waiting list and the holds in step with the records, whoever marks one claimed, as
// long as it is observed.
void PlayerLedgerData::OnTransactionClaimed(const Ref<IPlayerTransactionData>& record) {
    Remove(_unclaimedTransactions, record);
    TryReleaseTransaction(record);
}

} // namespace Quill::FW2
