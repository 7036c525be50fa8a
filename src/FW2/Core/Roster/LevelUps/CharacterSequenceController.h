#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <deque>
#include <optional>
#include <vector>

namespace Quill::FW2 {

class PatronLevelUpWindow;
class PatronSkinUnlockWindow;
class PatronWorkerGameDataProvider;
class PlayerLevelUpWindow;
class WorkerLevelUpWindow;
class WorkerSkinUnlockWindow;

/// Holds the character sequence's queue and its five windows, and fills the window of one entry at a time.
///
/// The next entry starts on the player's click, even while the current window still waits for its art; a filling that
/// is still running then ends afterwards.
class CharacterSequenceController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CharacterSequenceController>& type);

    CharacterSequenceController();
    ~CharacterSequenceController() override;

    /// The first call makes the queue; a later one keeps it and only shows its next entry.
    void Initialize(const std::vector<CharacterSequence>& sequences);
    void DequeueAndIngestData();
    /// Shows the window of the entry; the task ends when the window is filled.
    Task<> IngestData(CharacterSequence sequence, Action<> callback);
    /// Hides the level-up windows, then shows the next entry.
    void ContinueSequence();
    void CloseSequence();

    /// The entries still waiting; the one on screen is no longer among them.
    int SequenceQueueCount() const;

private:
    Handle<PatronWorkerGameDataProvider> _gameDataProvider;
    Handle<WorkerLevelUpWindow> _workerLevelUpWindow;
    Handle<PatronLevelUpWindow> _patronLevelUpWindow;
    Handle<PatronSkinUnlockWindow> _patronSkinUnlockWindow;
    Handle<WorkerSkinUnlockWindow> _workerSkinUnlockWindow;
    Handle<PlayerLevelUpWindow> _playerLevelUpWindow;
    std::optional<std::deque<CharacterSequence>> _sequenceQueue;
};

} // namespace Quill::FW2
