#include "FW2/Google/GooglePlayGamesCloudDataService.h"

#include "Engine/Async/AsyncGate.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/FileSystem.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/CarriedPurchases.h"
#include "FW2/Google/GooglePlayGamesCloudDataController.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "FW2/Google/PlayersPart.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"
#include "Trellis/Utilities/StringUtils.h"

#include <limits>
#include <utility>

namespace Quill::FW2 {

namespace {

/// How long a sync asked for while another of the slot runs waits for that one to end, on the machine's clock: the
/// platform may hold a read for a while, and the start's sync of every slot must not end before the copy is in.
constexpr double RunningSyncWaitSeconds = 5.0;
/// How long after a sign-in was asked for a sync waits for its answer, on the clock of the platform's answers.
constexpr double SignInWaitSeconds = 5.0;

/// Empties the two guard sets of a slot however its sync ends.
class SyncGuard final {
public:
    SyncGuard(std::unordered_set<int>& isSyncing, std::unordered_set<int>& hasQueuedSync, int slot)
        : _isSyncing(isSyncing), _hasQueuedSync(hasQueuedSync), _slot(slot) {}
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;
    ~SyncGuard() {
        _isSyncing.erase(_slot);
        _hasQueuedSync.erase(_slot);
    }

private:
    std::unordered_set<int>& _isSyncing;
    std::unordered_set<int>& _hasQueuedSync;
    int _slot;
};

/// Lets the next request of a slot's saved game go on however this one ends.
class SavedGameTurn final {
public:
    explicit SavedGameTurn(AsyncGate& gate) : _gate(gate) {}
    SavedGameTurn(const SavedGameTurn&) = delete;
    SavedGameTurn& operator=(const SavedGameTurn&) = delete;
    ~SavedGameTurn() { _gate.Release(); }

private:
    AsyncGate& _gate;
};

Ref<PlayerSaveData> ConcreteSave(const Ref<IPlayerSaveData>& save) {
    return save.As<PlayerSaveData>();
}

/// The slot's copy as the conflict weighs it against the cloud's.
Ref<PlayerSaveDataVersion> LocalVersion(const Ref<PlayerSaveData>& save, std::uint32_t version) {
    const Ref<PlayerSaveDataVersion> local = New<PlayerSaveDataVersion>();
    local->SetPlayerSaveData(save);
    local->SetDataVersion(version);
    return local;
}

} // namespace

QUILL_REGISTER(GooglePlayGamesCloudDataService,
               GameService<GooglePlayGamesCloudDataService, GooglePlayGamesCloudDataController>);

const Ref<GooglePlayGamesCloudDataService::OverwriteLocalWithCloudSyncSaveContext>&
GooglePlayGamesCloudDataService::OverwriteLocalWithCloudSyncSaveContext::PersistentContext() {
    struct Holder {
        Ref<OverwriteLocalWithCloudSyncSaveContext> context = New<OverwriteLocalWithCloudSyncSaveContext>();
    };
    return Global<Holder>().context;
}

void GooglePlayGamesCloudDataService::Describe(TypeBuilder<GooglePlayGamesCloudDataService>& type) {
    using Self = GooglePlayGamesCloudDataService;
    type.Field<&Self::_saveDataIdentifier>("saveDataIdentifier")
        .Field<&Self::_serializer>("serializer")
        .Field<&Self::_waitOnSyncDuringInitialization>("waitOnSyncDuringInitialization")
        .Tagged<&Self::InitializeService>("InitializeService", InitializeMethodAttribute);
}

Task<> GooglePlayGamesCloudDataService::InitializeService() {
    _gpgManager = GooglePlayGamesManager::FindRegisteredInstance();
    _playerDataController = PlayerDataController::GetInstance();
    _reachabilityVerifier = ReachabilityVerifier::FindRegisteredInstance();
    // Without any of them there is nothing to sync with, and the service's group waits for good, as it should.
    if (!_gpgManager || !_playerDataController || !_reachabilityVerifier) {
        co_return;
    }
    _cloudSaveData.clear();
    _isSyncing.clear();
    _hasQueuedSync.clear();

    if (_gpgManager->IsAuthenticated()) {
        Task<> accountHandling = OnGooglePlayGamesAccountLoggedIn(_gpgManager->UserId());
        if (_waitOnSyncDuringInitialization) {
            co_await accountHandling;
            if (!IsAlive()) {
                co_return;
            }
        }
    }
    Observe(_gpgManager);
    Observe(_playerDataController);
    SetInitialized();
}

void GooglePlayGamesCloudDataService::OnDestroy() {
    _gameKitEvents.Clear();
    _playerDataEvents.Clear();
    GameService::OnDestroy();
}

void GooglePlayGamesCloudDataService::Observe(const Handle<GooglePlayGamesManager>& gpgManager) {
    _gameKitEvents.Clear();
    _gameKitEvents += gpgManager->OnStatusChangedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnGooglePlayGamesStatusChanged);
    _gameKitEvents += gpgManager->OnSavedGamesConflictAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnGooglePlayGamesSavedGamesConflict);
}

void GooglePlayGamesCloudDataService::Observe(const Ref<PlayerDataController>& playerDataController) {
    _playerDataEvents.Clear();
    _playerDataEvents += playerDataController->OnPlayerDataCreatedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataCreated);
    _playerDataEvents += playerDataController->OnPlayerDataSavedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataSaved);
    _playerDataEvents += playerDataController->OnPlayerDataDeletedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataDeleted);
    _playerDataEvents += playerDataController->OnPlayerDataLoadedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataLoaded);
    _playerDataEvents += playerDataController->OnPlayerDataReplacedAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataReplaced);
    _playerDataEvents += playerDataController->GetGameService()->OnPlayerDataSavingAsObservable().Subscribe(
        this, &GooglePlayGamesCloudDataService::OnPlayerDataSaving);
}

bool GooglePlayGamesCloudDataService::FindGooglePlayGamesManager() {
    if (!_gpgManager) {
        _gpgManager = GooglePlayGamesManager::FindRegisteredInstance();
    }
    return static_cast<bool>(_gpgManager);
}

bool GooglePlayGamesCloudDataService::FindPlayerDataController() {
    if (!_playerDataController || !_playerDataController->GetGameService()) {
        _playerDataController = PlayerDataController::GetInstance();
    }
    return static_cast<bool>(_playerDataController);
}

bool GooglePlayGamesCloudDataService::IsOnline() const {
    return _reachabilityVerifier && _reachabilityVerifier->Status() == ReachabilityStatus::NetVerified;
}

bool GooglePlayGamesCloudDataService::IsFeatureAvailable() {
    return FindGooglePlayGamesManager() && _gpgManager->IsInitialized() && FindPlayerDataController() && IsOnline() &&
           IsInitialized();
}

void GooglePlayGamesCloudDataService::OnGooglePlayGamesStatusChanged(const Handle<GooglePlayGamesManager>& gpgManager) {
    const std::string userId = gpgManager && gpgManager->IsAuthenticated() ? gpgManager->UserId() : std::string();
    OnGooglePlayGamesAccountLoggedIn(userId);
    SyncSlotsOwedToTheSignIn(!userId.empty());
}

Task<> GooglePlayGamesCloudDataService::SyncSlotsOwedToTheSignIn(bool isSignedIn) {
    std::map<int, Ref<IGooglePlayGamesCloudSyncDelegate>> owed = std::exchange(_syncsOwedToTheSignIn, {});
    if (!isSignedIn || !FindPlayerDataController()) {
        co_return;
    }
    const Ref<PlayerDataController> players = _playerDataController;
    for (auto& [slot, syncDelegate] : owed) {
        if (slot == players->ActiveSlot()) {
            co_await SyncSlot(BookOf(slot), ConcreteSave(players->PlayerSaveData()), false, false, syncDelegate);
        } else if (slot < players->AvailableSlots()) {
            co_await SyncStoredSlot(players, slot, false, syncDelegate);
        }
        if (!IsAlive()) {
            co_return;
        }
    }
}

Task<std::optional<Ref<PlayerSaveData>>> GooglePlayGamesCloudDataService::ReadStoredSlot(int slot) {
    try {
        co_return ConcreteSave(co_await _playerDataController->GetPlayerSaveDataFromDiskAsync(slot));
    } catch (const FileUnavailableError& failure) {
        Log::Warning(Format("The cloud sync leaves slot {0} as it is until its save can be read: {1}.", slot,
                            StringUtils::WithoutFullStop(failure.what())));
    }
    co_return std::nullopt;
}

Task<> GooglePlayGamesCloudDataService::SyncStoredSlot(Ref<PlayerDataController> players, int slot, bool useCache,
                                                       Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    // Taken before the read: a save during it may or may not be in what the read gives.
    const SlotBook basis = BookOf(slot);
    const std::optional<Ref<PlayerSaveData>> save = co_await ReadStoredSlot(slot);
    if (!IsAlive() || !save) {
        co_return;
    }
    co_await SyncSlot(basis, *save, true, useCache, syncDelegate);
}

Task<> GooglePlayGamesCloudDataService::OnGooglePlayGamesAccountLoggedIn(std::string googlePlayGamesUserId) {
    const std::string associated = GetAssociatedGooglePlayGamesUserId();
    if (associated.empty()) {
        if (!googlePlayGamesUserId.empty()) {
            SetAssociatedGameCenterPlayerId(googlePlayGamesUserId);
        }
        co_return;
    }
    if (associated == googlePlayGamesUserId || googlePlayGamesUserId.empty()) {
        co_return;
    }
    // Still under the previous account, so that its entries go; its cloud copies are not this account's either.
    ClearAllSyncStates();
    _cloudSaveData.clear();
    _inStepParts.clear();
    SetAssociatedGameCenterPlayerId(googlePlayGamesUserId);
    const Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate = _defaultDelegate;
    if (!syncDelegate) {
        co_return;
    }
    const PlayerSaveDataTransferResolution answer = co_await syncDelegate->ResolveTransferAsync();
    if (!IsAlive()) {
        co_return;
    }
    switch (answer) {
    case PlayerSaveDataTransferResolution::DisallowTransfer:
        co_await DiscardLocalSlotsAsync();
        break;
    case PlayerSaveDataTransferResolution::AllowTransfer:
        co_await SyncAllPlayerDataSlots(syncDelegate);
        break;
    default:
        throw OutOfRangeError("The answer to an account transfer is none of the known ones.");
    }
}

Task<> GooglePlayGamesCloudDataService::DiscardLocalSlotsAsync() {
    if (!FindPlayerDataController()) {
        co_return;
    }
    _isDiscardingLocalSlots = true;
    try {
        co_await _playerDataController->DeleteAllSlotsAsync();
    } catch (...) {
        _isDiscardingLocalSlots = false;
        throw;
    }
    _isDiscardingLocalSlots = false;
}

Task<> GooglePlayGamesCloudDataService::SyncActivePlayerData(Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    if (!FindPlayerDataController()) {
        co_return;
    }
    const int slot = _playerDataController->ActiveSlot();
    co_await SyncSlot(BookOf(slot), ConcreteSave(_playerDataController->PlayerSaveData()), false, false, syncDelegate);
}

Task<> GooglePlayGamesCloudDataService::SyncAllPlayerDataSlots(Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    if (!FindPlayerDataController()) {
        co_return;
    }
    const Ref<PlayerDataController> players = _playerDataController;
    const int slots = players->AvailableSlots();
    for (int slot = 0; slot < slots; ++slot) {
        co_await SyncStoredSlot(players, slot, slot > 0, syncDelegate);
        if (!IsAlive()) {
            co_return;
        }
    }
}

Task<> GooglePlayGamesCloudDataService::SyncPlayerData(int slotNumber, Ref<PlayerSaveData> playerSaveData,
                                                       bool useCache,
                                                       Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    return SyncSlot(BookOf(slotNumber), std::move(playerSaveData), false, useCache, std::move(syncDelegate));
}

Task<> GooglePlayGamesCloudDataService::SyncSlot(SlotBook basis, Ref<PlayerSaveData> playerSaveData,
                                                 bool rereadFromDisk, bool useCache,
                                                 Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    const int slotNumber = basis.slot;
    if (!IsFeatureAvailable()) {
        co_return;
    }
    if (!_gpgManager->IsAuthenticated()) {
        const bool isSignedIn = co_await WaitForSignInAnswer();
        if (!IsAlive()) {
            co_return;
        }
        if (!isSignedIn) {
            // Still unanswered: the sync is made once the answer comes, rather than never in this run.
            if (_gpgManager && _gpgManager->IsSigningIn()) {
                _syncsOwedToTheSignIn[slotNumber] = syncDelegate;
            }
            co_return;
        }
        // The slot may have been saved while the answer was awaited: its save is taken anew.
        basis = BookOf(slotNumber);
        if (rereadFromDisk) {
            const std::optional<Ref<PlayerSaveData>> stored = co_await ReadStoredSlot(slotNumber);
            if (!IsAlive() || !stored) {
                co_return;
            }
            playerSaveData = *stored;
        } else if (slotNumber == _playerDataController->ActiveSlot()) {
            playerSaveData = ConcreteSave(_playerDataController->PlayerSaveData());
        }
    }
    if (!co_await FollowSignedInAccount() || !IsAlive()) {
        co_return;
    }
    if (!_isSyncing.insert(slotNumber).second) {
        _hasQueuedSync.insert(slotNumber);
        co_await WaitForRunningSync(slotNumber);
        co_return;
    }
    bool hasAccountChanged = false;
    {
        const SyncGuard guard(_isSyncing, _hasQueuedSync, slotNumber);
        const Ref<PlayerDataController> players = _playerDataController;
        for (bool isFirstPass = true;; isFirstPass = false) {
            SlotBook book = isFirstPass ? basis : BookOf(slotNumber);
            book.account = GetAssociatedGooglePlayGamesUserId();
            if (!isFirstPass && rereadFromDisk) {
                const std::optional<Ref<PlayerSaveData>> stored = co_await ReadStoredSlot(slotNumber);
                if (!IsAlive() || !stored) {
                    co_return;
                }
                playerSaveData = *stored;
            } else if (!isFirstPass && slotNumber == players->ActiveSlot()) {
                playerSaveData = ConcreteSave(players->PlayerSaveData());
            }
            _hasQueuedSync.erase(slotNumber);
            co_await SyncPass(book, playerSaveData, useCache, syncDelegate);
            if (!IsAlive()) {
                co_return;
            }
            // Signed in as another account meanwhile: nothing more is done under these books.
            if (SignedInAccount() != book.account) {
                hasAccountChanged = true;
                break;
            }
            if (!_hasQueuedSync.contains(slotNumber)) {
                break;
            }
        }
    }
    // Out of the guard, so that the new account's sync of every slot can take this slot too.
    if (hasAccountChanged) {
        co_await FollowSignedInAccount();
    }
}

Task<bool> GooglePlayGamesCloudDataService::WaitForSignInAnswer() {
    const Handle<GooglePlayGamesManager> manager = _gpgManager;
    if (!manager || !manager->IsSigningIn()) {
        co_return false;
    }
    const double due = manager->SignInAskedAt() + SignInWaitSeconds;
    co_await WaitUntil([this, manager, due] {
        return !IsAlive() || !manager || manager->IsAuthenticated() || !manager->IsSigningIn() ||
               Time::PreciseUnscaled() >= due;
    });
    co_return IsAlive() && manager && manager->IsAuthenticated() && IsFeatureAvailable();
}

Task<> GooglePlayGamesCloudDataService::WaitForRunningSync(int slotNumber) {
    const double due = Time::Steady() + RunningSyncWaitSeconds;
    co_await WaitUntil(
        [this, slotNumber, due] { return !IsAlive() || !_isSyncing.contains(slotNumber) || Time::Steady() >= due; });
}

Task<bool> GooglePlayGamesCloudDataService::FollowSignedInAccount() {
    const std::string signedIn = SignedInAccount();
    if (signedIn.empty()) {
        co_return false;
    }
    if (signedIn == GetAssociatedGooglePlayGamesUserId()) {
        co_return true;
    }
    // A platform lets its account change under a running game, and tells the game only at its next sign-in answer.
    const bool isHandedOver = HasAssociatedGooglePlayGamesUserId() && _defaultDelegate;
    co_await OnGooglePlayGamesAccountLoggedIn(signedIn);
    co_return IsAlive() && !isHandedOver && GetAssociatedGooglePlayGamesUserId() == signedIn;
}

std::string GooglePlayGamesCloudDataService::SignedInAccount() const {
    return _gpgManager && _gpgManager->IsAuthenticated() ? _gpgManager->UserId() : std::string();
}

bool GooglePlayGamesCloudDataService::IsBookAccount(const SlotBook& book) const {
    return !book.account.empty() && GetAssociatedGooglePlayGamesUserId() == book.account &&
           SignedInAccount() == book.account;
}

bool GooglePlayGamesCloudDataService::IsStill(const SlotBook& book) const {
    return IsBookAccount(book) && GameChanges(book.slot) == book.games;
}

GooglePlayGamesCloudDataService::SlotBook GooglePlayGamesCloudDataService::BookOf(int slotNumber) const {
    return {.slot = slotNumber,
            .account = GetAssociatedGooglePlayGamesUserId(),
            .saves = SaveCount(slotNumber),
            .games = GameChanges(slotNumber)};
}

Task<> GooglePlayGamesCloudDataService::SyncPass(SlotBook book, Ref<PlayerSaveData> localSave, bool useCache,
                                                 Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate) {
    const CloudRead read = co_await ReadCloudSaveData(book, useCache);
    // A copy that could not be read may well be newer than this device's: nothing is decided until it can be. Nor is
    // anything decided from a read of another account's cloud, or about a game that has left the slot meanwhile.
    if (!IsAlive() || !read.isRead || !IsStill(book)) {
        co_return;
    }
    std::uint32_t version = 0;
    switch (ChooseSyncAction(book, localSave, read, version)) {
    case SyncAction::Nothing:
        if (read.copy && GetSyncStatus(book)) {
            KeepInStepPart(book, ConcreteSave(read.copy->PlayerSaveData()), localSave);
        }
        break;
    case SyncAction::OverwriteLocal:
        co_await OverwriteLocalIn(book, read.copy);
        break;
    case SyncAction::Push:
        co_await PushTo(book, localSave, false);
        break;
    case SyncAction::PushWithIncrement:
        co_await PushTo(book, localSave, true);
        break;
    case SyncAction::Mend:
        co_await PushAt(book, localSave, MendingVersion(book));
        break;
    case SyncAction::ResolveConflict:
        co_await ResolveConflictIn(book, LocalVersion(GameAsItStands(book.slot, localSave), version), read.copy,
                                   syncDelegate);
        break;
    case SyncAction::AdoptCloudVersion:
        SetDataVersion(book, read.copy->DataVersion());
        SetSyncStatus(book, SaveCount(book.slot) == book.saves);
        SetGameAccount(book);
        KeepInStepPart(book, ConcreteSave(read.copy->PlayerSaveData()), localSave);
        break;
    }
}

Task<Ref<PlayerSaveDataVersion>> GooglePlayGamesCloudDataService::GetCloudSaveData(int slotNumber, bool useCache) {
    co_return (co_await ReadCloudSaveData(BookOf(slotNumber), useCache)).copy;
}

Task<GooglePlayGamesCloudDataService::CloudRead> GooglePlayGamesCloudDataService::ReadCloudSaveData(SlotBook book,
                                                                                                    bool useCache) {
    const int slotNumber = book.slot;
    if (useCache) {
        if (const auto cached = _cloudSaveData.find(slotNumber); cached != _cloudSaveData.end()) {
            co_return CloudRead{.isRead = true, .copy = cached->second};
        }
    }
    const Handle<GooglePlayGamesManager> manager = _gpgManager;
    // Read once a write of the slot asked for before has ended: a copy being deleted is not read as the slot's.
    AsyncGate& turns = _savedGameTurns[slotNumber];
    co_await turns.Enter();
    std::optional<SavedGameTurn> turn(std::in_place, turns);
    if (!IsAlive()) {
        co_return CloudRead{};
    }
    const SavedGameLoadResult loaded = co_await manager->LoadGameAsync(SlotNumberToSavedGameName(slotNumber));
    turn.reset();
    // Read in an account other than the cache's, the copy is remembered for nobody.
    if (!IsAlive() || loaded.status != SavedGameRequestStatus::Success || !IsBookAccount(book)) {
        co_return CloudRead{};
    }
    // The platform opens a name it has never seen as an empty game: that, and only that, is "no cloud copy".
    if (loaded.data.empty()) {
        _cloudSaveData[slotNumber] = nullptr;
        co_return CloudRead{.isRead = true};
    }
    const DecodedCopy decoded = co_await DecodeAsync(loaded.data);
    if (!IsAlive() || !IsBookAccount(book)) {
        co_return CloudRead{};
    }
    // Read whole and still no save: the same bytes will be read next time, so waiting for them to mend would block
    // the slot for good. Not remembered either, so that the next read sees whatever replaced them.
    if (!decoded.copy) {
        _cloudSaveData.erase(slotNumber);
        Log::Warning(Format("{0} cannot be read, so it is left out and the device's next upload replaces it: {1}",
                            DescribeCloudCopy(book),
                            decoded.error ? MessageOf(decoded.error) : std::string("it holds no save")));
        co_return CloudRead{.isRead = true, .isDamaged = true};
    }
    _cloudSaveData[slotNumber] = decoded.copy;
    SeeVersion(book, decoded.copy->DataVersion());
    co_return CloudRead{.isRead = true, .copy = decoded.copy};
}

std::string GooglePlayGamesCloudDataService::DescribeCloudCopy(const SlotBook& book) const {
    return Format("The cloud copy of slot {0} (account \"{1}\", saved game \"{2}\")", book.slot, book.account,
                  SlotNumberToSavedGameName(book.slot));
}

Task<> GooglePlayGamesCloudDataService::ResolveConflict(int slotNumber, Ref<PlayerSaveDataVersion> localDataVersion,
                                                        Ref<PlayerSaveDataVersion> cloudDataVersion,
                                                        Ref<IPlayerSaveDataConflictResolver> resolver) {
    return ResolveConflictIn(BookOf(slotNumber), std::move(localDataVersion), std::move(cloudDataVersion),
                             std::move(resolver));
}

Task<> GooglePlayGamesCloudDataService::ResolveConflictIn(SlotBook book, Ref<PlayerSaveDataVersion> localDataVersion,
                                                          Ref<PlayerSaveDataVersion> cloudDataVersion,
                                                          Ref<IPlayerSaveDataConflictResolver> resolver) {
    if (!resolver) {
        resolver = _defaultDelegate;
    }
    if (!resolver) {
        co_return;
    }
    const PlayerSaveDataConflictResolution answer =
        co_await resolver->ResolveConflictAsync(localDataVersion, cloudDataVersion);
    // The player may take a while: another account signed in since, or a new game, makes the choice one about
    // copies that are no longer these. The next sync asks again about what is there then.
    if (!IsAlive() || !IsStill(book)) {
        co_return;
    }
    switch (answer) {
    case PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud:
        // The choice is kept even if this upload fails: the next sync finds the two at one version, the device's not
        // yet uploaded, and pushes it without asking again.
        SetDataVersion(book, cloudDataVersion->DataVersion());
        SetSyncStatus(book, false);
        co_await PushTo(book, ConcreteSave(localDataVersion->PlayerSaveData()), true);
        break;
    case PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud: {
        const Ref<PlayerSaveDataVersion> newest = co_await NewestCloudCopy(book, cloudDataVersion);
        if (!IsAlive()) {
            co_return;
        }
        co_await OverwriteLocalIn(book, newest);
        break;
    }
    case PlayerSaveDataConflictResolution::IgnoreAndResolveLater:
        break;
    default:
        throw OutOfRangeError("The answer to a save conflict is none of the known ones.");
    }
}

Task<Ref<PlayerSaveDataVersion>> GooglePlayGamesCloudDataService::NewestCloudCopy(SlotBook book,
                                                                                  Ref<PlayerSaveDataVersion> shown) {
    const CloudRead read = co_await ReadCloudSaveData(book, false);
    const Ref<PlayerSaveData> shownSave = shown ? ConcreteSave(shown->PlayerSaveData()) : nullptr;
    if (!IsAlive() || !read.copy || !shownSave || read.copy->DataVersion() < shown->DataVersion()) {
        co_return shown;
    }
    const Ref<PlayerSaveData> now = ConcreteSave(read.copy->PlayerSaveData());
    co_return now&& IsSameGame(*now, *shownSave) ? read.copy : shown;
}

Task<bool> GooglePlayGamesCloudDataService::PushLocalPlayerDataToCloudData(int slotNumber,
                                                                           Ref<PlayerSaveData> playerSaveData,
                                                                           bool incrementDataVersion) {
    return PushTo(BookOf(slotNumber), std::move(playerSaveData), incrementDataVersion);
}

Task<bool> GooglePlayGamesCloudDataService::PushTo(SlotBook book, Ref<PlayerSaveData> playerSaveData,
                                                   bool incrementDataVersion) {
    std::uint32_t version = 0;
    TryGetDataVersion(book, version);
    // Wrapped round, the version would read as older than every copy that other devices have: it stops at the last.
    if (incrementDataVersion && version < std::numeric_limits<std::uint32_t>::max()) {
        ++version;
    }
    return PushAt(std::move(book), std::move(playerSaveData), version);
}

Task<bool> GooglePlayGamesCloudDataService::PushAt(SlotBook book, Ref<PlayerSaveData> playerSaveData,
                                                   std::uint32_t version) {
    const int slotNumber = book.slot;
    // What the cloud holds is about to change, whether or not this upload gets there.
    _cloudSaveData.erase(slotNumber);
    std::string pushedPart = PlayersPart::Of(playerSaveData);
    // What goes up is the game in memory, changes not yet written included: its last write is what the disk holds.
    const std::optional<DateTime> pushedWrite = playerSaveData->LastSerializedUTC();
    const std::optional<Bytes> bytes =
        co_await SerializeToBytesAsync<PlayerSaveData>(playerSaveData, _serializer.As<IStreamSerializer>());
    if (!IsAlive() || !bytes || bytes->empty() || !IsStill(book)) {
        co_return false;
    }
    // The slot's saved game is written once the write asked for before has ended: a deletion that comes meanwhile
    // goes after this upload, however the platform orders its answers.
    AsyncGate& turns = _savedGameTurns[slotNumber];
    co_await turns.Enter();
    const SavedGameTurn turn(turns);
    if (!IsAlive() || !IsStill(book)) {
        co_return false;
    }
    const TimeSpan playedTime = DateTime::UtcNow() - playerSaveData->CreatedUTC();
    const Handle<GooglePlayGamesManager> manager = _gpgManager;
    const SavedGameCommitResult committed = co_await manager->SaveGameAsync(
        SlotNumberToSavedGameName(slotNumber), AppendDataVersion(*bytes, version), playedTime);
    // Where the account changed during the upload, which account took it is not known: nothing is recorded, and the
    // next sync of each account compares with what its cloud holds.
    if (!IsAlive() || committed.status != SavedGameRequestStatus::Success || !IsStill(book)) {
        co_return false;
    }
    SetDataVersion(book, version);
    SeeVersion(book, version);
    SetGameAccount(book);
    KeepInStep(book, std::move(pushedPart), pushedWrite);
    // A save made since the pushed one was taken is not in the cloud yet: its cleared flag stays, so that the next
    // pass pushes it.
    if (SaveCount(slotNumber) == book.saves) {
        SetSyncStatus(book, true);
    }
    co_return true;
}

Task<>
GooglePlayGamesCloudDataService::OverwriteLocalPlayerDataWithCloudData(int slotNumber,
                                                                       Ref<PlayerSaveDataVersion> cloudSaveData) {
    return OverwriteLocalIn(BookOf(slotNumber), std::move(cloudSaveData));
}

Task<> GooglePlayGamesCloudDataService::OverwriteLocalIn(SlotBook book, Ref<PlayerSaveDataVersion> cloudSaveData) {
    const int slotNumber = book.slot;
    if (!cloudSaveData || !cloudSaveData->PlayerSaveData() || !FindPlayerDataController() || !IsStill(book)) {
        co_return;
    }
    const Ref<PlayerSaveData> copy = ConcreteSave(cloudSaveData->PlayerSaveData());
    // Purchases are made in the game in play, whose place the copy takes in memory too. A game that another account's
    // sign-in found in the slot keeps its payments to that account's copies: carried into this one's as well, one
    // payment would be granted in two accounts' games.
    const Ref<PlayerSaveData> inPlay =
        slotNumber == _playerDataController->ActiveSlot() && IsGameOfAccount(slotNumber, book.account)
            ? ConcreteSave(_playerDataController->PlayerSaveData())
            : nullptr;
    std::vector<Ref<IPlayerTransactionData>> paid;
    std::vector<Ref<IPlayerTransactionData>> onItsWay;
    if (copy && inPlay) {
        paid = CarriedPurchases::MissingFrom(*copy, *inPlay);
        onItsWay = CarriedPurchases::OnItsWayMissingFrom(*copy, *inPlay);
    }
    // What the slot is in step with is the copy as the cloud holds it, whatever is carried onto it. Kept in the books
    // once the copy is on the disk, with that write.
    std::optional<std::string> inStepPart;
    if (copy) {
        inStepPart = PlayersPart::Of(copy);
        _inStepParts[slotNumber] = *inStepPart;
    } else {
        _inStepParts.erase(slotNumber);
    }
    bool isCarried = false;
    if (!paid.empty() || !onItsWay.empty()) {
        // The copy and its purchases go to the disk in one write: the copy takes the game's place in memory, where
        // purchases are granted, or wait for their payment, and is written only then. A game that ends at any instant
        // leaves in the slot the game it replaced, which holds the purchases itself, or the copy with them.
        _playerDataController->TakeInPlay(copy);
        isCarried =
            CarriedPurchases::GrantInPlay(paid) + CarriedPurchases::AwaitInPlay(onItsWay, *inPlay->Ledger()) > 0;
    }
    const bool isWritten = co_await _playerDataController->SaveToDiskAsync(
        slotNumber, cloudSaveData->PlayerSaveData(), OverwriteLocalWithCloudSyncSaveContext::PersistentContext());
    // Unwritten (saving suspended, or the disk refused), the device still holds its old save: recording the cloud's
    // version now would later push that old save as the newer one. The game in the slot is now the cloud's, by this
    // write, so only the account is asked after.
    if (!IsAlive() || !isWritten || !IsBookAccount(book)) {
        co_return;
    }
    // The purchases carried are the player's change to the copy, not yet in the cloud: the sync that this asks for, one
    // more pass of the sync under way, puts the copy with them up as the next version.
    SetDataVersion(book, cloudSaveData->DataVersion());
    SetSyncStatus(book, !isCarried);
    SetGameAccount(book);
    if (inStepPart) {
        KeepInStep(book, std::move(*inStepPart), copy->LastSerializedUTC());
    }
    if (isCarried) {
        SyncAfterSave(slotNumber, copy);
    }
}

Task<> GooglePlayGamesCloudDataService::DeleteCloudData(int slotNumber) {
    ClearDataVersion(slotNumber);
    ClearSyncStatus(slotNumber);
    ClearGameAccount(slotNumber);
    _cloudSaveData.erase(slotNumber);
    _inStepParts.erase(slotNumber);
    if (!FindGooglePlayGamesManager()) {
        co_return;
    }
    // After an upload of the slot still on its way, which would otherwise bring the deleted copy back.
    AsyncGate& turns = _savedGameTurns[slotNumber];
    co_await turns.Enter();
    const SavedGameTurn turn(turns);
    if (!IsAlive()) {
        co_return;
    }
    const Handle<GooglePlayGamesManager> manager = _gpgManager;
    co_await manager->DeleteGameAsync(SlotNumberToSavedGameName(slotNumber));
}

void GooglePlayGamesCloudDataService::OnGooglePlayGamesSavedGamesConflict(
    const GooglePlayGamesSavedGameConflict& conflict) {
    ResolveSavedGamesConflict(conflict);
}

Task<> GooglePlayGamesCloudDataService::ResolveSavedGamesConflict(GooglePlayGamesSavedGameConflict conflict) {
    const Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate = _defaultDelegate;
    const Ref<PlayerSaveDataVersion> first = co_await DeserializeAsync(conflict.firstData);
    const Ref<PlayerSaveDataVersion> second = co_await DeserializeAsync(conflict.secondData);
    if (!IsAlive()) {
        co_return;
    }
    std::optional<bool> choosesFirst;
    // Two copies of one game at one point are one copy: there is nothing to ask about.
    if (!second || (first && IsSamePoint(first->PlayerSaveData(), second->PlayerSaveData()))) {
        choosesFirst = true;
    } else if (!first) {
        choosesFirst = false;
    } else if (syncDelegate) {
        switch (co_await syncDelegate->ResolveConflictAsync(first, second)) {
        case PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud:
            choosesFirst = true;
            break;
        case PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud:
            choosesFirst = false;
            break;
        default:
            break;
        }
        if (!IsAlive()) {
            co_return;
        }
    }
    const Handle<GooglePlayGamesManager> manager = _gpgManager;
    // With nobody to choose, the open that met the two copies ends as failed rather than waiting for good; neither
    // copy is touched, and the next sync meets them again.
    if (!choosesFirst) {
        conflict.resolver->Decline();
        co_return;
    }
    co_await manager->ResolveConflictingSavedGameAsync(conflict.resolver, *choosesFirst ? conflict.firstMetadata
                                                                                        : conflict.secondMetadata);
}

} // namespace Quill::FW2
