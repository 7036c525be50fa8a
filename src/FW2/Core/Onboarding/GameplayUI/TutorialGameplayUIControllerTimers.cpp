/*
 * Holds the level still for a tutorial step and gives it back. Two mechanisms work side by side:
 * StartTimers runs the pauses that the step itself asks for, each after its own delay, and
 * HoldShop stops the auto tick of the shop's timers until ReleaseShop. Both leave notes, in
 * _heldTimers and _shopHolds, and HoldAgainAfterResume uses the notes and flags to put the holds
 * back after the level's resume. LevelDirector() may be empty, and the methods that go through it
 * then do nothing.
 */
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"

#include <utility>

// What a step of a level's tutorial does to the level's timers and its shop floor.
namespace Quill::FW2 {

void TutorialGameplayUIController::StartTimers() {
    // A pause still waiting out its delay for an earlier step would otherwise land in this one.
    CancelDelayedTimers();
    const Ref<TutorialStep>& step = _currentStep;
    const auto start = [this](bool pauses, float delay, void (FW2::LevelDirector::*pause)(), RoutineHandle& routine) {
        if (pauses) {
            routine = StartRoutine(PauseAfter(delay, pause));
        }
    };
    start(step->PauseSimulation(), step->PauseSimulationDelay(), &FW2::LevelDirector::PauseSimulation,
          _pauseSimulationDelayRoutine);
    start(step->PauseDuration(), step->PauseDurationDelay(), &FW2::LevelDirector::PauseDuration,
          _pauseDurationDelayRoutine);
    start(step->PauseTools(), step->PauseToolsDelay(), &FW2::LevelDirector::PauseTools, _pauseToolsDelayRoutine);
    start(step->PauseAbilities(), step->PauseAbilitiesDelay(), &FW2::LevelDirector::PauseAbilities,
          _pauseAbilitiesDelayRoutine);
    start(step->PauseActions(), step->PauseActionsDelay(), &FW2::LevelDirector::PauseActions,
          _pauseActionsDelayRoutine);
    start(step->PauseCombo(), step->PauseComboDelay(), &FW2::LevelDirector::PauseComboTimer, _pauseComboDelayRoutine);
}

Routine TutorialGameplayUIController::PauseAfter(float delay, void (FW2::LevelDirector::*pause)()) {
    if (delay > 0.0f) {
        co_await WaitSeconds(delay);
    }
    // Looked up only after the wait, because the level may have gone during the delay.
    if (const Handle<FW2::LevelDirector> director = LevelDirector()) {
        (*director.*pause)();
        // Noted only once the pause has been made: if the level resumes 1 second into a 3 second
        // delay, HoldAgainAfterResume has nothing to repeat for it, and this routine still pauses
        // when its time comes.
        _heldTimers.push_back(pause);
    }
}

void TutorialGameplayUIController::HoldShop(bool arrivals) {
    const Handle<FW2::LevelDirector> director = LevelDirector();
    if (!director) {
        return;
    }
    const auto hold = [this](const Ref<ITimer>& timer) {
        // Kept only if this call paused the timer, so that ReleaseShop does not resume one that
        // was already paused before.
        if (timer && timer->PauseAutoTick()) {
            _shopHolds.push_back(timer);
        }
    };
    // The two flags let the hold grow without taking a timer twice: HoldShop(false) and then
    // HoldShop(true) adds just the timeline timer, and a repeated call adds nothing. A later
    // HoldShop(false) does not let arrivals go.
    if (!_holdsShop) {
        _holdsShop = true;
        hold(director->PatienceTimer());
        hold(director->DurationTimer());
        // A worker's ability set going before the line would otherwise spend its time while the shop waits.
        hold(director->AbilityTimer());
    }
    if (arrivals && !_holdsArrivals) {
        _holdsArrivals = true;
        hold(director->TimelineTimer());
    }
}

void TutorialGameplayUIController::ReleaseShop() {
    _holdsShop = false;
    _holdsArrivals = false;
    for (const Ref<ITimer>& timer : std::exchange(_shopHolds, {})) {
        timer->ResumeAutoTick();
    }
}

void TutorialGameplayUIController::HoldAgainAfterResume() {
    const Handle<FW2::LevelDirector> director = LevelDirector();
    if (!director) {
        return;
    }
    // Resuming the level resumes every one of its timers, and the step is still waiting for the player.
    if (_holdsTimeline) {
        director->PauseTimeline();
    }
    // Called directly and not through PauseAfter, which would wait out the delays again and append
    // to this list during the loop.
    for (void (FW2::LevelDirector::*pause)() : _heldTimers) {
        (*director.*pause)();
    }
    if (_holdsShop) {
        // The level's resume gave back what the hold had taken.
        const bool arrivals = std::exchange(_holdsArrivals, false);
        // HoldShop skips whatever its flags call held, so both must be false here, and entries
        // left in the list would be resumed twice by ReleaseShop.
        _holdsShop = false;
        _shopHolds.clear();
        HoldShop(arrivals);
    }
}

void TutorialGameplayUIController::CancelDelayedTimers() {
    for (RoutineHandle* routine :
         {&_pauseSimulationDelayRoutine, &_pauseDurationDelayRoutine, &_pauseToolsDelayRoutine,
          &_pauseAbilitiesDelayRoutine, &_pauseActionsDelayRoutine, &_pauseComboDelayRoutine}) {
        routine->Stop();
    }
}

void TutorialGameplayUIController::CancelAndDisposeTimers() {
    CancelDelayedTimers();
    for (RoutineHandle* routine :
         {&_pauseSimulationDelayRoutine, &_pauseDurationDelayRoutine, &_pauseToolsDelayRoutine,
          &_pauseAbilitiesDelayRoutine, &_pauseActionsDelayRoutine, &_pauseComboDelayRoutine}) {
        *routine = {};
    }
}

void TutorialGameplayUIController::ToggleInteraction(bool on) {
    if (!_gameplayController) {
        return;
    }
    const Handle<Transform> floor = _gameplayController->GetTransform();
    const Vec3 position = floor->Position();
    // The depth is set outright and not added to, so repeated calls with the same value leave the
    // floor where it is.
    floor->SetPosition({position.x, position.y, on ? 0.0f : TUTORIAL_INTERACT_OFFSET});
}

void TutorialGameplayUIController::UpdateSimulationTime(float speed) {
    const Handle<FW2::LevelDirector> director = LevelDirector();
    const Handle<LevelSession> session = director ? director->RootSession() : nullptr;
    if (const Ref<Timer> simulation = session ? session->SimulationTimer().As<Timer>() : nullptr) {
        simulation->AddTimeScaleModifier(speed);
    }
}

// Within this class the bare name LevelDirector finds this method, which is why these definitions
// spell the type FW2::LevelDirector.
Handle<FW2::LevelDirector> TutorialGameplayUIController::LevelDirector() const {
    return _gameplayController ? _gameplayController->LevelDirector() : nullptr;
}

std::vector<Handle<VisitorSlotBehaviour>> TutorialGameplayUIController::AllSlots() const {
    std::vector<Handle<VisitorSlotBehaviour>> slots;
    const Handle<ILevelMap> map = LevelDirector() ? LevelDirector()->Map() : nullptr;
    if (!map) {
        return slots;
    }
    for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
        // Empty handles are dropped here, so callers use the slots without checking them.
        if (slot) {
            slots.push_back(slot);
        }
    }
    for (const Handle<AuxiliarySlotBehaviour>& slot : map->AuxiliarySlots()) {
        if (slot) {
            slots.push_back(slot);
        }
    }
    return slots;
}

} // namespace Quill::FW2
