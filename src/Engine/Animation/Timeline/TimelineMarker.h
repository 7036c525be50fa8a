#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <string>

namespace Quill::Engine {

class TimelinePlayer;
class TimelineTrack;

/// A moment on a track.
class TimelineMarker : public virtual Object {
public:
    static void Describe(TypeBuilder<TimelineMarker>& type);

    /// In seconds from the start of the timeline.
    double Time() const { return _time; }
    void SetTime(double seconds) { _time = seconds; }
    /// The track that it is placed on.
    const Handle<TimelineTrack>& Track() const { return _track; }

private:
    friend class TimelineTrack;

    double _time = 0.0;
    Handle<TimelineTrack> _track;
};

/// A marker that implements this is announced when a `TimelinePlayer` plays over it.
class ITimelineNotification : public virtual Object {
public:
    virtual std::string NotificationId() const { return {}; }
};

/// A component that implements this hears the notifications of a player that is on its object or names that object as
/// its "receiver", and those of a track whose target the object is.
class ITimelineNotificationReceiver : public virtual Object {
public:
    virtual void OnNotify(const Handle<TimelinePlayer>& origin, const Handle<ITimelineNotification>& notification) = 0;
};

/// Raises the event that its player lists under this signal's name.
class SignalMarker final : public TimelineMarker, public ITimelineNotification {
public:
    static void Describe(TypeBuilder<SignalMarker>& type);

    std::string NotificationId() const override { return _signal; }

private:
    std::string _signal;
};

} // namespace Quill::Engine
