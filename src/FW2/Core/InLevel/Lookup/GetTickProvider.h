#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// The branches of a level's timer tree that a visitor's parts can follow, and the session itself.
enum class LevelTickProviderType {
    Timeline = 0,
    Duration = 1,
    Simulation = 2,
    Session = 3,
    Patience = 4,
    Tool = 5,
    Combo = 6,
    Ability = 7,
    Movement = 8,
    Action = 9
};
QUILL_ENUM(LevelTickProviderType, Timeline, Duration, Simulation, Session, Patience, Tool, Combo, Ability, Movement,
           Action);

/// The provider of that kind in `session`. Throws `OutOfRangeError` for a value that names none.
Handle<ITickProvider> SelectTickProvider(const Handle<ILevelSession>& session, LevelTickProviderType type);

/// Hands whatever content binds one of the running level's clocks, chosen by kind, as a patron's parts need it.
class GetTickProviderFromPatron final : public BaseBehaviour {
public:
    using TickProviderType = LevelTickProviderType;

    static void Describe(TypeBuilder<GetTickProviderFromPatron>& type);

    void GetTickProvider(const Handle<IPatron>& patron);

private:
    TickProviderType _tickProviderType = TickProviderType::Simulation;
    Event<Handle<ITickProvider>> _onGet;
};

/// The same for a pest's parts.
class GetTickProviderFromPest final : public BaseBehaviour {
public:
    using TickProviderType = LevelTickProviderType;

    static void Describe(TypeBuilder<GetTickProviderFromPest>& type);

    void GetTickProvider(const Handle<IPest>& pest);

private:
    TickProviderType _tickProviderType = TickProviderType::Simulation;
    Event<Handle<ITickProvider>> _onGet;
};

/// The same for parts that know only the running level, such as a worker's abilities, whose cooldowns follow the
/// level's ability clock and whose effects act on a branch of the level's clocks.
class GetTickProviderFromSession final : public BaseBehaviour {
public:
    using TickProviderType = LevelTickProviderType;

    static void Describe(TypeBuilder<GetTickProviderFromSession>& type);

    void GetTickProvider(const Handle<ILevelSession>& session);

private:
    TickProviderType _tickProviderType = TickProviderType::Simulation;
    Event<Handle<ITickProvider>> _onGet;
};

} // namespace Quill::FW2
