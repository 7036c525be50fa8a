#include "FW2/Core/InLevel/Settings/PointerHelpers.h"

#include "Engine/Animation/Timeline/Timeline.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Animation/Timeline/TimelineTrack.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Streams.h"
#include "FW2/Core/Level/TimelineMarkers.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(MouseFollower, BaseBehaviour);
QUILL_REGISTER(TimelineSkipController, Vellum::TouchBehaviour);

void MouseFollower::Describe(TypeBuilder<MouseFollower>& type) {
    type.Field<&MouseFollower::_offset>("offset")
        .Field<&MouseFollower::_followOnlyIfMousePresent>("followOnlyIfMousePresent")
        .Method<&MouseFollower::StartFollowing>("StartFollowing")
        .Method<&MouseFollower::StopFollowing>("StopFollowing");
}

void MouseFollower::StartFollowing() {
    if (_followOnlyIfMousePresent && !Input::Mouse().isPresent) {
        return;
    }
    _onUpdate.Dispose();
    _onUpdate = EveryFrame().Subscribe(this, [this] {
        const Vec2 mouse = Input::Mouse().position;
        GetTransform()->SetPosition(Vec3(mouse.x, mouse.y, 0.0f) + _offset);
    });
}

void TimelineSkipController::Describe(TypeBuilder<TimelineSkipController>& type) {
    type.Field<&TimelineSkipController::_timelinePlayer>("timelinePlayer");
}

void TimelineSkipController::OnFirstFrame() {
    if (!_timelinePlayer || !_timelinePlayer->GetTimeline()) {
        return;
    }
    const Ref<TimelineTrack>& markerTrack = _timelinePlayer->GetTimeline()->MarkerTrack();
    if (!markerTrack) {
        return;
    }
    std::vector<Ref<TimelineMarker>> markers = markerTrack->Markers();
    std::stable_sort(markers.begin(), markers.end(),
                     [](const Ref<TimelineMarker>& a, const Ref<TimelineMarker>& b) { return a->Time() < b->Time(); });
    for (const Ref<TimelineMarker>& marker : markers) {
        if (marker.Is<TimelineSkipMarker>()) {
            _skipTimes.push_back(marker->Time());
        }
    }
}

void TimelineSkipController::TouchBegan(const Touch& /*touch*/) {
    if (!_timelinePlayer || !_timelinePlayer->IsPlaying() || _skipIndex >= static_cast<int>(_skipTimes.size())) {
        return;
    }
    _timelinePlayer->SetTime(_skipTimes[static_cast<size_t>(_skipIndex)]);
    ++_skipIndex;
}

} // namespace Quill::FW2
