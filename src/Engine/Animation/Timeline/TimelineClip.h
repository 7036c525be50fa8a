#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <optional>

namespace Quill::Engine {

class TimelinePlayer;

/// Which of a clip's settings its kind honours.
enum class ClipCapabilities { None = 0, Looping = 1, ClipIn = 2, SpeedMultiplier = 4, Blending = 8, All = 15 };
QUILL_FLAGS(ClipCapabilities);

/// A stretch of time on a track. Subclasses say what happens in it.
class TimelineClip : public virtual Object {
public:
    static void Describe(TypeBuilder<TimelineClip>& type);

    double Start() const { return _start; }
    /// As written, or else as long as its content takes at its speed.
    double Duration() const;
    double End() const { return _start + Duration(); }
    double Speed() const;

    /// The seconds over which its weight rises from nothing, and falls to nothing.
    double EaseInDuration() const { return Can(ClipCapabilities::Blending) ? _easeIn : 0.0; }
    double EaseOutDuration() const { return Can(ClipCapabilities::Blending) ? _easeOut : 0.0; }
    /// The seconds that it shares with the clip before it, and with the one after it.
    double BlendInDuration() const { return Can(ClipCapabilities::Blending) ? _blendIn : 0.0; }
    double BlendOutDuration() const { return Can(ClipCapabilities::Blending) ? _blendOut : 0.0; }

    /// From 0 to 1 at that time of the timeline; 0 outside the clip.
    float WeightAt(double time) const;
    /// The rising side of the weight alone, which stays at 1 from there on.
    float RiseAt(double time) const;
    /// How far into its content the clip is at that time of the timeline. It stands still outside the clip.
    double LocalTimeAt(double time) const;

    virtual ClipCapabilities Capabilities() const { return ClipCapabilities::All; }
    /// The length of its content in seconds, or 0.
    virtual double ContentDuration() const { return 0.0; }
    /// Whatever the clip needs for one play by `player`. The track's mixer finds it in its input.
    virtual Ref<Object> CreatePlayable(TimelinePlayer& /*player*/) { return nullptr; }

private:
    friend class TimelineTrack;

    bool Can(ClipCapabilities capability) const { return HasFlag(Capabilities(), capability); }

    double _start = 0.0;
    std::optional<double> _duration;
    double _clipIn = 0.0;
    double _speed = 1.0;
    double _easeIn = 0.0;
    double _easeOut = 0.0;

    double _blendIn = 0.0;
    double _blendOut = 0.0;
};

} // namespace Quill::Engine
