/*
 * Reports to the game session how many whole seconds a tool was active, from two sources.
 * `ActiveToolTimeEventPublisher` measures the span between a switch on and a switch off on the
 * level's tool timer, while `ToolTimerEventPublisher` reads the duration of a timer wired in
 * content. Both need a tool config and end in `PublishDurationEnded`, so their records have the
 * same form. For the first, the timer must be fetched before the switch is used.
 */
#include "FW2/Core/InLevel/Publishers/ToolTimeEventPublishers.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(ActiveToolTimeEventPublisher, BaseBehaviour);
QUILL_REGISTER(ToolTimerEventPublisher, BaseBehaviour);
QUILL_REGISTER(UniversalWorkerAbilityEventPublisher, GameSessionEventPublisher);

namespace {

/// Whole seconds, cut towards zero.
std::int64_t WholeSeconds(float seconds) {
    // For example, 7.9 seconds become 7, and anything under one second becomes 0.
    return static_cast<std::int64_t>(std::trunc(seconds));
}

// Logs the missing config and still returns the empty reference, so each caller must test the
// result before it publishes.
Ref<IToolConfig> ConfigOrError(const DataConfigWrapper<IToolConfig>& tool) {
    const Ref<IToolConfig> config = tool.Config();
    if (!config) {
        Log::Error("_tool is null");
    }
    return config;
}

// Fills in just the duration and the tool; the other fields of the record keep their defaults.
void PublishDurationEnded(const Ref<IToolConfig>& tool, std::int64_t durationInSeconds) {
    OnToolActivatedDurationEnded record;
    record.durationInSeconds = durationInSeconds;
    record.toolConfig = tool;
    GameSessionEventBroadcaster::Publish<IOnToolActivatedDurationEnded>(record);
}

} // namespace

void ActiveToolTimeEventPublisher::Describe(TypeBuilder<ActiveToolTimeEventPublisher>& type) {
    using Self = ActiveToolTimeEventPublisher;
    type.Field<&Self::_tool>("tool")
        .Method<&Self::GetToolTimerFromGameplayController>("GetToolTimerFromGameplayController")
        .Method<&Self::OnTriggerSwitchOn>("OnTriggerSwitchOn")
        .Method<&Self::OnTriggerSwitchOff>("OnTriggerSwitchOff")
        .Method<&Self::PublishToolActivatedEvent>("PublishToolActivatedEvent");
}

// Must run before `OnTriggerSwitchOn`. Until `_timer` is set, both switch handlers do nothing and
// no record goes out. The links from controller to timer are followed unchecked, so the level's
// root session has to exist by then.
void ActiveToolTimeEventPublisher::GetToolTimerFromGameplayController(
    const Handle<VenueGameplayController>& gameplayController) {
    _timer = gameplayController->LevelDirector()->RootSession()->ToolTimer();
}

void ActiveToolTimeEventPublisher::OnTriggerSwitchOn() {
    if (_timer) {
        // Keeps a reading of the timer instead of resetting it, as the timer belongs to the level
        // and not to this component.
        _startTime = _timer->ElapsedTime();
    }
}

void ActiveToolTimeEventPublisher::OnTriggerSwitchOff() {
    if (!_timer) {
        return;
    }
    // On at 12.5 and off at 20.25 gives 7.75, which is logged in full and published as 7.
    _deltaTime = _timer->ElapsedTime() - _startTime;
    PublishToolActivatedEvent();
}

// Content can call this directly as well; it then sends the last measured span again, or 0 if none
// has been measured.
void ActiveToolTimeEventPublisher::PublishToolActivatedEvent() const {
    const Ref<IToolConfig> tool = ConfigOrError(_tool);
    if (!tool) {
        return;
    }
    Log::Info(Format("Publishing {0} seconds", _deltaTime));
    PublishDurationEnded(tool, WholeSeconds(_deltaTime));
}

void ToolTimerEventPublisher::Describe(TypeBuilder<ToolTimerEventPublisher>& type) {
    type.Field<&ToolTimerEventPublisher::_toolTimer>("toolTimer")
        .Field<&ToolTimerEventPublisher::_tool>("tool")
        .Method<&ToolTimerEventPublisher::PublishToolTimerEndedEvent>("PublishToolTimerEndedEvent");
}

void ToolTimerEventPublisher::PublishToolTimerEndedEvent() const {
    if (!_toolTimer) {
        Log::Error("_toolTimer is null");
        return;
    }
    const Ref<IToolConfig> tool = ConfigOrError(_tool);
    if (!tool) {
        return;
    }
    // This is the timer's duration, not its elapsed time, so the value doesn't depend on when
    // within the run the call comes.
    PublishDurationEnded(tool, WholeSeconds(_toolTimer->Duration()));
}

} // namespace Quill::FW2
