/*
 * Plays a queue of sequence entries one by one: an entry is taken off the front, the type it holds
 * picks the window, and that window is activated and then filled. Initialize makes the queue and
 * starts the first entry, and ContinueSequence resets the level-up windows and starts the next.
 * Window handles are tested before use, so an unassigned window makes its entry pass without
 * showing anything.
 */
#include "FW2/Core/Roster/LevelUps/CharacterSequenceController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Roster/LevelUps/PatronLevelUpWindow.h"
#include "FW2/Core/Roster/LevelUps/PlayerLevelUpWindow.h"
#include "FW2/Core/Roster/LevelUps/SkinUnlockWindow.h"
#include "FW2/Core/Roster/LevelUps/WorkerLevelUpWindow.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterSequenceController, BaseBehaviour);

void CharacterSequenceController::Describe(TypeBuilder<CharacterSequenceController>& type) {
    type.Field<&CharacterSequenceController::_gameDataProvider>("gameDataProvider")
        .Field<&CharacterSequenceController::_workerLevelUpWindow>("workerLevelUpWindow")
        .Field<&CharacterSequenceController::_patronLevelUpWindow>("patronLevelUpWindow")
        .Field<&CharacterSequenceController::_patronSkinUnlockWindow>("patronSkinUnlockWindow")
        .Field<&CharacterSequenceController::_workerSkinUnlockWindow>("workerSkinUnlockWindow")
        .Field<&CharacterSequenceController::_playerLevelUpWindow>("playerLevelUpWindow")
        .Method<&CharacterSequenceController::CloseSequence>("CloseSequence");
}

CharacterSequenceController::CharacterSequenceController() = default;
CharacterSequenceController::~CharacterSequenceController() = default;

namespace {

// Returns the handle it was given, so that IngestData can activate, test and use the window in one
// condition. The object is active before InitializeData runs on it.
template <class TWindow>
Handle<TWindow> Shown(const Handle<TWindow>& window) {
    if (window) {
        window->GetObject()->SetActive(true);
    }
    return window;
}

} // namespace

// Zero both before Initialize and once the last entry is taken, so the caller can't tell the two
// apart.
int CharacterSequenceController::SequenceQueueCount() const {
    return _sequenceQueue ? static_cast<int>(_sequenceQueue->size()) : 0;
}

void CharacterSequenceController::Initialize(const std::vector<CharacterSequence>& sequences) {
    // Hidden before an entry is taken, so it comes back only if that entry is a worker's.
    if (_workerLevelUpWindow) {
        _workerLevelUpWindow->GetObject()->SetActive(false);
    }
    // Tests whether a queue was ever made, not whether it has entries: one that has run empty is
    // not refilled by a later call.
    if (!_sequenceQueue) {
        _sequenceQueue.emplace(sequences.begin(), sequences.end());
    }
    DequeueAndIngestData();
}

void CharacterSequenceController::DequeueAndIngestData() {
    if (!_sequenceQueue || _sequenceQueue->empty()) {
        return;
    }
    // Moved out before pop_front, which destroys the front element.
    CharacterSequence next = std::move(_sequenceQueue->front());
    _sequenceQueue->pop_front();
    // Nothing waits for the window: the player's click moves on, whether or not its art has come.
    static_cast<void>(IngestData(std::move(next), {}));
}

// Takes the entry by value so that the coroutine owns it: the pointer from get_if and the
// references given to the windows must outlive each co_await. The callback also runs when the
// matching window is unassigned.
Task<> CharacterSequenceController::IngestData(CharacterSequence sequence, Action<> callback) {
    if (const auto* patron = std::get_if<PatronLevelUpSequence>(&sequence)) {
        if (const Handle<PatronLevelUpWindow> window = Shown(_patronLevelUpWindow)) {
            co_await window->InitializeData(*patron, {});
        }
    } else if (std::holds_alternative<WorkerLevelUpSequence>(sequence) ||
               std::holds_alternative<WorkerUnlockSequence>(sequence)) {
        if (const Handle<WorkerLevelUpWindow> window = Shown(_workerLevelUpWindow)) {
            // Gets the whole variant rather than one alternative, because this window serves both
            // level-ups and unlocks.
            co_await window->InitializeData(sequence, {});
        }
    } else if (const auto* player = std::get_if<PlayerLevelUpSequence>(&sequence)) {
        if (const Handle<PlayerLevelUpWindow> window = Shown(_playerLevelUpWindow)) {
            // Not awaited, unlike the other windows, so the callback follows in the same step.
            window->InitializeData(*player, {});
        }
    } else if (std::holds_alternative<PatronSkinUnlockSequence>(sequence)) {
        if (const Handle<PatronSkinUnlockWindow> window = Shown(_patronSkinUnlockWindow)) {
            co_await window->InitializeData(sequence, {});
        }
    } else if (std::holds_alternative<WorkerSkinUnlockSequence>(sequence)) {
        if (const Handle<WorkerSkinUnlockWindow> window = Shown(_workerSkinUnlockWindow)) {
            co_await window->InitializeData(sequence, {});
        }
    }
    callback.InvokeIfSet();
}

void CharacterSequenceController::ContinueSequence() {
    if (_workerLevelUpWindow) {
        _workerLevelUpWindow->ResetState();
    }
    if (_patronLevelUpWindow) {
        _patronLevelUpWindow->ResetState();
    }
    if (_playerLevelUpWindow) {
        _playerLevelUpWindow->ResetState();
    }
    // Must come after the resets: the next entry may use a window that was just reset, and would
    // otherwise lose what it had been filled with.
    DequeueAndIngestData();
}

void CharacterSequenceController::CloseSequence() {
    if (_playerLevelUpWindow) {
        _playerLevelUpWindow->CloseWindow();
    }
}

} // namespace Quill::FW2
