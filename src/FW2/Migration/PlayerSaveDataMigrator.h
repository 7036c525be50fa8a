#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Serialization/FileLoader.h"
#include "Trellis/IO/DirectoryType.h"

#include <string>

namespace Quill::FW2 {

class LegacyPlayerSaveDataSummary;

/// The heart of the migration scene: reads the previous version's save from the device, keeps the summary it is
/// handed and the player's choice about levels, and turns that summary into a new save record. It writes nothing to
/// disk and never touches the active slot; the migration controller applies the record once the player confirms.
class PlayerSaveDataMigrator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerSaveDataMigrator>& type);

    /// Raises the loaded or the failed event inside the load, before the caller sees the result.
    Task<LoadFileResultOf<Legacy::PlayerSaveData>> LoadLegacyPlayerDataAsync();
    void InvokeLoadLegacyPlayerDataAsync();
    /// True carries the level progress over; the name notwithstanding, the value is not inverted.
    void ToggleSkipLevelDataMigration(bool value) { _migrateLevelData = value; }
    void StorePlayerSaveDataSummary(Ref<LegacyPlayerSaveDataSummary> summary) { _summary = std::move(summary); }
    /// The migrated event is raised before the task ends. Without a configuration the record holds only the player's
    /// id and name, and no event is raised.
    Task<Ref<IPlayerSaveData>> MigrateLegacyPlayerDataAsync(Ref<LegacyPlayerSaveDataSummary> summary);
    void InvokeMigrateLegacyPlayerDataAsync();

    Observable<Ref<Legacy::PlayerSaveData>> OnLegacyPlayerSaveDataLoadedAsObservable() const {
        return _onLegacyPlayerSaveDataLoaded;
    }
    Observable<LoadFileResultCode> OnLegacyPlayerSaveDataLoadFailedAsObservable() const {
        return _onLegacyPlayerSaveDataLoadFailed;
    }
    Observable<Ref<IPlayerSaveData>> OnLegacyPlayerSaveDataMigratedAsObservable() const {
        return _onLegacyPlayerSaveDataMigrated;
    }
    const Ref<Legacy::PlayerSaveData>& LegacyPlayerSaveData() const { return _legacyPlayerSaveData; }
    const Ref<IPlayerSaveData>& NewPlayerSaveData() const { return _newPlayerSaveData; }
    const Ref<LegacyPlayerSaveDataSummary>& Summary() const { return _summary; }

    /// What a load does to the root that the file gave before it is handed on: the root's own repairs, and a read of
    /// the counters that the summary takes. False when one of those was kept scrambled, which cannot be undone, or a
    /// repair finds a stored value that names nothing: either way the file is one that cannot be read.
    static bool TryRepairAndReadCounters(Legacy::PlayerSaveData& root);

private:
    Task<> LoadAndKeepAsync();
    Task<> MigrateAndKeepAsync();

    Handle<FileLoader> _legacyPlayerDataLoader;
    DirectoryType _legacyPlayerDataDirectoryType = DirectoryType::PersistentData;
    std::string _legacyPlayerDataPath = "PlayerData1/PlayerData1.dat";
    Ref<Legacy::PlayerSaveData> _legacyPlayerSaveData;
    Ref<IPlayerSaveData> _newPlayerSaveData;
    Event<Ref<Legacy::PlayerSaveData>> _onLegacyPlayerSaveDataLoaded;
    Event<LoadFileResultCode> _onLegacyPlayerSaveDataLoadFailed;
    Event<Ref<IPlayerSaveData>> _onLegacyPlayerSaveDataMigrated;
    bool _migrateLevelData = false;
    Ref<LegacyPlayerSaveDataSummary> _summary;
};

} // namespace Quill::FW2
