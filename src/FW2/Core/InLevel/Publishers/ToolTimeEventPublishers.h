#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

class ToolTimer;

/// Tells the quests how long a tool was kept on: from its trigger switch's on to its off, on the level's tool
/// timer, so that a pause or a slowed level counts as that timer does.
class ActiveToolTimeEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ActiveToolTimeEventPublisher>& type);

    void GetToolTimerFromGameplayController(const Handle<VenueGameplayController>& gameplayController);
    void OnTriggerSwitchOn();
    void OnTriggerSwitchOff();
    void PublishToolActivatedEvent() const;

private:
    DataConfigWrapper<IToolConfig> _tool;
    Handle<ITimer> _timer;
    float _startTime = 0.0f;
    float _deltaTime = 0.0f;
};

/// Tells the quests how long a tool's progress timer ran, when it ends. Its record names no chapter and no
/// definition.
class ToolTimerEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolTimerEventPublisher>& type);

    void PublishToolTimerEndedEvent() const;

private:
    Handle<ToolTimer> _toolTimer;
    DataConfigWrapper<IToolConfig> _tool;
};

/// Publishes a worker's ability in a level, as content asks.
class UniversalWorkerAbilityEventPublisher final : public GameSessionEventPublisher {};

} // namespace Quill::FW2
