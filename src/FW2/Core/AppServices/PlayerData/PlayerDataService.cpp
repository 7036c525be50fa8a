#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Engine/IO/Settings.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Engine/Scene/FrameLoop.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/SlotFiles.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataController.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriptor.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Serialization/Records/VersionedMessagePackMapUTC.h"

#include <exception>
#include <optional>
#include <utility>

namespace Quill::FW2 {

namespace {

/// The file was there and was read, but what it held could not be made a save: a lost key, damage or a refusal.
bool IsUnreadable(LoadFileResultCode code) {
    return code == LoadFileResultCode::SerializationException || code == LoadFileResultCode::IOException ||
           code == LoadFileResultCode::CryptographicException;
}

/// The save was just looked at, a look that the system failed counting as a save there: one that it fails now is
/// answered by the new game's first save.
bool IsFolderThere(const std::string& path) {
    try {
        return Files::FolderExists(path);
    } catch (const IOError&) {
        return false;
    }
}

/// Whether the slot's folder is a link that the game does not follow: out of the user folder, to nowhere or to itself.
/// What lies beyond it is not reached, and may be the player's whole game.
/// Looked at in a file job, so that a disk that holds the look holds up only the load that asks.
Task<bool> IsOutOfReachAsync(std::string folder) {
    return RunFileJob<bool>({folder}, [folder] {
        try {
            return Files::EntryAt(folder) == EntryKind::Link && !Files::FolderExists(folder);
        } catch (const IOError&) {
            // Whatever stands there, the load that follows tells of it.
            return false;
        }
    });
}

} // namespace

QUILL_REGISTER(PlayerDataService, GameService<PlayerDataService, PlayerDataController>);

void PlayerDataService::Describe(TypeBuilder<PlayerDataService>& type) {
    type.Field<&PlayerDataService::_loadErrorResolution>("loadErrorResolution")
        .Field<&PlayerDataService::_newDataCreation>("newDataCreation")
        .Field<&PlayerDataService::_preset>("preset")
        .Field<&PlayerDataService::_availableSlots>("availableSlots")
        .Field<&PlayerDataService::_onPlayerDataLoaded>("onPlayerDataLoaded")
        .Field<&PlayerDataService::_onPlayerDataReplaced>("onPlayerDataReplaced")
        .Field<&PlayerDataService::_onPlayerDataSaving>("onPlayerDataSaving")
        .Field<&PlayerDataService::_onPlayerDataSaved>("onPlayerDataSaved")
        .Field<&PlayerDataService::_onPlayerDataCreated>("onPlayerDataCreated")
        .Field<&PlayerDataService::_onPlayerDataDeleted>("onPlayerDataDeleted")
        .Field<&PlayerDataService::_onPlayerDataLoadAborted>("onPlayerDataLoadAborted")
        .Field<&PlayerDataService::_onPlayerDataSavingSuspended>("onPlayerDataSavingSuspended")
        .Method<&PlayerDataService::SetActiveSlotInEditor>("SetActiveSlotInEditor")
        .Method<&PlayerDataService::SaveInEditor>("SaveInEditor")
        .Tagged<&PlayerDataService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

bool PlayerDataService::RegisterWithGameServiceManager() {
    if (!GameService::RegisterWithGameServiceManager()) {
        return false;
    }
    CurrentPlayerSave::SetHolder(this);
    return true;
}

bool PlayerDataService::UnregisterWithGameServiceManager(bool destroy) {
    CurrentPlayerSave::ReleaseHolder(*this);
    return GameService::UnregisterWithGameServiceManager(destroy);
}

const Ref<IPlayerSaveData>& PlayerDataService::PlayerSaveData() const {
    if (!IsInitialized()) {
        throw InvalidOperationError("Tried to retrieve PlayerSaveData before PlayerDataService was initialized.");
    }
    return _playerSaveData;
}

Task<> PlayerDataService::SetActiveSlotAsync(int slot) {
    RequireSlot(slot, SlotUse::Load);
    if (co_await LoadOrCreateAndActivate(slot)) {
        StoreLastUsedSlotIndex(_activeSlot);
    } else {
        _onPlayerDataLoadAborted.Raise({{.slotNumber = slot}});
    }
}

Task<> PlayerDataService::LoadActiveSlotAsync() {
    const int slot = FetchLastUsedSlotIndex();
    // With no save in hand, nothing can be written to the wrong slot meanwhile.
    if (!_playerSaveData) {
        _activeSlot = slot;
    }
    if (!co_await LoadOrCreateAndActivate(slot)) {
        _onPlayerDataLoadAborted.Raise({{.slotNumber = slot}});
    }
}

Task<PlayerDataService::LoadOrCreateResult> PlayerDataService::LoadOrCreateAsync(int slot) {
    RequireSlot(slot, SlotUse::Load);
    const Ref<ISaveFileDescriptor> file = GetSaveFileDescriptor(slot);
    const SlotFiles files = co_await SlotFiles::LookAsync(*_saveDataController, file);
    if (co_await IsOutOfReachAsync(files.Folder())) {
        LoadFileResult failure;
        failure.UnavailableFile = files.Folder();
        failure.Cause = "it is a link that leads out of the user folder, which the game does not follow";
        co_return co_await PlayOnWithoutSaving(slot, failure, PlayerDataTrouble::FolderOutOfReach);
    }
    if (!files.HasSave()) {
        if (co_await RunFileJob<bool>({files.SavePath()}, [path = files.SavePath()] { return IsFolderThere(path); })) {
            co_return co_await ResolveFolderInPlaceOfSave(slot, files.SavePath());
        }
        co_await SettleTheKeys();
        co_return {.data = co_await CreateNewPlayerSaveData(), .isNew = true};
    }

    // Asked also when the file itself is missing, since one of its backups may still hold the game.
    LoadFileResult failure;
    std::exception_ptr exception;
    try {
        const auto result = co_await LoadWithEitherKey(file);
        if (result.Success() && result.Data()) {
            _unreadSlots.erase(slot);
            co_return {.data = result.Data()};
        }
        failure = result;
    } catch (...) {
        exception = std::current_exception();
    }
    if (exception) {
        const ReadFailure read = ReadFailure::Of(exception, files.Folder());
        if (!read.IsDamage()) {
            failure.UnavailableFile = read.UnavailablePath();
            failure.Cause = read.Reason();
            co_return co_await PlayOnWithoutSaving(slot, failure);
        }
        co_return co_await ResolveLoadError(slot, read.Reason(), PlayerDataTrouble::UnreadableSave);
    }
    if (failure.IsUnavailable()) {
        co_return co_await PlayOnWithoutSaving(slot, failure);
    }
    if (failure.ResultCode == LoadFileResultCode::FileNotFound) {
        co_await SettleTheKeys();
        co_return {.data = co_await CreateNewPlayerSaveData(), .isNew = true};
    }
    if (failure.Success()) {
        failure.ResultCode = LoadFileResultCode::SerializationException;
    }
    co_return co_await ResolveLoadError(slot, failure);
}

Task<LoadFileResultOf<IPlayerSaveData>> PlayerDataService::LoadWithEitherKey(Ref<ISaveFileDescriptor> file) {
    LoadFileResultOf<IPlayerSaveData> result;
    std::exception_ptr thrown;
    try {
        result = co_await _saveDataController->LoadDataFileFromDiskAsync<IPlayerSaveData>(file);
    } catch (...) {
        // Bytes decrypted with another key may even read as a hollow record, which fails as it is taken in.
        const std::string folder = SlotFiles::FolderOf(*_saveDataController, file);
        if (!SecurePrefs::HasDifferingCopies() || !ReadFailure::Of(std::current_exception(), folder).IsDamage()) {
            throw;
        }
        thrown = std::current_exception();
    }
    if (!thrown && result.IsUnavailable()) {
        // Nothing was read that could tell.
        co_return result;
    }
    // Decrypted with another key, a save fails its padding, or about one read in 256 passes it as bytes that make no
    // save: both may be the key's other file.
    const bool mayBeTheOtherKey = thrown || result.ResultCode == LoadFileResultCode::CryptographicException ||
                                  result.ResultCode == LoadFileResultCode::SerializationException;
    if ((thrown || !result.Success()) && mayBeTheOtherKey && SecurePrefs::HasDifferingCopies()) {
        // Both files of a key open, to different values, and the copy's may be the one that sealed this game. The read
        // takes that side whenever its turn comes; every other read meanwhile, of this slot or another, takes its own.
        LoadFileResultOf<IPlayerSaveData> fromCopies =
            co_await _saveDataController->LoadDataFileFromDiskAsync<IPlayerSaveData>(
                SaveFileSource(file).WithKeysFrom(KeyFileSide::Copy));
        if (fromCopies.IsUnavailable()) {
            co_return fromCopies;
        }
        if (!fromCopies.Success() || !fromCopies.Data()) {
            // Neither opens it, so it tells nothing: another slot's game may yet, before anything is sealed.
            if (thrown) {
                std::rethrow_exception(thrown);
            }
            co_return result;
        }
        // Another read may have kept a side meanwhile, and then the keys no longer differ.
        SecurePrefs::KeepDifferingFrom(KeyFileSide::Copy);
        co_return fromCopies;
    }
    if (result.Success() && result.Data()) {
        SecurePrefs::KeepDifferingFrom(KeyFileSide::File);
    }
    co_return result;
}

Task<> PlayerDataService::ReadSlotsForTheKeys() {
    // Whether two files of a key differ, the look-over of the key files tells, in a file job of its own.
    co_await SecurePrefs::LookOverKeyFilesAsync();
    // Only what a key sealed tells which of its two differing files is the key: a slot's game, which would not open
    // once the other file is kept.
    for (int slot = 0; slot < _availableSlots && SecurePrefs::HasDifferingCopies(); ++slot) {
        const Ref<ISaveFileDescriptor> file = GetSaveFileDescriptor(slot);
        try {
            if ((co_await SlotFiles::LookAsync(*_saveDataController, file)).HasSave()) {
                co_await LoadWithEitherKey(file);
            }
        } catch (...) {
            // That slot's trouble is its own, and is told when it is read for itself.
        }
    }
}

Task<> PlayerDataService::SettleTheKeys() {
    co_await ReadSlotsForTheKeys();
    // Where no game tells which of two differing files of a key is the key, the one written first is.
    SecurePrefs::KeepDifferingFrom(KeyFileSide::File);
}

Task<Ref<IPlayerSaveData>> PlayerDataService::CreateNewPlayerSaveData() const {
    Ref<IPlayerSaveData> saveData;
    if (_newDataCreation == NewDataCreationMode::Preset && _preset) {
        saveData = co_await _preset->CreateAsync();
    }
    if (saveData) {
        saveData->SoftReset(false);
    } else {
        saveData = New<IPlayerSaveData>();
    }
    saveData->SetPlayerId(NewGuid());
    co_return saveData;
}

Task<Ref<IPlayerSaveData>> PlayerDataService::GetPlayerSaveDataAsync(int slot) {
    return slot == _activeSlot ? CompletedTask(_playerSaveData) : GetPlayerSaveDataFromDiskAsync(slot);
}

Task<Ref<IPlayerSaveData>> PlayerDataService::GetPlayerSaveDataFromDiskAsync(int slot) {
    if (!HasSlot(slot)) {
        co_return nullptr;
    }
    const Ref<ISaveFileDescriptor> file = GetSaveFileDescriptor(slot);
    const std::string folder = SlotFiles::FolderOf(*_saveDataController, file);
    // Such a slot may hold the player's whole game: answered as none, it would be taken for an empty slot that another
    // game may fill.
    if (_unreadSlots.contains(slot)) {
        throw FileUnavailableError(Format("Slot {0} could not be read as the game started", slot), folder);
    }
    LoadFileResultOf<IPlayerSaveData> loaded;
    try {
        if (!(co_await SlotFiles::LookAsync(*_saveDataController, file)).HasSave()) {
            co_return nullptr;
        }
        // Read as the start reads the slot in play: a slot that only the other file of a key opens is no damage.
        loaded = co_await LoadWithEitherKey(file);
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), folder);
        if (failure.IsDamage()) {
            co_return nullptr;
        }
        throw FileUnavailableError(failure.Reason(), failure.UnavailablePath());
    }
    if (loaded.IsUnavailable()) {
        throw FileUnavailableError(loaded.Cause.empty() ? loaded.ErrorMessage : loaded.Cause, loaded.UnavailableFile);
    }
    co_return loaded.Data();
}

Task<bool> PlayerDataService::SaveToDiskAsync(const Ref<IPlayerDataSaveContext>& context) {
    return SaveToDiskAsync(_activeSlot, _playerSaveData, context);
}

Task<bool> PlayerDataService::SaveToDiskAsync(int slot, Ref<IPlayerSaveData> saveData,
                                              Ref<IPlayerDataSaveContext> context) {
    RequireSlot(slot, SlotUse::Save);
    if (_savingSuspended || !saveData || _unreadSlots.contains(slot)) {
        co_return false;
    }
    // If the active save is replaced before it is written, the end of that write must not bring it back.
    const bool isActive = slot == _activeSlot && saveData == _playerSaveData;
    SlotWrites& writes = _slotWrites[slot];
    if (writes.isWriting) {
        // The write under way may have read the save before this change, and the next one begins after it ends.
        if (writes.waiting.empty() || writes.waiting.back().saveData != saveData) {
            writes.waiting.push_back({.saveData = saveData});
        }
        FoldedSave& next = writes.waiting.back();
        next.contexts.push_back(context);
        next.wasActive = next.wasActive || isActive;
        const Task<bool> written = next.written.GetTask();
        if (_isEnding) {
            WriteWaitingSavesNow(slot);
        }
        co_return co_await written;
    }
    writes.isWriting = true;
    writes.writing = saveData;
    writes.writingWasActive = isActive;
    bool written = false;
    try {
        written = co_await WriteToDisk(slot, saveData, {context}, isActive);
    } catch (...) {
        StartNextWrite(slot);
        throw;
    }
    StartNextWrite(slot);
    co_return written;
}

Task<bool> PlayerDataService::WriteToDisk(int slot, Ref<IPlayerSaveData> saveData,
                                          std::vector<Ref<IPlayerDataSaveContext>> contexts, bool wasActive) {
    co_await SecurePrefs::LookOverKeyFilesAsync();
    if (SecurePrefs::HasDifferingCopies()) {
        // Sealed with the file of a key that a slot's read then finds to be the other, the game would open no more.
        co_await SettleTheKeys();
    }
    // Saving may have been suspended while this write waited for the one before.
    if (_savingSuspended) {
        co_return false;
    }
    // Asked for as the save in play, which another game has replaced since, as a cloud copy written before it: on the
    // disk it would take the place of the game that the player now has.
    if (wasActive && slot == _activeSlot && saveData != _playerSaveData) {
        co_return false;
    }
    const PlayerDataEventData save{{.slotNumber = slot}, saveData};

    _onPlayerDataSaving.Raise({save, contexts});
    // A game other than the slot's own looks at the slot's copies first, in file jobs. The write is under way from
    // here: a deletion of the slot asked for meanwhile waits until it is given to the disk, which then takes the two in
    // the order in which they were asked for.
    const auto held = _slotGames.find(slot);
    const bool looks = held == _slotGames.end() || held->second != saveData;
    AsyncGate& look = _slotLooks[slot];
    if (looks) {
        co_await look.Enter();
        try {
            StampAfter(saveData, co_await LatestWriteOfTheSlotsCopies(slot));
        } catch (...) {
            look.Release();
            throw;
        }
    }
    const Task<SaveFileResultOf<IPlayerSaveData>> saving =
        _saveDataController->SaveDataFileToDiskAsync(saveData, GetSaveFileDescriptor(slot));
    if (looks) {
        look.Release();
    }
    const auto result = co_await saving;
    if (!result.Success()) {
        const std::string cause = result.Cause.empty() ? "" : ": " + result.Cause;
        Log::Warning(Format("PlayerDataService couldn't save slot {0}. {1}{2}.", slot, result.ResultCode, cause));
        TellOfTrouble(slot, result);
        co_return false;
    }
    _slotGames[slot] = saveData;
    if (!wasActive && slot == _activeSlot && saveData != _playerSaveData) {
        ReplaceActiveSave(saveData, true);
    }
    // One write serves many requests, but each caller that passed a context of its own hears of it.
    std::vector<Ref<IPlayerDataSaveContext>> told;
    for (const Ref<IPlayerDataSaveContext>& context : contexts) {
        if (!Contains(told, context)) {
            told.push_back(context);
            _onPlayerDataSaved.Raise({save, context});
        }
    }
    co_return true;
}

Task<std::optional<DateTime>> PlayerDataService::LatestWriteOfTheSlotsCopies(int slot) const {
    // A copy of the game that it replaces may have been stamped by a clock that was ahead, and would outrank every
    // write of this one until the clock caught up: the copy of the latest write must be the one that serves.
    const SlotFiles files = co_await SlotFiles::LookAsync(*_saveDataController, GetSaveFileDescriptor(slot));
    co_return co_await files.LatestWriteAsync();
}

void PlayerDataService::StampAfter(const Ref<IPlayerSaveData>& saveData, const std::optional<DateTime>& latest) {
    const Ref<TimestampedRecord> stamped = saveData.As<TimestampedRecord>();
    if (stamped && latest && (!stamped->LastSerializedUTC() || *stamped->LastSerializedUTC() < *latest)) {
        stamped->SetLastSerializedUTC(latest);
    }
}

void PlayerDataService::StartNextWrite(int slot) {
    SlotWrites& writes = _slotWrites[slot];
    if (writes.waiting.empty()) {
        writes.isWriting = false;
        return;
    }
    FoldedSave next = std::move(writes.waiting.front());
    writes.waiting.pop_front();
    writes.writing = next.saveData;
    writes.writingWasActive = next.wasActive;
    WriteFoldedSave(slot, std::move(next));
}

Task<> PlayerDataService::WriteFoldedSave(int slot, FoldedSave save) {
    try {
        save.written.TrySetResult(co_await WriteToDisk(slot, save.saveData, save.contexts, save.wasActive));
    } catch (...) {
        save.written.TrySetError(std::current_exception());
    }
    StartNextWrite(slot);
}

void PlayerDataService::SaveChangesAsTheGameEnds() {
    // The end runs no frame, and a save that waits for the write before it hears of that one's end only in a frame:
    // from here on, what waits is written at once. The application finishes the writes before it goes on shutting
    // down, and the disk's queue of each file keeps them in the order they were asked for.
    _isEnding = true;
    std::vector<int> waitingSlots;
    for (const auto& [slot, writes] : _slotWrites) {
        if (!writes.waiting.empty()) {
            waitingSlots.push_back(slot);
        }
    }
    for (const int slot : waitingSlots) {
        WriteWaitingSavesNow(slot);
    }
    // Nothing in play saves by itself, so a change that no feature has saved yet, such as a setting, would go with the
    // game.
    if (_playerSaveData && _playerSaveData->IsDirty() && !_savingSuspended) {
        SaveToDiskAsync();
    }
}

void PlayerDataService::WriteWaitingSavesNow(int slot) {
    SlotWrites& writes = _slotWrites[slot];
    // Each is judged as its turn would judge it, after the ones before it have landed: a save of the game in play
    // that another game took the place of is dropped.
    Ref<IPlayerSaveData> active = _playerSaveData;
    const auto lands = [&](const Ref<IPlayerSaveData>& saveData, bool wasActive) {
        if (slot != _activeSlot || saveData == active) {
            return true;
        }
        if (wasActive) {
            return false;
        }
        active = saveData;
        return true;
    };
    if (writes.isWriting) {
        lands(writes.writing, writes.writingWasActive);
    }
    std::optional<FoldedSave> last;
    std::vector<FoldedSave> served;
    for (FoldedSave& save : std::exchange(writes.waiting, {})) {
        if (!lands(save.saveData, save.wasActive)) {
            save.written.TrySetResult(false);
            continue;
        }
        if (last) {
            served.push_back(std::move(*last));
        }
        last = std::move(save);
    }
    if (!last) {
        return;
    }
    const Task<bool> written = last->written.GetTask();
    std::vector<Ref<IPlayerDataSaveContext>> contexts;
    for (FoldedSave& save : served) {
        contexts.insert(contexts.end(), save.contexts.begin(), save.contexts.end());
        written.OnCompleted([written, source = save.written] {
            if (written.IsSucceeded()) {
                source.TrySetResult(written.Result());
            } else {
                source.TrySetError(written.Error());
            }
        });
    }
    contexts.insert(contexts.end(), last->contexts.begin(), last->contexts.end());
    last->contexts = std::move(contexts);
    writes.isWriting = true;
    writes.writing = last->saveData;
    writes.writingWasActive = last->wasActive;
    WriteFoldedSave(slot, std::move(*last));
}

void PlayerDataService::SuspendSaving(bool isSuspended) {
    if (isSuspended == _savingSuspended) {
        return;
    }
    _onPlayerDataSavingSuspended.Raise({.isSuspended = isSuspended});
    _savingSuspended = isSuspended;
}

Task<> PlayerDataService::DeleteSlotAsync(int slot) {
    RequireSlot(slot, SlotUse::Delete);
    if (slot == _activeSlot) {
        const Ref<IPlayerSaveData> newGame = co_await CreateNewPlayerSaveData();
        // Another slot may have been loaded during that wait.
        if (slot == _activeSlot) {
            ReplaceActiveSave(newGame, false);
        }
    }
    _slotGames.erase(slot);
    // They would write the slot again once it is gone, since they go to the disk only when the write before ends.
    for (FoldedSave& dropped : std::exchange(_slotWrites[slot].waiting, {})) {
        dropped.written.TrySetResult(false);
    }

    if (AsyncGate& look = _slotLooks[slot]; look.IsHeld()) {
        co_await look.Enter();
        look.Release();
    }
    const auto result =
        co_await _saveDataController->DeleteDataFileOnDiskAsync<IPlayerSaveData>(GetSaveFileDescriptor(slot));
    if (result.Success() || result.ResultCode == DeleteFileResultCode::FileNotFound) {
        _onPlayerDataDeleted.Raise({{.slotNumber = slot}});
    } else {
        Log::Error(Format("PlayerDataService couldn't delete slot {0}. {1}", slot, result.ResultCode));
    }
}

Task<> PlayerDataService::DeleteAllSlotsAsync() {
    std::vector<Task<>> deletions;
    for (int slot = 0; slot < _availableSlots; ++slot) {
        deletions.push_back(DeleteSlotAsync(slot));
    }
    return WhenAll(deletions);
}

Task<Ref<IPlayerSaveData>> PlayerDataService::OverwritePlayerSaveData(Handle<PlayerSaveDataPresetAsset> preset,
                                                                      bool publish) {
    const std::string playerId = _playerSaveData ? _playerSaveData->PlayerId() : NewGuid();
    if (preset) {
        OverwritePlayerSaveData(co_await preset->CreateAsync(), publish);
    }
    if (_playerSaveData) {
        _playerSaveData->SetPlayerId(playerId);
    }
    co_return _playerSaveData;
}

Ref<IPlayerSaveData> PlayerDataService::OverwritePlayerSaveData(const Ref<IPlayerSaveData>& saveData, bool publish) {
    if (saveData) {
        saveData->SoftReset(false);
        ReplaceActiveSave(saveData, publish);
    }
    return _playerSaveData;
}

void PlayerDataService::TakeInPlay(const Ref<IPlayerSaveData>& saveData) {
    if (saveData) {
        ReplaceActiveSave(saveData, true);
    }
}

Task<std::vector<Ref<PlayerSaveMeta>>> PlayerDataService::LoadMetaFilesAsync() {
    std::vector<Ref<ISaveFileDescriptor>> files;
    for (int slot = 0; slot < _availableSlots; ++slot) {
        files.push_back(GetSaveFileDescriptor(slot));
    }
    _playerSaveMetas.clear();
    // The summaries are sealed with the keys of the games, so the games tell which file of a key opens them.
    co_await ReadSlotsForTheKeys();
    const auto results = co_await _saveDataController->LoadMetaFilesFromDiskAsync<PlayerSaveMeta>(files);
    _playerSaveMetas = Select(results, [](const auto& result) { return result.Data(); });
    _unreadSummaries.clear();
    // A save whose summary is lost is still a game: the slots without one are looked at, all in the same frames.
    std::vector<std::pair<int, Task<SlotFiles>>> looks;
    for (int slot = 0; slot < std::ssize(results); ++slot) {
        if (results[slot].IsUnavailable()) {
            _unreadSummaries.insert(slot);
        } else if (!results[slot].Data()) {
            looks.emplace_back(slot, SlotFiles::LookAsync(*_saveDataController, files[slot]));
        }
    }
    std::set<int> savesWithoutSummary;
    for (const auto& [slot, look] : looks) {
        if ((co_await look).HasSave()) {
            savesWithoutSummary.insert(slot);
        }
    }
    _savesWithoutSummary = std::move(savesWithoutSummary);
    co_return _playerSaveMetas;
}

bool PlayerDataService::HasDataFileOnDisk(int slot) const {
    return HasSlot(slot) && _saveDataController &&
           SlotFiles(*_saveDataController, GetSaveFileDescriptor(slot)).HasSave();
}

Task<bool> PlayerDataService::HasDataFileOnDiskAsync(int slot) const {
    if (!HasSlot(slot) || !_saveDataController) {
        co_return false;
    }
    co_return (co_await SlotFiles::LookAsync(*_saveDataController, GetSaveFileDescriptor(slot))).HasSave();
}

int PlayerDataService::FetchLastUsedSlotIndex() const {
    const Ref<ApplicationGameStateData> state = FindApplicationState();
    const int slot = state ? state->LastUsedSaveSlotIndex() : Global<Settings>().GetInt(ActiveSlotKeyFallback);
    // Anyone can edit either store, and the number goes into a file name.
    return HasSlot(slot) ? slot : 0;
}

void PlayerDataService::StoreLastUsedSlotIndex(int slot) const {
    if (const Ref<ApplicationGameStateData> state = FindApplicationState()) {
        state->SetLastUsedSaveSlotIndex(slot);
        return;
    }
    Global<Settings>().SetInt(ActiveSlotKeyFallback, slot);
    Global<Settings>().Flush();
}

Ref<ISaveFileDescriptor> PlayerDataService::GetSaveFileDescriptor(int slot) const {
    return UniversalSaveFileDescriptor::DescriptorForIndex(slot);
}

Task<> PlayerDataService::InitializeService() {
    if (!ApplicationManager::TryGetRegisteredInstance(_applicationManager) || !_applicationManager->IsInitialized()) {
        throw InvalidOperationError(
            "PlayerDataService requires an initialized ApplicationManager to get game state data.");
    }
    if (!SaveDataController::TryGetInstance(_saveDataController)) {
        throw InvalidOperationError(
            "PlayerDataService requires an initialized SaveDataService to save and load player data.");
    }
    co_await LoadActiveSlotAsync();
    Global<FrameLoop>().ShuttingDown().Resubscribe(this, &PlayerDataService::SaveChangesAsTheGameEnds);
    SetInitialized();
}

Task<bool> PlayerDataService::LoadOrCreateAndActivate(int slot) {
    const LoadOrCreateResult result = co_await LoadOrCreateAsync(slot);
    if (result.aborted) {
        co_return false;
    }
    // Both change in one step, or a save in between would write one slot's game into another's file.
    _activeSlot = slot;
    const Ref<IPlayerSaveData> previous = std::exchange(_playerSaveData, result.data);
    if (result.isNew) {
        _slotGames.erase(slot);
    } else {
        _slotGames[slot] = result.data;
    }

    const PlayerDataEventData save{{.slotNumber = slot}, result.data};
    if (result.isNew) {
        _onPlayerDataCreated.Raise({save});
    } else {
        _onPlayerDataLoaded.Raise({save});
    }
    if (previous) {
        previous->Dispose();
    }
    co_return true;
}

Task<PlayerDataService::LoadOrCreateResult> PlayerDataService::ResolveLoadError(int slot, std::string reason,
                                                                                PlayerDataTrouble trouble) {
    if (_loadErrorResolution == LoadErrorResolution::AbortRevert) {
        Log::Error(Format("PlayerDataService couldn't load the save data. Aborting. {0}", reason));
        co_return {.aborted = true};
    }
    Log::Error(Format("PlayerDataService couldn't load the save data. Creating a new one. {0}", reason));
    co_await SettleTheKeys();
    const Ref<IPlayerSaveData> newGame = co_await CreateNewPlayerSaveData();
    TellOfTrouble(slot, trouble);
    co_return {.data = newGame, .isNew = true};
}

Task<PlayerDataService::LoadOrCreateResult> PlayerDataService::ResolveLoadError(int slot, LoadFileResult failure) {
    std::string reason = EnumName(failure.ResultCode);
    if (!failure.Cause.empty()) {
        reason += ": " + failure.Cause;
    }
    // The new game will be saved over them, though they may yet be read: when a lost key is found again, say.
    PlayerDataTrouble trouble = PlayerDataTrouble::UnreadableSave;
    if (_loadErrorResolution == LoadErrorResolution::CreateNew && IsUnreadable(failure.ResultCode)) {
        const SlotFiles files = co_await SlotFiles::LookAsync(*_saveDataController, GetSaveFileDescriptor(slot));
        const std::vector<std::string> kept = co_await files.SetAsideAsync();
        if (!kept.empty()) {
            reason += Format("; the files of the slot are kept as {0}", Join(", ", kept));
            trouble = PlayerDataTrouble::UnreadableSaveKeptAside;
        }
    }
    co_return co_await ResolveLoadError(slot, reason + ".", trouble);
}

Task<PlayerDataService::LoadOrCreateResult> PlayerDataService::ResolveFolderInPlaceOfSave(int slot,
                                                                                          const std::string& savePath) {
    LoadFileResult failure;
    failure.FilePath = savePath;
    failure.ResultCode = LoadFileResultCode::IOException;
    failure.Cause = Format("\"{0}\" is a folder, and no copy of the save is there", savePath);
    if (const std::optional<std::string> kept = DamagedFiles::KeepFolderAside(savePath)) {
        failure.Cause += Format("; the folder is kept as {0}", Paths::FileName(*kept));
    }
    return ResolveLoadError(slot, failure);
}

Task<PlayerDataService::LoadOrCreateResult> PlayerDataService::PlayOnWithoutSaving(int slot, LoadFileResult failure,
                                                                                   PlayerDataTrouble trouble) {
    // The files may be whole: a moment's failure of the disk, or a full table of open files, is no damage, and a new
    // game saved over them would take the place of the player's.
    Log::Error(Format("PlayerDataService couldn't read \"{0}\" now ({1}), so slot {2} plays on without saving and its "
                      "files are left as they are.",
                      failure.UnavailableFile, failure.Cause, slot));
    _unreadSlots.insert(slot);
    // The new game is thrown away as the game ends: nothing of it is written anywhere, the device's settings included.
    Global<UnavailableFiles>().WriteNothingUntilTheNextStart();
    const Ref<IPlayerSaveData> newGame = co_await CreateNewPlayerSaveData();
    TellOfTrouble(slot, trouble, failure.UnavailableFile);
    co_return {.data = newGame, .isNew = true};
}

void PlayerDataService::TellOfTrouble(int slot, const SaveFileResult& failure) {
    PlayerDataTrouble trouble{};
    if (TryGetSavingTrouble(failure, trouble)) {
        TellOfTrouble(slot, trouble);
    }
}

void PlayerDataService::TellOfTrouble(int slot, PlayerDataTrouble trouble, std::string file) {
    const std::string folder = SlotFiles::FolderOf(*_saveDataController, GetSaveFileDescriptor(slot));
    _onPlayerDataTrouble.Raise({.trouble = trouble, .slotNumber = slot, .folder = folder, .file = std::move(file)});
}

void PlayerDataService::ReplaceActiveSave(const Ref<IPlayerSaveData>& saveData, bool publish) {
    const Ref<IPlayerSaveData> previous = std::exchange(_playerSaveData, saveData);
    if (previous && previous != saveData) {
        previous->Dispose();
    }
    if (publish) {
        _onPlayerDataReplaced.Raise({{{.slotNumber = _activeSlot}, saveData}, previous});
    }
}

void PlayerDataService::RequireSlot(int slot, SlotUse use) const {
    if (HasSlot(slot)) {
        return;
    }
    switch (use) {
    case SlotUse::Load:
        throw OutOfRangeError(Format("PlayerDataService tried to load slot {0} but only {1} slots are available.", slot,
                                     _availableSlots));
    case SlotUse::Save:
        throw OutOfRangeError(Format("PlayerDataService tried to save slot {0} but only {1} slots are available.", slot,
                                     _availableSlots));
    case SlotUse::Delete:
        throw OutOfRangeError(Format("PlayerDataService tried to delete slot {0} but only {1} slots are available.",
                                     slot, _availableSlots));
    }
}

Ref<ApplicationGameStateData> PlayerDataService::FindApplicationState() const {
    if (_applicationManager && _applicationManager->HasStateData()) {
        return _applicationManager->GameStateData();
    }
    Log::Warning("The application state data is unavailable. PlayerDataService falls back to the stored settings for "
                 "the last used slot index.");
    return nullptr;
}

} // namespace Quill::FW2
