#pragma once

#include "Engine/Async/AsyncGate.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Bytes.h"
#include "FW2/Core/AppServices/CloudSync/PlayerSaveDataResolvers.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Google/GooglePlayGamesSavedGames.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/Serialization/StreamSerializer.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Quill::Trellis {
class ReachabilityVerifier;
class StreamSerializerBehaviour;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class GooglePlayGamesCloudDataController;
class GooglePlayGamesManager;
class PlayerDataController;

/// Answers the cloud sync's two questions: which copy of a slot wins, and whether the slots go on under a new account.
class IGooglePlayGamesCloudSyncDelegate : public IPlayerSaveDataConflictResolver,
                                          public IPlayerSaveDataTransferResolver {};

/// Keeps every save slot in step with one saved game in the player's cloud account.
///
/// Each slot has a data version and a synced flag on the device, kept per account, and its cloud copy carries a
/// version after the save's bytes. A sync uploads the device's save, replaces it by the cloud's, or asks a delegate.
/// The bookkeeping changes only once the cloud or the device has really taken the bytes, so that a failure anywhere
/// leaves the next sync to decide from what is truly stored: a slot is never pushed over a copy it has not seen, and
/// never marked synced with bytes that went nowhere.
class GooglePlayGamesCloudDataService final
    : public GameService<GooglePlayGamesCloudDataService, GooglePlayGamesCloudDataController> {
public:
    /// Marks the saves that the service makes from a cloud copy, so that they do not sync again.
    class OverwriteLocalWithCloudSyncSaveContext final : public IPlayerDataSaveContext {
    public:
        static const Ref<OverwriteLocalWithCloudSyncSaveContext>& PersistentContext();
    };

    static constexpr std::string_view NoDataVersionValue = "None";
    static constexpr std::string_view DataVersionKeyFormat = "GooglePlayGamesDataVersion_{0}";
    static constexpr std::string_view SyncStatusKeyFormat = "GooglePlayGamesSyncStatus_{0}";
    static constexpr std::string_view IdentifiedDataVersionKeyFormat = "GooglePlayGamesDataVersion_{0}_{1}";
    static constexpr std::string_view IdentifiedSyncStatusKeyFormat = "GooglePlayGamesSyncStatus_{0}_{1}";
    static constexpr std::string_view ScopedDataVersionKeyFormat = "GooglePlayGamesDataVersion_{0}_{1}";
    static constexpr std::string_view ScopedSyncStatusKeyFormat = "GooglePlayGamesSyncStatus_{0}_{1}";
    static constexpr std::string_view IdentifiedScopedDataVersionKeyFormat = "GooglePlayGamesDataVersion_{0}_{1}_{2}";
    static constexpr std::string_view IdentifiedScopedSyncStatusKeyFormat = "GooglePlayGamesSyncStatus_{0}_{1}_{2}";
    static constexpr std::string_view GooglePlayGamesUserIdKey = "GooglePlayGamesUserId";
    /// The account whose game a slot holds: the one that the slot was last in step with. Apart from the books of each
    /// account, which another account's sign-in clears, since the game in the slot stays the one that it was; with the
    /// identifier as its second part.
    static constexpr std::string_view GameAccountKeyFormat = "GooglePlayGamesGameAccount_{0}";
    static constexpr std::string_view IdentifiedGameAccountKeyFormat = "GooglePlayGamesGameAccount_{0}_{1}";
    /// The largest version of the slot's saved game that the device has read or put up, kept beside the slot's version
    /// by the same rule of keys.
    static constexpr std::string_view SeenVersionKeyFormat = "GooglePlayGamesSeenVersion_{0}";
    static constexpr std::string_view ScopedSeenVersionKeyFormat = "GooglePlayGamesSeenVersion_{0}_{1}";
    static constexpr std::string_view IdentifiedScopedSeenVersionKeyFormat = "GooglePlayGamesSeenVersion_{0}_{1}_{2}";
    /// What the player did in the copy that the slot was last in step with, as a digest, and when the slot's game had
    /// last been written then, in ticks after a space, kept beside the slot's version by the same rule of keys: at the
    /// next start, a slot saved since without the books hearing of it is told from one that went back to an older file.
    static constexpr std::string_view InStepKeyFormat = "GooglePlayGamesInStep_{0}";
    static constexpr std::string_view ScopedInStepKeyFormat = "GooglePlayGamesInStep_{0}_{1}";
    static constexpr std::string_view IdentifiedScopedInStepKeyFormat = "GooglePlayGamesInStep_{0}_{1}_{2}";
    static constexpr std::string_view Delimiter = "_";
    static constexpr int InvalidSlotNumber = -1;
    static constexpr int UInt32Size = 4;

    static void Describe(TypeBuilder<GooglePlayGamesCloudDataService>& type);

    bool IsOnline() const;
    bool IsFeatureAvailable();
    const Ref<IGooglePlayGamesCloudSyncDelegate>& DefaultDelegate() const { return _defaultDelegate; }
    void SetDefaultDelegate(const Ref<IGooglePlayGamesCloudSyncDelegate>& syncDelegate) {
        _defaultDelegate = syncDelegate;
    }

    Task<> SyncActivePlayerData(Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    Task<> SyncAllPlayerDataSlots(Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    /// `playerSaveData` is empty when the slot has no save on the device.
    Task<> SyncPlayerData(int slotNumber, Ref<PlayerSaveData> playerSaveData, bool useCache,
                          Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    /// Empty when the slot has no cloud copy, or it could not be read.
    Task<Ref<PlayerSaveDataVersion>> GetCloudSaveData(int slotNumber, bool useCache);
    Task<> ResolveConflict(int slotNumber, Ref<PlayerSaveDataVersion> localDataVersion,
                           Ref<PlayerSaveDataVersion> cloudDataVersion, Ref<IPlayerSaveDataConflictResolver> resolver);
    /// Whether the cloud took the save.
    Task<bool> PushLocalPlayerDataToCloudData(int slotNumber, Ref<PlayerSaveData> playerSaveData,
                                              bool incrementDataVersion);
    Task<> OverwriteLocalPlayerDataWithCloudData(int slotNumber, Ref<PlayerSaveDataVersion> cloudSaveData);
    Task<> DeleteCloudData(int slotNumber);
    Task<> OnGooglePlayGamesAccountLoggedIn(std::string googlePlayGamesUserId);

    // The cloud copy: the save's bytes, then its data version in four little-endian bytes.
    static Bytes AppendDataVersion(ByteView data, std::uint32_t dataVersion);
    static Bytes StripDataVersion(ByteView versionedData);
    /// Throws `OutOfRangeError` when there are fewer than four bytes.
    static std::uint32_t GetDataVersion(ByteView data);

    /// Empty, and the error logged, when the serializer fails. The bytes are a copy: the record is left as it was.
    template <class T>
    static Task<std::optional<Bytes>> SerializeToBytesAsync(Payload<T> data, Ref<IStreamSerializer> serializer,
                                                            CancellationToken token = {}) {
        return SerializeOfTypeToBytesAsync(RecordType::Of<T>(), std::move(data), std::move(serializer), token);
    }
    /// Empty, and the error logged, when the serializer fails.
    template <class T>
    static Task<Payload<T>> DeserializeFromBytesAsync(Bytes data, Ref<IStreamSerializer> serializer,
                                                      CancellationToken token = {}) {
        co_return PayloadOf<T>(co_await DeserializeOfTypeFromBytesAsync(RecordType::Of<T>(), std::move(data),
                                                                        std::move(serializer), token));
    }

    /// Empty when the blob holds no readable save.
    Task<Ref<PlayerSaveDataVersion>> DeserializeAsync(Bytes versionedData);
    Task<std::optional<Bytes>> SerializeAsync(Ref<PlayerSaveDataVersion> playerSaveDataVersion);

    const std::string& SaveDataIdentifier() const { return _saveDataIdentifier; }
    bool UseSaveDataIdentifier() const { return !_saveDataIdentifier.empty(); }
    std::string SlotNumberToSavedGameName(int slotNumber) const;
    std::string GenerateSaveDataPrefix() const;
    bool IsCompatibleSavedGameName(std::string_view savedGameName) const;
    int SavedGameNameToSlotNumber(std::string_view savedGameName) const;

    static std::string GetDataVersionKey(int slotNumber, std::string_view userId, std::string_view saveId);
    static std::string GetSyncStatusKey(int slotNumber, std::string_view userId, std::string_view saveId);
    static std::string GetSeenVersionKey(int slotNumber, std::string_view userId, std::string_view saveId);
    static std::string GetInStepKey(int slotNumber, std::string_view userId, std::string_view saveId);
    void SetDataVersion(int slotNumber, std::uint32_t dataVersion);
    bool TryGetDataVersion(int slotNumber, std::uint32_t& dataVersion) const;
    void SetSyncStatus(int slotNumber, bool isSynced);
    bool GetSyncStatus(int slotNumber) const;
    void ClearDataVersion(int slotNumber);
    void ClearSyncStatus(int slotNumber);
    void ClearAllSyncStates();
    void SetAssociatedGameCenterPlayerId(const std::string& userId);
    std::string GetAssociatedGooglePlayGamesUserId() const;
    bool HasAssociatedGooglePlayGamesUserId() const;
    void ClearGooglePlayGamesUserId();

private:
    /// What a read of the cloud gave: `isRead` is false when the copy could not be had, which says nothing about
    /// whether there is one. A damaged copy was had but holds no save that can be read.
    struct CloudRead {
        bool isRead = false;
        bool isDamaged = false;
        Ref<PlayerSaveDataVersion> copy;
    };

    /// A blob decoded: the copy, or the error that kept it from being one.
    struct DecodedCopy {
        Ref<PlayerSaveDataVersion> copy;
        std::exception_ptr error;
    };

    /// What one sync pass began with: the slot's bookkeeping under the account that was signed in, and how far the
    /// slot's saves and games had come when its save was taken. What the pass learns is kept only while the account
    /// and the game are still those (`IsStill`), so that an account signed in meanwhile never gets the entries of a
    /// read or a write that went to another account's cloud, and a game that has left the slot is never pushed.
    struct SlotBook {
        int slot = 0;
        std::string account;
        /// How many saves of the slot its save has seen: a save after them is not in what the pass uploads.
        int saves = 0;
        /// How many times another game had taken the slot's place, or it was deleted.
        int games = 0;
    };

    /// What one pass of a slot's sync does, by the device's save and version, the cloud's copy and the sync flag.
    /// `AdoptCloudVersion` is for a conflict between two copies of one game at one point: they are already in step.
    /// `Mend` puts the device's save up in the place of a copy that cannot be read.
    enum class SyncAction {
        Nothing,
        OverwriteLocal,
        Push,
        PushWithIncrement,
        ResolveConflict,
        AdoptCloudVersion,
        Mend
    };

    Task<> InitializeService();
    void OnDestroy() override;
    void Observe(const Ref<PlayerDataController>& playerDataController);
    void Observe(const Handle<GooglePlayGamesManager>& gpgManager);

    void OnPlayerDataCreated(const OnPlayerDataCreatedEvent& event);
    void OnPlayerDataSaving(const OnPlayerDataSavingEvent& event);
    void OnPlayerDataSaved(const OnPlayerDataSavedEvent& event);
    void OnPlayerDataDeleted(const OnPlayerDataDeletedEvent& event);
    void OnPlayerDataLoaded(const OnPlayerDataLoadedEvent& event);
    void OnPlayerDataReplaced(const OnPlayerDataReplacedEvent& event);
    void OnGooglePlayGamesStatusChanged(const Handle<GooglePlayGamesManager>& gpgManager);
    void OnGooglePlayGamesSavedGamesConflict(const GooglePlayGamesSavedGameConflict& conflict);
    Task<> SyncAfterSave(int slotNumber, Ref<PlayerSaveData> playerSaveData);
    Task<> DeleteCloudDataAfterDelete(int slotNumber);
    Task<> ResolveSavedGamesConflict(GooglePlayGamesSavedGameConflict conflict);

    bool FindPlayerDataController();
    bool FindGooglePlayGamesManager();
    /// `basis` is the book as it stood when `playerSaveData` was taken. Every pass after the first takes the slot's
    /// save anew, since a pass asked for meanwhile is asked for by a save that the first did not see: from the disk
    /// with `rereadFromDisk`, else the one in play when the slot is the active one.
    Task<> SyncSlot(SlotBook basis, Ref<PlayerSaveData> playerSaveData, bool rereadFromDisk, bool useCache,
                    Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    /// The slot's save as it stands on the disk, none for a slot that has none; empty for one that the system would
    /// not read now, which may hold the player's whole game, and for which nothing is decided until it reads.
    Task<std::optional<Ref<PlayerSaveData>>> ReadStoredSlot(int slot);
    /// Syncs a slot from its save as it stands on the disk.
    Task<> SyncStoredSlot(Ref<PlayerDataController> players, int slot, bool useCache,
                          Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    Task<> SyncPass(SlotBook book, Ref<PlayerSaveData> localSave, bool useCache,
                    Ref<IGooglePlayGamesCloudSyncDelegate> syncDelegate);
    /// For a request that the running sync of the slot takes up in one more pass: the asker waits for that pass, so
    /// that the start's sync of every slot ends with what the cloud gave, but for a few seconds at most, since a
    /// running sync may be waiting on the player.
    Task<> WaitForRunningSync(int slotNumber);
    /// For a request that comes while the platform's answer to a sign-in is still on its way, as it is at the start
    /// for a while: the request waits for it, up to a few seconds after the sign-in was asked for, so that the start's
    /// sync of every slot is made under the account rather than dropped. True once signed in and able to sync.
    Task<bool> WaitForSignInAnswer();
    /// Runs, once the platform has signed the player in, the syncs that gave up waiting for it. A sign-in that fails
    /// drops them, as it would have had it answered before they came.
    Task<> SyncSlotsOwedToTheSignIn(bool isSignedIn);
    /// Whether the write of the slot's save is one of what the player did: a write for refreshes alone is not, nor is
    /// one of a save that holds what the copy in step with the cloud holds of the player's, whatever else changed.
    bool IsPlayersChange(int slotNumber, const Ref<PlayerSaveData>& save,
                         const std::vector<Ref<IPlayerDataSaveContext>>& contexts) const;
    /// Remembers what the player did in the copy that the slot is now in step with.
    void KeepInStepPart(const SlotBook& book, const Ref<PlayerSaveData>& copy, const Ref<PlayerSaveData>& written);
    /// Whether the books are those of the account signed in on the platform. When they are another's, that account
    /// is handled as signed in, and its own sync of every slot, if it has one, stands in for the one asked for.
    Task<bool> FollowSignedInAccount();
    /// The account that the platform reads and writes in now; empty when nobody is signed in.
    std::string SignedInAccount() const;
    /// Whether what a pass learns still belongs in its book: the same account is associated and signed in.
    bool IsBookAccount(const SlotBook& book) const;
    /// ... and the slot still holds the game that the pass began with.
    bool IsStill(const SlotBook& book) const;
    /// Whether two saves are of one game: a game keeps its player id and its creation time for good, and a new one
    /// gets both afresh. The id alone may repeat, as it does in runs of one seed. Every game has an id, so a save
    /// without one is of a game other than any: it is put to the player rather than taken as the next version of the
    /// device's.
    static bool IsSameGame(const PlayerSaveData& local, const PlayerSaveData& cloud);
    /// Whether two copies are one game at one point of the player's: they differ at most in what the game writes of
    /// itself. Told by what they hold, never by their clocks: two devices may change one game at the very same
    /// moment.
    static bool IsSamePoint(const Ref<IPlayerSaveData>& first, const Ref<IPlayerSaveData>& second);
    /// `version` is set to the stored version, where there is one and a local save to have it.
    SyncAction ChooseSyncAction(const SlotBook& book, const Ref<PlayerSaveData>& localSave, const CloudRead& read,
                                std::uint32_t& version) const;
    /// The slot's game as the player has it, where `read` is a copy of it read from the disk: for the slot in play,
    /// the save in play, which goes on changing while a question about it waits for its answer, or for the hub while
    /// a level is played. What the player is shown, and what the answer keeps, is then the game as it is.
    Ref<PlayerSaveData> GameAsItStands(int slotNumber, const Ref<PlayerSaveData>& read) const;
    /// Marks the slot's game as the book's account's, once the slot is in step with that account's copy.
    void SetGameAccount(const SlotBook& book);
    void ClearGameAccount(int slotNumber);
    /// Whether the slot's game is the account's, or no account's yet: a payment made in it is carried only within
    /// the account whose game made it.
    bool IsGameOfAccount(int slotNumber, std::string_view account) const;
    /// For a slot with a stored version and a cloud copy, both of the same game.
    static SyncAction CompareVersions(std::uint32_t version, std::uint32_t cloudVersion, bool isSynced);
    /// What the versions chose, weighed by what the two copies hold: a copy is taken, or put up, without a question
    /// only where that loses nothing that the player did, and two copies at one version are told apart by what they
    /// hold, as a slot served from an older file than the copy that its books describe, or the copies that two devices
    /// put up at the largest version.
    SyncAction WeighByWhatTheyHold(const SlotBook& book, const Ref<PlayerSaveData>& localSave,
                                   const Ref<PlayerSaveData>& cloud, SyncAction action) const;
    /// The version that a copy goes up at in the place of a damaged one: past every version that this device has read
    /// or put up for the saved game, in this run or before. What the damaged copy's last four bytes give is not among
    /// them: in a copy cut short or overwritten they are any four bytes of the save.
    std::uint32_t MendingVersion(const SlotBook& book) const;
    /// The copy that an answer "take the cloud's" takes: the cloud's copy as it is now, where another device has put up
    /// a later one of the same game since the question was asked, else the one that the player was shown.
    Task<Ref<PlayerSaveDataVersion>> NewestCloudCopy(SlotBook book, Ref<PlayerSaveDataVersion> shown);
    /// Records in the books that the slot's saved game has had a copy at that version.
    void SeeVersion(const SlotBook& book, std::uint32_t version);
    /// The largest version of the slot's saved game that the books record as read or put up; 0 where none is.
    std::uint32_t SeenVersion(const SlotBook& book) const;
    /// What the books keep of the copy that the slot was last in step with, in a run before this one.
    struct KeptInStep {
        std::string part;
        /// When the slot's game had last been written as it was in step; none where it had not been.
        std::optional<DateTime> written;
    };
    /// Records that the slot is in step with a copy of that part (`PlayersPart`), its game last written at `written`,
    /// for this run and in the books.
    void KeepInStep(const SlotBook& book, std::string part, std::optional<DateTime> written);
    void ForgetInStep(const SlotBook& book);
    /// What the books keep of it: none for books that were written before they kept it.
    std::optional<KeptInStep> KeptInStepOf(const SlotBook& book) const;
    /// How a slot in step at the cloud's version, by books of a run before this one, is weighed against the cloud's
    /// copy, which `take` takes.
    static SyncAction WeighByTheBooks(const KeptInStep& kept, const Ref<PlayerSaveData>& local,
                                      const Ref<PlayerSaveData>& cloud, SyncAction take);
    /// Deletes every slot on the device, for an account whose player keeps none of the previous account's saves.
    Task<> DiscardLocalSlotsAsync();
    Task<CloudRead> ReadCloudSaveData(SlotBook book, bool useCache);
    Task<DecodedCopy> DecodeAsync(Bytes versionedData);
    Task<> ResolveConflictIn(SlotBook book, Ref<PlayerSaveDataVersion> localDataVersion,
                             Ref<PlayerSaveDataVersion> cloudDataVersion,
                             Ref<IPlayerSaveDataConflictResolver> resolver);
    Task<bool> PushTo(SlotBook book, Ref<PlayerSaveData> playerSaveData, bool incrementDataVersion);
    Task<bool> PushAt(SlotBook book, Ref<PlayerSaveData> playerSaveData, std::uint32_t version);
    Task<> OverwriteLocalIn(SlotBook book, Ref<PlayerSaveDataVersion> cloudSaveData);
    SlotBook BookOf(int slotNumber) const;
    bool TryGetDataVersion(const SlotBook& book, std::uint32_t& dataVersion) const;
    void SetDataVersion(const SlotBook& book, std::uint32_t dataVersion);
    void SetSyncStatus(const SlotBook& book, bool isSynced);
    bool GetSyncStatus(const SlotBook& book) const;
    /// The words that name the slot's cloud copy in a warning: the slot, the account and the saved game.
    std::string DescribeCloudCopy(const SlotBook& book) const;
    /// How many times the slot was saved on the device in this run, other than with a cloud copy: a push of a save
    /// taken before the last one has not uploaded it.
    int SaveCount(int slotNumber) const;
    /// How many times in this run another game took the slot's place, in play or on the disk, or it was deleted.
    int GameChanges(int slotNumber) const;

    static Task<std::optional<Bytes>> SerializeOfTypeToBytesAsync(RecordType type, AnyValue data,
                                                                  Ref<IStreamSerializer> serializer,
                                                                  CancellationToken token);
    static Task<AnyValue> DeserializeOfTypeFromBytesAsync(RecordType type, Bytes data,
                                                          Ref<IStreamSerializer> serializer, CancellationToken token);

    std::string _saveDataIdentifier;
    Handle<StreamSerializerBehaviour> _serializer;
    bool _waitOnSyncDuringInitialization = false;
    Handle<GooglePlayGamesManager> _gpgManager;
    Handle<ReachabilityVerifier> _reachabilityVerifier;
    Ref<PlayerDataController> _playerDataController;
    Subscriptions _playerDataEvents;
    Subscriptions _gameKitEvents;
    Ref<IGooglePlayGamesCloudSyncDelegate> _defaultDelegate;
    /// The last copy read of each slot under the account now signed in; an entry may be empty.
    std::unordered_map<int, Ref<PlayerSaveDataVersion>> _cloudSaveData;
    std::unordered_set<int> _isSyncing;
    std::unordered_set<int> _hasQueuedSync;
    std::unordered_map<int, int> _saveCounts;
    std::unordered_map<int, int> _gameChanges;
    /// Of each slot, what the player did in the copy that was last taken from the cloud or put up, or found in step, in
    /// this run.
    std::unordered_map<int, std::string> _inStepParts;
    /// Whether the write of each slot under way is one of what the player did, as its start found.
    std::unordered_map<int, bool> _isPlayersWrite;
    /// The slots whose sync gave up waiting for the sign-in's answer, with the delegate that each was asked with.
    std::map<int, Ref<IGooglePlayGamesCloudSyncDelegate>> _syncsOwedToTheSignIn;
    /// One read or write of each slot's saved game at a time, in the order that they were asked, so that a deletion is
    /// neither overtaken by an upload asked for before it nor missed by a read asked for after it, whatever the order
    /// in which the platform answers.
    std::map<int, AsyncGate> _savedGameTurns;
    /// While the device's slots are cleared for another account, whose cloud copies they are not.
    bool _isDiscardingLocalSlots = false;
};

} // namespace Quill::FW2
