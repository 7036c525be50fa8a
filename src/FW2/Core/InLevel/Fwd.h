#pragma once

#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer is that class under another name.

// Timers
class IHeartsTimer;
class IModdableHeartsTimer;
class IModdableProgressTimer;
class IModdableTimer;
class IProgressTimer;
class ITickProvider;
class ITimer;
class InternalTick;
class Timer;
class ProgressTimer;
class HeartsTimer;
class TimerBehaviourBase;
class TimerBehaviour;
class ProgressTimerBehaviour;
class HeartsTimerBehaviour;
using ITick = InternalTick;

// Tools
class ITool;
class IToolState;
class ToolBehaviour;

// Workers
class WorkerAbilityBehaviour;
class WorkerBehaviour;
using IWorker = WorkerBehaviour;
using IWorkerAbility = WorkerAbilityBehaviour;

} // namespace Quill::FW2
