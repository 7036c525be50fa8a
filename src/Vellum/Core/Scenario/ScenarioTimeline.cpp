/*
 * Turns timelines and tracks into the sequences that the director walks and the events that
 * sessions cue. Each list is built on first use, and later calls return it without looking at the
 * tracks again.
 */
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Vellum {

namespace {

// Parts that are no Playable are left out, and the rest keep their order.
template <class Playable, class Part>
std::vector<Handle<Playable>> PlayablesAmong(const std::vector<Ref<Part>>& parts) {
    std::vector<Handle<Playable>> playables;
    for (const Ref<Part>& part : parts) {
        if (const Ref<Playable> playable = part.template As<Playable>()) {
            playables.push_back(playable);
        }
    }
    return playables;
}

std::vector<Handle<IPlayableEvent>> EventsInTimeOrder(const TimelineTrack& track) {
    std::vector<Ref<TimelineMarker>> markers = track.Markers();
    // A session stops at the first event beyond its time, so with 5 listed before 2 and the time
    // at 3, the event at 2 would not be cued. Only the local copy is sorted.
    SortBy(markers, [](const Ref<TimelineMarker>& marker) { return marker->Time(); });
    return PlayablesAmong<IPlayableEvent>(markers);
}

} // namespace

QUILL_REGISTER(ScenarioTimelineBase, Timeline);
QUILL_REGISTER(ScenarioTrackBase, TimelineTrack);
QUILL_REGISTER(VisitorQueueTrackBase, ScenarioTrackBase);
QUILL_REGISTER(ScenarioMarkerBase, TimelineMarker);
QUILL_REGISTER(VisitorMarker, ScenarioMarkerBase);

const std::vector<Handle<IPlayableSequence>>& ScenarioTimelineBase::Children() const {
    if (!_children) {
        _children = PlayablesAmong<IPlayableSequence>(OutputTracks());
    }
    return *_children;
}

std::vector<Handle<IPlayableEvent>> ScenarioTimelineBase::Events() const {
    if (!_events) {
        _events = EventsInTimeOrder(*MarkerTrack());
    }
    return *_events;
}

const std::vector<Handle<IPlayableSequence>>& ScenarioTrackBase::Children() const {
    if (!_children) {
        _children = PlayablesAmong<IPlayableSequence>(ChildTracks());
    }
    return *_children;
}

std::vector<Handle<IPlayableEvent>> ScenarioTrackBase::Events() const {
    // A track without markers gets an empty list, which also counts as built.
    if (!_events) {
        _events = EventsInTimeOrder(*this);
    }
    return *_events;
}

} // namespace Quill::Vellum
