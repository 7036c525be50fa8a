#pragma once

#include "Vellum/Core/Scenario/ScenarioContracts.h"
#include "Vellum/Framework/StateOwner.h"

#include <vector>

namespace Quill::Vellum {

/// Tells a marker which session cued it, and when on the context's clock it fell due.
class ScenarioSessionCue final : public IScenarioCue {
public:
    ScenarioSessionCue(Ref<IPlayableSession> session, Ref<IPlayableContext> context, float cueTime)
        : _session(std::move(session)), _cueTime(cueTime), _context(std::move(context)) {}

    Ref<IPlayableSession> Session() const override { return _session; }
    float CueTime() const override { return _cueTime; }
    Ref<IPlayableContext> Context() const override { return _context; }

private:
    Ref<IPlayableSession> _session;
    float _cueTime;
    Ref<IPlayableContext> _context;
};

/// One run through a timeline or track, which cues each event as time passes over it. It keeps the context of its last
/// process, so a context must link to a session by a `Handle`.
class ScenarioSessionBase : public StateOwner<IPlayableSession, IPlayableState> {
public:
    ScenarioSessionBase(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context);

    /// As of the last process.
    float ElapsedTime() const override { return _elapsedTime; }
    void SetElapsedTime(float time) override { _elapsedTime = time; }
    float LastUpdateTime() const override { return _lastUpdateContext ? _lastUpdateContext->Time() : 0.0f; }
    Ref<IPlayableContext> LastUpdateContext() const override { return _lastUpdateContext; }
    Handle<IPlayableSequence> Sequence() const override { return _sequence; }

    bool HasEvents() const { return !_events.empty(); }
    /// The index of the event after the last one that was cued.
    int TrackerPosition() const { return _trackerPosition; }

    /// Finds a state by any of its classes and interfaces, registered or not.
    Ref<IPlayableState> GetStateOfType(const std::type_info& type) const override;

    void OnInit(const Ref<IPlayableContext>& /*context*/) override {}
    void OnPlay(const Ref<IPlayableContext>& /*context*/) override {}
    void OnPause(const Ref<IPlayableContext>& /*context*/) override {}
    void OnStop(const Ref<IPlayableContext>& /*context*/) override { _trackerPosition = 0; }
    void OnReset(const Ref<IPlayableContext>& /*context*/) override { _trackerPosition = 0; }
    void OnSkip(const Ref<IPlayableContext>& /*context*/) override {}
    void OnProcess(const Ref<IPlayableContext>& context) override;

    /// The director is done with it.
    virtual void Dispose() {}

protected:
    virtual void CueEvent(const Handle<IPlayableEvent>& event, const Ref<IPlayableContext>& context, float cueTime);

private:
    void CueDueEvents(const IPlayablePlayState& play, const Ref<IPlayableContext>& context);

    /// In time order.
    std::vector<Handle<IPlayableEvent>> _events;
    float _elapsedTime = 0.0f;
    int _trackerPosition = 0;
    Ref<IPlayableContext> _lastUpdateContext;
    Handle<IPlayableSequence> _sequence;
};

} // namespace Quill::Vellum
