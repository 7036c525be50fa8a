/*
 * Follows one level session and reports how far it is from its limit. `OnSessionInit` resets the
 * counts and subscribes by limit type: patron limits advance with each patron who enters, time
 * limits with the session's duration timer. Both paths write `_limitCounter`, publish what remains
 * through `OnLimitCounterChanged` and raise `_onLimitReached` at the end. Patrons who leave are
 * counted only under a time limit, to find out when the timeline has no one left to send. When the
 * session is disposed, the subscriptions go too.
 */
#include "FW2/Core/InLevel/Hud/LevelLimitController.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/Queues/QueuePatronMarker.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(LevelLimitController, IdentifiableGameSceneBehaviour);

void LevelLimitController::Describe(TypeBuilder<LevelLimitController>& type) {
    using Self = LevelLimitController;
    type.Field<&Self::_onLimitValueChanged>("onLimitValueChanged")
        .Field<&Self::_onLimitReached>("onLimitReached")
        .Method<&Self::OnSessionInit>("OnSessionInit")
        .Method<&Self::RefreshLimitCounter>("RefreshLimitCounter");
}

void LevelLimitController::OnSessionInit(const Handle<ILevelSession>& session) {
    // Returning here leaves the state of a session watched earlier untouched.
    if (!session || !session->Limit()) {
        return;
    }
    _levelSession = session;
    _levelLimit = session->Limit();
    _limitCounter = 0.0f;
    // Forgets the last number, so the first tick is shown even if it equals the one the previous
    // session ended on.
    _shownRemaining.reset();
    _onDispose.Dispose();
    _onDispose = session->OnDisposeAsObservable().Subscribe(this, &LevelLimitController::OnDispose);
    switch (_levelLimit->LimitType()) {
    case Constants::LimitType::Patrons:
        _onPatronEntered.Dispose();
        _onPatronEntered = GameSessionEventBroadcaster::Subscribe(this, &LevelLimitController::OnPatronEntered);
        // Shown at once, because nothing else would display the full limit until the first patron
        // enters.
        OnLimitCounterChanged();
        break;
    case Constants::LimitType::Time:
        _onDurationTick.Dispose();
        _onDurationTick =
            session->DurationTimer()->OnTickAsObservable().Subscribe(this, &LevelLimitController::OnDurationTick);
        _onPatronExited.Dispose();
        _onPatronExited = GameSessionEventBroadcaster::Subscribe(this, &LevelLimitController::OnPatronExited);
        _patronCounter = 0;
        _timelinePatronLimit = CountTimelinePatrons();
        // The first tick shows the time.
        break;
    }
}

// Counts the patron markers in the events of the timeline's direct children. Zero, also returned
// without a timeline, turns the early closing off.
int LevelLimitController::CountTimelinePatrons() const {
    const Ref<ILevelVariant>& variant = _levelSession->LevelVariant();
    if (!variant || !variant->Timeline()) {
        return 0;
    }
    int count = 0;
    for (const Handle<IPlayableSequence>& child : variant->Timeline()->Children()) {
        if (!child) {
            continue;
        }
        for (const Handle<IPlayableEvent>& event : child->Events()) {
            if (event.Is<QueuePatronMarker>()) {
                ++count;
            }
        }
    }
    return count;
}

void LevelLimitController::OnDurationTick(const Handle<ITimer>& timer) {
    if (!_levelLimit) {
        return;
    }
    // Whole seconds only: at 12.7 seconds under a limit of 90 the counter is 12 and 78 is shown.
    _limitCounter = static_cast<float>(FloorToInt(timer->ElapsedTime()));
    // Ticked on every frame, while what is left changes once a second.
    if (!_shownRemaining || *_shownRemaining != Remaining()) {
        OnLimitCounterChanged();
    }
    const float limit = _levelLimit->LimitValue();
    // Both sides are cut to whole numbers, so a limit of 90.5 is reached at 90, just when the
    // display gets to 0.
    if (TruncateToInt(_limitCounter) < TruncateToInt(limit)) {
        // Setting the limit to zero below makes this condition fail from then on, so the skip
        // happens once. With a limit of 60 the timer jumps to 58.
        if (_timelinePatronLimit >= 1 && _patronCounter >= _timelinePatronLimit) {
            // Everyone the script sends has been and gone: the shop closes two seconds from now.
            _timelinePatronLimit = 0;
            timer->SkipTickTo(limit - 2.0f);
        }
        return;
    }
    // Paused before the event is raised, so listeners find the timer stopped and may start it
    // again without being overruled.
    timer->PauseAutoTick();
    _onPatronExited.Dispose();
    _onLimitReached.Raise();
}

void LevelLimitController::OnPatronEntered(const OnPatronEnteredEventData&) {
    if (!_levelLimit) {
        return;
    }
    // Under a limit of 10 the first patron brings the display to 9, and the tenth brings it to 0
    // and raises the event.
    _limitCounter += 1.0f;
    OnLimitCounterChanged();
    if (TruncateToInt(_limitCounter) >= TruncateToInt(_levelLimit->LimitValue())) {
        _onLimitReached.Raise();
    }
}

void LevelLimitController::OnPatronExited(const OnPatronExitedEventData&) {
    // Only counted here; the next duration tick compares it with the number of scripted patrons.
    ++_patronCounter;
}

void LevelLimitController::OnDispose(const Handle<ILevelSession>& session) {
    if (session == _levelSession) {
        _levelSession = nullptr;
        // A handler that still runs after this finds no limit and returns early.
        _levelLimit = nullptr;
    }
    DisposeSubscriptions();
}

void LevelLimitController::OnLimitCounterChanged() {
    if (!_levelLimit) {
        return;
    }
    // Stored before raising, so the next tick compares with the number just published.
    _shownRemaining = Remaining();
    _onLimitValueChanged.Raise(std::to_string(*_shownRemaining));
}

int LevelLimitController::Remaining() const {
    // Needs `_levelLimit`, which both callers check first. The floor of 0 keeps a counter past the
    // limit from showing a negative number.
    return std::max(0, TruncateToInt(_levelLimit->LimitValue() - _limitCounter));
}

void LevelLimitController::DisposeSubscriptions() {
    // Disposes all four, including those that the current limit type did not set.
    _onDispose.Dispose();
    _onDurationTick.Dispose();
    _onPatronEntered.Dispose();
    _onPatronExited.Dispose();
}

void LevelLimitController::OnDestroy() {
    // Done before the base class is torn down, so no session or patron event reaches this object
    // afterwards.
    DisposeSubscriptions();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

} // namespace Quill::FW2
