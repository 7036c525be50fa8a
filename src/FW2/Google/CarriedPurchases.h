#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Save/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// The purchases for real money that a cloud copy lacks of the game that it takes the place of on this device. Money
/// paid must never buy nothing, whichever copy a sync or the player's answer takes: what the replaced game held as paid
/// and granted is granted onto the copy once more, and only once, since the copy's ledger then holds the purchase's
/// record, as it would have if the purchase had been made in it. A purchase is known by its transaction's id and, where
/// both records have one, its tag, never by what one device knows of it.
class CarriedPurchases final {
public:
    /// The claimed and unrevoked records of `replaced` whose purchases the ledger of `copy` lacks, oldest first.
    static std::vector<Ref<IPlayerTransactionData>> MissingFrom(const IPlayerSaveData& copy,
                                                                const IPlayerSaveData& replaced);
    /// The unclaimed records of `replaced`, purchases on their way (waiting for approval, or paid and not yet granted),
    /// that the ledger of `copy` lacks, oldest first. They follow the game that goes on, where the store's answer finds
    /// them.
    static std::vector<Ref<IPlayerTransactionData>> OnItsWayMissingFrom(const IPlayerSaveData& copy,
                                                                        const IPlayerSaveData& replaced);
    /// Records each in the ledger of the game in play, unclaimed, to be granted there once its payment settles, and
    /// held there for the grant that the ledger of the `replaced` game holds it for. Answers how many were recorded.
    static int AwaitInPlay(const std::vector<Ref<IPlayerTransactionData>>& purchases,
                           const IPlayerLedgerData& replaced);
    /// Grants each purchase's goods to the game in play and records it in that game's ledger, with a warning for one
    /// whose listing is gone or grants nothing, which stays unrecorded. Nothing is saved: the caller saves. Answers
    /// how many were granted.
    static int GrantInPlay(const std::vector<Ref<IPlayerTransactionData>>& purchases);
};

} // namespace Quill::FW2
