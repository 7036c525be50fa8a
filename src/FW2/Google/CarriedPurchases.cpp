/*
 * Carries purchases from a replaced game over to the one that goes on, in two steps. The two
 * look-ups compare a pair of ledgers and change neither. The other two methods take such lists and
 * write to the ledger of the game in play: claimed purchases are granted again, unclaimed ones are
 * only recorded to wait for their payment.
 */
#include "FW2/Google/CarriedPurchases.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

std::vector<Ref<IPlayerTransactionData>> CarriedPurchases::MissingFrom(const IPlayerSaveData& copy,
                                                                       const IPlayerSaveData& replaced) {
    std::vector<Ref<IPlayerTransactionData>> missing;
    const Ref<IPlayerLedgerData>& ledger = copy.Ledger();
    // Without both ledgers there is nothing to compare, and the empty list means that nothing is
    // carried.
    if (!ledger || !replaced.Ledger()) {
        return missing;
    }
    for (const Ref<IPlayerTransactionData>& record : replaced.Ledger()->Transactions()) {
        // A revoked purchase must not be granted anew, and one without an id could not be
        // recognised in the copy's ledger, so neither is carried.
        if (record->IsClaimed() && !record->IsRevoked() && !record->TransactionId().empty() &&
            !ledger->HasClaimedTransaction(record->TransactionId(), record->TransactionTag())) {
            missing.push_back(record);
        }
    }
    return missing;
}

std::vector<Ref<IPlayerTransactionData>> CarriedPurchases::OnItsWayMissingFrom(const IPlayerSaveData& copy,
                                                                               const IPlayerSaveData& replaced) {
    std::vector<Ref<IPlayerTransactionData>> missing;
    if (!copy.Ledger() || !replaced.Ledger()) {
        return missing;
    }
    for (const Ref<IPlayerTransactionData>& record : replaced.Ledger()->UnclaimedTransactions()) {
        // Unclaimed records are matched by `FindSamePurchase` rather than by the claimed look-up,
        // and one without a transaction id is not left out here.
        if (!copy.Ledger()->FindSamePurchase(record)) {
            missing.push_back(record);
        }
    }
    return missing;
}

int CarriedPurchases::AwaitInPlay(const std::vector<Ref<IPlayerTransactionData>>& purchases,
                                  const IPlayerLedgerData& replaced) {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!playerData || !playerData->Ledger()) {
        return 0;
    }
    const Ref<IPlayerLedgerData>& ledger = playerData->Ledger();
    int awaited = 0;
    for (const Ref<IPlayerTransactionData>& record : purchases) {
        // A record that the ledger does not adopt is neither counted nor held: of three purchases
        // with one refused, the answer is 2.
        if (!ledger->TryAdoptUnclaimedTransaction(record)) {
            continue;
        }
        ++awaited;
        // A grant of its payment under way in the replaced game goes on in this one: no other road grants that payment
        // meanwhile here either.
        if (const std::optional<std::string> payment = replaced.HeldFor(record)) {
            // The hold is put on the record that this ledger finds for the purchase, not on the
            // replaced game's `record`.
            const Ref<IPlayerTransactionData> adopted = ledger->FindSamePurchase(record);
            // The hold comes first, since the next call puts the payment's name on a transaction
            // that is held.
            ledger->TryHoldTransaction(adopted);
            ledger->TryNameHeldTransaction(adopted, *payment);
        }
    }
    return awaited;
}

int CarriedPurchases::GrantInPlay(const std::vector<Ref<IPlayerTransactionData>>& purchases) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // An answer of 0 can mean that no game is ready as well as that no purchase was granted.
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData || !playerData->Ledger()) {
        return 0;
    }
    const Ref<IPlayerLedgerData>& ledger = playerData->Ledger();
    int granted = 0;
    for (const Ref<IPlayerTransactionData>& record : purchases) {
        // Asked of the ledger as it stands at each turn, so a purchase listed twice is granted
        // once: after the first is recorded, the second is found here and skipped.
        if (ledger->HasClaimedTransaction(record->TransactionId(), record->TransactionTag())) {
            continue;
        }
        Ref<IStoreListingDefinition> listing;
        // Granted before it is recorded: a record without its goods would stop them for good.
        if (!StoreListingUtility::TryGetStoreListingForTransactionData(record, listing) ||
            !StoreListingPurchaseDistributor::GrantListing(listing)) {
            Log::Warning(Format("The purchase \"{0}\" ({1}) of the replaced game could not be granted to the cloud's "
                                "copy that took its place",
                                record->TransactionId(), record->ProductRef()));
            // One failure does not stop the rest, and the purchase stays out of the ledger, so a
            // later comparison of the two games still finds it missing.
            continue;
        }
        ledger->TryAdoptClaimedTransaction(record);
        ++granted;
    }
    return granted;
}

} // namespace Quill::FW2
