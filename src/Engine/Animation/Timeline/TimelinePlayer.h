#pragma once

#include "Engine/Animation/Timeline/Timeline.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Quill::Engine {

/// Plays a timeline on the objects around it: a splash screen, a cutscene. It stops when it is switched off.
class TimelinePlayer final : public Component {
public:
    static void Describe(TypeBuilder<TimelinePlayer>& type);

    const Ref<Timeline>& GetTimeline() const { return _timeline; }

    /// Starts from its time, or goes on after a pause. The tracks take effect inside the call; notifications come
    /// from the next animation phase on.
    void Play();
    void Pause();
    /// Goes back to time 0 and leaves the targets as they are.
    void Stop();
    /// False while it is paused.
    bool IsPlaying() const { return _ticking.IsActive(); }

    /// In seconds.
    double Time() const { return _time; }
    /// Jumps. Markers that are jumped over stay silent; one exactly at the new time is announced.
    void SetTime(double seconds);

    double Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// The track's target. A path that leads nowhere is logged, and gives nothing.
    Handle<SceneObject> TargetOf(const TimelineTrack& track) const;

    /// When it has played to its end, after the last notification. A looping one never does.
    Observable<> OnFinished() const { return _onFinished; }

private:
    struct PlayingTrack {
        Ref<TrackMixer> mixer;
        Handle<SceneObject> target;
    };

    struct Announcement {
        double time = 0.0;
        Ref<ITimelineNotification> notification;
        Handle<SceneObject> target;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Build();
    void BuildTrack(TimelineTrack& track);
    void TellMixers(void (TrackMixer::*hook)());

    void Tick();
    void ProcessTracks();
    void AnnounceDueMarkers();
    void Announce(const Announcement& announcement);

    Ref<Timeline> _timeline;
    bool _playOnEnable = false;
    bool _isLooping = false;
    float _speed = 1.0f;
    Handle<SceneObject> _receiver;
    std::map<std::string, Event<>> _signals;
    Event<> _onFinished;

    Subscription _ticking;
    std::vector<PlayingTrack> _tracks;
    /// In time order.
    std::vector<Announcement> _announcements;
    size_t _nextAnnouncement = 0;
    double _time = 0.0;
    double _duration = 0.0;
    bool _isBuilt = false;
};

} // namespace Quill::Engine
