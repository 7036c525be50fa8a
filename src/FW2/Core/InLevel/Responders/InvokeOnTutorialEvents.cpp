/*
 * Tells content about tutorials in two independent ways: by searching the timeline of a session it
 * is handed, and by passing on start and end records from the session channel. The search keeps no
 * state, while the channel's subscriptions last from enable to disable.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnTutorialEvents.h"

#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Level/TimelineMarkers.h"

namespace Quill::FW2 {

QUILL_REGISTER(InvokeOnSessionHasTutorial, BaseBehaviour);
QUILL_REGISTER(InvokeOnTutorialStateChanged, BaseBehaviour);

void InvokeOnSessionHasTutorial::Describe(TypeBuilder<InvokeOnSessionHasTutorial>& type) {
    type.Field<&InvokeOnSessionHasTutorial::_onSuccess>("onSuccess")
        .Field<&InvokeOnSessionHasTutorial::_onFailure>("onFailure")
        .Method<&InvokeOnSessionHasTutorial::OnSessionGet>("OnSessionGet");
}

void InvokeOnSessionHasTutorial::OnSessionGet(const Handle<ILevelSession>& session) const {
    const Handle<LevelTimeline> timeline = session ? session->Timeline() : nullptr;
    if (!timeline) {
        return;
    }
    const auto children = timeline->Children();
    // A missing session, a missing timeline and an empty one all raise neither event, so onFailure
    // means that there were children and none was a tutorial track.
    if (children.empty()) {
        return;
    }
    // The search stops at the first child that casts to ITutorialQueueTrack.
    const bool hasTutorial = std::ranges::any_of(
        children, [](const auto& child) { return static_cast<bool>(child.template As<ITutorialQueueTrack>()); });
    (hasTutorial ? _onSuccess : _onFailure).Raise(session);
}

void InvokeOnTutorialStateChanged::Describe(TypeBuilder<InvokeOnTutorialStateChanged>& type) {
    type.Field<&InvokeOnTutorialStateChanged::_onStarted>("onStarted")
        .Field<&InvokeOnTutorialStateChanged::_onEnded>("onEnded");
}

void InvokeOnTutorialStateChanged::OnEnable() {
    _tutorialDisposables = Subscriptions();
    // Wiring is read on enable only, so an event wired later is served from the next enable on.
    if (_onStarted.IsWired()) {
        _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialStartedEventData>>(
            this, [this](const Ref<ITutorialStartedEventData>& record) { _onStarted.Raise(record); });
    }
    if (_onEnded.IsWired()) {
        _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEndedEventData>>(
            this, [this](const Ref<ITutorialEndedEventData>& record) { _onEnded.Raise(record); });
    }
}

} // namespace Quill::FW2
