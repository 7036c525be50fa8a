#pragma once

#include "Engine/Async/AsyncGate.h"
#include "Engine/Async/CompletionSource.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataTrouble.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Save/CurrentPlayerSave.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"

#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace Quill::Trellis {
class SaveDataController;
}

namespace Quill::FW2 {

class ApplicationManager;
class PlayerDataController;
class PlayerSaveDataPresetAsset;

/// Owns the save slots: which one is active, its save, and the summaries of all. Nothing saves by itself.
///
/// A slot outside 0 to `AvailableSlots` - 1 fails the operation with `OutOfRangeError`, unless it says otherwise.
/// While registered, it is what `CurrentPlayerSave` answers with.
class PlayerDataService final : public GameService<PlayerDataService, PlayerDataController>, public IPlayerSaveHolder {
public:
    /// What happens when a slot has a file, but no copy of it can be read.
    enum class LoadErrorResolution { CreateNew, AbortRevert };
    /// `GameConfig` starts from an empty save, as `Empty` does.
    enum class NewDataCreationMode { Empty, Preset, GameConfig };

    struct LoadOrCreateResult {
        Ref<IPlayerSaveData> data;
        bool isNew = false;
        bool aborted = false;
    };

    /// The stored setting that holds the last used slot when there is no application state.
    static constexpr std::string_view ActiveSlotKeyFallback = "PlayerDataService_ActiveSlot";

    static void Describe(TypeBuilder<PlayerDataService>& type);

    int ActiveSlot() const { return _activeSlot; }
    int AvailableSlots() const { return _availableSlots; }
    /// Throws before the service is initialised. Empty when the load at start-up was abandoned.
    const Ref<IPlayerSaveData>& PlayerSaveData() const override;

    /// Loads the slot, also if it is the active one. When that is abandoned, the active slot stays as it was.
    Task<> SetActiveSlotAsync(int slot);
    Task<> LoadActiveSlotAsync();
    Task<bool> LoadOrCreateIntoActiveSlotAsync() { return LoadOrCreateAndActivate(_activeSlot); }
    Task<LoadOrCreateResult> LoadOrCreateAsync(int slot);
    /// A save with a new player id, which belongs to no slot yet.
    Task<Ref<IPlayerSaveData>> CreateNewPlayerSaveData() const;

    // These give nothing for a slot that has no readable save, and throw `FileUnavailableError` for one that the system
    // would not read now, or that could not be read as the game started.
    Task<Ref<IPlayerSaveData>> GetPlayerSaveDataAsync(int slot);
    Task<Ref<IPlayerSaveData>> GetPlayerSaveDataFromDiskAsync(int slot);

    // These tell whether the save was written. Another save, once written to the active slot, becomes the active one.
    // Nothing is written to a slot whose files the system would not read when it was last loaded.
    // A save asked for while the slot is being written is written next, together with every other one asked for
    // meanwhile, so that the last state always reaches the disk and no save waits in vain for its turn, also as the
    // game ends, with no frame left to hear of the write before. A save of the game in play that another game replaced
    // while it waited is dropped, answering false.
    Task<bool> SaveToDiskAsync(const Ref<IPlayerDataSaveContext>& context = nullptr);
    Task<bool> SaveToDiskAsync(int slot, Ref<IPlayerSaveData> saveData, Ref<IPlayerDataSaveContext> context);
    bool SavingSuspended() const { return _savingSuspended; }
    /// While it is set, saves are dropped rather than queued.
    void SuspendSaving(bool isSuspended);

    /// Deleting the active slot leaves a new, unsaved game in it. Saves that wait for a write of the slot are dropped.
    Task<> DeleteSlotAsync(int slot);
    // Debug commands for content: reload the active slot, and write it.
    void SetActiveSlotInEditor() { SetActiveSlotAsync(_activeSlot); }
    void SaveInEditor() { SaveToDiskAsync(); }
    Task<> DeleteAllSlotsAsync();

    // These replace the active save in memory only. The first keeps the player's id.
    Task<Ref<IPlayerSaveData>> OverwritePlayerSaveData(Handle<PlayerSaveDataPresetAsset> preset, bool publish);
    Ref<IPlayerSaveData> OverwritePlayerSaveData(const Ref<IPlayerSaveData>& saveData, bool publish);
    /// Puts another copy of the game in play as it stands, its times and all, as a save that is written to the active
    /// slot next does once it is written: a copy that the cloud sync takes, to which it adds before the one write.
    void TakeInPlay(const Ref<IPlayerSaveData>& saveData);

    /// Reads the summaries afresh: one for each slot, empty where it is missing or unreadable.
    Task<std::vector<Ref<PlayerSaveMeta>>> LoadMetaFilesAsync();
    const std::vector<Ref<PlayerSaveMeta>>& PlayerSaveMetas() const { return _playerSaveMetas; }
    /// Whether the slot has a save on the device, or a backup of one, readable or not.
    bool HasDataFileOnDisk(int slot) const;
    /// The same, looked at in file jobs while the frames go on.
    Task<bool> HasDataFileOnDiskAsync(int slot) const;
    /// The same of a slot whose summary the last read of them did not give, as that read looked in a file job.
    bool HasSaveWithoutSummary(int slot) const { return _savesWithoutSummary.contains(slot); }
    /// False for a slot whose save or summary the system would not read when it was last asked for, for a reason that
    /// may pass: it is left as it is, and may well be whole.
    bool IsSlotReadableNow(int slot) const { return !_unreadSlots.contains(slot) && !_unreadSummaries.contains(slot); }
    /// Whether the game in hand only stands in for the active slot's save, which the system would not read: a new game
    /// that is never saved, and not the player's.
    bool IsActiveSaveStandIn() const { return _unreadSlots.contains(_activeSlot); }

    /// 0 when what is stored names no slot.
    int FetchLastUsedSlotIndex() const;
    void StoreLastUsedSlotIndex(int slot) const;
    Ref<ISaveFileDescriptor> GetSaveFileDescriptor(int slot) const;

    Observable<OnPlayerDataLoadedEvent> OnPlayerDataLoadedAsObservable() const { return _onPlayerDataLoaded; }
    Observable<OnPlayerDataReplacedEvent> OnPlayerDataReplacedAsObservable() const { return _onPlayerDataReplaced; }
    Observable<OnPlayerDataSavingEvent> OnPlayerDataSavingAsObservable() const { return _onPlayerDataSaving; }
    Observable<OnPlayerDataSavedEvent> OnPlayerDataSavedAsObservable() const { return _onPlayerDataSaved; }
    Observable<OnPlayerDataCreatedEvent> OnPlayerDataCreatedAsObservable() const { return _onPlayerDataCreated; }
    Observable<OnPlayerDataDeletedEvent> OnPlayerDataDeletedAsObservable() const { return _onPlayerDataDeleted; }
    Observable<OnPlayerDataLoadAbortedEvent> OnPlayerDataLoadAbortedAsObservable() const {
        return _onPlayerDataLoadAborted;
    }
    Observable<OnPlayerDataSavingSuspendedEvent> OnPlayerDataSavingSuspendedAsObservable() const {
        return _onPlayerDataSavingSuspended;
    }
    /// Each time a slot that cannot be read gives way to a new game, and each time a save fails on the disk.
    Observable<OnPlayerDataTroubleEvent> OnPlayerDataTroubleAsObservable() const { return _onPlayerDataTrouble; }

    bool RegisterWithGameServiceManager() override;
    bool UnregisterWithGameServiceManager(bool destroy) override;

private:
    /// The saves of one slot that wait for the write under way: each write after it serves every request for its save.
    struct FoldedSave {
        Ref<IPlayerSaveData> saveData;
        std::vector<Ref<IPlayerDataSaveContext>> contexts;
        /// Whether it was the active save when one of them asked.
        bool wasActive = false;
        CompletionSource<bool> written;
    };
    struct SlotWrites {
        bool isWriting = false;
        /// The save whose write is under way, and whether it was the active save when one asked.
        Ref<IPlayerSaveData> writing;
        bool writingWasActive = false;
        std::deque<FoldedSave> waiting;
    };

    /// Writes the active slot when it has changes that are not on disk yet, and every save that waits for a write.
    void SaveChangesAsTheGameEnds();
    /// As the game ends, when no frame comes to report the write under way: of the saves that wait for it, the last
    /// one that would reach the disk is written now, which holds what each before it would have.
    void WriteWaitingSavesNow(int slot);

    Task<> InitializeService();
    Task<bool> WriteToDisk(int slot, Ref<IPlayerSaveData> saveData, std::vector<Ref<IPlayerDataSaveContext>> contexts,
                           bool wasActive);
    /// Where the save is to take another game's place in the slot, its write is stamped after every copy there.
    /// The stamp that a write of a game other than the slot's own must carry at least, of the slot's copies that read,
    /// looked at and read in file jobs; none where none of them reads.
    Task<std::optional<DateTime>> LatestWriteOfTheSlotsCopies(int slot) const;
    static void StampAfter(const Ref<IPlayerSaveData>& saveData, const std::optional<DateTime>& latest);
    void StartNextWrite(int slot);
    Task<> WriteFoldedSave(int slot, FoldedSave save);
    Task<bool> LoadOrCreateAndActivate(int slot);
    /// Under `CreateNew`, a new game begins, and the player is told why.
    Task<LoadOrCreateResult> ResolveLoadError(int slot, std::string reason, PlayerDataTrouble trouble);
    /// Under `CreateNew`, the files that could not be read are kept aside first.
    Task<LoadOrCreateResult> ResolveLoadError(int slot, LoadFileResult failure);
    /// A folder at the name of a save that has no copy: it is kept aside, and the slot is one whose save could not be
    /// read, where a new game in its place would have begun untold, under the summary of the game that it replaced.
    Task<LoadOrCreateResult> ResolveFolderInPlaceOfSave(int slot, const std::string& savePath);
    /// A new game in memory that is never saved over the slot's files, which the system would not read just now.
    Task<LoadOrCreateResult> PlayOnWithoutSaving(int slot, LoadFileResult failure,
                                                 PlayerDataTrouble trouble = PlayerDataTrouble::FilesUnavailable);
    void TellOfTrouble(int slot, const SaveFileResult& failure);
    void TellOfTrouble(int slot, PlayerDataTrouble trouble, std::string file = {});
    void ReplaceActiveSave(const Ref<IPlayerSaveData>& saveData, bool publish);
    bool HasSlot(int slot) const { return slot >= 0 && slot < _availableSlots; }
    enum class SlotUse { Load, Save, Delete };
    void RequireSlot(int slot, SlotUse use) const;
    Ref<ApplicationGameStateData> FindApplicationState() const;
    /// Loads the slot's save, and where the two files of a key differ, keeps the one that opens it: the file's, else
    /// the copy's; where neither does, it keeps none, since nothing can tell. Every read of a slot's save goes through
    /// it, at the start and later, so that none takes a save that only the other file of its key opens for damage. Each
    /// of its reads names the file that it tries, so that reads of other slots meanwhile read with their own.
    Task<LoadFileResultOf<IPlayerSaveData>> LoadWithEitherKey(Ref<ISaveFileDescriptor> file);
    /// Where the two files of a key differ, reads the slots' games until one tells which file to keep: before anything
    /// is sealed with either, or read with one alone.
    Task<> ReadSlotsForTheKeys();
    /// Before a new game in a slot that it will be saved to, and before any game is sealed, with the keys as they are
    /// read then.
    Task<> SettleTheKeys();

    LoadErrorResolution _loadErrorResolution = LoadErrorResolution::CreateNew;
    NewDataCreationMode _newDataCreation = NewDataCreationMode::Empty;
    Handle<PlayerSaveDataPresetAsset> _preset;
    int _availableSlots = 3;

    int _activeSlot = 0;
    bool _savingSuspended = false;
    /// Set as the game ends, from when no save waits for another.
    bool _isEnding = false;
    Ref<IPlayerSaveData> _playerSaveData;
    std::vector<Ref<PlayerSaveMeta>> _playerSaveMetas;
    std::map<int, SlotWrites> _slotWrites;
    /// The slots whose files could not be read for a reason that may pass, which nothing is saved over.
    std::set<int> _unreadSlots;
    /// The same, for the summaries of the last `LoadMetaFilesAsync`.
    std::set<int> _unreadSummaries;
    std::set<int> _savesWithoutSummary;
    /// Held by a write of a slot while it looks at the slot's copies, before it is given to the disk.
    std::map<int, AsyncGate> _slotLooks;
    /// The game that each slot's files were last read into or written from. A write of any other takes the place of
    /// a game whose copies stay beside it, so it is stamped after them.
    std::map<int, Handle<IPlayerSaveData>> _slotGames;

    Event<OnPlayerDataLoadedEvent> _onPlayerDataLoaded;
    Event<OnPlayerDataReplacedEvent> _onPlayerDataReplaced;
    Event<OnPlayerDataSavingEvent> _onPlayerDataSaving;
    Event<OnPlayerDataSavedEvent> _onPlayerDataSaved;
    Event<OnPlayerDataCreatedEvent> _onPlayerDataCreated;
    Event<OnPlayerDataDeletedEvent> _onPlayerDataDeleted;
    Event<OnPlayerDataLoadAbortedEvent> _onPlayerDataLoadAborted;
    Event<OnPlayerDataSavingSuspendedEvent> _onPlayerDataSavingSuspended;
    Event<OnPlayerDataTroubleEvent> _onPlayerDataTrouble;

    Handle<ApplicationManager> _applicationManager;
    Ref<SaveDataController> _saveDataController;
};

QUILL_ENUM(PlayerDataService::LoadErrorResolution, CreateNew, AbortRevert);
QUILL_ENUM(PlayerDataService::NewDataCreationMode, Empty, Preset, GameConfig);

} // namespace Quill::FW2
