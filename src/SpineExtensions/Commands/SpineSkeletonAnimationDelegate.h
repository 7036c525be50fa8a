/*
 * Defines how outside code can alter a command while it is performed: the kinds of command, the
 * pair of keys that identifies one, and an interface with one operation per replaceable value. A
 * command passes its own value in and uses whatever comes back, so a delegate overrides only what
 * it cares about.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::SpineExtensions {

// The first five act on the command's track, the last two on the whole figure.
enum class SpineAnimationCommandType {
    SetTrack,
    SetTrackEmpty,
    QueueTrack,
    QueueTrackEmpty,
    ClearTrack,
    ClearAllTracks,
    SetAllTracksEmpty,
};
// Repeats the names above, so a new kind has to be added in both places, and in the command's
// switch.
QUILL_ENUM(SpineAnimationCommandType, SetTrack, SetTrackEmpty, QueueTrack, QueueTrackEmpty, ClearTrack, ClearAllTracks,
           SetAllTracksEmpty);

/// Names one command of one group.
struct SpineAnimationCommandIdentifier {
    static void Describe(TypeBuilder<SpineAnimationCommandIdentifier>& type);

    // Empty when a command is performed without a group key.
    std::string commandGroupKey;
    std::string commandKey;
};

/// May replace any value of a command at the moment it is performed. Each operation gives back what it was given,
/// unless it is overridden.
class ISpineSkeletonAnimationDelegate : public virtual Object {
public:
    using Identifier = SpineAnimationCommandIdentifier;

    // Each operation takes and returns the same type after the identifier; the command's wrapper
    // relies on that shape to call them all alike.
    virtual SpineAnimationCommandType OverrideType(const Identifier&, SpineAnimationCommandType type) { return type; }
    // Asked again for each repetition of a pausing loop, as are the track and the loop's delays.
    virtual std::string OverrideAnimationName(const Identifier&, std::string name) { return name; }
    virtual int OverrideTrackIndex(const Identifier&, int trackIndex) { return trackIndex; }
    virtual float OverrideTimeScale(const Identifier&, float timeScale) { return timeScale; }
    virtual bool OverrideLoop(const Identifier&, bool loop) { return loop; }
    virtual bool OverrideRandomizeDelay(const Identifier&, bool randomize) { return randomize; }
    virtual float OverrideDelay(const Identifier&, float delay) { return delay; }
    // Both bounds are asked for even when the delay is not randomized, so being called does not
    // mean the value is used.
    virtual float OverrideMinDelay(const Identifier&, float delay) { return delay; }
    virtual float OverrideMaxDelay(const Identifier&, float delay) { return delay; }
    virtual bool OverrideSetLoopDelay(const Identifier&, bool setLoopDelay) { return setLoopDelay; }
    virtual float OverrideLoopDelay(const Identifier&, float delay) { return delay; }
    virtual bool OverrideRandomizeLoopDelay(const Identifier&, bool randomize) { return randomize; }
    virtual float OverrideLoopMinDelay(const Identifier&, float delay) { return delay; }
    virtual float OverrideLoopMaxDelay(const Identifier&, float delay) { return delay; }
    // Asked for only by the three kinds that empty tracks.
    virtual float OverrideMixDuration(const Identifier&, float mixDuration) { return mixDuration; }
};

/// Base of the delegates that are components.
class SpineSkeletonAnimationDelegate : public BaseBehaviour, public ISpineSkeletonAnimationDelegate {
protected:
    // Protected, so that only derived components can be made.
    SpineSkeletonAnimationDelegate() = default;
};

} // namespace Quill::SpineExtensions
