#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Keeps what the device remembers across slots, in "State/application.dat", and notes each root screen that the game
/// can start into. A state changed and not yet written is written as the game ends. It must start after the scene
/// manager.
class ApplicationManager final : public GameSubsystem<ApplicationManager> {
public:
    /// The state is a few hundred bytes: a scene key, a slot, the sound and the language. A longer file is damage,
    /// refused unread.
    static constexpr std::int64_t MaxFileLength = 64 * 1024;

    static void Describe(TypeBuilder<ApplicationManager>& type);

    bool HasStateData() const { return static_cast<bool>(_gameStateData); }
    /// Empty until it has started. A change reaches the disk with the next `SaveGameStateData`.
    const Ref<ApplicationGameStateData>& GameStateData() const { return _gameStateData; }
    /// Under the persistent data directory.
    std::string GameStateDataPath() const;

    /// Writes the state if it has changed.
    void SaveGameStateData();
    /// Goes on with a default state, without writing it.
    void ClearGameStateData();
    void CreateGameStateDataIfNeeded();
    /// Leaves the file alone; `DeleteGameStateDataFromDiskAsync` is what removes it.
    void DeleteFromDisk() {}

    Task<LoadFileResultOf<ApplicationGameStateData>> LoadGameStateDataFromDiskAsync() const;
    /// The file is replaced whole or not at all, by a file job on the worker thread, so that no frame waits on the
    /// disk; the jobs run one after another, so two writes never overlap. Nothing is written over a file that the
    /// system would not read at the start, which may be whole: that is a failed write.
    Task<SaveFileResultOf<ApplicationGameStateData>> WriteGameStateDataToDiskAsync() const;
    Task<> DeleteGameStateDataFromDiskAsync() const;

private:
    Task<> InitializeApplicationManager();
    /// Writes the state, and says so in the log where the disk refused it.
    Task<> WriteAndTellOfFailure();
    /// Says which file was passed over and what becomes of it, since the settings it held are lost.
    void ReportUnreadableState(const LoadFileResult& loaded);
    static void SetAsideWhatStandsInTheWay(const std::string& path);
    void OnSceneLoaded(const Handle<GameSceneInstance>& instance);

    bool _useInstancedPath = false;
    std::string _gameStateDataPath = "State/application.dat";
    std::string _instancedGameStateDataPath = "State/application_@{Index}.dat";
    std::string _instancedGameStateDataPathIndexPattern = "@{Index}";
    std::vector<std::string> _bootableSceneKeys;

    Ref<ApplicationGameStateData> _gameStateData;
    /// The file could not be read at the start for a reason that may pass, so this run goes on with a default state.
    bool _isFileUnavailable = false;
    /// Why the last write failed, so that a failure that lasts is told once.
    std::string _lastWriteFailure;
};

} // namespace Quill::FW2
