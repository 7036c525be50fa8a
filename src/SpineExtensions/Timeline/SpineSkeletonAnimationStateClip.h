#pragma once

#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Animation/Timeline/TimelineClip.h"
#include "SpineExtensions/AssetManagement/AnimationReferenceAsset.h"
#include "SpineExtensions/Timeline/SpineSkeletonPlayableHandle.h"

#include <string>

namespace Quill::SpineExtensions {

class SpineSkeletonAnimationStateTrack;

/// What one clip of a skeleton track plays, and how it goes over from what played before. Each play of the timeline
/// has a copy of its own.
class SpineSkeletonAnimationStateClipBehaviour : public Object {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationStateClipBehaviour>& type);

    /// None without a bound figure, or when the name or the reference does not lead to one of its animations.
    virtual Ref<SkeletonClip> GetAnimation() const;
    /// The longer of the clip's blend-in and ease-in, or else the set duration.
    float GetMixDuration() const;
    Ref<Engine::SkeletonData> SkeletonDataAsset() const;

    // Playback.
    bool UseAnimationReference = false;
    std::string AnimationName;
    Handle<AnimationReferenceAsset> AnimationReference;
    bool Loop = false;
    bool PauseWithDirector = true;
    bool EndWithClip = true;
    float ClipEndMixOutDuration = 0.1f;

    // Mixing.
    bool OverrideMixDuration = false;
    bool UseBlendDuration = true;
    float MixDuration = 0.1f;
    bool HoldPrevious = false;
    float EventThreshold = 0.5f;
    float AttachmentThreshold = 0.5f;
    float DrawOrderThreshold = 0.5f;
    float Alpha = 1.0f;

    Handle<TimelineClip> Clip;
    Handle<SpineSkeletonPlayableHandle> PlayableHandle;
};

/// A stretch of a skeleton track that plays one animation of the bound figure.
class SpineSkeletonAnimationStateClip final : public TimelineClip {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationStateClip>& type);

    const Ref<SpineSkeletonAnimationStateClipBehaviour>& Template() const { return _template; }

    const Handle<SpineSkeletonAnimationStateTrack>& ParentTrack() const { return _parentTrack; }
    void SetParentTrack(const Handle<SpineSkeletonAnimationStateTrack>& track) { _parentTrack = track; }

    const Handle<TimelineClip>& Clip() const { return _clip; }
    void SetClip(const Handle<TimelineClip>& clip);

    /// It loops only when its animation does.
    ClipCapabilities Capabilities() const override;
    double ContentDuration() const override;
    /// A copy of the template, bound to the figure of the parent track.
    Ref<Object> CreatePlayable(TimelinePlayer& player) override;

private:
    Ref<SpineSkeletonAnimationStateClipBehaviour> _template = New<SpineSkeletonAnimationStateClipBehaviour>();
    Handle<SpineSkeletonAnimationStateTrack> _parentTrack;
    Handle<TimelineClip> _clip;
};

} // namespace Quill::SpineExtensions
