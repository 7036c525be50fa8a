#pragma once

#include "FW2/Core/Level/Patrons/PhaseEvents.h"

namespace Quill::FW2 {

class PatronBehaviour;

/// Raises one event for each mood of its patron, so that content can play what goes with it.
class PatronMoodEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronMoodEvents>& type);

    void OnMoodChanged(const Handle<IPatron>& patron);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.reset(); }

    Handle<PatronBehaviour> _patronBehaviour;
    Event<Handle<PatronBehaviour>> _happy;
    Event<Handle<PatronBehaviour>> _bored;
    Event<Handle<PatronBehaviour>> _angry;
    std::optional<Subscriptions> _disposables;
};

/// Raises one event for each phase of its patron.
class PatronPhaseEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronPhaseEvents>& type);

    void OnPhaseChanged(const Handle<IPatron>& patron);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.reset(); }

    Handle<PatronBehaviour> _patronBehaviour;
    Event<Handle<PatronBehaviour>> _queued;
    Event<Handle<PatronBehaviour>> _entering;
    Event<Handle<PatronBehaviour>> _waiting;
    Event<Handle<PatronBehaviour>> _fulfilled;
    Event<Handle<PatronBehaviour>> _unfulfilled;
    Event<Handle<PatronBehaviour>> _exiting;
    Event<Handle<PatronBehaviour>> _exited;
    std::optional<Subscriptions> _disposables;
};

} // namespace Quill::FW2
