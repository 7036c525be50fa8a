// What one pass of a slot's sync decides: from the versions, and from what the device's copy and the cloud's hold.

#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Google/KeptProgress.h"
#include "FW2/Google/PlayersPart.h"

#include <algorithm>
#include <limits>

namespace Quill::FW2 {

bool GooglePlayGamesCloudDataService::IsSameGame(const PlayerSaveData& local, const PlayerSaveData& cloud) {
    if (local.PlayerId().empty() || cloud.PlayerId().empty()) {
        return false;
    }
    return local.PlayerId() == cloud.PlayerId() && local.CreatedUTC() == cloud.CreatedUTC();
}

bool GooglePlayGamesCloudDataService::IsSamePoint(const Ref<IPlayerSaveData>& first,
                                                  const Ref<IPlayerSaveData>& second) {
    const Ref<PlayerSaveData> one = first.As<PlayerSaveData>();
    const Ref<PlayerSaveData> other = second.As<PlayerSaveData>();
    return one && other && IsSameGame(*one, *other) && PlayersPart::IsSame(one, other);
}

GooglePlayGamesCloudDataService::SyncAction
GooglePlayGamesCloudDataService::ChooseSyncAction(const SlotBook& book, const Ref<PlayerSaveData>& localSave,
                                                  const CloudRead& read, std::uint32_t& version) const {
    const Ref<PlayerSaveDataVersion>& cloud = read.copy;
    if (!localSave) {
        return cloud ? SyncAction::OverwriteLocal : SyncAction::Nothing;
    }
    const bool hasVersion = TryGetDataVersion(book, version);
    // A damaged copy holds nothing that can be read: the device's save takes its place.
    if (read.isDamaged) {
        return SyncAction::Mend;
    }
    // The stored version tells of the game that this slot held when it was last in step. A new game that has taken
    // the slot's place since (its files could not be read) is no next version of the cloud's: the two are put side
    // by side. No version is stored until the conflict is answered: answered later, a copy at 0 must be asked about
    // again.
    SyncAction action = SyncAction::Nothing;
    if (!hasVersion || (cloud && !IsSameGame(*localSave, *cloud->PlayerSaveData().As<PlayerSaveData>()))) {
        action = cloud ? SyncAction::ResolveConflict : SyncAction::Push;
    } else if (!cloud) {
        // The cloud has lost the copy that this slot was in step with (emptied, or deleted elsewhere): in step or not,
        // the device's save goes up again, so that the books never say that the cloud holds a copy that it lacks.
        action = SyncAction::Push;
    } else {
        action = WeighByWhatTheyHold(book, localSave, cloud->PlayerSaveData().As<PlayerSaveData>(),
                                     CompareVersions(version, cloud->DataVersion(), GetSyncStatus(book)));
    }
    // Nothing to choose between: this device's books were lost or cleared (another account signed in meanwhile, say)
    // since it had the two in step, or the two differ only in what the game wrote of itself, as a hub opened on each
    // writes. The player is asked only where the copies differ in what the player did.
    if (action == SyncAction::ResolveConflict &&
        IsSamePoint(GameAsItStands(book.slot, localSave), cloud->PlayerSaveData())) {
        return SyncAction::AdoptCloudVersion;
    }
    return action;
}

Ref<PlayerSaveData> GooglePlayGamesCloudDataService::GameAsItStands(int slotNumber,
                                                                    const Ref<PlayerSaveData>& read) const {
    if (!read || !_playerDataController || slotNumber != _playerDataController->ActiveSlot()) {
        return read;
    }
    const Ref<PlayerSaveData> inPlay = _playerDataController->PlayerSaveData().As<PlayerSaveData>();
    return inPlay && IsSameGame(*inPlay, *read) ? inPlay : read;
}

GooglePlayGamesCloudDataService::SyncAction
GooglePlayGamesCloudDataService::CompareVersions(std::uint32_t version, std::uint32_t cloudVersion, bool isSynced) {
    // At the largest version, a changed slot has no next version to go up as: which copy is newer is not known, so
    // the player is asked.
    const bool isAtLastVersion = version == std::numeric_limits<std::uint32_t>::max();
    if (version < cloudVersion || (version == cloudVersion && !isSynced && isAtLastVersion)) {
        return isSynced ? SyncAction::OverwriteLocal : SyncAction::ResolveConflict;
    }
    if (version > cloudVersion) {
        return SyncAction::Push;
    }
    return isSynced ? SyncAction::Nothing : SyncAction::PushWithIncrement;
}

GooglePlayGamesCloudDataService::SyncAction
GooglePlayGamesCloudDataService::WeighByWhatTheyHold(const SlotBook& book, const Ref<PlayerSaveData>& localSave,
                                                     const Ref<PlayerSaveData>& cloud, SyncAction action) const {
    const Ref<PlayerSaveData> local = GameAsItStands(book.slot, localSave);
    if (!local || !cloud) {
        return action;
    }
    // Taken in the device's place, the cloud's copy gets the device's purchases carried onto it, but not its stars.
    const SyncAction take =
        KeptProgress::LacksWonLevelOf(*cloud, *local) ? SyncAction::ResolveConflict : SyncAction::OverwriteLocal;
    switch (action) {
    case SyncAction::OverwriteLocal:
        return take;
    case SyncAction::Push:
    case SyncAction::PushWithIncrement:
        return KeptProgress::LacksAnyOf(*local, *cloud) ? SyncAction::ResolveConflict : action;
    case SyncAction::Nothing: {
        // In step at the cloud's version, the slot should hold the copy that the cloud holds. It may not: its save
        // may have been served from an older file, or another device may have put up another copy at that version.
        const std::string cloudPart = PlayersPart::Of(cloud);
        const auto inStep = _inStepParts.find(book.slot);
        if (inStep == _inStepParts.end()) {
            if (PlayersPart::Of(local) == cloudPart) {
                return SyncAction::Nothing;
            }
            // In step by the books of an earlier run, which say what the slot held then: books written before they
            // said it are weighed as before.
            const std::optional<KeptInStep> kept = KeptInStepOf(book);
            return kept ? WeighByTheBooks(*kept, local, cloud, take) : take;
        }
        if (inStep->second == cloudPart) {
            return SyncAction::Nothing;
        }
        // The cloud's copy changed at the version that the slot was in step with: it is the later one, unless the
        // slot has changed too.
        return PlayersPart::Of(local) == inStep->second ? take : SyncAction::ResolveConflict;
    }
    default:
        return action;
    }
}

GooglePlayGamesCloudDataService::SyncAction
GooglePlayGamesCloudDataService::WeighByTheBooks(const KeptInStep& kept, const Ref<PlayerSaveData>& local,
                                                 const Ref<PlayerSaveData>& cloud, SyncAction take) {
    // Written since it was in step, the slot's game holds a change that the books never heard of: one saved while
    // nothing listened. Not written since, a game that differs went back to an older file, a backup or the write
    // before what went up from memory as the game ended, and the copy that the slot was in step with is the later.
    const std::optional<DateTime> written = local->LastSerializedUTC();
    const std::string localPart = PlayersPart::Digest(PlayersPart::Of(local));
    const bool isChangedSince = kept.written && written && *written > *kept.written && localPart != kept.part;
    if (!isChangedSince) {
        return take;
    }
    if (PlayersPart::Digest(PlayersPart::Of(cloud)) != kept.part) {
        // Another device put up another copy at that version: both have changed since.
        return SyncAction::ResolveConflict;
    }
    return KeptProgress::LacksAnyOf(*local, *cloud) ? SyncAction::ResolveConflict : SyncAction::PushWithIncrement;
}

std::uint32_t GooglePlayGamesCloudDataService::MendingVersion(const SlotBook& book) const {
    std::uint32_t version = 0;
    TryGetDataVersion(book, version);
    version = std::max(version, SeenVersion(book));
    // Bounded at the largest, where copies are told apart by what they hold.
    return version < std::numeric_limits<std::uint32_t>::max() ? version + 1 : version;
}

} // namespace Quill::FW2
